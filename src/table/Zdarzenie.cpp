/*
 * Carries what one table action changed and undoes it. copyGameData snapshots the level's score,
 * drive and unlock flags when the record is made; wykonaj picks the reversal by the record's kind,
 * sets cards, swords or deck faces flying back, and then restores the snapshot.
 */
#include "table/Zdarzenie.h"

#include <algorithm>
#include <cmath>

#include "core/Strings.h"
#include "quest/ProfileManager.h"
#include "table/Cannon.h"
#include "table/DriveScoring.h"
#include "table/Flights.h"

void TZdarzenie::copyGameData(const TLevel& level) {
  // The score is kept in whole points; any fraction is dropped.
  score = static_cast<int>(level.score);
  driveN = level.driveN;
  driveMN = level.driveMN;
  utrudnienie1 = level.utrudnienie1Odblokowane;
  utrudnienie2 = level.utrudnienie2Odblokowane;
}

void TZdarzenie::sendGameData(TLevel& level, TDriveScoring& scoring) const {
  level.score = static_cast<float>(score);
  level.driveN = driveN;
  level.driveMN = driveMN;
  level.utrudnienie1Odblokowane = utrudnienie1;
  level.utrudnienie2Odblokowane = utrudnienie2;
  // The combo is refreshed after the restored drive figures are in place.
  scoring.refreshCombo();
}

void TZdarzenie::wykonaj(TLevel& level, TDriveScoring& scoring) {
  // Compared upper-cased; an unknown kind only restores the figures.
  const std::string kind = upperAscii(typ);
  if (kind == "KARTA-ZDJETA") wykonaj_kartaZdjeta(level);
  else if (kind == "KARTA-STORM-ZDJETA") wykonaj_kartaStormZdjeta(level);
  else if (kind == "KARTA-DODANA") wykonaj_kartaDodana(level);
  else if (kind == "UZYTO-SWORD") wykonaj_uzytoSword();
  else if (kind == "PICK-UP-SWORD") wykonaj_pickUpSword(level);
  else if (kind == "STRZELONO") {
    // A shot card returns the same way as a played one, and then the ball goes back.
    if (przywrocStorm) wykonaj_kartaStormZdjeta(level);
    else wykonaj_kartaZdjeta(level);
    _returnShotBall();
  }
  sendGameData(level, scoring);
}

void TZdarzenie::_returnCard(TLevel& level) const {
  if (!c || level.holdsCard(*c)) return;
  // Example: cardIndex -3 inserts at 0, and 99 with 10 cards appends at 10; a card already held is
  // not added twice.
  const auto at = std::min<size_t>(static_cast<size_t>(std::max(cardIndex, 0)), level.cards.size());
  level.cards.insert(level.cards.begin() + static_cast<std::ptrdiff_t>(at), c);
  // The cards it covered are covered again at once, before it lands.
  level.CHECK_Cover(1);
}

void TZdarzenie::wykonaj_kartaZdjeta(TLevel& level) {
  if (!c) return;
  TFlyingCardPtr back = flyStandard(c, xStart, yStart, xEnd, yEnd, 0);
  // The flying card is flagged for the level check.
  back->levelCheck = 1;
  // A magic face collected by this play goes back out of the collection.
  if (c->cd && c->cd->isMagic() && c->cd->newMagicCard && !c->cd->notFound) {
    c->cd->notFound = 1;
    if (TProfile* profile = currentProfile()) {
      std::erase(profile->magicCards, c->cd);
      profile->foundMagicCardsN = std::max(0, profile->foundMagicCardsN - 1);
    }
  }
  _returnCard(level);
  // The played face is taken off the top of the pile.
  if (!level.spot.empty()) level.spot.pop_back();
}

void TZdarzenie::wykonaj_kartaStormZdjeta(TLevel& level) {
  if (!c) return;
  auto copy = std::make_shared<TCard>(*c);
  // A copy with utrudnienie4 cleared flies, aimed at the original card.
  copy->utrudnienie4 = 0;
  TFlyingCardPtr storm = flyStandard(copy, xStart, yStart, xEnd, yEnd, 0);
  storm->docelowaKarta = c;
  if (!level.spot.empty()) level.spot.pop_back();
}

void TZdarzenie::wykonaj_kartaDodana(TLevel& level) {
  if (!cd) return;
  flySpotToDeck(cd, xStart, yStart, xEnd, yEnd, 0);
  if (!level.spot.empty()) level.spot.pop_back();
}

void TZdarzenie::_returnShotBall() const {
  if (!sw) return;
  const TProfile* profile = currentProfile();
  const TDim to = TSwordData::getCardPosition(profile ? static_cast<int>(profile->swords.size()) : 0);
  flyCannonToSwords(sw, TCannon::kBreechX, TCannon::kBreechY, to.x, to.y);
}

void TZdarzenie::wykonaj_uzytoSword() {
  if (sw) flyCannonToSwords(sw, xStart, yStart, xEnd, yEnd);
}

void TZdarzenie::wykonaj_pickUpSword(TLevel& level) {
  // The profile's last sword is removed whether the sword came from the deck or from a card.
  if (TProfile* profile = currentProfile(); profile && !profile->swords.empty()) profile->swords.pop_back();
  if (fromDeck) {
    // A sword taken off the deck goes back on top of it.
    if (c && c->cd) flySpotToDeck(c->cd, xEnd, yEnd, xStart, yStart, 0);
    return;
  }
  if (!c) return;
  flySwordToCard(c, xEnd, yEnd);
  _returnCard(level);
}
