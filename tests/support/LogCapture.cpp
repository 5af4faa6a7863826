/*
 * Puts a recording sink in place of the log sink for the object's lifetime. The sink keeps each
 * line and still prints it, and the previous sink is restored in the destructor.
 */
#include "support/LogCapture.h"

LogCapture::LogCapture() {
  // setLogSink returns the sink it replaces, which is kept so that it can be put back.
  previous_ = setLogSink([this](const LogLine& line) {
    lines_.push_back(line);
    printLogLine(line);
  });
}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

std::string LogCapture::text(LogLevel level) const {
  std::string out;
  for (const LogLine& line : lines_)
    if (line.level >= level) out += std::string(logLevelName(line.level)) + " [" + line.channel + "] " + line.text + "\n";
  return out;
}

int LogCapture::count(LogLevel level) const {
  int n = 0;
  for (const LogLine& line : lines_) n += line.level == level ? 1 : 0;
  return n;
}

int LogCapture::countContaining(const std::string& part) const {
  int n = 0;
  for (const LogLine& line : lines_) n += line.text.find(part) != std::string::npos ? 1 : 0;
  return n;
}
