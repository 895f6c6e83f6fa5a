#pragma once
// The game's log. Lines go to every installed sink; the default sink writes to standard error.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace salvo {

enum class LogLevel { Info, Warning, Error };

void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);
void logLine(LogLevel level, std::string_view message);

// Silences the standard-error sink (tests).
void setLogToStderr(bool on);
// The lowest level the standard-error sink writes (Info by default; a quiet run keeps warnings and
// errors). Other sinks see every line.
void setStderrLevel(LogLevel lowest);

using LogSink = std::function<void(LogLevel, std::string_view)>;
// Returns an id for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int id);

// Collects every line logged while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

  private:
    int id_;
    std::vector<Line> lines_;
};

}  // namespace salvo
