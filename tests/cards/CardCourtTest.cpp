// The court cards as a player takes them in across the table: every Jack,
// Queen and King of both sets a picture of its own, the King no weaker than
// the others, and the corner index as clear as on any other face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/GamePictures.h"

namespace {

constexpr int kCardW = 94, kCardH = 134;
constexpr int kJack = 10, kKing = 12;
const char* const kSuitNames[] = {"", "hearts", "spades", "diamonds", "clubs"};
const char* const kRankNames[] = {"Jack", "Queen", "King"};

int cardIndex(int suit, int rankIndex) { return (suit - 1) * 13 + rankIndex; }
std::string cardName(const std::string& set, int suit, int rankIndex) {
  return set + " " + kRankNames[rankIndex - kJack] + " of " + kSuitNames[suit];
}

// One card of a sheet of 13 columns, read channel by channel in 0..1.
struct Card {
  const Pixels& sheet;
  int n;
  double at(int x, int y, int ch) const { return sheet.at((n % 13) * kCardW + x, (n / 13) * kCardH + y)[ch] / 255.0; }
  double luminance(int x, int y) const { return 0.2126 * at(x, y, 0) + 0.7152 * at(x, y, 1) + 0.0722 * at(x, y, 2); }
};

// The card's middle as the eye takes it in at table size: the mean colour of
// each block of 5 x 5 pixels between the corner indexes.
constexpr int kBlock = 5, kLeft = 22, kTop = 10, kCols = 10, kRows = 23;
using Glance = std::vector<double>;
Glance glance(const Card& card) {
  Glance g;
  for (int by = 0; by < kRows; ++by)
    for (int bx = 0; bx < kCols; ++bx)
      for (int ch = 0; ch < 3; ++ch) {
        double sum = 0;
        for (int y = 0; y < kBlock; ++y)
          for (int x = 0; x < kBlock; ++x) sum += card.at(kLeft + bx * kBlock + x, kTop + by * kBlock + y, ch);
        g.push_back(sum / (kBlock * kBlock));
      }
  return g;
}

// How far apart two glances are: the mean difference of their blocks' colours.
double apart(const Glance& a, const Glance& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

// How much a picture stands out from its card: the mean distance of its
// blocks' colours from the plain ground beside it.
double presence(const Card& card, const Glance& g) {
  double plain[3] = {0, 0, 0};
  for (int y = 60; y < 75; ++y)
    for (int x = 9; x < 16; ++x)
      for (int ch = 0; ch < 3; ++ch) plain[ch] += card.at(x, y, ch) / (15 * 7);
  double sum = 0;
  for (size_t i = 0; i < g.size(); i += 3)
    sum += std::sqrt(std::pow(g[i] - plain[0], 2) + std::pow(g[i + 1] - plain[1], 2) + std::pow(g[i + 2] - plain[2], 2));
  return sum / static_cast<double>(g.size() / 3);
}

TEST(CardCourt, EveryCourtCardIsAPictureOfItsOwn) {
  for (const std::string set : {"classic", "sea"}) {
    const Pixels sheet = loadGamePicture("gfx/cards/sets/" + set + ".png");
    ASSERT_FALSE(sheet.empty());
    Glance seen[5][13];
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = kJack; rank <= kKing; ++rank) seen[suit][rank] = glance({sheet, cardIndex(suit, rank)});
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = kJack; rank <= kKing; ++rank) {
        const std::string who = cardName(set, suit, rank);
        for (int other = 1; other <= 4; ++other) {
          if (other == suit) continue;
          EXPECT_GT(apart(seen[suit][rank], seen[other][rank]), 0.03)
              << who << " looks like the " << cardName(set, other, rank);
        }
        for (int other = kJack; other <= kKing; ++other) {
          if (other == rank) continue;
          EXPECT_GT(apart(seen[suit][rank], seen[suit][other]), 0.03)
              << who << " looks like the " << cardName(set, suit, other);
        }
      }
  }
}

TEST(CardCourt, TheSeaKingStandsOutNoLessThanItsQueenAndJack) {
  const Pixels sheet = loadGamePicture("gfx/cards/sets/sea.png");
  ASSERT_FALSE(sheet.empty());
  for (int suit = 1; suit <= 4; ++suit) {
    const Card king{sheet, cardIndex(suit, kKing)};
    for (int rank = kJack; rank < kKing; ++rank) {
      const Card other{sheet, cardIndex(suit, rank)};
      EXPECT_GE(presence(king, glance(king)), presence(other, glance(other)))
          << cardName("sea", suit, kKing) << " is weaker than the " << cardName("sea", suit, rank);
    }
  }
}

// The corner index of a court card, in both corners: the rank and suit in
// their ink, far from their ground in lightness, and in the standard sets
// nothing of the figure among them (a magic face's index lies in a glow of
// its own, whose shades are not one plain ground).
TEST(CardCourt, TheCornerIndexStaysClearOfTheFigure) {
  const std::pair<std::string, std::string> sheets[] = {
      {"classic", "gfx/cards/sets/classic.png"}, {"sea", "gfx/cards/sets/sea.png"}, {"magic", "gfx/cards/magic.png"}};
  for (const auto& [set, path] : sheets) {
    const Pixels sheet = loadGamePicture(path);
    ASSERT_FALSE(sheet.empty());
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = kJack; rank <= kKing; ++rank) {
        const Card card{sheet, cardIndex(suit, rank)};
        const bool red = suit == 1 || suit == 3;
        const double inkColour[3] = {red ? 0.776 : 0.118, red ? 0.157 : 0.118, red ? 0.157 : 0.141};
        for (int turn = 0; turn < 2; ++turn) {
          const std::string where = cardName(set, suit, rank) + (turn ? ", lower corner" : ", upper corner");
          // The index's own box, clear of the card's edge lines.
          std::vector<std::pair<int, int>> box;
          for (int y = 7; y < 44; ++y)
            for (int x = 7; x < 21; ++x) box.push_back(turn ? std::pair{kCardW - 1 - x, kCardH - 1 - y} : std::pair{x, y});
          double ground[3] = {0, 0, 0}, inkLight = 0, groundLight = 0;
          int inks = 0, grounds = 0;
          for (auto [x, y] : box) {
            double dist = 0;
            for (int ch = 0; ch < 3; ++ch) dist += std::pow(card.at(x, y, ch) - inkColour[ch], 2);
            if (std::sqrt(dist) < 0.15) {
              inkLight += card.luminance(x, y);
              ++inks;
            } else if (card.luminance(x, y) > 0.7) {
              for (int ch = 0; ch < 3; ++ch) ground[ch] += card.at(x, y, ch);
              groundLight += card.luminance(x, y);
              ++grounds;
            }
          }
          ASSERT_GT(inks, 60) << where << ": the rank and suit are not in their ink";
          ASSERT_GT(grounds, 200) << where << ": no plain ground";
          for (double& g : ground) g /= grounds;
          EXPECT_GT(groundLight / grounds - inkLight / inks, 0.45) << where << ": too little contrast";
          if (set == "magic") continue;
          // Every pixel lies between the ground and the ink (their edges
          // blend the two); a colour off that line is something else drawn there.
          int foreign = 0;
          for (auto [x, y] : box) {
            double t = 0, len = 0;
            for (int ch = 0; ch < 3; ++ch) {
              t += (card.at(x, y, ch) - ground[ch]) * (inkColour[ch] - ground[ch]);
              len += std::pow(inkColour[ch] - ground[ch], 2);
            }
            t = std::clamp(t / len, 0.0, 1.0);
            double off = 0;
            for (int ch = 0; ch < 3; ++ch) off += std::pow(card.at(x, y, ch) - (ground[ch] + t * (inkColour[ch] - ground[ch])), 2);
            if (std::sqrt(off) > 0.15) ++foreign;
          }
          EXPECT_LT(foreign, static_cast<int>(box.size()) / 50) << where << ": something else is drawn in the index";
        }
      }
  }
}

}  // namespace
