/*
 * Holds one stage's level records and derives the stage total and its bests from them.
 */
#include "quest/StageData.h"

#include <algorithm>

TLevelData* TStageData::getLevelData(int levelId) const {
  for (const auto& level : levels)
    if (level->id == levelId) return level.get();
  return nullptr;
}

// id, the passed flags and days keep their values.
void TStageData::clearMe() {
  win = 0;
  scores = 0;
  highestMultiplier = 0;
  longestDrive = 0;
  levels.clear();
}

void TStageData::findTheHighest() {
  // Only scores is zeroed, so calling this twice leaves the bests unchanged.
  scores = 0;
  for (const auto& level : levels) {
    scores += level->scores;
    highestMultiplier = std::max(highestMultiplier, level->multiplier);
    longestDrive = std::max(longestDrive, level->longestDrive);
  }
}
