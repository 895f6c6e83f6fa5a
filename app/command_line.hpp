#pragma once
// The whole `salvo` command line: the verbs' subcommands on one CLI11 parser, the messages for a
// line that is wrong, and the verb that runs.
#include <optional>

#include "cli.hpp"

namespace salvo::cli {

class CommandLine {
  public:
    CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // The exit status when the line is done with here (help, version, or wrong: the message is
    // printed); nothing when its verb is to run.
    std::optional<int> parse(int argc, const char* const* argv);
    // What `salvo play` would run with, once parsed; nullptr for another verb.
    const runner::RunOptions* playOptions();
    int run();

  private:
    CLI::App app_;
    PlayCommand play_;
    PrefsCommand prefs_;
    WindowCommand window_;
    ReplayCommand replay_;
    ReportCommand report_;
    runner::RunOptions played_;
};

}  // namespace salvo::cli
