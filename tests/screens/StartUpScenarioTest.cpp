// The whole start-up as a player sees it: the partner picture, the loading
// screen filling its bar, the title with the game's own pointer, and the
// credits after fifteen idle seconds. With QUILLMERE_SCREENSHOT_DIR set, a
// frame of each is saved there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Globals.h"
#include "frame/PopUp.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/Settings.h"
#include "screens/Branding.h"
#include "screens/Credits.h"
#include "screens/LoadingScreen.h"
#include "screens/Options.h"
#include "support/GameSession.h"

namespace {

class StartUpScenario : public GameSession {
 protected:
  // Saves the frame as NAME.png when screenshots are asked for.
  void keep(const std::string& name) {
    if (const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR")) {
      EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + name + ".png")) << name;
    }
  }
};

TEST_F(StartUpScenario, PartnerPictureLoadingTitleAndIdleCredits) {
  enum Stage { kPartner, kLoading, kTitle, kCredits, kDone } stage = kPartner;
  int titleFrames = 0;
  bool askedToQuit = false;
  BootOptions withLogos = defaultOptions();
  withLogos.skipLogos = false;

  // The hook is installed before start-up so that it sees its frames too.
  onEachFrame([&](int) {
    switch (stage) {
      case kPartner:
        if (branding().aktImg && branding().fade == 0) {
          keep("startup-partner");
          stage = kLoading;
        }
        break;
      case kLoading:
        if (loadingScreen().progressSteps >= 8) {
          EXPECT_FALSE(branding().aktImg) << "loading comes after the partner pictures";
          keep("startup-loading");
          stage = kTitle;
        }
        break;
      case kTitle:
        if (currentScreen != "MAIN-MENU") break;
        if (++titleFrames == 1) {
          settings().customCursor = 1;
          options().setupMouse();
          Input::injectMouseMove(600, 450);
        }
        if (titleFrames == 60) {
          EXPECT_EQ(mouse().cur->_id, "normal");
          keep("startup-title");
          stage = kCredits;
        }
        break;
      case kCredits:
        if (credits().alpha == 1 && credits().y < 200) {
          keep("startup-credits");
          stage = kDone;
          Input::injectKeyPress(keys::kEscape);
        }
        break;
      case kDone:
        // Escape asks whether to quit; Enter says yes.
        if (credits().alpha == 0 && !askedToQuit) {
          Input::injectKeyPress(keys::kEscape);
          askedToQuit = true;
        } else if (popUp().alpha == 1) {
          Input::injectKeyPress(keys::kEnter);
        }
        break;
    }
  });
  ASSERT_TRUE(boot(withLogos));
  EXPECT_EQ(runToEnd(), 0);
  EXPECT_EQ(stage, kDone);
}

}  // namespace
