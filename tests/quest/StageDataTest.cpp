/*
 * Checks the stage record and objective code on records built in memory. The record helper turns a
 * list of level figures into a TStageData. findTheHighest rebuilds the stage total from its levels
 * and keeps whichever is larger, the stored best or the levels' best. clearMe empties the record
 * but keeps its id. Each objective kind is judged against one fixed two-level record.
 */
#include <gtest/gtest.h>

#include "quest/Objective.h"
#include "quest/StageData.h"

namespace {

// A stage record of levels given as (cards left, score, drive, multiplier).
struct LevelFigures {
  int cardsLeft, scores, drive;
  float multiplier;
};

// Levels get ids 1, 2, … in the order given, and every level is marked passed, so each one takes
// part in every total and objective.
TStageData record(std::initializer_list<LevelFigures> levels) {
  TStageData data;
  int id = 0;
  for (const LevelFigures& f : levels) {
    auto level = std::make_unique<TLevelData>();
    level->id = ++id;
    level->passed = 1;
    level->cardsLeft = f.cardsLeft;
    level->scores = f.scores;
    level->longestDrive = f.drive;
    level->multiplier = f.multiplier;
    data.levels.push_back(std::move(level));
  }
  return data;
}

TEST(StageData, FindTheHighestSumsScoresAndKeepsTheBestsFromTheirStoredValues) {
  struct Case {
    const char* what;
    float storedMultiplier;
    int storedDrive;
    int scores, drive;
    float multiplier;
  } cases[] = {
      {"the levels' bests", 0, 0, 900, 9, 2.5f},
      {"a stored multiplier above every level's stays", 4.0f, 0, 900, 9, 4.0f},
      {"a stored drive above every level's stays", 0, 12, 900, 12, 2.5f},
  };
  for (const Case& c : cases) {
    // The levels sum to 500 + 400 = 900 points. Their best drive is max(9, 4) = 9 and their best
    // multiplier is max(2.5, 1.3) = 2.5. A stored best replaces these only when it is larger, as
    // in the 4.0 and 12 cases.
    TStageData data = record({{0, 500, 9, 2.5f}, {3, 400, 4, 1.3f}});
    data.highestMultiplier = c.storedMultiplier;
    data.longestDrive = c.storedDrive;
    data.scores = 12345;  // recomputed, never added to
    // If the total were added to the stored one, scores would read 12345 + 900 = 13245 instead of
    // 900.
    data.findTheHighest();
    EXPECT_EQ(data.scores, c.scores) << c.what;
    EXPECT_EQ(data.longestDrive, c.drive) << c.what;
    EXPECT_FLOAT_EQ(data.highestMultiplier, c.multiplier) << c.what;
  }
}

TEST(StageData, ClearMeStartsTheRecordAfreshButKeepsItsPlace) {
  TStageData data = record({{0, 500, 9, 2.5f}});
  data.id = 7;
  data.passed = 1;
  data.findTheHighest();
  // findTheHighest has just set the bests to 500, 9 and 2.5, so these checks see clearMe reset the
  // figures and not only empty the levels.
  data.clearMe();
  EXPECT_TRUE(data.levels.empty());
  EXPECT_EQ(data.scores, 0);
  EXPECT_EQ(data.longestDrive, 0);
  EXPECT_EQ(data.highestMultiplier, 0);
  EXPECT_EQ(data.id, 7);
}

TEST(Objective, EachKindIsJudgedOnTheStageRecord) {
  // Two levels: one cleared (0 left, 600 points, drive 8), one with 3 left (500 points, drive 5).
  const TStageData data = record({{0, 600, 8, 1.5f}, {3, 500, 5, 1.0f}});
  struct Case {
    int typ;
    float value;
    bool met;
  } cases[] = {
      {TObjective::kStageScore, 1100, true},  {TObjective::kStageScore, 1101, false},
      {TObjective::kPerfectLevels, 1, true},   {TObjective::kPerfectLevels, 2, false},
      {TObjective::kLongDrive, 8, true},       {TObjective::kLongDrive, 9, false},
      {TObjective::kFewCardsLeft, 3, true},    {TObjective::kFewCardsLeft, 2, false},
      {7, 0, false},
  };
  // Each value is a threshold. The stage score is met at exactly 600 + 500 = 1100. Perfect levels
  // are met at 1, since one level has 0 cards left. The drive is met at the best drive of 8. Few
  // cards left is met at 3, the record's cards left, and not at 2. Kind 7 has no named constant
  // here and is expected to be unmet even with value 0.
  for (const Case& c : cases) {
    TObjective objective;
    objective.typ = c.typ;
    objective.value = c.value;
    EXPECT_EQ(objective.isMetBy(data), c.met) << "kind " << c.typ << " value " << c.value;
  }
}

}  // namespace
