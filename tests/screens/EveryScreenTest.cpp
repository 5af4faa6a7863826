// Every screen of the game is prepared and drawn off-screen for a few frames
// with its real content, and must leave a picture. A screen without an entry
// in the table below fails the test, so new screens are drawn here too.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/Frame.h"
#include "app/RunObjects.h"
#include "platform/Graphics.h"
#include "screens/Branding.h"
#include "screens/Credits.h"
#include "screens/LoadingScreen.h"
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

TEST_F(EveryScreen, DrawsWithItsContent) {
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
  for (TEkran* screen : o.screens()) {
    ASSERT_TRUE(screen);
    auto entry = prepare.find(screen->id);
    ASSERT_NE(entry, prepare.end()) << "screen '" << screen->id << "' is not drawn by this test";
    entry->second();
    EXPECT_TRUE(hasPicture(drawFrames(*screen))) << screen->id << " drew nothing";
  }
}

}  // namespace
