/*
 * Measures a pause on the game clock; -1 means none is recorded, and resume returns its length and
 * clears it.
 */
#include "effects/PauseClock.h"

#include "platform/Clock.h"

void TPauseClock::pause() {
  if (pausedAt_ < 0) pausedAt_ = gameClock().millisecs();
}

int64_t TPauseClock::resume() {
  if (pausedAt_ < 0) return 0;
  const int64_t shift = gameClock().millisecs() - pausedAt_;
  pausedAt_ = -1;
  return shift;
}
