/*
 * Judges one stage goal in two steps. It first sums the record's levels (perfect levels, cards
 * left, score, longest drive), then compares the sum chosen by the goal's kind against value.
 */
#include "quest/Objective.h"

#include "quest/StageData.h"

bool TObjective::isMetBy(const TStageData& record) const {
  long long perfects = 0, cardsLeft = 0, score = 0;
  // The drive starts from the record's own longestDrive, so it counts even when no level is
  // listed.
  int drive = record.longestDrive;
  for (const auto& level : record.levels) {
    if (level->cardsLeft == 0) ++perfects;
    cardsLeft += level->cardsLeft;
    score += level->scores;
    if (level->longestDrive > drive) drive = level->longestDrive;
  }
  switch (typ) {
    case kStageScore: return static_cast<double>(score) >= value;
    case kPerfectLevels: return static_cast<double>(perfects) >= value;
    case kLongDrive: return static_cast<double>(drive) >= value;
    case kFewCardsLeft: return static_cast<double>(cardsLeft) <= value;
    default: return false;
  }
}
