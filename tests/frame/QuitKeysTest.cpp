// Left Alt + F4 ends the game, judged on the F4 press with the Left Alt held
// at that moment: however quickly the keys come, and never by surprise later.
#include <gtest/gtest.h>

#include <functional>

#include "frame/Frame.h"
#include "platform/Input.h"
#include "resources/RCMFile.h"
#include "resources/Settings.h"
#include "support/GameSession.h"

namespace {

class QuitKeys : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
  }
};

// A quit counts only when F4 goes down while Left Alt is already down. All four events in one
// frame quits, and so does Alt held across frames. F4 before Alt, the keys pressed apart, or Right
// Alt do not quit.
TEST_F(QuitKeys, OnlyLeftAltHeldAtTheF4PressQuits) {
  constexpr int kEscapeFrame = 60;
  struct Case {
    const char* what;
    std::function<void(int frame)> keys;
    bool quitsAtOnce;
  } cases[] = {
      {"all four key events in one frame",
       [](int frame) {
         if (frame != 10) return;
         Input::injectKey(keys::kLeftAlt, true);
         Input::injectKey(keys::kF4, true);
         Input::injectKey(keys::kF4, false);
         Input::injectKey(keys::kLeftAlt, false);
       },
       true},
      {"held over several frames",
       [](int frame) {
         if (frame == 10) Input::injectKey(keys::kLeftAlt, true);
         if (frame == 12) Input::injectKeyPress(keys::kF4);
         if (frame == 14) Input::injectKey(keys::kLeftAlt, false);
       },
       true},
      {"F4 alone, later Left Alt alone",
       [](int frame) {
         if (frame == 10) Input::injectKeyPress(keys::kF4);
         if (frame == 20) Input::injectKeyPress(keys::kLeftAlt);
         // A later Alt press and hold, long after F4 was released, must not quit.
         if (frame == 30) Input::injectKey(keys::kLeftAlt, true);
         if (frame == 32) Input::injectKey(keys::kLeftAlt, false);
       },
       false},
      {"F4 first, then Left Alt while F4 is held",
       [](int frame) {
         if (frame == 10) Input::injectKey(keys::kF4, true);
         if (frame == 12) Input::injectKey(keys::kLeftAlt, true);
         if (frame == 14) Input::injectKey(keys::kF4, false);
         if (frame == 16) Input::injectKey(keys::kLeftAlt, false);
       },
       false},
      {"Right Alt and F4",
       [](int frame) {
         if (frame != 10) return;
         Input::injectKey(keys::kRightAlt, true);
         Input::injectKeyPress(keys::kF4);
         Input::injectKey(keys::kRightAlt, false);
       },
       false},
  };
  // Each case starts from a fresh boot with the music volume at 0.25, so the check below shows
  // that every ending saved the settings, whether by the keys or by the menu.
  for (const Case& c : cases) {
    shutdownGame();
    ASSERT_TRUE(boot());
    settings().musicVol = 0.25f;
    int lastFrame = 0;
    // The same script runs for every case: the case's keys, then the menu's Escape and Enter, so a
    // case that does not quit still ends.
    onEachFrame([&](int frame) {
      lastFrame = frame;
      c.keys(frame);
      // The main menu ends the game on Escape and yes, saving like any quit.
      if (frame == kEscapeFrame) Input::injectKeyPress(keys::kEscape);
      if (frame == kEscapeFrame + 20) Input::injectKeyPress(keys::kEnter);
    });
    EXPECT_EQ(runToEnd(), 0) << c.what;
    // A quit by the keys ends before frame 60. Otherwise the game lives past that frame until the
    // menu ends it.
    if (c.quitsAtOnce) EXPECT_LT(lastFrame, kEscapeFrame) << c.what;
    else EXPECT_GT(lastFrame, kEscapeFrame) << c.what;
    auto saved = loadDataFile(dataHome() + "/Quillmere/Data/settings.dat");
    EXPECT_FLOAT_EQ(saved->getFloat("settings::musicVolume"), 0.25f) << c.what << ": the settings are saved";
  }
}

}  // namespace
