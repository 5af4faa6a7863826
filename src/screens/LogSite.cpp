/*
 * Moves a spread's writing position one letter per kLetterMs elapsed, catching up after slow
 * frames; `finish` jumps straight to maxI.
 */
#include "screens/LogSite.h"

#include <limits>

void TLogSite::reset(int now) {
  sti = startI;
  writeTime = now;
}

void TLogSite::update(int now, bool finish) {
  if (!writing()) return;
  if (finish) {
    sti = maxI;
    return;
  }
  while (sti < maxI && now >= writeTime) {
    ++sti;
    writeTime += kLetterMs;
  }
}

int TLogSite::written() const { return maxI > 0 ? sti : std::numeric_limits<int>::max(); }
