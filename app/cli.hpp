#pragma once
// The `salvo` command line: one parser (CLI11) for every verb. Each verb adds its subcommand to
// the application and runs once the whole line has been parsed and checked.
#include <CLI/CLI.hpp>
#include <atomic>
#include <string>
#include <vector>

#include "report/balance_report.hpp"
#include "runner/runner.hpp"
#include "window/window_host.hpp"

namespace salvo::cli {

// Prints "salvo: <message>" to standard error and returns the usage status.
int usageError(const std::string& message);

// Value checks with plain messages; CLI11 puts the option's name in front of them.
// Refuses a missing value: nothing, or the next option taken as the value ("--store --quiet").
CLI::Validator needsValue();
CLI::Validator wholeNumber(long long lo, long long hi);
CLI::Validator unsignedNumber();
CLI::Validator numberFrom(double lo, double hi, const std::string& unit);

class PlayCommand {
  public:
    explicit PlayCommand(CLI::App& parent);
    CLI::App& app() { return *app_; }
    // The run the parsed flags ask for.
    runner::RunOptions options() const;
    int run();

  private:
    CLI::App* app_;
    runner::RunOptions options_;
    std::string store_;
    std::string skill_;
    int level_ = 0;
    bool window_ = false;
    std::string report_;
};

class WindowCommand {
  public:
    explicit WindowCommand(CLI::App& parent);
    CLI::App& app() { return *app_; }
    int run();

  private:
    CLI::App* app_;
    runner::RunOptions options_;
    window::WindowOptions window_;
    std::string store_, size_, until_, replay_;
    int level_ = 0;
    bool bot_ = false, fromMission_ = false;
};

// Runs the game in a desktop window: the bot plays, or a person with keyboard and mouse.
int runInWindow(runner::RunOptions options, window::WindowOptions window, bool botPlays);
// SIGINT and SIGTERM stop a run at the end of its frame: the flag they set.
const std::atomic<int>* stopOnSignals();

// Reads a recording and the run options it holds; false with the message printed as `verb` and
// the exit status in *status when the file cannot be read or is not a sound recording.
bool loadRecording(const std::string& path, const char* verb, runner::Tape& tape, runner::RunOptions& options,
                   int* status);

class ReplayCommand {
  public:
    explicit ReplayCommand(CLI::App& parent);
    CLI::App& app() { return *app_; }
    int run();

  private:
    CLI::App* app_;
    std::string file_, events_, store_;
    bool quiet_ = false;
};

// The store's gun prices for the balance report; none when the content has no catalogue.
std::vector<report::GunPrice> gunPrices();

class ReportCommand {
  public:
    explicit ReportCommand(CLI::App& parent);
    CLI::App& app() { return *app_; }
    int run();

  private:
    CLI::App* app_;
    std::vector<std::string> files_;
    std::string out_;
};

class PrefsCommand {
  public:
    explicit PrefsCommand(CLI::App& parent);
    CLI::App& app() { return *app_; }
    int run();

  private:
    int dump();
    int set();
    CLI::App* app_;
    CLI::App* dump_;
    CLI::App* set_;
    std::string store_;
    std::string key_, value_;
    bool asInt_ = false, asFloat_ = false, asString_ = false;
};

}  // namespace salvo::cli
