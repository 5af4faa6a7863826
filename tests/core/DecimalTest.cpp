/*
 * Checks that truncatedText and truncatedTo cut a double to a given number of places by its
 * decimal digits, so a float-rounded input such as 1.3f still yields 1.3 and 1.57 yields 1.5 (cut,
 * not rounded), and that wholePart returns the whole part of a product toward zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Decimal.h"

namespace {

TEST(Decimal, FiguresComeOutAsTheirDecimalValue) {
  struct Case {
    double value;
    int places;
    const char* text;
    // The expected cut value, compared within 1e-9 because it is itself a binary double.
    double truncated;
  } cases[] = {
      {1.3f, 1, "1.3", 1.3},            {1.57, 1, "1.5", 1.5},   {2.0f, 1, "2.0", 2.0},
      {1.29f, 1, "1.2", 1.2},           {-1.3f, 1, "-1.3", -1.3}, {0.7f * 3, 1, "2.1", 2.1},
      {5.0, 0, "5", 5},                 {1.05f, 2, "1.05", 1.05}, {0.3f, 1, "0.3", 0.3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(truncatedText(c.value, c.places), c.text) << c.value;
    EXPECT_NEAR(truncatedTo(c.value, c.places), c.truncated, 1e-9) << c.value;
  }
}

TEST(Decimal, WholePartsOfProductsAreTheDecimalOnes) {
  struct Case {
    double value;
    int whole;
  } cases[] = {
      {1000 * 1.3f, 1300}, {1150 * 1.5f, 1725}, {1810.5, 1810},   {2.9999, 2},  {-1.3f * 10, -13},
      {1e12, 1000000000},  {-1e12, -1000000000}, {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  // 2.9999 gives 2, so no rounding; 1e12 and -1e12 come out as 1000000000 and -1000000000, and NaN
  // as 0.
  for (const Case& c : cases) EXPECT_EQ(wholePart(c.value), c.whole) << c.value;
}

}  // namespace
