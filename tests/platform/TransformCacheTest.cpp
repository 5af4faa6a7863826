// Off-screen, a picture drawn resized or turned the same way again is drawn
// from a texture prepared once: it must look as the direct draw does, follow
// the picture's pixels when they change, and keep to its memory budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "support/OffscreenDisplay.h"

namespace {

struct Look {
  const char* name;
  float scaleX = 1, scaleY = 1, rotation = 0;
  float alpha = 1;
  int r = 255, g = 255, b = 255;
  BlendMode blend = BlendMode::Alpha;
};

class TransformCaching : public OffscreenDisplay {
 protected:
  void SetUp() override {
    OffscreenDisplay::SetUp();
    // A picture with a pattern in every channel and a soft, half-transparent edge.
    Pixels px(12, 10);
    for (int y = 0; y < px.height; ++y)
      for (int x = 0; x < px.width; ++x) {
        uint8_t* p = px.at(x, y);
        p[0] = static_cast<uint8_t>(20 * x);
        p[1] = static_cast<uint8_t>(25 * y);
        p[2] = static_cast<uint8_t>((x + y) % 2 ? 230 : 40);
        p[3] = x == 0 || y == 0 || x == px.width - 1 || y == px.height - 1 ? 120 : 255;
      }
    picture = Image::fromPixels(px);
    picture->midHandle();
    Pixels ground(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        uint8_t* p = ground.at(x, y);
        p[0] = static_cast<uint8_t>(3 * x);
        p[1] = static_cast<uint8_t>(4 * y);
        p[2] = 90;
        p[3] = 255;
      }
    backdrop = Image::fromPixels(ground);
    graphics().setSkipUnchangedFrames(false);
  }
  void TearDown() override {
    graphics().setCacheTransforms(true);
    OffscreenDisplay::TearDown();
  }

  // One frame of the look over the backdrop, read back.
  Pixels frame(const Look& look, float x = 31.3f, float y = 23.6f) {
    Graphics& g = graphics();
    g.clearDisplay();
    g.resetState();
    g.drawImage(*backdrop, 0, 0);
    g.setScale(look.scaleX, look.scaleY);
    g.setRotation(look.rotation);
    g.setAlpha(look.alpha);
    g.setColor(look.r, look.g, look.b);
    g.setBlend(look.blend);
    g.drawImage(*picture, x, y);
    g.resetState();
    Pixels shown = g.readPixels();
    g.present();
    return shown;
  }

  static int largestDifference(const Pixels& a, const Pixels& b) {
    int largest = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
    return largest;
  }

  ImagePtr picture, backdrop;
};

TEST_F(TransformCaching, APreparedCopyLooksAsTheDirectDraw) {
  const Look looks[] = {
      {"enlarged", 2.5f, 2.5f},
      {"shrunk", 0.6f, 0.45f},
      {"turned", 1, 1, 33},
      {"turned and enlarged", 1.7f, 1.7f, -72},
      {"mirrored", -1, 1},
      {"upside down and turned", 1.3f, -1.3f, 140},
      {"faded and tinted", 1.8f, 1.8f, 0, 0.4f, 255, 120, 60},
      {"turned, faded, as light", 1.5f, 1.5f, 20, 0.7f, 200, 255, 90, BlendMode::Light},
  };
  for (const Look& look : looks) {
    graphics().setCacheTransforms(false);
    const Pixels direct = frame(look);
    graphics().setCacheTransforms(true);
    frame(look);  // drawn once: nothing is prepared yet
    frame(look);  // drawn again: prepared now
    const Pixels cached = frame(look);
    EXPECT_EQ(graphics().transforms().preparedCount(), 1u) << look.name;
    // SDL's blending paths round a level apart at most.
    EXPECT_LE(largestDifference(direct, cached), 2) << look.name;
  }
}

// A prepared copy is blended only where it has pixels: a picture with empty
// corners, a fully transparent row across it and faint single pixels must
// still come out as the direct draw, every faint pixel included.
TEST_F(TransformCaching, APictureWithTransparentPartsLooksAsTheDirectDraw) {
  Pixels cross(16, 14);
  for (int y = 0; y < cross.height; ++y)
    for (int x = 0; x < cross.width; ++x) {
      uint8_t* p = cross.at(x, y);
      const bool bar = (x >= 6 && x < 10) || (y >= 5 && y < 9);
      p[0] = static_cast<uint8_t>(15 * x);
      p[1] = 200;
      p[2] = static_cast<uint8_t>(17 * y);
      p[3] = y == 3 ? 0 : bar ? 255 : 0;
    }
  cross.at(0, 0)[3] = 1;     // a faint corner
  cross.at(15, 12)[3] = 40;  // and another, far from the first
  picture = Image::fromPixels(cross);
  picture->midHandle();
  const Look looks[] = {
      {"enlarged", 2.5f, 2.5f},
      {"enlarged, tinted, as light", 3, 3, 0, 0.8f, 90, 255, 200, BlendMode::Light},
      {"turned, faded", 1.4f, 1.4f, 50, 0.5f},
  };
  for (const Look& look : looks) {
    graphics().setCacheTransforms(false);
    const Pixels direct = frame(look);
    graphics().setCacheTransforms(true);
    frame(look);
    frame(look);
    const Pixels cached = frame(look);
    EXPECT_LE(largestDifference(direct, cached), 2) << look.name;
  }
}

// Bands must cover every pixel with any alpha, each once, skip empty rows and
// leave out most of a thin shape's box.
TEST(PreparedCopyBands, CoverEveryVisiblePixelOnceAndLittleElse) {
  struct Case {
    const char* name;
    int width, height;
    bool (*visible)(int x, int y);
    int mostPixels;  // the bands' area at most
  };
  const Case cases[] = {
      {"a wide plus", 60, 60, [](int x, int y) { return (x >= 28 && x < 32) || (y >= 28 && y < 32); }, 2400},
      {"a single faint pixel at the far right", 40, 40, [](int x, int y) { return x == 39 && y == 20; }, 1},
      {"two dots apart, a blank row between",
       50, 50, [](int x, int y) { return (x == 2 && y == 1) || (x == 47 && y == 48) || (y == 25 && x > 10); }, 200},
      {"nothing", 8, 8, [](int, int) { return false; }, 0},
      {"everything", 9, 7, [](int, int) { return true; }, 63},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> argb(static_cast<size_t>(c.width * c.height));
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        if (c.visible(x, y)) argb[static_cast<size_t>(y * c.width + x)] = 0x01000000u;
    std::vector<int> covered(argb.size(), 0);
    int area = 0;
    for (const TransformCache::Band& b : TransformCache::bandsOf(argb.data(), c.width, c.height)) {
      ASSERT_TRUE(b.x >= 0 && b.y >= 0 && b.w > 0 && b.h > 0 && b.x + b.w <= c.width && b.y + b.h <= c.height)
          << c.name;
      area += b.w * b.h;
      for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) ++covered[static_cast<size_t>(y * c.width + x)];
    }
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const int times = covered[static_cast<size_t>(y * c.width + x)];
        EXPECT_LE(times, 1) << c.name << " at " << x << "," << y;
        if (c.visible(x, y)) EXPECT_EQ(times, 1) << c.name << " misses " << x << "," << y;
      }
    EXPECT_LE(area, c.mostPixels) << c.name;
  }
}

TEST_F(TransformCaching, AFullyTransparentPreparedCopyChangesNothing) {
  picture = Image::fromPixels(Pixels(10, 10));
  const Look enlarged{"enlarged", 3, 3, 0, 1, 255, 255, 255, BlendMode::Light};
  const Pixels ground = frame({"nothing", 1, 1, 0, 0});
  for (int i = 0; i < 3; ++i) frame(enlarged);
  EXPECT_EQ(graphics().transforms().preparedCount(), 1u);
  EXPECT_EQ(largestDifference(ground, frame(enlarged)), 0);
}

TEST_F(TransformCaching, APlainCopyOrAChangingOneIsNotPrepared) {
  for (int i = 0; i < 3; ++i) frame({"plain"});
  EXPECT_EQ(graphics().transforms().preparedCount(), 0u);
  for (int i = 0; i < 3; ++i) frame({"spinning", 1, 1, 10.0f * static_cast<float>(i + 1)});
  EXPECT_EQ(graphics().transforms().preparedCount(), 0u);
}

TEST_F(TransformCaching, APictureWhosePixelsChangeIsPreparedAnew) {
  picture = Image::fromPixels(filled(8, 8, 255, 0, 0), Image::kNoPadding);
  const Look enlarged{"enlarged", 3, 3};
  for (int i = 0; i < 3; ++i) frame(enlarged, 20, 20);
  picture->editPixels() = filled(8, 8, 0, 0, 255);
  const Pixels shown = frame(enlarged, 20, 20);
  EXPECT_EQ(colourAt(shown, 30, 30), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

TEST_F(TransformCaching, PreparedCopiesKeepToTheBudgetAndGoWhenNoLongerDrawn) {
  // Twelve steady copies of 600 x 600 would take 17 MB.
  auto manySizes = [&] {
    Graphics& g = graphics();
    g.clearDisplay();
    for (int i = 0; i < 12; ++i) g.drawImageRect(*picture, 0, 0, 600.0f + static_cast<float>(i), 600);
    g.present();
  };
  for (int i = 0; i < 3; ++i) manySizes();
  const TransformCache& cache = graphics().transforms();
  EXPECT_GT(cache.preparedCount(), 0u);
  EXPECT_LT(cache.preparedCount(), 12u);
  EXPECT_LE(cache.bytes(), TransformCache::kDefaultBudget);
  for (uint64_t i = 0; i <= TransformCache::kIdleFrames; ++i) frame({"plain"});
  EXPECT_EQ(cache.preparedCount(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
