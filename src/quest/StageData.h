#pragma once
// The player's record of one stage: made the first time a level of the stage
// is finished in the quest, cleared when the stage is entered again.
#include <memory>
#include <vector>

#include "quest/LevelData.h"

class TStageData {
 public:
  // The level record with that level number, or nothing.
  TLevelData* getLevelData(int levelId) const;
  // Starts the record afresh: no levels, no score, no bests.
  void clearMe();
  // `scores` becomes the sum of the level scores; the bests grow to the
  // largest of their current value and every level's.
  void findTheHighest();

  int id = 0;
  int passed = 0;          // the stage's objectives are met
  int allReadyPassed = 0;  // counts as passed for every unlock rule
  int allReadyUnlocked = 0;  // reserved, always 0
  std::vector<std::unique_ptr<TLevelData>> levels;  // in the order first finished
  int longestDrive = 0;
  float highestMultiplier = 0;
  int scores = 0;
  int days = 0;  // the calendar day the record was last updated
  int justUnlocked = 0;  // reserved
  int win = 0;           // reserved; stored as "scores2"
};

using TStageDataPtr = std::shared_ptr<TStageData>;
