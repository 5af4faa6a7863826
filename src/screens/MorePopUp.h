#pragma once
// The "more" pop-up over the main menu: settings, credits, profiles, the
// player's island, the awards and the extras, and the way back. The first
// three close the pop-up and are opened by the menu; the last three open
// over the pop-up and come back to it.
#include <string>

#include "frame/Ekran.h"
#include "platform/Image.h"

class ContentCheck;
class TMainMenu;

class TMorePopUp : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/morePopUp/morePopUp.gui";
  static constexpr const char* kPanel = "gfx/gui/morePopUp/scroll.png";

  TMorePopUp() { id = "More Pop-Up"; }

  int setup() override;
  static void checkContent(ContentCheck& check);

  void prepare(TMainMenu* screen);
  // "SETTINGS", "CREDITS", "PROFILE-MANAGER", or "" for the main menu; once
  // the pop-up has faded out.
  std::string mainLoop(TMainMenu* screen);
  int update() override;
  int draw() override;

  ImagePtr panel;
  TMainMenu* ekran = nullptr;

 private:
  void _close(const std::string& answer);
  void _controlGUI();
};

// The "more" pop-up of the run.
TMorePopUp& morePopUp();
