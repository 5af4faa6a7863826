// Captions pace the table: the table waits for the caption list to run empty,
// so when each kind leaves its list is what matters most. Frames here are
// exactly 1/60 s (delta 1).
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/CaptionEffects.h"

namespace {

using namespace captionSlot;

class Captions : public EffectsTest {
 protected:
  // Frames of updateCaptions until the list is empty (at most 20 s); the clock time then.
  int64_t runUntilEmpty() {
    // The clock moves before each update, so the time returned is that of the first frame that
    // found the list empty.
    for (int i = 0; i < 1200 && !captionList().empty(); ++i) {
      wait(1000.0 / 60.0);
      updateCaptions();
    }
    return now();
  }
  void step(int count = 1) {
    frames(count, [] { updateCaptions(); });
  }
  // Frames until the clock reaches `time`.
  void stepUntil(int64_t time) {
    while (now() < time) step();
  }
  // Frames until `done` holds (at most 10 s); how many.
  template <class Done>
  int stepWhileNot(Done done) {
    int count = 0;
    // done is tested before each frame, so a condition already true returns 0.
    while (!done() && count < 600) {
      step();
      ++count;
    }
    return count;
  }
};

TEST_F(Captions, AnImageCaptionLeavesItsDurationAfterItsEntranceEndedNotAfterItsCreation) {
  const int64_t created = now();
  auto c = createImgCaption(kCombo, 512, 70, 3000);
  ASSERT_TRUE(c);
  // dp reaching 0 is taken as the end of the entrance, when alpha and scale have reached 1.
  const int entrance = stepWhileNot([&] { return c->dp == 0; });
  EXPECT_NEAR(entrance, 100, 1) << "entering for 100 frames at 0.01";
  EXPECT_FLOAT_EQ(c->a, 1);
  EXPECT_FLOAT_EQ(c->sx, 1);
  const int64_t entranceEnd = now();
  // The 3000 ms count from the entrance's end, not from creation.
  EXPECT_EQ(c->time, entranceEnd + 3000);
  step(25);
  EXPECT_FLOAT_EQ(c->a, 0) << "faded out at 0.04";
  EXPECT_FALSE(captionList().empty()) << "invisible but still pacing the table";
  const int64_t gone = runUntilEmpty();
  EXPECT_GT(gone, entranceEnd + 3000);
  EXPECT_LE(gone, entranceEnd + 3000 + 17);
  // 3000 ms plus about 1667 ms of entrance (100 frames) is over 4600, which creation-based timing
  // would not reach.
  EXPECT_GT(gone - created, 4600);
}

TEST_F(Captions, TheComboNoticeEntersFasterWithItsOwnStep) {
  auto c = createImgCaption(kCombo, 512, 70, 3000);
  // At 0.03 the entrance needs 1 / 0.03, about 34 frames.
  c->pSpeed = 0.03f;
  step(34);
  EXPECT_EQ(c->dp, 0);
}

TEST_F(Captions, ABaseCaptionWhoseAlphaStandsAtItsTargetStays) {
  auto c = std::make_shared<TCaption>();
  // Alpha equal to its target da gives the base caption no reason to leave, which 200 frames
  // confirm.
  c->a = c->da = 1;
  captionList().add(c);
  step(200);
  EXPECT_EQ(captionList().size(), 1u);
  c->da = 0;
  // From 1 down at 0.05 a frame alpha reaches 0 on the 20th frame, so after 19 it is still listed.
  step(19);
  EXPECT_EQ(captionList().size(), 1u);
  step(1);
  EXPECT_TRUE(captionList().empty()) << "gone the frame alpha arrives at 0 (0.05 a frame)";
}

TEST_F(Captions, APulseCaptionSpinsInHoldsUntilItsDeadlineThenShrinksAway) {
  const int64_t created = now();
  auto c = createPulseCaption(k5x, 512, 334, 4000);
  // p climbing to 1 is the spin-in, about 100 frames.
  EXPECT_NEAR(stepWhileNot([&] { return c->p == 1; }), 100, 1);
  EXPECT_EQ(c->dp, 1);
  EXPECT_EQ(c->a, 1);
  while (now() <= created + 4000) step();
  EXPECT_EQ(c->dp, 0) << "killed at its deadline";
  EXPECT_EQ(c->rSpeed, 0);
  const int64_t gone = runUntilEmpty();
  // 4000 plus 25 frames is about 4417 ms; the 40 ms margin covers frame rounding.
  EXPECT_NEAR(static_cast<double>(gone - created), 4000 + 25 * 1000.0 / 60, 40) << "25 frames of fading at 0.04";
}

TEST_F(Captions, ADelayedPopCaptionIsNeitherUpdatedNorDrawnAndKeepsTheListBusy) {
  const int64_t created = now();
  // A delay of 1000 ms and a duration of 5000 ms.
  auto c = createPopCaption(kTreasure, 532, 450, 1000, 5000);
  stepUntil(created + 999);
  EXPECT_EQ(c->p, 0) << "untouched before its delay";
  EXPECT_EQ(c->sx, 0);
  EXPECT_FALSE(captionList().empty());
  stepUntil(created + 1000);
  EXPECT_NEAR(c->p, 1, 0.005) << "progress runs from 1 down";
  EXPECT_NEAR(c->a, 0, 0.02) << "fading in over the first fifth";
  stepUntil(created + 1000 + 2500);
  // Halfway through the 5000 ms, p has run from 1 to 0.5.
  EXPECT_NEAR(c->p, 0.5, 0.005);
  EXPECT_EQ(c->a, 1);
  EXPECT_EQ(c->sx, 1);
  const int64_t gone = runUntilEmpty();
  // Measured from startTime, where the delay ended, not from creation.
  EXPECT_NEAR(static_cast<double>(gone - c->startTime), 5000, 20);
}

TEST_F(Captions, ARiseCaptionClimbsFortyPixelsToItsPlaceSlowlyAtFirst) {
  const int64_t created = now();
  // Target y 464, no delay, 4000 ms; the first frame puts it 40 pixels lower at 504.
  auto c = createRiseCaption(kMultiplier, 512, 464, 0, 4000);
  step();
  EXPECT_NEAR(c->acty, 504, 0.5);
  EXPECT_EQ(c->sx, 1) << "no growth";
  stepUntil(created + 2000);
  // 10 of the 40 pixels at half the time: the climb is eased, slow at first.
  EXPECT_NEAR(c->acty, 494, 0.5) << "a quarter of the way at half the time";
  stepUntil(created + 3990);
  EXPECT_NEAR(c->acty, 464, 0.5);
}

TEST_F(Captions, ATimedCaptionOfNoDurationEndsAtOnce) {
  // No delay and zero duration: the first update removes it.
  createPopCaption(kBag, 512, 450, 0, 0);
  step();
  EXPECT_TRUE(captionList().empty());
}

TEST_F(Captions, AFlyingStarArrivesTurningOnceHoldsAndFadesAfterItsDuration) {
  const int64_t created = now();
  auto c = createFlyCaption(kStar, 512, 260, 500, 3500);
  stepUntil(created + 499);
  EXPECT_EQ(c->p, 0);
  // One frame to pass the 500 ms delay, then 50 at 0.02.
  EXPECT_NEAR(stepWhileNot([&] { return c->p == 1; }), 51, 1) << "50 frames at 0.02";
  EXPECT_FLOAT_EQ(c->actx, 512);
  EXPECT_FLOAT_EQ(c->acty, 260);
  // It arrives after one full turn.
  EXPECT_NEAR(c->r, 360, 0.01);
  const int64_t gone = runUntilEmpty();
  EXPECT_NEAR(static_cast<double>(gone - c->startTime), 3500 + 25 * 1000.0 / 60, 40);
}

TEST_F(Captions, OnlyOnePerfectCaptionAtATimeAndOnlyThePerfectDisplayIsGuarded) {
  // One perfect reward adds five captions; a second call while it is shown adds none.
  showPerfectReward();
  EXPECT_EQ(captionList().size(), 5u);
  showPerfectReward();
  EXPECT_EQ(captionList().size(), 5u);
  // Creating a kPerfect caption directly is refused too, by image or by flight.
  EXPECT_FALSE(createImgCaption(kPerfect, 512, 200, 4000));
  EXPECT_FALSE(createFlyCaption(kPerfect, 512, 200, 0, 100));
  showOneCardReward();
  showTwoCardReward();
  // The one- and two-card rewards add eight captions between them, unguarded.
  EXPECT_EQ(captionList().size(), 13u);
  // The dark stars of one card left: the big one; of two: the big and the right.
  int dark = 0;
  captionList().forEach([&dark](const TCaption& c) {
    // A black rgb marks a dark star, and each one's target alpha is 0.5.
    if (c.rgb.r == 0 && c.rgb.g == 0 && c.rgb.b == 0) {
      EXPECT_EQ(c.da, 0.5f);
      ++dark;
    }
  });
  // One dark star from the one-card reward plus two from the two-card reward.
  EXPECT_EQ(dark, 3);
  runUntilEmpty();
  EXPECT_TRUE(createImgCaption(kPerfect, 512, 200, 4000)) << "allowed again once the first has gone";
}

TEST_F(Captions, TheHammerAndIceCaptionsEmptyTheUndoHistoryEveryTime) {
  createImgCaption(kHammerFound, 512, 384, 3000);
  // Each image caption of kHammerFound or kIceCleared calls clearUndoList once, also when
  // repeated.
  EXPECT_EQ(table->undoClears, 1);
  createImgCaption(kIceCleared, 512, 384, 3000);
  createImgCaption(kIceCleared, 512, 384, 3000);
  EXPECT_EQ(table->undoClears, 3);
  createImgCaption(kCombo, 512, 70, 3000);
  createPulseCaption(kHammerFound, 512, 384, 3000);
  EXPECT_EQ(table->undoClears, 3) << "only the image caption announces it";
  // All five captions are listed, whether or not they cleared the history.
  EXPECT_EQ(captionList().size(), 5u);
}

TEST_F(Captions, TheMultiplierNoticesAreTheNumberAndTheRisingWord) {
  // A multiplier of 7 shows k7x with the kMultiplier word.
  showMultiplierCaptions(7);
  ASSERT_EQ(captionList().size(), 2u);
  EXPECT_TRUE(showsCaption(k7x));
  EXPECT_TRUE(showsCaption(kMultiplier));
}

TEST_F(Captions, APauseKeepsEveryKindWhereItStood) {
  auto img = createImgCaption(kCombo, 512, 70, 3000);
  auto pulse = createPulseCaption(k5x, 512, 334, 4000);
  auto pop = createPopCaption(kBag, 552, 450, 0, 5000);
  auto fly = createFlyCaption(kStar, 512, 260, 2000, 3500);
  step(120);
  const float popP = pop->p;
  // Each kind's deadline and the flight's start, which resuming should push back by the paused 10
  // s.
  const int64_t imgTime = img->time, pulseTime = pulse->time, popTime = pop->time, flyStart = fly->startTime;
  pauseCaptions();
  wait(10000);
  resumeCaptions();
  EXPECT_EQ(img->time, imgTime + 10000);
  EXPECT_EQ(pulse->time, pulseTime + 10000);
  EXPECT_EQ(pop->time, popTime + 10000);
  EXPECT_EQ(fly->startTime, flyStart + 10000);
  step();
  // The pop caption's progress goes on from where it stood, so one frame barely moves it.
  EXPECT_NEAR(pop->p, popP, 0.005);
  // No caption left during the pause.
  EXPECT_EQ(captionList().size(), 4u);
}

}  // namespace
