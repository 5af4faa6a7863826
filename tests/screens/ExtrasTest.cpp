// The extras gallery and its big pictures, and the game information page,
// in a booted game through real clicks and keys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameExit.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/RCMFile.h"
#include "screens/ExtrasScreen.h"
#include "screens/GameInfo.h"
#include "screens/MainMenu.h"
#include "screens/ShowExtra.h"
#include "support/GameSession.h"
#include "support/ScriptedPlayer.h"

namespace {

// The count key says 7.9 but eight urls exist: the reader takes the whole part, 7, and stops
// there, so the eighth url is never read. Thumbnails are expected 205 apart across (100, 305, 510,
// 715, 920), and the sixth starts a second row 240 lower, back at x 100.
TEST(ExtrasLayout, FiveToARowInFileOrder) {
  auto data = newDataFile();
  data->setFloat("extras::i", 7.9f);
  for (int k = 1; k <= 8; ++k) data->setString("extras::ex" + std::to_string(k) + "::url", "big" + std::to_string(k));
  const std::vector<TExtraPtr> list = TExtrasScreen::readExtras(*data, nullptr);
  const std::vector<std::pair<float, float>> places = {{100, 130}, {305, 130}, {510, 130}, {715, 130},
                                                       {920, 130}, {100, 370}, {305, 370}};
  ASSERT_EQ(list.size(), places.size()) << "the count is truncated";
  for (size_t k = 0; k < places.size(); ++k) {
    EXPECT_EQ(list[k]->x, places[k].first) << k;
    EXPECT_EQ(list[k]->y, places[k].second) << k;
    EXPECT_EQ(list[k]->url, "big" + std::to_string(k + 1));
  }
}

TEST(ExtrasLayout, ABigPictureKeepsClearOfTheText) {
  // Narrow pictures, 400 and 440 wide, both stay at x 380. A 600-wide one moves left to 290. A
  // 601-wide one lands on the same 290 because halving truncates.
  EXPECT_EQ(TShowExtra::pictureX(400), 380);
  EXPECT_EQ(TShowExtra::pictureX(440), 380);
  EXPECT_EQ(TShowExtra::pictureX(600), 290);
  EXPECT_EQ(TShowExtra::pictureX(601), 290) << "halves are truncated";
}

class GalleryScenario : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
  }
  // Runs `body` with `step` called once per frame; false when it stalled.
  bool run(const std::function<void()>& body, std::function<void(int)> step) {
    // The hook is called once per frame while `body` runs. Past 3600 frames it marks the run as
    // stalled and throws GameExit to end it, and runCatchingExit catches that throw.
    bool stalled = false;
    onEachFrame([step, &stalled](int frame) {
      step(frame);
      if (frame > 3600) {
        stalled = true;
        throw GameExit{1};
      }
    });
    runCatchingExit(body);
    // The hook captures `step` and `stalled` by reference. Clearing it here keeps it from being
    // called after this call has returned.
    setFrameHook(nullptr);
    return !stalled;
  }
};

TEST_F(GalleryScenario, ScrolledThumbnailsAreFoundWhereTheyAreDrawnAndABigPictureGoesWhenItCloses) {
  TExtrasScreen& gallery = extrasScreen();
  TShowExtra& big = showExtra();
  ASSERT_GE(gallery.extrasList.size(), 2u);
  // More than fifteen thumbnails would not fit on the screen, so clicks on them could not be
  // tested.
  ASSERT_LE(gallery.extrasList.size(), 15u) << "three rows of five fit the screen";
  const TExtraPtr second = gallery.extrasList[1];
  std::weak_ptr<Image> bigPicture;
  TExtraPtr shownExtra;
  float scrolled = 0;
  // `stage` moves the script on by at most one step per frame. `waited` counts the frames the left
  // key is held down.
  int stage = 0, waited = 0;
  const bool finished = run([&] { gallery.mainloop(&mainMenu()); }, [&](int) {
    switch (stage) {
      case 0:  // shown: scroll left for ten frames
        // Input is only sent once the gallery has fully faded in.
        if (gallery.alpha < 1) return;
        Input::injectKey(keys::kLeft, true);
        ++stage;
        return;
      case 1:
        if (++waited < 10) return;
        Input::injectKey(keys::kLeft, false);
        ++stage;
        return;
      case 2:
        // `bx` is the gallery's scroll offset once the key is released. It is expected to be below
        // -100 here.
        scrolled = gallery.bx;
        // Where the second thumbnail was before scrolling: nothing, unless another lies there.
        Input::injectMouseMove(second->x, second->y);
        ++stage;
        return;
      case 3:
        // The hover test runs a frame after the move. With the thumbnails scrolled, the old place
        // no longer holds the second one.
        EXPECT_NE(gallery.overEx, second) << "the thumbnail moved with the scroll";
        // A thumbnail drawn at its x plus the scroll offset must also be hit there.
        Input::injectClick(scrolled + second->x, second->y);
        ++stage;
        return;
      case 4:  // the big picture is open
        if (big.alpha < 1 || !big.extra) return;
        shownExtra = big.extra;
        bigPicture = big.img;
        EXPECT_TRUE(big.img);
        clickWidget(*big.Gui, "ok");
        ++stage;
        return;
      case 5:
        // Waits until the big picture has fully faded out and the gallery is fully back, so the
        // gallery's OK is not clicked over the big picture.
        if (big.alpha > 0 || gallery.alpha < 1) return;
        clickWidget(*gallery.Gui, "ok");
        ++stage;
        return;
      default:
        return;
    }
  });
  ASSERT_TRUE(finished) << "stalled at stage " << stage;
  EXPECT_LT(scrolled, -100);
  EXPECT_GE(scrolled, TExtrasScreen::kScrollMin);
  EXPECT_EQ(shownExtra, second) << "the click at the scrolled place opened it";
  // `bigPicture` is only a weak reference. It expires only if the window dropped every strong hold
  // on the image.
  EXPECT_TRUE(bigPicture.expired()) << "the big picture is released when its window closes";
  EXPECT_FALSE(big.img);
  for (const TExtraPtr& extra : gallery.extrasList) EXPECT_FALSE(extra->img) << "thumbnails go with the gallery";
}

TEST_F(GalleryScenario, TheInformationTextsTakeTurnsAndAClickCloses) {
  TGameInfo& info = gameInfo();
  ASSERT_FALSE(info.txtInfo1.empty());
  ASSERT_FALSE(info.txtInfo2.empty());
  ASSERT_FALSE(info.txtDataLeft.empty());
  // Starting from no cross-fade makes the switch times measured below begin with the page.
  info.sa = info.dSa = 0;
  mainMenu().prepare();
  int64_t opened = 0, firstSwitch = 0, secondSwitch = 0;
  float saAtSecond = 0;
  const bool finished = run([&] { info.mainloop(); }, [&](int frame) {
    const int64_t now = gameClock().millisecs();
    if (frame == 0) opened = now;
    // A dSa of 1 marks the fade towards the second text, and a return to 0 marks the fade back.
    // Each time is taken once, from the game clock.
    if (!firstSwitch && info.dSa == 1) firstSwitch = now;
    if (firstSwitch && !secondSwitch && info.dSa == 0) {
      secondSwitch = now;
      saAtSecond = info.sa;
      Input::injectClick(100, 100);
    }
  });
  ASSERT_TRUE(finished);
  // Each switch may land up to 40 ms off its constant, which allows a couple of frames of 60 per
  // second.
  EXPECT_NEAR(static_cast<double>(firstSwitch - opened), TGameInfo::kFirstInfoMs, 40);
  EXPECT_NEAR(static_cast<double>(secondSwitch - firstSwitch), TGameInfo::kSecondInfoMs, 40);
  EXPECT_FLOAT_EQ(saAtSecond, 1) << "the cross-fade of 0.01 a frame is done well within the 6 s";
  EXPECT_EQ(info.alpha, 0) << "closed by the click";
}

}  // namespace
