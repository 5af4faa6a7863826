// Emitters, trails and the reward of a long drive: the drive trail's last
// emitter raises the table's multiplier once, when it ends, or turns a bonus
// deck card when the multiplier does not grow or stops short of the maximum.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/Emitter.h"
#include "effects/Trails.h"

namespace {

class Emitters : public EffectsTest {
 protected:
  // Frames until the default emitter list has run empty (at most 10 s).
  int runEmitters() {
    // Each pass stands for one frame at 60 a second. Emitters update before particles, so
    // particles made this frame move in the same frame. The 600-pass cap ends the loop after 10 s
    // of test time even if an emitter never ends.
    int count = 0;
    while (!emitterList().empty() && count < 600) {
      wait(1000.0 / 60.0);
      updateEmitters();
      updateParticles();
      ++count;
    }
    return count;
  }
};

// The emitter starts 100 ms in and ends 50 ms after its start. Nothing is emitted at 0 ms. The
// first emission of three particles comes at 100, with no second one in that same millisecond. The
// next comes at 150, when it is still listed. At 151 it is gone, and its list pointer is cleared
// while the TEmitterPtr keeps it alive.
TEST_F(Emitters, AnEmitterSleepsUntilItsStartEmitsAtMostOnceAFrameAndEndsAfterItsEnd) {
  TEmitterPtr e = createEmitter(TEmitter::kDriveTrail, 300, 300, 100, 1, 50);
  updateEmitters();
  EXPECT_TRUE(particleList().empty());
  wait(100);
  updateEmitters();
  EXPECT_EQ(particleList().size(), 3u) << "two cyan bursts and a white one";
  updateEmitters();  // the same millisecond: not yet the next emission
  EXPECT_EQ(particleList().size(), 3u);
  wait(50);
  updateEmitters();
  EXPECT_EQ(particleList().size(), 6u);
  EXPECT_FALSE(emitterList().empty()) << "alive at its end";
  wait(1);
  updateEmitters();
  EXPECT_TRUE(emitterList().empty());
  EXPECT_EQ(e->list, nullptr);
}

// generate() is called directly, so each count is one emission, free of start times and waits.
// Kind 77 matches no known kind and emits nothing.
TEST_F(Emitters, EveryKindMakesItsEmissionAndAnUnknownKindNothing) {
  const struct {
    int kind;
    size_t particles;
  } cases[] = {{TEmitter::kDriveTrail, 3}, {TEmitter::kUpperMultiplierStream, 3},
               {TEmitter::kLowerMultiplierStream, 3}, {TEmitter::kCannonTrail, 2}, {77, 0}};
  for (const auto& c : cases) {
    clearParticles();
    createEmitter(c.kind, 300, 300, 0, 10, 0)->generate();
    EXPECT_EQ(particleList().size(), c.particles) << "kind " << c.kind;
  }
}

// The cases mark the edges: 1.06 and 1.19 snap up to the next tenth and 2.96 snaps to 3. 1.14, a
// value above 3 and a value below 1 come back unchanged.
TEST_F(Emitters, CheckValueSnapsJustBelowATenthUpToThree) {
  const struct {
    float in, out;
  } cases[] = {{1.0f, 1.0f}, {1.06f, 1.1f}, {1.19f, 1.2f}, {1.2f, 1.2f}, {1.14f, 1.14f},
               {2.96f, 3.0f}, {3.02f, 3.02f}, {0.99f, 0.99f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(TEmitter::CheckValue(c.in), c.out) << c.in;
}

// destroy1 for one drive; what the table was asked to do.
struct Reward {
  const char* what;
  float before;
  int drive;
  std::vector<std::string> items;
  float after;
  // five and seven count the effects played on reaching a maximum of 5 or 7, and deckCards counts
  // the bonus deck cards turned.
  int deckCards, five, seven;
};

// Traces through destroy1 alone. From 1.0, a drive of 9 gives 1.4. From 1.5, a drive of 5 adds
// nothing unless COMBO-5-CARDS is held, which gives 1.6. Reaching the maximum (5, or 7 with
// MAX-MULTI-7) plays that maximum's effect. Stopping short of it, or not growing at all, turns a
// deck card instead.
TEST_F(Emitters, TheDriveRaisesTheMultiplierOrTurnsABonusDeckCard) {
  const Reward cases[] = {
      {"2.9 and a drive of 7 reach the maximum", 2.9f, 7, {}, 5, 0, 1, 0},
      {"with MAX-MULTI-7 the maximum is 7", 2.9f, 7, {"MAX-MULTI-7"}, 7, 0, 0, 1},
      {"a drive of 5 adds nothing: a deck card", 1.5f, 5, {}, 1.5f, 1, 0, 0},
      {"COMBO-5-CARDS counts from 4", 1.5f, 5, {"COMBO-5-CARDS"}, 1.6f, 1, 0, 0},
      {"growing short of the maximum: a deck card", 1.0f, 9, {}, 1.4f, 1, 0, 0},
      {"at the maximum already: a deck card", 5.0f, 12, {}, 5, 1, 0, 0},
      {"at 5 with MAX-MULTI-7 reaching 7", 5.0f, 6, {"MAX-MULTI-7"}, 7, 0, 0, 1},
  };
  for (const Reward& c : cases) {
    *table = FakeTable{};
    table->multiplier = c.before;
    table->items = {c.items.begin(), c.items.end()};
    // A bare emitter in no list, so destroy1 is judged on driveN and the table alone.
    TEmitter e;
    e.driveN = c.drive;
    e.destroy1();
    EXPECT_FLOAT_EQ(table->multiplier, c.after) << c.what;
    EXPECT_EQ(table->deckCards, c.deckCards) << c.what;
    EXPECT_EQ(table->fiveEffects, c.five) << c.what;
    EXPECT_EQ(table->sevenEffects, c.seven) << c.what;
    // One "multi" sound for each maximum effect and none for a deck card.
    EXPECT_EQ(table->sounds, std::vector<std::string>(c.five + c.seven, "multi")) << c.what;
    EXPECT_FLOAT_EQ(table->best, std::max(1.0f, c.after)) << c.what;
  }
}

// A step of 0.015 gives 67 emitters along the path. Only the last carries the drive of 9, and it
// lasts 90 ms. When it ends, the table gets the same 1.4 and one deck card as the 1.0-and-9 row
// above.
TEST_F(Emitters, ADriveTrailRewardsItsDriveOnceWhenItsLastEmitterEnds) {
  table->drive = 9;
  createDriveTrail(900, 690, 530, 44, 700, 500, 0.015f);
  // Creating the trail already records its drive as the longest.
  EXPECT_EQ(table->longest, 9);
  // Emitters every 0.015 of the way: the last one carries the drive.
  ASSERT_EQ(emitterList().size(), 67u);
  int carrying = 0;
  TEmitter* last = nullptr;
  emitterList().forEach([&](TEmitter& e) {
    carrying += e.driveN != 0;
    last = &e;
  });
  EXPECT_EQ(carrying, 1);
  EXPECT_EQ(last->driveN, 9);
  EXPECT_FLOAT_EQ(static_cast<float>(last->endTime - last->startTime), 90);
  runEmitters();
  EXPECT_FLOAT_EQ(table->multiplier, 1.4f);
  EXPECT_EQ(table->deckCards, 1);
  // The streams it started ran out as well, rewarding nothing more.
  EXPECT_TRUE(emitterList().empty());
  EXPECT_GT(particleList().size(), 0u);
  // A trail of no drive rewards nothing.
  table->drive = 0;
  createDriveTrail(900, 690, 530, 44, 700, 500, 0.015f);
  runEmitters();
  // Still one deck card: the drive-0 trail added none.
  EXPECT_EQ(table->deckCards, 1);
}

TEST_F(Emitters, TheRewardStartsTwoStreamsThatEndAtTheComboDisplay) {
  table->drive = 8;
  // Its end time of 0 is passed after the 1 ms wait, so one update ends it and its destroy1 fills
  // the list with both streams. The upper stream's last listed emitter is then checked.
  TEmitterPtr last = createEmitter(TEmitter::kDriveTrail, 530, 44, 0, 1, 0);
  last->driveN = 8;
  wait(1);
  updateEmitters();
  int upper = 0, lower = 0;
  TEmitter* end = nullptr;
  emitterList().forEach([&](TEmitter& e) {
    upper += e.typ == TEmitter::kUpperMultiplierStream;
    lower += e.typ == TEmitter::kLowerMultiplierStream;
    if (e.typ == TEmitter::kUpperMultiplierStream) end = &e;
  });
  // The first emitter at the multiplier display, then 40 steps to t = 1.
  EXPECT_EQ(upper, 41);
  EXPECT_EQ(lower, 41);
  ASSERT_TRUE(end);
  EXPECT_FLOAT_EQ(end->x, 512);
  EXPECT_FLOAT_EQ(end->y, 110);
  EXPECT_NEAR(end->pom, 0, 1e-5);
}

// A step of 0 or below would never reach the end of the path, so each such call makes just one
// emitter rather than looping.
TEST_F(Emitters, AStepThatWouldNeverEndMakesOneEmitter) {
  table->drive = 7;
  createCannonTrail(100, 100, 300, 300, 200, 100, 0);
  EXPECT_EQ(emitterList().size(), 1u);
  createCannonTrail(100, 100, 300, 300, 200, 100, -0.5f);
  EXPECT_EQ(emitterList().size(), 2u);
}

// With the table slot set to null, a trail of step 0.1 still makes its 10 emitters and leaves
// particles. Ending its last emitter reaches destroy1 with no table, and the run still finishes.
TEST_F(Emitters, WithoutATableATrailStillShowsAndRewardsNothing) {
  ScopedRunObject<FakeTable, TEffectTable> none;
  RunSlot<TEffectTable>::set(nullptr);
  createDriveTrail(900, 690, 530, 44, 700, 500, 0.1f);
  EXPECT_EQ(emitterList().size(), 10u);
  runEmitters();
  EXPECT_TRUE(emitterList().empty());
  EXPECT_GT(particleList().size(), 0u);
}

// The emitter starts 100 ms in and has emitted by 150. A 3000 ms pause moves its start and end on
// by exactly 3000, while waitTime, the time of its next emission, keeps its value.
TEST_F(Emitters, APauseShiftsStartAndEndButNotTheNextEmission) {
  TEmitterPtr e = createEmitter(TEmitter::kDriveTrail, 300, 300, 100, 40, 500);
  wait(150);
  updateEmitters();
  const int64_t start = e->startTime, end = e->endTime, next = e->waitTime;
  TEmitter::pauseAll();
  wait(3000);
  TEmitter::resumeAll();
  EXPECT_EQ(e->startTime, start + 3000);
  EXPECT_EQ(e->endTime, end + 3000);
  EXPECT_EQ(e->waitTime, next);
}

}  // namespace
