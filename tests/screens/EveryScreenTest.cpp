// Every screen of the game is shown on its own off-screen for a few frames
// with its real content, as the run's list of screens says to show it. Each
// must leave a picture and say nothing is wrong: a warning in the log (a
// missing picture, a broken GUI document, a missing text line) fails it. And
// each must show the same pixels frame after frame whether repeated frames
// are skipped or not.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/RunObjects.h"
#include "frame/Ekran.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/Settings.h"
#include "screens/Options.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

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

TEST_F(EveryScreen, DrawsWithItsContentAndWithoutAWarning) {
  const auto& screens = runObjects()->screens();
  ASSERT_FALSE(screens.empty());
  std::set<const TEkran*> seen;
  for (const ScreenEntry& entry : screens) {
    ASSERT_TRUE(entry.screen);
    EXPECT_TRUE(seen.insert(entry.screen).second) << entry.screen->id << " is listed twice";
    ASSERT_TRUE(entry.preview) << entry.screen->id << " cannot be shown on its own";
    LogCapture log;
    entry.preview();
    EXPECT_TRUE(hasPicture(drawFrames(*entry.screen))) << entry.screen->id << " drew nothing";
    EXPECT_EQ(log.count(LogLevel::kWarning) + log.count(LogLevel::kError), 0)
        << entry.screen->id << " said:\n" << log.text(LogLevel::kWarning);
  }
}

// The list of screens is the one place a screen is known: every object of
// the run that is a screen must be on it, or be said never to be shown.
TEST_F(EveryScreen, EveryScreenOfTheRunIsListed) {
  std::set<const TEkran*> listed;
  for (const ScreenEntry& entry : runObjects()->screens()) listed.insert(entry.screen);
  for (const TEkran* unshown : runObjects()->unshownScreens()) listed.insert(unshown);
  ASSERT_FALSE(runObjects()->madeScreens().empty());
  for (const TEkran* screen : runObjects()->madeScreens())
    EXPECT_TRUE(listed.count(screen)) << screen->id << " is not listed";
}

// A screen whose picture is missing says so, and the test above would fail.
TEST_F(EveryScreen, AMissingPictureIsAWarning) {
  GameFolderCopy game;
  game.remove("gfx/gui/popup/scroll.png");
  LogCapture log;
  popUp().setup();
  EXPECT_GE(log.count(LogLevel::kWarning), 1);
  EXPECT_EQ(log.countContaining("gfx/gui/popup/scroll.png"), 1) << log.text();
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
    settings().customCursor = 1;
    options().setupMouse();
    for (const ScreenEntry& entry : runObjects()->screens()) {
      entry.preview();
      for (int i = 0; i < 90; ++i) {
        if (i == 45) Input::injectMouseMove(300, 200 + static_cast<float>(shown.size() % 7));
        clearFrame();
        entry.screen->update();
        entry.screen->draw();
        endFrame(0);
        shown.push_back({entry.screen->id, i, fingerprint(graphics().shownPixels())});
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
