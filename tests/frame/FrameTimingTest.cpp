/*
 * Tests TDeltaTime's frame delta, its frames-per-second count and approach() against a stepped
 * game clock, so each frame lasts exactly the milliseconds a test advances. approach() reads the
 * global delta, which the tests set directly. TearDown and the approach tests put delta back to 1,
 * and TearDown puts the clock back to real time, so no later test inherits either.
 */
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "frame/DeltaTime.h"
#include "frame/Ekran.h"
#include "platform/Clock.h"

namespace {

class FrameTiming : public ::testing::Test {
 protected:
  void SetUp() override { gameClock().useSteppedTime(5000); }
  void TearDown() override {
    gameClock().useRealTime();
    delta = 1;
  }
};

// Mean delta over one second of frames at the given rate.
float meanDelta(TDeltaTime& timer, double fps) {
  timer.Update();
  float sum = 0;
  const int frames = static_cast<int>(fps);
  for (int i = 0; i < frames; ++i) {
    gameClock().advance(1000.0 / fps);
    timer.Update();
    sum += timer.CurrDelta();
  }
  return sum / frames;
}

TEST_F(FrameTiming, DeltaCountsNominalFrames) {
  TDeltaTime timer(60);
  EXPECT_NEAR(meanDelta(timer, 60), 1.0f, 0.01f);
  EXPECT_NEAR(meanDelta(timer, 30), 2.0f, 0.01f);
  // A 1000 ms gap at a nominal 60 fps comes out as 60 frames of delta in one update.
  gameClock().advance(1000);
  timer.Update();
  EXPECT_NEAR(timer.CurrDelta(), 60.0f, 1e-3f) << "a stall is not limited";
}

// 59 frames of 16.7 ms make 983 ms, short of a second, so nothing is counted yet. 40 ms more
// passes the second, and the count becomes 59.
TEST_F(FrameTiming, FramesPerSecondCountedOncePerWholeSecond) {
  TDeltaTime timer(60);
  timer.Update();  // the first update after start begins a second
  EXPECT_EQ(timer.FPS(), 0);
  for (int i = 0; i < 59; ++i) {
    gameClock().advance(1000.0 / 60);
    timer.Update();
  }
  EXPECT_EQ(timer.FPS(), 0) << "no whole second has passed yet";
  gameClock().advance(40);
  timer.Update();
  EXPECT_EQ(timer.FPS(), 59);
}

struct ApproachCase {
  float value, target, speed, frameDelta, expected;
};

// The clamp cases: 0.98 moving toward 1 stops at 1 instead of 1.03, and at delta 60 a step of 3
// from 0.3 stops at 0.5.
TEST(ApproachRule, MovesBySpeedTimesDeltaWithoutOvershoot) {
  const ApproachCase cases[] = {
      {0, 1, 0.05f, 1, 0.05f},     {1, 0, 0.05f, 1, 0.95f},  {0.98f, 1, 0.05f, 1, 1},
      {0.02f, 0, 0.05f, 1, 0},     {0.5f, 0.5f, 0.05f, 1, 0.5f}, {0, 1, 0.05f, 2, 0.1f},
      {0.3f, 0.5f, 0.05f, 60, 0.5f},
  };
  for (const ApproachCase& c : cases) {
    delta = c.frameDelta;
    float v = c.value;
    approach(v, c.target, c.speed);
    EXPECT_FLOAT_EQ(v, c.expected) << c.value << " -> " << c.target << " at delta " << c.frameDelta;
  }
  delta = 1;
}

TEST(ApproachRule, FullFadeTakesTwentyFramesAtSixtyAndTenAtThirty) {
  for (auto [frameDelta, frames] : {std::pair{1.0f, 20}, std::pair{2.0f, 10}}) {
    delta = frameDelta;
    float fade = 0;
    int taken = 0;
    // The 100-step cap ends the loop if the fade never reaches 1.
    while (fade < 1 && taken < 100) {
      approach(fade, 1, 0.05f);
      ++taken;
    }
    EXPECT_EQ(taken, frames) << "delta " << frameDelta;
    approach(fade, 1, 0.05f);
    EXPECT_FLOAT_EQ(fade, 1) << "stays on the target";
  }
  delta = 1;
}

}  // namespace
