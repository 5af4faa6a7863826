#pragma once
// When the pause screen began, for effects that keep time by the clock: on
// resume their clock times move on by the length of the pause, so an effect
// goes on from where it stood rather than jumping to its end.
#include <cstdint>

class TPauseClock {
 public:
  // Records the start of a pause; a second call before `resume` keeps the first.
  void pause();
  // The milliseconds since the recorded pause (0 when none was recorded),
  // and the pause is over.
  int64_t resume();
  bool paused() const { return pausedAt_ >= 0; }

 private:
  int64_t pausedAt_ = -1;
};
