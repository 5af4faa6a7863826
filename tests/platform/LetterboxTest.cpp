/*
 * Tests Letterbox::compute, which fits a 1024 x 768 logical screen into a window of a given pixel
 * size. Each case gives the expected scale, the window's size in logical units, the band offsets
 * that centre the logical screen, and whether the bands are cleared. The test also checks that
 * pixel and logical coordinates convert back to the same point.
 */
#include "platform/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct LetterboxCase {
  const char* name;
  int pixelW, pixelH, mode;
  float scale, virtualW, virtualH, offsetX, offsetY;
  bool clearBorders;
};

// Makes gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const LetterboxCase& c, std::ostream* os) { *os << c.name; }

class LetterboxFit : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxFit, FitsTheLogicalScreen) {
  const LetterboxCase& c = GetParam();
  Letterbox lb = Letterbox::compute(c.pixelW, c.pixelH, 1024, 768, c.mode);
  EXPECT_NEAR(lb.scale, c.scale, 1e-4);
  EXPECT_NEAR(lb.virtualW, c.virtualW, 0.01);
  EXPECT_NEAR(lb.virtualH, c.virtualH, 0.01);
  EXPECT_NEAR(lb.offsetX, c.offsetX, 0.01);
  EXPECT_NEAR(lb.offsetY, c.offsetY, 0.01);
  EXPECT_EQ(lb.clearBorders, c.clearBorders);
  // The logical corners land where the bands end.
  EXPECT_NEAR(lb.toPixelX(0), c.offsetX * c.scale, 0.01);
  EXPECT_NEAR(lb.toLogicalX(lb.toPixelX(1023)), 1023, 0.01);
  EXPECT_NEAR(lb.toLogicalY(lb.toPixelY(767)), 767, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, LetterboxFit,
    ::testing::Values(
        LetterboxCase{"window_at_logical_size", 1024, 768, 0, 1, 1024, 768, 0, 0, false},
        LetterboxCase{"window_on_768_desktop", 819, 614, 3, 614.0f / 768, 1024.42f, 768, 0.21f, 0, true},
        LetterboxCase{"window_on_600_desktop", 640, 480, 3, 0.625f, 1024, 768, 0, 0, true},
        LetterboxCase{"wide_on_1280x1024", 1280, 1024, 3, 1.25f, 1024, 819.2f, 0, 25.6f, true},
        LetterboxCase{"wide_on_1920x1080", 1920, 1080, 3, 1.40625f, 1365.33f, 768, 170.67f, 0, true},
        LetterboxCase{"whole_scale_on_1920x1080", 1920, 1080, 3 | Letterbox::kWholeScale, 1, 1920, 1080, 448, 156,
                      true},
        LetterboxCase{"bands_not_cleared", 1280, 1024, Letterbox::kWholeScale, 1, 1280, 1024, 128, 128, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, ClearedBordersClipDrawingToTheLogicalArea) {
  // The view rectangle is the logical screen placed inside the bands, so its top matches the 25.6
  // vertical offset expected in the wide_on_1280x1024 case.
  Letterbox lb = Letterbox::compute(1280, 1024, 1024, 768, 3);
  EXPECT_FLOAT_EQ(lb.viewX, 0);
  EXPECT_NEAR(lb.viewY, 25.6f, 0.01);
  EXPECT_FLOAT_EQ(lb.viewW, 1024);
  EXPECT_FLOAT_EQ(lb.viewH, 768);
}

}  // namespace
