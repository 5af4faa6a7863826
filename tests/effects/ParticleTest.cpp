// Particles live by the clock: dormant until their start, born at their first
// update after it, removed only once more than their life has passed; the
// pause screen moves the default list's clocks on by the length of the pause.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "effects/Particle.h"
#include "effects/ParticleEffects.h"
#include "support/LogCapture.h"

namespace {

class Particles : public EffectsTest {
 protected:
  // A straight flight from (100, 100) to (200, 300): alpha 1 -> 0, scale 1 -> 3, rotation 0 -> 90.
  TParticlePtr fly(int delay, int life, TParticleList* list = nullptr) {
    return createParticle(3, 100, 100, 200, 300, 150, 200, {}, 1, 0, 1, 3, 0, 90, BlendMode::Light, delay, life, list);
  }
};

// Trace with a 500 ms delay and a 1000 ms life. It is unborn at 499 and born at 799, its first
// update past the delay. At 1299, half its life, it has alpha 0.5, scale 2 and rotation 45. At
// 1799 it holds exactly its end values and is still listed. At 1800 it is removed, with lifePer
// held at 1.
TEST_F(Particles, ADelayedParticleIsDormantThenBornAtItsFirstUpdateAndEndsOnlyAfterItsLife) {
  TParticlePtr p = fly(500, 1000);
  ASSERT_TRUE(p);
  wait(499);
  p->update();
  EXPECT_EQ(p->bornTime, 0) << "dormant before its delay";
  EXPECT_EQ(p->a, 1);
  wait(300);  // 799 ms after creation: its life starts now, not at the end of the delay
  p->update();
  EXPECT_EQ(p->bornTime, now());
  EXPECT_EQ(p->lifePer, 0);
  wait(500);
  p->update();
  EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
  EXPECT_FLOAT_EQ(p->a, 0.5f);
  EXPECT_FLOAT_EQ(p->s, 2);
  EXPECT_FLOAT_EQ(p->r, 45);
  EXPECT_FLOAT_EQ(p->x, 150);
  EXPECT_FLOAT_EQ(p->y, 200);
  wait(500);  // exactly its life: at its end values, still there
  p->update();
  EXPECT_EQ(p->lifePer, 1);
  EXPECT_EQ(p->a, 0);
  EXPECT_EQ(p->s, 3);
  EXPECT_EQ(p->r, 90);
  EXPECT_EQ(p->x, 200);
  EXPECT_EQ(p->y, 300);
  EXPECT_EQ(particleList().size(), 1u);
  wait(1);
  p->update();
  EXPECT_EQ(p->lifePer, 1) << "never beyond 1";
  EXPECT_TRUE(particleList().empty());
}

// The first update births all three at the same instant. 200 ms later the two with 100 ms lives
// are past their life and go, and the 300 ms one stays.
TEST_F(Particles, UpdatingAListEndsExactlyThoseWhoseLifeIsOver) {
  fly(0, 100);
  auto longer = fly(0, 300);
  fly(0, 100);
  updateParticles();
  wait(200);
  updateParticles();
  ASSERT_EQ(particleList().size(), 1u);
  EXPECT_TRUE(particleList().contains(longer.get()));
}

// Only the exact origin is refused: a gold sparkle at (0, 1) is made.
TEST_F(Particles, AParticleAtTheOriginIsNotMade) {
  EXPECT_FALSE(createParticle(3, 0, 0, 10, 10, 5, 5, {}, 1, 0, 1, 1, 0, 0, BlendMode::Light, 0, 100));
  EXPECT_FALSE(createGoldSparkle(0, 0));
  EXPECT_TRUE(particleList().empty());
  EXPECT_TRUE(createGoldSparkle(0, 1));
}

// Half of a 1000 ms life has passed when the 5000 ms pause starts, so after the resume the
// particle is still half faded. The unborn particle has its start moved but stays unborn. A
// particle in a list of its own keeps its clock.
TEST_F(Particles, APauseShiftsTheDefaultListOnlySoAHalfFadedParticleResumesHalfFaded) {
  TParticleList own;
  TParticlePtr p = fly(0, 1000);
  TParticlePtr waiting = fly(2000, 1000);
  TParticlePtr elsewhere = fly(0, 1000, &own);
  updateParticles();
  updateParticles(&own);
  const int64_t born = p->bornTime, start = waiting->startTime, otherBorn = elsewhere->bornTime;
  wait(500);
  TParticle::pauseAll();
  wait(5000);
  TParticle::resumeAll();
  EXPECT_EQ(p->bornTime, born + 5000);
  EXPECT_EQ(waiting->startTime, start + 5000);
  EXPECT_EQ(waiting->bornTime, 0) << "not born: stays unborn";
  EXPECT_EQ(elsewhere->bornTime, otherBorn) << "a screen's own list keeps its clock";
  updateParticles();
  EXPECT_FLOAT_EQ(p->a, 0.5f);
  // A resume without a pause moves nothing.
  TParticle::resumeAll();
  EXPECT_EQ(p->bornTime, born + 5000);
}

// Each faulty request is tried three times and logged once. A life of 0 gives lifePer 1 rather
// than dividing by zero. 1 ms later the three with life 0 are past their life and removed, and 100
// ms more clears the rest.
TEST_F(Particles, AFaultyRequestIsToldOnceAndNeitherCrashesNorDividesByZero) {
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(createParticle(99, 10, 10, 20, 20, 15, 15, {}, 1, 0, 1, 1, 0, 0, BlendMode::Light, 0, 100));
    ASSERT_TRUE(createParticle(-1, 10, 10, 20, 20, 15, 15, {}, 1, 0, 1, 1, 0, 0, BlendMode::Light, 0, 100));
    ASSERT_TRUE(fly(0, 0));
  }
  EXPECT_EQ(log.countContaining("Particle picture 99"), 1) << log.text();
  EXPECT_EQ(log.countContaining("Particle picture -1"), 1) << log.text();
  EXPECT_EQ(log.countContaining("live 0 ms"), 1) << log.text();
  updateParticles();
  particleList().forEach([](const TParticle& p) {
    if (p.lifeTime == 0) {
      EXPECT_EQ(p.lifePer, 1);
    }
  });
  wait(1);
  updateParticles();
  EXPECT_EQ(particleList().size(), 6u) << "the bad pictures live their life";
  wait(100);
  updateParticles();
  EXPECT_TRUE(particleList().empty());
}

// Move shifts the current point, both ends and the mid point. Halfway through its life the
// particle stands at (160, 195), the unmoved (150, 200) plus (10, -5).
TEST_F(Particles, MoveCarriesThePositionAndTheWholePath) {
  TParticlePtr p = fly(0, 1000);
  p->Move(10, -5);
  EXPECT_EQ(p->x, 110);
  EXPECT_EQ(p->x1, 110);
  EXPECT_EQ(p->x2, 210);
  EXPECT_EQ(p->mx, 160);
  EXPECT_EQ(p->y2, 295);
  p->update();
  wait(500);
  p->update();
  EXPECT_FLOAT_EQ(p->x, 160);
  EXPECT_FLOAT_EQ(p->y, 195);
}

// A few factories whose shape matters to their callers.
TEST_F(Particles, FactoriesLandInTheirListsWithTheirShapes) {
  // Cannon smoke goes to the panel list and not the default one. The two combo sparks fly to (512,
  // 80) through a mid point at x 512 and the start's y of 400, and exactly one of them is a Light
  // blend.
  createCannonSmoke(100, 100);
  EXPECT_EQ(panelParticleList().size(), 1u) << "the cannon's smoke is drawn over the panel";
  EXPECT_TRUE(particleList().empty());
  createComboSparks(300, 400, 0);
  ASSERT_EQ(particleList().size(), 2u);
  int light = 0;
  particleList().forEach([&light](const TParticle& p) {
    EXPECT_EQ(p.x2, 512);
    EXPECT_EQ(p.y2, 80);
    EXPECT_EQ(p.mx, 512);
    EXPECT_EQ(p.my, 400);
    light += p.blend == BlendMode::Light;
  });
  EXPECT_EQ(light, 1);
  clearParticles();
  // Fifty gold sparkles sample the random shape. Each ends at least 27.9 below its start and
  // within 70 of it, with its mid point halfway and a life of 501 to 800 ms.
  for (int i = 0; i < 50; ++i) {
    TParticlePtr spark = createGoldSparkle(100, 100, 0);
    // Downwards, 30 to 70 away, at a steady speed.
    EXPECT_GE(spark->y2, 100 + 30 * 0.93f);
    EXPECT_LE(std::hypot(spark->x2 - 100, spark->y2 - 100), 70.01f);
    EXPECT_FLOAT_EQ(spark->mx, (spark->x1 + spark->x2) / 2);
    EXPECT_GE(spark->lifeTime, 501);
    EXPECT_LE(spark->lifeTime, 800);
  }
}

}  // namespace
