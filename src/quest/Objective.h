#pragma once
// One goal of a stage, judged on the player's record of the stage.
class TStageData;

class TObjective {
 public:
  enum Kind { kStageScore = 0, kPerfectLevels = 1, kLongDrive = 2, kFewCardsLeft = 3 };

  // Whether the record meets the goal: the summed score, the number of levels
  // cleared to the last card or the longest drive at least `value`, or the
  // cards left over all levels at most `value`. An unknown kind is never met.
  bool isMetBy(const TStageData& record) const;

  int typ = 0;
  float value = 0;  // the threshold
};
