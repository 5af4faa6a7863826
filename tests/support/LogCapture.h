#pragma once
// Collects every log line said while it lives (and still prints them, so a
// failing test shows what the game said), then puts the previous sink back.
#include <string>
#include <vector>

#include "core/Log.h"

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  // The lines at or above `level`, one per line of text.
  std::string text(LogLevel level = LogLevel::kInfo) const;
  int count(LogLevel level) const;
  // Lines whose text holds `part`.
  int countContaining(const std::string& part) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  LogSink previous_;
};
