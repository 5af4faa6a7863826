#pragma once
// The game's diagnostics: one line each, with a level and a channel naming
// the part of the game that speaks ("picture", "data", "gui", ...).
//
// Every line goes to one sink. The default sink prints the text alone, as
// players and tools have always read it: information and warnings on the
// standard output, errors on the standard error. Tests put a sink of their
// own in its place to read what was said.
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { kInfo, kWarning, kError };

struct LogLine {
  LogLevel level = LogLevel::kInfo;
  std::string channel;
  std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

void logLine(LogLevel level, std::string_view channel, std::string_view text);
inline void logInfo(std::string_view channel, std::string_view text) { logLine(LogLevel::kInfo, channel, text); }
inline void logWarning(std::string_view channel, std::string_view text) {
  logLine(LogLevel::kWarning, channel, text);
}
inline void logError(std::string_view channel, std::string_view text) { logLine(LogLevel::kError, channel, text); }

// Replaces the sink and returns the one it replaces; an empty sink restores
// the default printing.
LogSink setLogSink(LogSink sink);
// What the default sink does with a line.
void printLogLine(const LogLine& line);
const char* logLevelName(LogLevel level);
