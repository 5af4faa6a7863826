// Every screen of the game is prepared and drawn off-screen for a few frames
// with its real content, and must leave a picture; and it must show the same
// pixels frame after frame whether repeated frames are skipped or not. A
// screen without an entry in the table below fails the tests, so new screens
// are drawn here too.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Frame.h"
#include "app/RunObjects.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/Branding.h"
#include "screens/Credits.h"
#include "screens/LoadingScreen.h"
#include "screens/Options.h"
#include "screens/PopUp.h"
#include "screens/TitleScreen.h"
#include "support/GameSession.h"

namespace {

class EveryScreen : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
  }
};

// Runs a few frames of the screen's update and draw; the last frame's pixels.
Pixels drawFrames(TEkran& screen) {
  Pixels last;
  for (int i = 0; i < 30; ++i) {
    clearFrame();
    screen.update();
    screen.draw();
    last = graphics().readPixels();
    endFrame(0);
  }
  return last;
}

bool hasPicture(const Pixels& px) {
  int lit = 0;
  for (size_t i = 0; i < px.rgba.size(); i += 4 * 97)
    if (px.rgba[i] + px.rgba[i + 1] + px.rgba[i + 2] > 60) ++lit;
  return lit > 100;
}

// Readies a screen of the booted game for drawing; false for a screen this
// file does not know.
bool prepareScreen(TEkran& screen) {
  RunObjects& o = objects();
  const std::map<std::string, std::function<void()>> prepare = {
      {"Title", [&] { o.titleScreen->prepare(); }},
      {"Branding", [&] {
         o.branding->setup();
         o.branding->prepare();
       }},
      {"Loading", [&] { o.loadingScreen->progressSteps = 30; }},
      {"Credits", [&] { o.credits->prepare(o.titleScreen.get()); }},
      {"PopUp", [&] { o.popUp->prepare("Hoist the sails and set out to sea?", o.titleScreen.get(), 1, 1); }},
  };
  auto entry = prepare.find(screen.id);
  if (entry == prepare.end()) return false;
  entry->second();
  return true;
}

TEST_F(EveryScreen, DrawsWithItsContent) {
  for (TEkran* screen : objects().screens()) {
    ASSERT_TRUE(screen);
    ASSERT_TRUE(prepareScreen(*screen)) << "screen '" << screen->id << "' is not drawn by this test";
    EXPECT_TRUE(hasPicture(drawFrames(*screen))) << screen->id << " drew nothing";
  }
}

// What the display shows after each frame, as a fingerprint.
struct ShownFrame {
  std::string screen;
  int frame;
  uint64_t fingerprint;
};

uint64_t fingerprint(const Pixels& px) {
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t byte : px.rgba) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

class SkippedFrames : public GameSession {
 protected:
  // Boots the game and runs every screen for a while, the pointer moving
  // once in the middle; what was shown after each frame.
  std::vector<ShownFrame> showEveryScreen(bool skipUnchanged) {
    std::vector<ShownFrame> shown;
    EXPECT_TRUE(boot());
    const uint64_t skippedBefore = graphics().skippedFrames();
    graphics().setSkipUnchangedFrames(skipUnchanged);
    objects().options->customCursor = 1;
    objects().options->setupMouse();
    for (TEkran* screen : objects().screens()) {
      EXPECT_TRUE(prepareScreen(*screen)) << "screen '" << screen->id << "' is not drawn by this test";
      for (int i = 0; i < 90; ++i) {
        if (i == 45) Input::injectMouseMove(300, 200 + static_cast<float>(shown.size() % 7));
        clearFrame();
        screen->update();
        screen->draw();
        endFrame(0);
        shown.push_back({screen->id, i, fingerprint(graphics().shownPixels())});
      }
    }
    skipped_ = graphics().skippedFrames() - skippedBefore;
    shutdownGame();
    return shown;
  }
  uint64_t skipped_ = 0;
};

TEST_F(SkippedFrames, LeaveEveryScreenShowingWhatDrawingEveryFrameShows) {
  const std::vector<ShownFrame> everyFrame = showEveryScreen(false);
  EXPECT_EQ(skipped_, 0u);
  const std::vector<ShownFrame> skipping = showEveryScreen(true);
  EXPECT_GT(skipped_, everyFrame.size() / 4) << "screens at rest skip their repeated frames";
  ASSERT_EQ(skipping.size(), everyFrame.size());
  int differing = 0;
  for (size_t i = 0; i < everyFrame.size(); ++i) {
    if (skipping[i].fingerprint == everyFrame[i].fingerprint) continue;
    if (++differing <= 5) ADD_FAILURE() << everyFrame[i].screen << ", frame " << everyFrame[i].frame << " differs";
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
