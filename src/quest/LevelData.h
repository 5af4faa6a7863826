#pragma once
// The player's record of one finished quest level. Finishing the same level
// again overwrites it with the latest play.
class TLevelData {
 public:
  int id = 0;          // the level number within its stage
  int passed = 0;      // 1 once finished
  int cardsLeft = 0;   // table cards left at the end
  float multiplier = 0;  // the drive multiplier at the end
  int longestDrive = 0;
  int scores = 0;  // the level's score
};
