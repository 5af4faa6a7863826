/*
 * Keeps the count of the current drive of plays on the level. Each play or strike raises driveN
 * through LongDrive_add, which shows a combo caption once the count passes a threshold; that
 * threshold depends on owning "COMBO-5-CARDS". LongDrive_end draws a trail to the multiplier when
 * the drive was long enough, keeps the count in remDriveN, clears the input and resets the count.
 */
#include "table/DriveScoring.h"

#include "cards/PlayRules.h"
#include "effects/CaptionEffects.h"
#include "effects/Trails.h"
#include "gui/Mouse.h"
#include "platform/Input.h"
#include "quest/ProfileManager.h"
#include "table/ResourceList.h"

namespace {

bool ownsPower(const char* pwrId) {
  const TProfile* profile = currentProfile();
  return profile && profile->getMyItem(pwrId);
}

}  // namespace

int TDriveScoring::trailThreshold() { return TPlayRules::trailThreshold(ownsPower("COMBO-5-CARDS")); }

bool TDriveScoring::startsTrail() const { return level && level->driveN > trailThreshold(); }

void TDriveScoring::scorePlay(const TCard& card) {
  LongDrive_add();
  // Each play pays either a coin at the card or points, as TPlayRules decides from the drive
  // count.
  if (TPlayRules::paysCoin(level->driveN)) resourceList().addCoin(TPlayRules::kDriveCoin, card.x, card.y);
  else addScore(TPlayRules::playPoints(card));
}

void TDriveScoring::LongDrive_add() {
  ++level->driveN;
  const int comboAt = trailThreshold() + 1;
  // Equality makes the caption and sound fire only once per drive, at threshold + 1.
  if (level->driveN == comboAt) {
    if (auto caption = createImgCaption(captionSlot::kCombo, 512, 70, 3000)) caption->sxSpeed = caption->sySpeed = 0.03f;
    playCardSound("combo-start");
  }
  comboShown = level->driveN >= comboAt ? 1 : 0;
}

bool TDriveScoring::LongDrive_end() {
  // Read before driveN is cleared below.
  const bool trail = startsTrail();
  if (trail) {
    const TDim deck = level->COUNT_firstDeckCardDim();
    createDriveTrail(deck.x, deck.y, kMultiplierDisplayX, 44, 700, 500, 0.015f);
    playCardSound("end-combo");
  }
  remDriveN = level->driveN;
  ++drivesEnded;
  input().flush();
  mouse().clear();
  level->driveN = 0;
  comboShown = 0;
  return trail;
}

void TDriveScoring::addScore(float points) { level->score += points; }

void TDriveScoring::addColumnResource(TCard& card) {
  if (!card.res) return;
  // Moved, so the card no longer holds the resource; a card without one is left as it is.
  TResourcePtr res = std::move(card.res);
  res->x = card.x;
  res->y = card.y;
  resourceList().addResource(res);
}

void TDriveScoring::refreshCombo() { comboShown = level && level->driveN >= trailThreshold() + 1 ? 1 : 0; }
