#pragma once
// The decisions of play without the table's animations, sounds and clicks:
// what may go onto the pile, what taking a card off the table changes, what a
// play earns, what a drive's end does to the multiplier and what the cards
// left are worth at the end. The card table plays by these, and so does the
// level solver (tools/solver), so the two can never disagree.
class TCard;
class TCardData;
class TLevel;

class TPlayRules {
 public:
  static constexpr int kMinLongDrive = 5;  // from the sixth card of a drive on, a play pays a coin
  static constexpr int kDriveCoin = 10;    // the coin of a long drive's card
  static constexpr int kDeckCardCoin = 10; // the coin each deck card carries off after a perfect clear

  // One rank above or below; the Ace lies between the King and the 2.
  static bool fits(const TCardData& card, const TCardData& top);
  // Face up, free, not in flight, and fitting the top (with no top nothing fits).
  static bool playable(const TCard& card, const TCardData* top);
  // Playing this card takes the last water off the table.
  static bool clearsWater(const TLevel& level, const TCard& card);
  // A card leaves the table for the pile: the water is cleared when it was the
  // last, the card leaves the list and the cover check runs (cards it held
  // down start to turn). True when the water was cleared.
  static bool takeOff(TLevel& level, const TCard& card);

  // A play that made the drive `driveN` long pays a coin instead of points.
  static bool paysCoin(int driveN) { return driveN > kMinLongDrive; }
  // The points of a play that pays no coin: 3, or 6 for a magic face.
  static float playPoints(const TCard& card);
  // A drive longer than this ends with a trail that raises the multiplier:
  // 5, or 4 with "COMBO-5-CARDS".
  static int trailThreshold(bool comboFive) { return comboFive ? 4 : 5; }
  // The multiplier once the trail of a drive `driveN` long has landed on `old`.
  static float multiplierAfterDrive(float old, int driveN, bool comboFive, int maximum);

  // The level-end bonus for the cards left: 500 for a cleared table, 250, 150,
  // 100 and 50 for one to four cards, nothing for more.
  static int cardsLeftBonus(int cardsLeft);
  // The level's total: its whole points and the bonus, times the multiplier
  // read to its tenth, in whole points.
  static int levelTotal(float score, int cardsLeft, float multiplier);
};
