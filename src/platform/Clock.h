#pragma once
// The game's millisecond clock: real time, or time that only moves when a test
// (or a replay) steps it, so that a run can be reproduced frame by frame.
#include <cstdint>

class Clock {
 public:
  // Milliseconds since the clock started.
  int64_t millisecs() const;

  // Switches to stepped time starting at `startMs`.
  void useSteppedTime(int64_t startMs = 1000);
  void useRealTime();
  bool stepped() const { return stepped_; }

  // Moves stepped time forward (fractions of a millisecond accumulate).
  void advance(double ms);
  // Stepped: advances by one nominal frame. Real: waits until `frameMs` have
  // passed since the previous call, so frames are paced without busy waiting.
  void finishFrame(double frameMs);

 private:
  bool stepped_ = false;
  double steppedMs_ = 0;
  double lastFrameEnd_ = -1;
};

Clock& gameClock();
