// Off-screen, a picture drawn resized or turned the same way again is drawn
// from a texture prepared once: it must look as the direct draw does, follow
// the picture's pixels when they change, and keep to its memory budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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
