/*
 * Installs a font cache for the test's run and checks that both font file names give the same font
 * object at one size. A different size must give a different, taller font, and longer text must
 * measure wider.
 */
#include "core/RunSlot.h"
#include "resources/FontCache.h"

#include <gtest/gtest.h>

namespace {

TEST(FontCache, EveryFontNameGivesTheOneGameFontOncePerSize) {
  ScopedRunObject<TFontCache> cache;
  ImageFontPtr a = getFont("gfx/fonts/bookman.ttf", 20);
  ImageFontPtr b = getFont("gfx/fonts/treamd.ttf", 20);
  ASSERT_TRUE(a) << "the game font is missing from the game folder";
  EXPECT_EQ(a, b);
  ImageFontPtr bigger = getFont("gfx/fonts/bookman.ttf", 40);
  EXPECT_NE(a, bigger);
  EXPECT_GT(bigger->height(), a->height());
  EXPECT_GT(a->textWidth("Ahoy"), a->textWidth("Ah"));
}

}  // namespace
