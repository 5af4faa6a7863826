// The generated backdrops and start-up pictures, read back from the game
// folder: the sizes the screens rely on, a table the cards stand out from,
// backdrops that are all different, and pointers whose tip is the hot spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/GamePictures.h"

namespace {

Pixels load(const std::string& relative) { return loadGamePicture(relative); }

std::string backdrop(int id) { return "gfx/backgrounds/background-" + std::to_string(id) + ".jpg"; }

double luminance(const uint8_t* p) { return (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0; }

struct Region {
  int x0, y0, x1, y1;
};

// Mean brightness, the share of near-white pixels, and how busy the region
// is (mean brightness step between neighbours).
struct Look {
  double mean = 0, white = 0, detail = 0;
};

Look look(const Pixels& px, Region r) {
  Look l;
  double steps = 0;
  int n = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      const double v = luminance(px.at(x, y));
      l.mean += v;
      if (v > 0.92) l.white += 1;
      if (x + 1 < r.x1 && y + 1 < r.y1)
        steps += std::abs(v - luminance(px.at(x + 1, y))) + std::abs(v - luminance(px.at(x, y + 1)));
      ++n;
    }
  l.mean /= n;
  l.white /= n;
  l.detail = steps / n;
  return l;
}

// A small grey thumbnail of a window of the picture, for telling pictures apart.
std::vector<double> thumbnail(const Pixels& px, int x0, int width) {
  std::vector<double> t;
  for (int ty = 0; ty < 24; ++ty)
    for (int tx = 0; tx < 32; ++tx) {
      double sum = 0;
      for (int y = ty * px.height / 24; y < (ty + 1) * px.height / 24; y += 2)
        for (int x = x0 + tx * width / 32; x < x0 + (tx + 1) * width / 32; x += 2) sum += luminance(px.at(x, y));
      t.push_back(sum);
    }
  const double total = [&] {
    double s = 0;
    for (double v : t) s += v;
    return s;
  }();
  for (double& v : t) v = v / total * t.size();
  return t;
}

double difference(const std::vector<double>& a, const std::vector<double>& b) {
  double d = 0;
  for (size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
  return d / a.size();
}

TEST(Backdrops, EveryOneHasTheScreenSizeAndTheScrollingOneIsTwiceAsWide) {
  for (int id = 1; id <= 34; ++id) {
    const Pixels px = load(backdrop(id));
    EXPECT_EQ(px.width, id == 34 ? 2048 : 1024) << backdrop(id);
    EXPECT_EQ(px.height, 768) << backdrop(id);
  }
}

TEST(Backdrops, TheMiddleWhereCardsLieIsDarkerThanACardAndCalmerThanTheEdges) {
  for (int id = 1; id <= 34; ++id) {
    const Pixels px = load(backdrop(id));
    if (px.empty()) continue;
    // Cards lie between the top and bottom panels, over the middle; the wide
    // picture scrolls, so its middle rows count along the whole width.
    const Region middle = id == 34 ? Region{0, 180, px.width, 540} : Region{240, 180, 784, 540};
    const Look m = look(px, middle);
    EXPECT_LT(m.mean, 0.62) << backdrop(id) << " is too bright behind the cards";
    EXPECT_LT(m.white, 0.01) << backdrop(id) << " has card-white patches behind the cards";
    const Look left = look(px, {0, 80, 200, 680}), right = look(px, {px.width - 200, 80, px.width, 680});
    const Look top = look(px, {0, 70, px.width, 180});
    const double edges = std::max({left.detail, right.detail, top.detail});
    EXPECT_LT(m.detail, edges) << backdrop(id) << " is busier in the middle than at its edges";
  }
}

TEST(Backdrops, NoTwoAreAlikeAndTheWideOnesHalvesDiffer) {
  struct Shot {
    std::string name;
    std::vector<double> thumb;
  };
  std::vector<Shot> shots;
  for (int id = 1; id <= 34; ++id) {
    const Pixels px = load(backdrop(id));
    if (px.empty()) continue;
    shots.push_back({backdrop(id), thumbnail(px, 0, 1024)});
    if (px.width >= 2048) shots.push_back({backdrop(id) + " (right half)", thumbnail(px, 1024, 1024)});
  }
  for (size_t i = 0; i < shots.size(); ++i)
    for (size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(difference(shots[i].thumb, shots[j].thumb), 0.04) << shots[i].name << " looks like " << shots[j].name;
}

TEST(Pointers, TheNibTipIsTheHotSpotAndOverLooksDifferent) {
  const Pixels normal = load("gfx/kursor.png"), over = load("gfx/kursor2.png");
  ASSERT_FALSE(normal.empty());
  ASSERT_FALSE(over.empty());
  for (const Pixels* px : {&normal, &over}) {
    EXPECT_GE(px->width, 24);
    EXPECT_LE(px->width, 48);
    EXPECT_GE(px->height, 30);
    EXPECT_LE(px->height, 48);
    EXPECT_GE(px->at(8, 10)[3], 200) << "the hot spot pixel is solid";
    // Nothing above or left of the hot spot: the tip is what points.
    int stray = 0;
    for (int y = 0; y < px->height; ++y)
      for (int x = 0; x < px->width; ++x)
        if ((x < 8 || y < 10) && px->at(x, y)[3] > 0) ++stray;
    EXPECT_EQ(stray, 0);
  }
  ASSERT_EQ(normal.width, over.width);
  ASSERT_EQ(normal.height, over.height);
  long changed = 0;
  for (size_t i = 0; i < normal.rgba.size(); i += 4) {
    int d = 0;
    for (int k = 0; k < 4; ++k) d += std::abs(normal.rgba[i + k] - over.rgba[i + k]);
    if (d > 120) ++changed;
  }
  EXPECT_GT(changed, 150) << "the over pointer must be visibly different";
}

TEST(StartUpPictures, HaveTheirSizesAndKeepTheirTextAreasReadable) {
  const Pixels back = load("gfx/gui/screen-loading/background.jpg");
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.width, 1024);
  EXPECT_EQ(back.height, 768);
  // White "Loading..." at y 720 and the faint bar at y 630 need a dark ground.
  EXPECT_LT(look(back, {360, 700, 664, 745}).mean, 0.45);
  EXPECT_LT(look(back, {232, 615, 792, 645}).mean, 0.5);

  const Pixels bar = load("gfx/gui/screen-loading/loading.png");
  ASSERT_FALSE(bar.empty());
  EXPECT_NEAR(bar.width, 560, 40);
  EXPECT_NEAR(bar.height, 30, 10);
  // Solid from end to end along its middle, so every step of progress shows.
  for (int x = 4; x < bar.width - 4; ++x) EXPECT_EQ(bar.at(x, bar.height / 2)[3], 255) << "column " << x;

  const Pixels logo = load("gfx/gui/screen-title/en/logo.png");
  ASSERT_FALSE(logo.empty());
  EXPECT_NEAR(logo.width, 520, 60);
  EXPECT_NEAR(logo.height, 160, 40);
  for (auto [x, y] : {std::pair{0, 0}, {logo.width - 1, 0}, {0, logo.height - 1}, {logo.width - 1, logo.height - 1}})
    EXPECT_EQ(logo.at(x, y)[3], 0) << "corner " << x << "," << y << " of the logo is transparent";
  int solid = 0;
  for (size_t i = 3; i < logo.rgba.size(); i += 4) solid += logo.rgba[i] > 200;
  EXPECT_GT(solid, logo.width * logo.height / 5) << "the logo has a body";

  const Pixels partner = load("gfx/branding/partnerscreen-1.jpg");
  EXPECT_EQ(partner.width, 1024);
  EXPECT_EQ(partner.height, 768);
}

}  // namespace
