/*
 * Sends each diagnostic line to one process-wide sink kept in a function-local static. When that
 * sink is empty, printLogLine prints the line instead: errors go to stderr, everything else to
 * stdout, and only the text is printed.
 */
#include "core/Log.h"

#include <cstdio>

namespace {
LogSink& sink() {
  static LogSink instance;
  return instance;
}
}  // namespace

void logLine(LogLevel level, std::string_view channel, std::string_view text) {
  LogLine line{level, std::string(channel), std::string(text)};
  if (sink()) sink()(line);
  else printLogLine(line);
}

LogSink setLogSink(LogSink replacement) {
  LogSink previous = std::move(sink());
  sink() = std::move(replacement);
  return previous;
}

void printLogLine(const LogLine& line) {
  std::FILE* out = line.level == LogLevel::kError ? stderr : stdout;
  std::fprintf(out, "%s\n", line.text.c_str());
  std::fflush(out);
}

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo: return "info";
    case LogLevel::kWarning: return "warning";
    case LogLevel::kError: return "error";
  }
  // Reached only for a value outside the three enumerators.
  return "?";
}
