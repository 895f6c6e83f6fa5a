#include "command_line.hpp"

#include <string>
#include <vector>

#include "runner/exit_status.hpp"

namespace salvo::cli {

namespace {

// The innermost subcommand the line chose.
CLI::App* chosen(CLI::App& app) {
    for (CLI::App* sub : app.get_subcommands({}))
        if (sub->parsed()) return chosen(*sub);
    return &app;
}

// "salvo prefs set"
std::string fullName(const CLI::App* app) {
    std::string name;
    for (; app; app = app->get_parent()) name = app->get_name() + (name.empty() ? "" : " " + name);
    return name;
}

// "prefs set: " in front of a message about that subcommand; nothing for the top level.
std::string where(const CLI::App* app) {
    std::string name = fullName(app);
    auto space = name.find(' ');
    return space == std::string::npos ? "" : name.substr(space + 1) + ": ";
}

int refuse(const CLI::App* at, const std::string& what) {
    return usageError(where(at) + what + "; see '" + fullName(at) + " --help'");
}

// An option the chosen command does not know; for a command with positionals it may be a value
// that starts with '-'.
int refuseOption(const CLI::App* at, const std::string& w) {
    std::string what = "unknown option '" + w.substr(0, w.find('=')) + "'";
    if (!at->get_options([](const CLI::Option* o) { return o->get_positional(); }).empty())
        what += " (a value that starts with '-' goes after '--')";
    return refuse(at, what);
}

// Words nothing took: an unknown option, or an argument where none is expected. Every level
// keeps such words (allow_extras) so that the message can name them; -1 when there are none.
int refuseExtras(CLI::App& app) {
    CLI::App* at = chosen(app);
    std::vector<std::string> extra;
    for (const CLI::App* a = at; a; a = a->get_parent())
        for (std::string& w : a->remaining())
            if (w != "--") extra.push_back(std::move(w));  // kept by CLI11 once it has done its work
    if (extra.empty()) return -1;
    const std::string& w = extra.front();
    if (w.size() > 1 && w[0] == '-') return refuseOption(at, w);
    if (!at->get_subcommands({}).empty()) return refuse(at, "unknown command '" + w + "'");
    return refuse(at, "unexpected argument '" + w + "'");
}

void allowExtrasEverywhere(CLI::App& app) {
    app.allow_extras();
    for (CLI::App* sub : app.get_subcommands({})) allowExtrasEverywhere(*sub);
}

}  // namespace

CommandLine::CommandLine()
    : app_("The game, headless: a bot plays the missions from the stored progress.", "salvo"),
      play_(app_),
      prefs_(app_),
      window_(app_),
      replay_(app_),
      report_(app_) {
    app_.set_version_flag("--version", "salvo " SALVO_VERSION);
    app_.footer(runner::kExitStatusHelp);
    app_.require_subcommand(1);
    allowExtrasEverywhere(app_);
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        app_.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --version
        return app_.exit(e);
    } catch (const CLI::ParseError& e) {
        // A value check comes first: a flag taken as a value leaves the real value as an extra.
        if (!dynamic_cast<const CLI::ValidationError*>(&e))
            if (int r = refuseExtras(app_); r >= 0) return r;
        CLI::App* at = chosen(app_);
        std::string what = e.what();
        if (dynamic_cast<const CLI::RequiredError*>(&e) && !at->get_subcommands({}).empty()) {
            std::string names;
            for (const CLI::App* sub : at->get_subcommands({}))
                names += (names.empty() ? "" : " or ") + sub->get_name();
            return refuse(at, "needs a command: " + names);
        }
        // "--store: 1 required PATH missing": the option came last, without its value.
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && what.rfind("-", 0) == 0)
            return refuse(at, what.substr(0, what.find(':')) + ": needs a value");
        return refuse(at, what);
    }
    if (int r = refuseExtras(app_); r >= 0) return r;
    return std::nullopt;
}

const runner::RunOptions* CommandLine::playOptions() {
    if (!play_.app().parsed()) return nullptr;
    played_ = play_.options();
    return &played_;
}

int CommandLine::run() {
    if (play_.app().parsed()) return play_.run();
    if (window_.app().parsed()) return window_.run();
    if (replay_.app().parsed()) return replay_.run();
    if (report_.app().parsed()) return report_.run();
    return prefs_.run();
}

}  // namespace salvo::cli
