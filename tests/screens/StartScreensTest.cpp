/*
 * Tests the screens shown before play: the partner pictures, the loading bar, the credits roll and
 * the background list. Each test runs on a game that SetUp has booted through GameSession. Tests
 * that add or remove pictures work inside a GameFolderCopy, so the real game folder stays as it
 * was. Tests that time a screen use onEachFrame to count the frames shown and to inject clicks at
 * chosen frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/Globals.h"
#include "frame/Frame.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "resources/Background.h"
#include "screens/Branding.h"
#include "screens/Credits.h"
#include "screens/LoadingScreen.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

namespace {

// A real JPEG from the test data folder, written under partner-picture names so the branding
// screen has something to decode.
const std::string kJpeg = std::string(QUILLMERE_TESTDATA_DIR) + "/jpeg/testorig.jpg";

class StartScreens : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    // A fatal failure in SetUp skips the test body, so no test runs on a game whose start-up ended
    // the run.
    ASSERT_TRUE(boot());
  }
};

TEST_F(StartScreens, PartnerPicturesAreTakenInOrderSkippingMissingOnes) {
  ASSERT_TRUE(files::exists(kJpeg)) << kJpeg;
  GameFolderCopy game;
  game.remove("gfx/branding");
  const std::string picture = *files::readAll(kJpeg);
  // Files 3 and 5 to 9 are missing. A count of 4 therefore needs the lookup to carry on past these
  // gaps, up to at least 10.
  for (int n : {1, 2, 4, 10}) game.write("gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg", picture);
  TBranding& partner = branding();
  partner.setup();
  EXPECT_EQ(partner.imgList.size(), 4u);

  // Calling setup again after the folder is gone checks that it rebuilds imgList rather than
  // adding to the earlier list.
  game.remove("gfx/branding");
  partner.setup();
  EXPECT_TRUE(partner.imgList.empty());
  const uint64_t before = shownFrames();
  partner.mainLoop();
  EXPECT_EQ(shownFrames(), before) << "no picture: no frame of the partner screens";
}

TEST_F(StartScreens, AClickSkipsAPartnerPictureOnlyAfterHalfASecond) {
  ASSERT_TRUE(files::exists(kJpeg)) << kJpeg;
  GameFolderCopy game;
  game.remove("gfx/branding");
  game.write("gfx/branding/partnerscreen-1.jpg", *files::readAll(kJpeg));
  TBranding& partner = branding();
  // Runs the partner screen once and returns how many frames it showed. Frame numbers start at 0,
  // so a clickFrame of -1 means no click.
  auto framesWithClickAt = [&](int clickFrame) {
    partner.setup();
    int frames = 0;
    onEachFrame([&](int frame) {
      frames = frame + 1;
      if (frame == clickFrame) Input::injectClick(500, 400);
    });
    partner.mainLoop();
    // The hook is removed so that the next pass, or a later test, does not run a lambda whose
    // locals are gone.
    setFrameHook(nullptr);
    return frames;
  };
  const int untouched = framesWithClickAt(-1);
  // At 60 frames a second, 2 s is 120 frames, and the fade to black takes about 20 more.
  EXPECT_NEAR(untouched, 120 + 20, 4) << "two seconds shown, then the fade to black";
  // Frame 10 is about 167 ms in, under the 500 ms during which clicks are ignored.
  EXPECT_EQ(framesWithClickAt(10), untouched) << "a click in the first 500 ms does nothing";
  // Frame 45 is 750 ms in, so the fade starts there and the run ends near 45 + 20 = 65 frames.
  EXPECT_NEAR(framesWithClickAt(45), 45 + 20, 3) << "a later click starts the fade at once";
}

TEST_F(StartScreens, LoadingBarIsFullAfterTheLastStepAndStaysFull) {
  TLoadingScreen& loading = loadingScreen();
  // Progress is counted from zero here, whatever start-up left behind.
  loading.progressSteps = 0;
  for (int i = 0; i < 46; ++i) loading.progress();
  EXPECT_EQ(loading.progressSteps, 46);
  loading.progress();
  // The 47th call fills the bar, so maxProgress is 47, and the next call must not go past it.
  EXPECT_EQ(loading.progressSteps, loading.maxProgress);
  loading.progress();
  EXPECT_EQ(loading.progressSteps, 47);
}

TEST_F(StartScreens, LoadingEndsWithTheBarFullCountingTheStepsStillToCome) {
  TLoadingScreen& loading = loadingScreen();
  // Each loading step is one unit of the bar, so after a full start-up the count equals the number
  // of steps.
  EXPECT_EQ(static_cast<int>(loading.steps.size()), loading.maxProgress);
  EXPECT_EQ(loading.progressSteps, loading.maxProgress) << "start-up has run every part";
  for (int part = 1; part <= 5; ++part)
    EXPECT_TRUE(std::any_of(loading.steps.begin(), loading.steps.end(),
                            [part](const TLoadingStep& step) { return step.part == part; }))
        << "part " << part;
}

TEST_F(StartScreens, CreditsHeadingsUseTheirFontAndDropTheirMark) {
  TCredits& roll = credits();
  ASSERT_FALSE(roll.lista.empty());
  bool sawHeading = false;
  // A heading's mark character must be stripped when the roll is loaded, and empty lines must not
  // enter lista.
  for (const TCreditData& line : roll.lista) {
    EXPECT_FALSE(line.txt.empty()) << "empty lines are skipped";
    EXPECT_NE(line.txt[0], '#');
    EXPECT_NE(line.txt[0], '$');
    if (line.font == roll.font2) sawHeading = true;
  }
  EXPECT_TRUE(sawHeading);
  EXPECT_EQ(roll.font2->pixelSize(), 42);
  EXPECT_EQ(roll.font3->pixelSize(), 60);
}

TEST_F(StartScreens, CreditsLoopUntilAClick) {
  TCredits& roll = credits();
  float listHeight = 0;
  // Each line is taken to take its font height plus 2 pixels, so this is the length of the whole
  // roll.
  for (const TCreditData& line : roll.lista) listHeight += line.font->height() + 2;
  bool wrapped = false;
  int clickedAt = -1;
  onEachFrame([&](int frame) {
    // Skip to the last lines rather than scroll through them all.
    if (frame == 30) roll.y = -listHeight + 40;
    // After the jump at frame 30, y can only be back at 790 or more if the roll has restarted from
    // the bottom.
    if (frame > 30 && roll.y >= 790) wrapped = true;
    if (wrapped && clickedAt < 0) {
      clickedAt = frame;
      Input::injectClick(10, 10);
    }
  });
  roll.mainLoop(nullptr);
  EXPECT_TRUE(wrapped) << "the credits start again after the last line";
  // The click comes only after the wrap, so a roll that ended by itself would have stopped before
  // frame 60.
  EXPECT_GT(clickedAt, 60) << "nothing but the click ends them";
  EXPECT_FLOAT_EQ(roll.alpha, 0);
}

TEST_F(StartScreens, BackgroundsAreKnownByNumberAndMissingPicturesAreReportedOnce) {
  // The ids run from 1 to 34, so 0 and 35 both fall outside the list.
  ASSERT_EQ(backgroundList().list.size(), 34u);
  EXPECT_EQ(getBackground(34)->id, 34);
  EXPECT_EQ(getBackground(35), nullptr);
  EXPECT_EQ(getBackground(0), nullptr);

  TBackground missing;
  missing.url = "data/no-such-description.dat";
  LogCapture log;
  // Five frames of checking and drawing a missing picture must give a single "not found!" line,
  // not one per frame.
  for (int frame = 0; frame < 5; ++frame) {
    missing.check();
    missing.draw();
  }
  EXPECT_EQ(log.countContaining("not found!"), 1) << log.text();
  EXPECT_FALSE(missing.img);
}

}  // namespace
