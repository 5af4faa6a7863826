#pragma once
// One spread of the ship's log (two facing pages) with the words laid out on
// it. A spread that holds part of the entry just written writes those letters
// one by one, every few milliseconds, from `startI` to `maxI`; any other
// spread shows all its words at once.
#include <vector>

#include "screens/LogWord.h"

class TLogSite {
 public:
  // Writing starts again from the new entry's first letter at time `now`.
  void reset(int now);
  // Writes the letters due by `now`; `finish` writes the rest at once.
  void update(int now, bool finish);
  // Letters of the book written on this spread so far (every letter when it
  // writes nothing new).
  int written() const;
  bool writing() const { return maxI > 0 && sti < maxI; }

  static constexpr int kLetterMs = 5;

  int site = 0;
  std::vector<TLogWord> words;
  float alpha = 0, dAlpha = 0;
  int startI = 0;  // where the new entry's letters on this spread begin
  int maxI = 0;    // where they end; 0 when the spread writes nothing new
  int writeTime = 0;
  int sti = 0;  // the writing position
};
