/*
 * Implements the play rules as static functions. Only takeOff changes anything, namely the level's
 * water flag, its card list and its cover state. Every other function computes its result from its
 * arguments alone.
 */
#include "cards/PlayRules.h"

#include <algorithm>
#include <cmath>

#include "cards/Card.h"
#include "cards/Level.h"
#include "effects/Emitter.h"

bool TPlayRules::fits(const TCardData& card, const TCardData& top) { return ranksAdjacent(card.seqN, top.seqN); }

bool TPlayRules::playable(const TCard& card, const TCardData* top) {
  // The checks run left to right, so a card with no face or a missing top gives false before fits
  // would read either face.
  return card.side == 1 && card.odkryta && !card.flyingCard && card.cd && top && fits(*card.cd, *top);
}

bool TPlayRules::clearsWater(const TLevel& level, const TCard& card) {
  if (!card.utrudnienie2) return false;
  // The card is told apart by its address, so it never counts against itself. A single other card
  // carrying water is enough to give false.
  return std::none_of(level.cards.begin(), level.cards.end(),
                      [&card](const TCardPtr& c) { return c.get() != &card && c->utrudnienie2; });
}

bool TPlayRules::takeOff(TLevel& level, const TCard& card) {
  // Water is asked about while the card is still on the table, before removeCard takes it off.
  const bool cleared = clearsWater(level, card);
  if (cleared) level.utrudnienie2Odblokowane = 1;
  level.removeCard(card);
  // Passes 0 for play rather than the initial deal, so newly freed cards start to turn.
  level.CHECK_Cover(0);
  return cleared;
}

float TPlayRules::playPoints(const TCard& card) { return card.cd && card.cd->isMagic() ? 6.0f : 3.0f; }

float TPlayRules::multiplierAfterDrive(float old, int driveN, bool comboFive, int maximum) {
  // Without the combo item the threshold is 5, so a drive of 5 keeps `old`, and a drive of 7 hands
  // 2 on to the raise.
  if (driveN <= trailThreshold(comboFive)) return old;
  return raisedDriveMultiplier(old, driveN - trailThreshold(comboFive), maximum);
}

int TPlayRules::cardsLeftBonus(int cardsLeft) {
  static constexpr int kBonus[] = {500, 250, 150, 100, 50};
  // Indexed by the cards left: 0 gives 500 and 3 gives 100. Negative counts and counts of 5 or
  // more fall outside the table and give 0.
  return cardsLeft >= 0 && cardsLeft < 5 ? kBonus[cardsLeft] : 0;
}

int TPlayRules::levelTotal(float score, int cardsLeft, float multiplier) {
  const int points = static_cast<int>(score) + cardsLeftBonus(cardsLeft);
  // The multiplier is rounded to tenths and the product is divided in integers, which truncates.
  // For example, score 120.7 with 2 cards left gives 120 + 150 = 270, and 1.3f gives 13 tenths, so
  // 270 × 13 / 10 = 351.
  const long tenths = std::lround(multiplier * 10.0f);
  return static_cast<int>(static_cast<long>(points) * tenths / 10);
}
