#include <gtest/gtest.h>

#include <filesystem>

#include "app/Frame.h"
#include "app/Globals.h"
#include "app/RunObjects.h"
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

const std::string kJpeg = std::string(QUILLMERE_TESTDATA_DIR) + "/jpeg/testorig.jpg";

class StartScreens : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
  }
};

TEST_F(StartScreens, PartnerPicturesAreTakenInOrderSkippingMissingOnes) {
  ASSERT_TRUE(files::exists(kJpeg)) << kJpeg;
  GameFolderCopy game;
  game.remove("gfx/branding");
  const std::string picture = *files::readAll(kJpeg);
  for (int n : {1, 2, 4, 10}) game.write("gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg", picture);
  TBranding& branding = *objects().branding;
  branding.setup();
  EXPECT_EQ(branding.imgList.size(), 4u);

  game.remove("gfx/branding");
  branding.setup();
  EXPECT_TRUE(branding.imgList.empty());
  const uint64_t before = shownFrames();
  branding.mainLoop();
  EXPECT_EQ(shownFrames(), before) << "no picture: no frame of the partner screens";
}

TEST_F(StartScreens, AClickSkipsAPartnerPictureOnlyAfterHalfASecond) {
  ASSERT_TRUE(files::exists(kJpeg)) << kJpeg;
  GameFolderCopy game;
  game.remove("gfx/branding");
  game.write("gfx/branding/partnerscreen-1.jpg", *files::readAll(kJpeg));
  TBranding& branding = *objects().branding;
  auto framesWithClickAt = [&](int clickFrame) {
    branding.setup();
    int frames = 0;
    onEachFrame([&](int frame) {
      frames = frame + 1;
      if (frame == clickFrame) Input::injectClick(500, 400);
    });
    branding.mainLoop();
    setFrameHook(nullptr);
    return frames;
  };
  const int untouched = framesWithClickAt(-1);
  EXPECT_NEAR(untouched, 120 + 20, 4) << "two seconds shown, then the fade to black";
  EXPECT_EQ(framesWithClickAt(10), untouched) << "a click in the first 500 ms does nothing";
  EXPECT_NEAR(framesWithClickAt(45), 45 + 20, 3) << "a later click starts the fade at once";
}

TEST_F(StartScreens, LoadingBarIsFullAfterTheLastStepAndStaysFull) {
  TLoadingScreen& loading = *objects().loadingScreen;
  loading.progressSteps = 0;
  for (int i = 0; i < 46; ++i) loading.progress();
  EXPECT_EQ(loading.progressSteps, 46);
  loading.progress();
  EXPECT_EQ(loading.progressSteps, loading.maxProgress);
  loading.progress();
  EXPECT_EQ(loading.progressSteps, 47);
}

TEST_F(StartScreens, CreditsHeadingsUseTheirFontAndDropTheirMark) {
  TCredits& credits = *objects().credits;
  ASSERT_FALSE(credits.lista.empty());
  bool sawHeading = false;
  for (const TCreditData& line : credits.lista) {
    EXPECT_FALSE(line.txt.empty()) << "empty lines are skipped";
    EXPECT_NE(line.txt[0], '#');
    EXPECT_NE(line.txt[0], '$');
    if (line.font == credits.font2) sawHeading = true;
  }
  EXPECT_TRUE(sawHeading);
  EXPECT_EQ(credits.font2->pixelSize(), 42);
  EXPECT_EQ(credits.font3->pixelSize(), 60);
}

TEST_F(StartScreens, CreditsLoopUntilAClick) {
  TCredits& credits = *objects().credits;
  float listHeight = 0;
  for (const TCreditData& line : credits.lista) listHeight += line.font->height() + 2;
  bool wrapped = false;
  int clickedAt = -1;
  onEachFrame([&](int frame) {
    // Skip to the last lines rather than scroll through them all.
    if (frame == 30) credits.y = -listHeight + 40;
    if (frame > 30 && credits.y >= 790) wrapped = true;
    if (wrapped && clickedAt < 0) {
      clickedAt = frame;
      Input::injectClick(10, 10);
    }
  });
  credits.mainLoop(nullptr);
  EXPECT_TRUE(wrapped) << "the credits start again after the last line";
  EXPECT_GT(clickedAt, 60) << "nothing but the click ends them";
  EXPECT_FLOAT_EQ(credits.alpha, 0);
}

TEST_F(StartScreens, BackgroundsAreKnownByNumberAndMissingPicturesAreReportedOnce) {
  ASSERT_EQ(backgroundList.size(), 34u);
  EXPECT_EQ(getBackground(34)->id, 34);
  EXPECT_EQ(getBackground(35), nullptr);
  EXPECT_EQ(getBackground(0), nullptr);

  TBackground missing;
  missing.url = "data/no-such-description.dat";
  LogCapture log;
  for (int frame = 0; frame < 5; ++frame) {
    missing.check();
    missing.draw();
  }
  EXPECT_EQ(log.countContaining("not found!"), 1) << log.text();
  EXPECT_FALSE(missing.img);
}

}  // namespace
