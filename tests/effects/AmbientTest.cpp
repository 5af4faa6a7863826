// The coin fireworks, the story's confetti, the drive counter's sparks and
// its digit font.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "effects/CyfryFont.h"
#include "effects/FireWork.h"
#include "effects/Konfetti.h"
#include "effects/RotPart.h"

namespace {

// Uses the stepped clock, the frame helper and the effect lists from EffectsTest.
class Ambient : public EffectsTest {};

TEST_F(Ambient, ABurstIsTwelveCoinsThirtyDegreesApartFromOneDegree) {
  createFireWorkBurst(400, 300);
  ASSERT_EQ(fireworkList().size(), 12u);
  int i = 0;
  fireworkList().forEach([&i](const TFireWork& coin) {
    // atan2 gives degrees in (-180, 180]; adding 360 and taking fmod maps them to [0, 360), so
    // coin 11 is expected at 1 + 30 * 11 = 331.
    const double angle = std::atan2(coin.ay, coin.ax) * 180 / 3.14159265358979;
    EXPECT_NEAR(std::fmod(angle + 360, 360), 1 + 30 * i, 1e-3);
    EXPECT_NEAR(std::hypot(coin.ax, coin.ay), 2.5, 0.5);
    EXPECT_LE(std::fabs(coin.x - 400), 5);
    ++i;
  });
}

TEST_F(Ambient, ACoinKeepsFallingAndSpinningWhileItFadesAndLeavesWhenFaded) {
  TFireWorkPtr coin = createFireWork(400, 300, 0, -2, {});
  // The coin's time is the clock time its fading begins; until the clock passes it, alpha stays 1.
  const int64_t fadeFrom = coin->time;
  int flying = 0;
  while (now() <= fadeFrom) {
    EXPECT_EQ(coin->a, 1);
    frames(1, [] { TFireWork::updateAll(); });
    ++flying;
  }
  EXPECT_GT(particleList().size(), static_cast<size_t>(flying - 2)) << "a gold sparkle every 15 ms";
  EXPECT_NEAR(coin->sh, 0.05 * flying, 1e-3) << "the shadow drifts away";
  // Values at the start of fading, to show that falling, gravity and spin go on while it fades.
  float y = coin->y, rot = coin->rot, ay = coin->ay;
  frames(100, [] { TFireWork::updateAll(); });
  // 101 frames have faded by now: the frame that passed fadeFrom plus these 100, each taking
  // 0.002.
  EXPECT_NEAR(coin->a, 1 - 0.002 * 101, 1e-3);
  EXPECT_GT(coin->y, y);
  EXPECT_GT(coin->ay, ay);
  // 300 degrees over 100 frames is 3 degrees a frame.
  EXPECT_FLOAT_EQ(coin->rot, rot + 300);
  int fading = 101;
  // Fading started 101 frames in; the 1000 cap stops the loop if the coin never leaves. 1 / 0.002
  // = 500 frames in all.
  while (!fireworkList().empty() && fading < 1000) {
    frames(1, [] { TFireWork::updateAll(); });
    ++fading;
  }
  EXPECT_NEAR(fading, 500, 2) << "500 frames of fading";
  EXPECT_EQ(coin->a, 0);
  createFireWorkBurst(1, 1);
  // clearMe empties the list even right after a new burst.
  TFireWork::clearMe();
  EXPECT_TRUE(fireworkList().empty());
}

TEST_F(Ambient, ConfettiWaitsForItsTimeThenFallsFadesAndLeavesItsShot) {
  TKonfettiList shot;
  auto piece = std::make_shared<TKonfetti>();
  piece->x = 100;
  piece->y = 100;
  piece->ay = -1;
  piece->aSpeed = 0.1f;
  piece->sSpeed = 0.01f;
  piece->time = now() + 100;
  shot.add(piece);
  piece->update();
  // Before its time an update leaves the piece where it is.
  EXPECT_EQ(piece->y, 100);
  wait(100);
  piece->update();
  // One update after the time moves y by ay (-1), slows ay to -0.97 and grows s by sSpeed.
  EXPECT_EQ(piece->y, 99);
  EXPECT_FLOAT_EQ(piece->ay, -0.97f);
  EXPECT_FLOAT_EQ(piece->s, 1.01f);
  // 20 updates is only a cap; the piece should leave its shot list once its alpha is 0.
  for (int i = 0; i < 20 && !shot.empty(); ++i) piece->update();
  EXPECT_TRUE(shot.empty());
  EXPECT_EQ(piece->a, 0);
}

TEST_F(Ambient, DriveSparksFadeInOrbitTheCounterAndLeaveAfterFadingOut) {
  TRotPartPtr spark = TRotPart::addNew();
  ASSERT_EQ(rotParts->list.size(), 1u);
  // The new spark's t lies between 500 and 1500 ms ahead of the clock.
  EXPECT_GE(spark->t - now(), 500);
  EXPECT_LE(spark->t - now(), 1500);
  frames(10, [] { TRotPart::updateAll(); });
  // 0.2 after 10 frames means it fades in by 0.02 a frame.
  EXPECT_NEAR(spark->a, 0.2, 1e-4);
  const float angle = spark->r * 3.14159265f / 180;
  // The orbit is centred on (530, 54) with radii w and h, and r is its angle in degrees.
  EXPECT_NEAR(spark->x, 530 + spark->w * std::cos(angle), 1e-3);
  EXPECT_NEAR(spark->y, 54 + spark->h * std::sin(angle), 1e-3);
  // eraseOne starts one spark fading out; the loop counts frames until it leaves, capped at 100.
  TRotPart::eraseOne();
  int fading = 0;
  while (!rotParts->list.empty() && fading < 100) {
    frames(1, [] { TRotPart::updateAll(); });
    ++fading;
  }
  EXPECT_NEAR(fading, 20, 1) << "from 0.2 down by 0.01 a frame";
}

TEST(CyfryFontWidths, TheWidthIsTheSumOfTheGlyphAdvances) {
  const struct {
    int value;
    int width;
  } cases[] = {{0, 16}, {10, 34}, {7, 18}, {123, 18 + 18 + 16}, {-5, 16}, {999, 54}};
  // A negative value measures 16, as wide as one glyph.
  for (const auto& c : cases) EXPECT_EQ(CyfryFont::numbersWidth(c.value), c.width) << c.value;
  EXPECT_EQ(CyfryFont::glyphWidth(CyfryFont::kPointFrame), 18);
  EXPECT_EQ(CyfryFont::numbersHeight(), 34) << "without the strip: the strip's frame height";
}

}  // namespace
