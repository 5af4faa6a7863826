/*
 * Measures game time either from a steady clock read once when the program loads, or from a
 * stepped counter that only advance and finishFrame move. In real time, finishFrame paces frames
 * by sleeping until the previous frame's end plus one frame length.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point kStart = SteadyClock::now();

double realMs() {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - kStart).count();
}
}  // namespace

int64_t Clock::millisecs() const {
  return static_cast<int64_t>(stepped_ ? steppedMs_ : realMs());
}

void Clock::useSteppedTime(int64_t startMs) {
  stepped_ = true;
  steppedMs_ = static_cast<double>(startMs);
}

void Clock::useRealTime() {
  stepped_ = false;
  lastFrameEnd_ = -1;
}

void Clock::advance(double ms) {
  if (stepped_) steppedMs_ += ms;
}

void Clock::finishFrame(double frameMs) {
  if (stepped_) {
    steppedMs_ += frameMs;
    return;
  }
  double now = realMs();
  if (lastFrameEnd_ >= 0) {
    double due = lastFrameEnd_ + frameMs;
    if (due > now) {
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - now));
      now = due;
    } else if (now - due > frameMs) {
      due = now;  // we fell behind: do not try to catch up with a burst of frames
    }
    // With frameMs 16: last end 100 and now 150 give due 116, more than a frame late, so due
    // becomes 150 and the next frame is due at 166; a frame less than one frame late keeps due
    // 116, so pacing catches up. The end never moves backwards.
    lastFrameEnd_ = std::max(due, lastFrameEnd_);
    return;
  }
  lastFrameEnd_ = now;
}

Clock& gameClock() {
  static Clock clock;
  return clock;
}
