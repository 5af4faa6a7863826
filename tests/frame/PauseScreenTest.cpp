/*
 * Plays the booted game with focus loss and focus return injected on scripted frames, and checks
 * the pause screen. While paused, the frame is dimmed with the pause text over it, and per-frame
 * services do not run. Callbacks hear of the pause once at each end, and the first delta after it
 * is an ordinary one. A second test closes the window mid-pause and reads the saved settings file
 * back.
 */
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/Timing.h"
#include "frame/Frame.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/RCMFile.h"
#include "resources/Settings.h"
#include "support/GameSession.h"

namespace {

struct Colour {
  int r, g, b;
};

Colour pixelAt(const Pixels& px, int x, int y) {
  const uint8_t* p = px.at(x, y);
  return {p[0], p[1], p[2]};
}

// Whether any pixel of the box has the pause text's colour.
bool hasPauseTextColour(const Pixels& px, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Colour c = pixelAt(px, x, y);
      if (c.r == 255 && c.g == 160 && c.b == 28) return true;
    }
  return false;
}

class PauseScreen : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
  }
};

// At frame 60 the script keeps the screen and drops focus. After 30 paused frames it keeps the
// paused screen and gives focus back. On the first frame after that it notes delta and presses
// Escape, then presses Enter 20 frames later to confirm the quit so runToEnd returns. The
// deltaAfterPause == 0 test keeps that step to a single frame.
TEST_F(PauseScreen, FocusLossShowsTheDimmedFrameWithThePauseTextAndFocusBackContinues) {
  Pixels shown, paused;
  float deltaAfterPause = 0;
  int pausedFrames = 0;
  // What keeps time of its own hears of the pause once, at each end, and
  // the per-frame services run on the screen's frames, not the pause's.
  std::string heard;
  int updates = 0, updatesWhilePaused = 0;
  bool inPause = false;
  frameState().onPause.push_back([&] {
    heard += "pause ";
    inPause = true;
  });
  frameState().onResume.push_back([&] {
    heard += "resume ";
    inPause = false;
  });
  frameState().eachFrame.push_back([&] {
    ++updates;
    if (inPause) ++updatesWhilePaused;
  });
  int quitAt = -1;
  onEachFrame([&](int frame) {
    if (frame == 60) {
      shown = graphics().readPixels();
      Input::injectFocus(false);
    } else if (input().suspended()) {
      if (++pausedFrames == 30) {
        paused = graphics().readPixels();
        Input::injectFocus(true);
      }
    } else if (pausedFrames > 0 && deltaAfterPause == 0) {
      deltaAfterPause = delta;
      Input::injectKeyPress(keys::kEscape);
      quitAt = frame + 20;
    } else if (frame == quitAt) {
      Input::injectKeyPress(keys::kEnter);  // yes, quit
    }
  });
  EXPECT_EQ(runToEnd(), 0);
  ASSERT_FALSE(shown.empty());
  ASSERT_FALSE(paused.empty());
  // A corner far from any text: the frame as it was, at half brightness.
  Colour before = pixelAt(shown, 20, 20), during = pixelAt(paused, 20, 20);
  EXPECT_NEAR(during.r, before.r / 2, 2);
  EXPECT_NEAR(during.b, before.b / 2, 2);
  EXPECT_TRUE(hasPauseTextColour(paused, 200, 280, 824, 450));
  // The normal screen has no pixel of this colour anywhere, so only the pause text can meet the
  // check above.
  EXPECT_FALSE(hasPauseTextColour(shown, 0, 0, 1024, 768));
  EXPECT_GT(deltaAfterPause, 0.5f);
  EXPECT_LT(deltaAfterPause, 2.0f) << "the pause screen keeps the frame timing running";
  EXPECT_EQ(heard, "pause resume ");
  EXPECT_GT(updates, 60);
  EXPECT_EQ(updatesWhilePaused, 0);
}

// The volume is set before the pause and must be the value read back from the file, which shows
// that closing during the pause saved the settings before the game ended.
TEST_F(PauseScreen, ClosingTheWindowWhilePausedSavesBeforeEnding) {
  settings().musicVol = 0.25f;
  onEachFrame([](int frame) {
    if (frame == 10) Input::injectFocus(false);
    if (frame == 20) Input::injectCloseRequest();
  });
  EXPECT_EQ(runToEnd(), 0);
  auto settings = loadDataFile(dataHome() + "/Quillmere/Data/settings.dat");
  EXPECT_FLOAT_EQ(settings->getFloat("settings::musicVolume"), 0.25f);
}

}  // namespace
