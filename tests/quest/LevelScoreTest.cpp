// The level's figures as the summary reckons them: the card bonus, the 5 %
// of "KASA+5" in free play, the multiplied total cut the way a player counts,
// the play time, the multiplier text and the share of the level's score value.
#include <gtest/gtest.h>

#include "quest/LevelScore.h"

namespace {

TEST(LevelScore, TotalsComeOutAsTheDecimalFiguresAPlayerExpects) {
  const struct {
    int scores, cardsLeft;
    float multiplier;
    bool kasa;
    int additional, bonus, total;
  } cases[] = {
      {1000, 2, 1.5f, false, 150, 0, 1725},
      {1000, 2, 1.5f, true, 150, 57, 1810},  // (1000 + 150 + 57) x 1.5 = 1810.5, cut
      {1000, 5, 1.3f, false, 0, 0, 1300},    // 1.3 is 1.2999999 inside a float
      {0, 0, 1.0f, false, 500, 0, 500},
      {333, 1, 1.7f, false, 250, 0, 991},  // 583 x 1.7 = 991.1
      {10, 4, 1.0f, true, 50, 3, 63},
  };
  for (const auto& c : cases) {
    const TLevelScore s = TLevelScore::count(c.scores, c.cardsLeft, c.multiplier, c.kasa);
    EXPECT_EQ(s.additional, c.additional) << c.scores << " points, " << c.cardsLeft << " left";
    EXPECT_EQ(s.bonusScore, c.bonus) << c.scores << " points, " << c.cardsLeft << " left";
    EXPECT_EQ(s.totalScore, c.total) << c.scores << " points x " << c.multiplier;
  }
}

TEST(LevelScore, TheCardBonusFallsWithTheCardsLeft) {
  const std::pair<int, int> cases[] = {{0, 500}, {1, 250}, {2, 150}, {3, 100}, {4, 50}, {5, 0}, {40, 0}};
  for (const auto& [left, bonus] : cases) EXPECT_EQ(TLevelScore::cardBonus(left), bonus) << left << " cards left";
}

TEST(LevelScore, TimeAndMultiplierReadAsAPlayerWritesThem) {
  const std::pair<int, const char*> times[] = {{75, "01:15"}, {0, "00:00"}, {9, "00:09"},
                                               {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(TLevelScore::timeText(seconds), text);
  const std::pair<float, const char*> multipliers[] = {{1.57f, "1.5"}, {1.3f, "1.3"}, {2, "2.0"}, {1, "1.0"}};
  for (const auto& [multiplier, text] : multipliers) EXPECT_EQ(TLevelScore::multiplierText(multiplier), text);
}

TEST(LevelScore, TheShareOfTheScoreValueStaysBetweenNothingAndAll) {
  const struct {
    int total, value;
    float share;
  } cases[] = {{0, 0, 0}, {100, 0, 1}, {250, 100, 0.5f}, {1000, 100, 1}, {0, 100, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(TLevelScore::share(c.total, c.value), c.share) << c.total << " of " << c.value;
}

}  // namespace
