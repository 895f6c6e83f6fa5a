// salvo replay: a recorded run played again from its recording, without the bot.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli.hpp"
#include "engine/log.hpp"
#include "runner/exit_status.hpp"
#include "runner/input_tape.hpp"

namespace salvo::cli {

ReplayCommand::ReplayCommand(CLI::App& parent) {
    app_ = parent.add_subcommand("replay", "play a recorded run again, without the bot");
    app_->footer(
        "Plays a recording made by 'salvo play --record FILE' or 'salvo window --record FILE' from the store "
        "as it was when the\n"
        "recording started, feeding the game what it received then: the events are those of the\n"
        "recorded run. A recording made with other content or another format version, or a damaged\n"
        "or truncated one, is refused.");
    CLI::App& a = *app_;
    a.add_option("FILE", file_, "the recording")->required();
    a.add_option("--events", events_, "write the run's events, scenes and results as JSON lines")
        ->type_name("OUT")
        ->check(needsValue());
    a.add_option("--store", store_,
                 "play on a new store file made from the recorded one (it must not exist); default: in "
                 "memory")
        ->type_name("PATH")
        ->check(needsValue());
    a.add_flag("--quiet", quiet_, "print only the summary");
}

// The tape is handed over only on success. A file that cannot be opened or decoded gives
// kExitFile; a decoded recording whose options cannot be applied gives kExitRefused. Each failure
// prints its message first, so the caller only has to pass on *status.
bool loadRecording(const std::string& path, const char* verb, runner::Tape& tape, runner::RunOptions& o,
                   int* status) {
    // Binary mode keeps the bytes exactly as recorded, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "salvo: %s: cannot read '%s'\n", verb, path.c_str());
        *status = runner::kExitFile;
        return false;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    runner::TapeRead read = runner::readTape(bytes.str());
    if (!read.tape) {
        std::fprintf(stderr, "salvo: %s: %s: %s\n", verb, path.c_str(), read.error.c_str());
        *status = runner::kExitFile;
        return false;
    }
    std::string err;
    if (!runner::applyRecordedOptions(read.tape->header.options, o, err)) {
        std::fprintf(stderr, "salvo: %s: %s: %s\n", verb, path.c_str(), err.c_str());
        *status = runner::kExitRefused;
        return false;
    }
    // Moved last, since the header's options are read from it above.
    tape = std::move(*read.tape);
    return true;
}

int ReplayCommand::run() {
    // The tape lives in this frame because the options hold only a pointer to it; it must outlast
    // runPlay().
    runner::Tape tape;
    runner::RunOptions o;
    int status = 0;
    if (!loadRecording(file_, "replay", tape, o, &status)) return status;
    o.replay = &tape;
    // Set after loading, so this command's flags win over whatever the recorded options put in
    // these fields. An empty store_ or events_ means the flag was not given.
    o.storePath = store_;
    o.eventsPath = events_;
    o.quiet = quiet_;
    if (quiet_) setStderrLevel(LogLevel::Warning);
    return runner::runPlay(o).exitCode();
}

}  // namespace salvo::cli
