/*
 * Writes log lines to standard error and passes them to the installed sinks, with one mutex
 * guarding the shared state. logLine() copies the sinks under that mutex and calls the copies
 * after letting it go, so a sink may add or remove sinks without deadlocking. LogCapture is such a
 * sink itself, installed on construction and removed by id on destruction.
 */
#include "engine/log.hpp"

#include <cstdio>
#include <mutex>

namespace salvo {
namespace {

struct LogState {
    std::mutex mutex;  // the log is the one piece written from service threads too
    std::vector<std::pair<int, LogSink>> sinks;
    int nextId = 1;
    bool toStderr = true;
    LogLevel stderrLevel = LogLevel::Info;
};

// Built on first use, so a line logged while another source's statics are being set up finds it
// ready.
LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void logLine(LogLevel level, std::string_view message) {
    std::vector<LogSink> sinks;
    {
        std::lock_guard lock(state().mutex);
        if (state().toStderr && level >= state().stderrLevel) {
            // The length goes along because a string_view need not end in a null character.
            std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
        }
        for (auto& [id, sink] : state().sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, message);
}

void logInfo(std::string_view m) {
    logLine(LogLevel::Info, m);
}
void logWarning(std::string_view m) {
    logLine(LogLevel::Warning, m);
}
void logError(std::string_view m) {
    logLine(LogLevel::Error, m);
}

void setLogToStderr(bool on) {
    std::lock_guard lock(state().mutex);
    state().toStderr = on;
}

void setStderrLevel(LogLevel lowest) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = lowest;
}

int addLogSink(LogSink sink) {
    std::lock_guard lock(state().mutex);
    // Ids count up and are not reused after a removal, so a late removeLogSink() cannot take out a
    // newer sink.
    int id = state().nextId++;
    state().sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeLogSink(int id) {
    std::lock_guard lock(state().mutex);
    auto& v = state().sinks;
    std::erase_if(v, [id](auto& p) { return p.first == id; });
}

LogCapture::LogCapture() {
    // Capture sinks run outside the log's lock; guard the vector against service threads.
    static std::mutex captureMutex;
    id_ = addLogSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(captureMutex);
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    removeLogSink(id_);
}

bool LogCapture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace salvo
