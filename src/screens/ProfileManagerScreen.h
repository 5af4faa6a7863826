#pragma once
// The profile manager's screen: the ship's roll of up to ten players over the
// screen that opened it, where players sign on a new one ("NEW", named in the
// name entry), rename or strike one off ("RENAME", "DELETE" after a
// question) and choose who plays ("OK"); "CANCEL" and Escape leave the
// current player as it was.
//
// The list is not kept here. It belongs to TProfileManager (quest/), which
// loads and saves it and which every part of the game asks for the current
// player; this screen shows that very list and changes it only through the
// manager's operations (addProfile, renameProfile, deleteProfile,
// chooseProfile), so the game has one list and one place where a player
// leaves it. The screen keeps only what showing the list needs: the row
// selected and the row pointed at, and the first row shown.
#include <string>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "quest/Profile.h"

class ContentCheck;
class TProfileManager;

class TProfileManagerScreen : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/profileManager/profileManager.gui";
  static constexpr const char* kPanel = "gfx/gui/profileManager/panel.png";
  // The rows of the list: at most kRows shown from startN, row r at
  // (kRowX - padx, kRowY + kRowStep * r), kRowW x kRowH.
  static constexpr int kRows = 10;
  static constexpr float kRowX = 380, kRowY = 247, kRowStep = 26, kRowW = 260, kRowH = 24;

  TProfileManagerScreen() { id = "Profile Manager"; }

  int setup() override;
  static void checkContent(ContentCheck& check);

  // Shows the list over `screen` until it has faded out; "" always. On
  // leaving, the current player's swords and magic cards are set up again
  // and everything is saved.
  std::string mainLoop(TEkran* screen);
  void prepare(TEkran* screen);
  int update() override;
  int draw() override;

  // What the buttons do.
  void goNEW();
  void goRENAME();
  void goDELETE();
  void goOK();
  void goCANCEL();
  void goUP();
  void goDOWN();

  // The listed profile shown in row r, or none.
  TProfilePtr rowProfile(int r) const;

  TProfilePtr clicked;  // the profile selected
  TProfilePtr over;     // the profile under the pointer
  int startN = 0;       // the list index of the first row shown
  int padx = 0;         // the rows' horizontal offset
  int toExit = 0;       // the screen is closing
  ImagePtr img;
  ImageFontPtr ProfileFont;
  std::string txtMark;  // drawn before the current player's name

 private:
  TProfileManager& _list() const;
  void _updateRows();
  void _updateButtons();
  void _controlGUI();
  void _drawRows();
  void _close();
  // startN back within the list after it shrank.
  void _keepStartInRange();
};

// The profile manager's screen of the run.
TProfileManagerScreen& profileManagerScreen();
