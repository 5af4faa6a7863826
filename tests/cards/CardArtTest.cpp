// The card pictures as a player sees them on the table: obstacles that stay
// on their card, faces that read under water, magic cards that stand out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/GamePictures.h"

namespace {

constexpr int kCardW = 94, kCardH = 134;

// Where card n starts on a sheet of 13 columns.
int sheetX(int n) { return (n % 13) * kCardW; }
int sheetY(int n) { return (n / 13) * kCardH; }
int cardIndex(int suit, int rankIndex) { return (suit - 1) * 13 + rankIndex; }

double channel(const uint8_t* p, int i) { return p[i] / 255.0; }
double luminance(const uint8_t* p) { return 0.2126 * channel(p, 0) + 0.7152 * channel(p, 1) + 0.0722 * channel(p, 2); }

// An overlay strip and where the card lies in each of its frames (the game
// centres a frame on its card; a half-pixel offset may round either way).
struct Overlay {
  std::string path;
  int frameW, frameH, frames;
  int dx;
  std::vector<int> dys;
};

TEST(CardArt, EveryObstacleStaysWithinTheCardsOutline) {
  const Pixels mask = loadGamePicture("gfx/cards/mask.png");
  ASSERT_EQ(mask.width, kCardW);
  ASSERT_EQ(mask.height, kCardH);
  auto onCard = [&](int x, int y) { return x >= 0 && y >= 0 && x < kCardW && y < kCardH && mask.at(x, y)[3] > 0; };
  const Overlay overlays[] = {
      {"gfx/cards/storm.png", 94, 148, 1, 0, {7}},
      {"gfx/cards/snow.png", 100, 144, 9, 3, {5}},
      {"gfx/cards/shallow-anim.png", 94, 134, 9, 1, {0}},
      {"gfx/cards/card-rocks.png", 110, 145, 10, 8, {5, 6}},
  };
  for (const Overlay& o : overlays) {
    const Pixels px = loadGamePicture(o.path);
    ASSERT_EQ(px.width, o.frameW * o.frames) << o.path;
    for (int f = 0; f < o.frames; ++f) {
      int outside = 0, drawn = 0;
      for (int y = 0; y < o.frameH; ++y)
        for (int x = 0; x < o.frameW; ++x) {
          if (px.at(f * o.frameW + x, y)[3] == 0) continue;
          ++drawn;
          for (int dy : o.dys)
            if (!onCard(x - o.dx, y - dy)) {
              ++outside;
              break;
            }
        }
      EXPECT_GT(drawn, 0) << o.path << " frame " << f << " is empty";
      EXPECT_EQ(outside, 0) << o.path << " frame " << f << " draws past the card's outline";
    }
  }
}

// The face with the water's last frame over it, as the table draws it (the
// water one pixel left of the card).
Pixels underWater(const Pixels& sheet, int n, const Pixels& water) {
  Pixels out(kCardW, kCardH);
  const int last = water.width / kCardW - 1;
  for (int y = 0; y < kCardH; ++y)
    for (int x = 0; x < kCardW; ++x) {
      const uint8_t* face = sheet.at(sheetX(n) + x, sheetY(n) + y);
      uint8_t* o = out.at(x, y);
      const uint8_t* w = x + 1 < kCardW ? water.at(last * kCardW + x + 1, y) : nullptr;
      const double a = w ? w[3] / 255.0 : 0;
      for (int i = 0; i < 3; ++i) o[i] = static_cast<uint8_t>(std::lround(face[i] * (1 - a) + (w ? w[i] : 0) * a));
      o[3] = face[3];
    }
  return out;
}

TEST(CardArt, AFaceUnderSettledWaterKeepsItsRedsRedAndItsRankReadable) {
  const Pixels water = loadGamePicture("gfx/cards/shallow-anim.png");
  for (const std::string set : {"classic", "sea"}) {
    const Pixels sheet = loadGamePicture("gfx/cards/sets/" + set + ".png");
    ASSERT_FALSE(sheet.empty() || water.empty());
    for (int suit : {1, 2}) {  // hearts (red) and spades (black), a pip card and a court card
      for (int rank : {4, 11}) {
        const int n = cardIndex(suit, rank);
        const Pixels wet = underWater(sheet, n, water);
        // The suit's ink: clearly red (or dark) pixels of the dry face.
        double redDry = 0, redWet = 0, inkWet = 0, ground = 0;
        int ink = 0, plain = 0;
        for (int y = 6; y < kCardH - 6; ++y)
          for (int x = 6; x < kCardW - 6; ++x) {
            const uint8_t* d = sheet.at(sheetX(n) + x, sheetY(n) + y);
            const uint8_t* w = wet.at(x, y);
            const bool red = d[0] > 150 && d[1] < 90 && d[2] < 90, dark = luminance(d) < 0.2;
            if (suit == 1 ? red : dark) {
              redDry += channel(d, 0) - std::max(channel(d, 1), channel(d, 2));
              redWet += channel(w, 0) - std::max(channel(w, 1), channel(w, 2));
              inkWet += luminance(w);
              ++ink;
            } else if (luminance(d) > 0.8) {
              ground += luminance(w);
              ++plain;
            }
          }
        ASSERT_GT(ink, 20) << set << " card " << n;
        ASSERT_GT(plain, 200) << set << " card " << n;
        const std::string what = set + " card " + std::to_string(n);
        if (suit == 1) EXPECT_GT(redWet / ink, 0.65 * redDry / ink) << what << ": its red turns pink under water";
        // The ink against the ground: a rank must read at a glance.
        EXPECT_GT(ground / plain - inkWet / ink, 0.35) << what << ": too little contrast under water";
      }
    }
  }
}

TEST(CardArt, AMagicFaceStandsOutFromItsStandardFace) {
  const Pixels magic = loadGamePicture("gfx/cards/magic.png"), classic = loadGamePicture("gfx/cards/sets/classic.png");
  ASSERT_FALSE(magic.empty() || classic.empty());
  for (int n = 0; n < 52; ++n) {
    // The mean colour of the whole card: what the eye takes in across the table.
    double dm[3] = {0, 0, 0}, dc[3] = {0, 0, 0};
    int count = 0;
    for (int y = 4; y < kCardH - 4; ++y)
      for (int x = 4; x < kCardW - 4; ++x, ++count)
        for (int i = 0; i < 3; ++i) {
          dm[i] += channel(magic.at(sheetX(n) + x, sheetY(n) + y), i);
          dc[i] += channel(classic.at(sheetX(n) + x, sheetY(n) + y), i);
        }
    double distance = 0;
    for (int i = 0; i < 3; ++i) distance += std::pow((dm[i] - dc[i]) / count, 2);
    EXPECT_GT(std::sqrt(distance), 0.12) << "magic card " << n << " looks like its standard face";
  }
}

}  // namespace
