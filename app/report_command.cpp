// salvo report: the balance report of one or more runs' events files, as a picture.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli.hpp"
#include "content/content.hpp"
#include "report/balance_report.hpp"
#include "runner/exit_status.hpp"

namespace salvo::cli {

// The prices are an extra: when the catalogue does not load, the list comes back empty and the
// report is still drawn.
std::vector<report::GunPrice> gunPrices() {
    std::vector<report::GunPrice> out;
    auto guns = content::loadGunCatalogue("guns.json", contentRoot());
    if (!guns.ok()) return out;
    for (const content::GunRecord& g : guns.value().guns) out.push_back({g.gunName, g.item_Price});
    return out;
}

// CLI11 writes the parsed values straight into files_ and out_, so this object must stay alive and
// in place until parsing is over.
ReportCommand::ReportCommand(CLI::App& parent) {
    app_ = parent.add_subcommand("report", "draw the balance report of runs' events files");
    app_->footer(
        "Reads the result lines of each events file (salvo play --events FILE) and draws, per\n"
        "mission, the attempts until it was passed, the game time and the kills, headshots and\n"
        "health left of the passing attempt against the kills needed, and the coins earned; several\n"
        "files are drawn side by side as a spread.");
    CLI::App& a = *app_;
    a.add_option("EVENTS", files_, "events files, one per run")->required();
    a.add_option("--out", out_, "the picture: a name ending in .png or .svg")
        ->type_name("FILE")
        ->required()
        ->check(needsValue());
}

// Every file is read before anything is drawn, so one unreadable or malformed file ends the
// command with kExitFile and drawReport is not called. The runs keep the order of the command
// line.
int ReportCommand::run() {
    std::vector<report::RunData> runs;
    for (const std::string& f : files_) {
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "salvo: report: cannot read '%s'\n", f.c_str());
            return runner::kExitFile;
        }
        std::stringstream text;
        // An empty file sets the fail bit on `text`, but str() still gives an empty string, so
        // readEvents gets to judge it.
        text << in.rdbuf();
        report::RunData run;
        // Only the last part of the path names the run: a/run.jsonl and b/run.jsonl both show as
        // run.jsonl.
        run.name = std::filesystem::path(f).filename().string();
        std::string err;
        if (!report::readEvents(text.str(), run, err)) {
            std::fprintf(stderr, "salvo: report: %s: %s\n", f.c_str(), err.c_str());
            return runner::kExitFile;
        }
        runs.push_back(std::move(run));
    }
    if (std::string err = report::drawReport(runs, out_, gunPrices()); !err.empty()) {
        std::fprintf(stderr, "salvo: report: %s\n", err.c_str());
        return runner::kExitFile;
    }
    return runner::kExitOk;
}

}  // namespace salvo::cli
