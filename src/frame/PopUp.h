#pragma once
// The one modal message box of the game: a parchment scroll in the middle of
// the screen with a message and two buttons ("yes" and "no") or one ("OK"),
// drawn over the screen that asked. Enter answers yes (or OK), Escape no.
//
// Callers use askYesNo and showNotice; both run the dialog's own frame loop
// inside the caller's frame and return when it has faded out.
#include <memory>
#include <string>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;
class TGui;

class TPopUp : public TEkran {
 public:
  TPopUp();
  ~TPopUp() override;

  // Reads the texts, the scroll picture, the GUI document and the fonts.
  int setup() override;
  // Names every file setup reads, for the content check.
  static void checkContent(ContentCheck& check);

  // Runs the dialog until it has faded out: 1 for yes (or OK), 0 for no.
  int mainLoop(const std::string& text, TEkran* caller, int showNo, int showCash);
  void prepare(const std::string& text, TEkran* caller, int showNo, int showCash);
  int update() override;
  int draw() override;
  // The small gold panel with the player's gold, under the message.
  void drawGold();

  std::unique_ptr<TGui> gui;
  std::string txt;
  ImagePtr img1;
  ImagePtr img;
  ImagePtr panelik;  // the table's small gold panel
  ImageFontPtr _font;
  ImageFontPtr _font2;
  // The answer. It hides the screen's result string: the pop-up answers with a number.
  int wynik = 0;
  std::string txtYes;
  std::string txtOk;
  int showCash = 0;
};

// The message pop-up of the run.
TPopUp& popUp();

// A question with "yes" and "no" over `caller`: 1 for yes, 0 for no.
int askYesNo(const std::string& text, TEkran* caller, int showCash = 0);
// A notice with one "OK" button over `caller`: 1, or 0 when closed with Escape.
int showNotice(const std::string& text, TEkran* caller, int showCash = 0);

// The gold the pop-up shows: the current player's gold. There is no player
// profile yet, so it is 0; the profile manager will answer here.
int currentProfileGold();
