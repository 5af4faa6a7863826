#pragma once
// What a play earns: the drive (cards played in a row from the table without
// turning the deck), its combo, the points of its first cards, the coins of
// the rest, the column treasure, and the drive's end, whose trail raises the
// multiplier when it reaches the multiplier display.
#include "cards/Level.h"
#include "cards/PlayRules.h"

class TDriveScoring {
 public:
  static constexpr int MIN_LONG_DRIVE = TPlayRules::kMinLongDrive;  // from the sixth card on a play pays a coin

  TLevel* level = nullptr;

  // A drive longer than this starts a trail when it ends: 5, or 4 with "COMBO-5-CARDS".
  static int trailThreshold();
  // The drive in progress would start a trail if it ended now.
  bool startsTrail() const;
  // A table card has been played: the drive grows (with its combo caption),
  // then the card pays 3 points (6 for a magic face) at once or, from the
  // sixth card of the drive on, a coin of 10 that counts when it lands.
  void scorePlay(const TCard& card);
  void LongDrive_add();
  // Ends the drive: with a trail when it is long enough (true then); the
  // drive is remembered and starts again from 0.
  bool LongDrive_end();
  // Adds points to the level's score at once.
  void addScore(float points);
  // A column base card pays its treasure, once.
  void addColumnResource(TCard& card);
  // The combo display's target after the drive changed under it (an undo).
  void refreshCombo();

  int remDriveN = 0;  // the drive remembered when it ends or the deck turns
  int comboShown = 0; // the combo display's target
  int drivesEnded = 0;  // counts every LongDrive_end, so the table judges each drive once
};
