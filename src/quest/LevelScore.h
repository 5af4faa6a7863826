#pragma once
// The figures of a finished level as the summary reckons them: the bonus for
// the cards left, the 5 % of the "KASA+5" item in free play, the total
// multiplied out, and the texts a player reads. Whole points are cut toward
// zero the way a player counts on paper (1000 x 1.3 is 1300).
#include <string>

class TLevelScore {
 public:
  // 500 for a cleared table, then 250, 150, 100, 50 for 1 to 4 cards left, 0 for more.
  static int cardBonus(int cardsLeft);
  // Seconds as "mm:ss", each part at least two digits: 75 gives "01:15".
  static std::string timeText(int seconds);
  // The multiplier with one decimal, cut: 1.57 reads "1.5".
  static std::string multiplierText(float multiplier);
  // The level's share of five times its score value, 0 to 1; a level with no
  // score value counts as fully scored when it scored at all, else as 0.
  static float share(int totalScore, int levelValue);

  // Works out the level: `kasaBonus` is whether the 5 % applies.
  static TLevelScore count(int scores, int cardsLeft, float multiplier, bool kasaBonus);

  int scores = 0;
  int additional = 0;  // the card bonus
  int bonusScore = 0;  // the 5 % of "KASA+5"
  int totalScore = 0;
};
