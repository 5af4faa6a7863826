/*
 * Asks over the main menu whether to continue the voyage, start a new one or go back. mainLoop
 * calls prepare, which loads the scroll and document on first use, then runs frames until an
 * answer has faded the dialog out. update animates the menu beneath, and draw paints the menu, the
 * black fade, the scroll and the buttons in that order.
 */
#include "screens/QuestContinue.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"
#include "screens/MainMenu.h"

TQuestContinue& questContinue() { return runObject<TQuestContinue>("continue-quest question"); }

void TQuestContinue::checkContent(ContentCheck& check) {
  check.needPicture(kScroll, "continue-quest question", "scroll");
  checkGuiDocument(check, kDocument, "continue-quest question", "document");
}

int TQuestContinue::setup() {
  scroll = Image::load(basePath + kScroll);
  if (scroll) scroll->midHandle();
  Gui = loadGui(kDocument);
  return 0;
}

void TQuestContinue::prepare(TMainMenu* underneath) {
  if (!Gui) setup();
  menu = underneath;
  dFade = 0.5f;
  fade = 0;
  alpha = 0;
  dAlpha = 1;
  wynik = "";
  Gui->setGuiAlpha(0);
  input().flush();
  mouse().clear();
}

void TQuestContinue::_answer(const std::string& answer) {
  wynik = answer;
  // Both targets drop to zero, so the scroll and the darkening fade away and mainLoop leaves once
  // alpha reaches 0.
  dAlpha = 0;
  dFade = 0;
}

std::string TQuestContinue::mainLoop(TMainMenu* underneath) {
  prepare(underneath);
  // Entered with alpha 0 but dAlpha 1, so the loop runs until an answer has set dAlpha to 0 and
  // the fade-out is done.
  while (!(alpha == 0 && dAlpha == 0)) {
    runFrame();
    if (dAlpha == 0) continue;  // answered: fading out
    if (Gui->clickedItem("resume")) _answer("CONTINUE");
    else if (Gui->clickedItem("new")) _answer("NEW");
    else if (Gui->clickedItem("exit") || input().keyHit(keys::kEscape)) _answer("");
  }
  input().flush();
  mouse().clear();
  return wynik;
}

int TQuestContinue::update() {
  frameUpdate();
  _updateAlpha();
  _updateFade();
  _updateGui();
  if (menu) menu->animate();
  return 0;
}

int TQuestContinue::draw() {
  if (menu) menu->draw();
  _drawBlackFade();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  if (scroll) g.drawImage(*scroll, 512, 358);
  g.resetState();
  _drawGui();
  return 0;
}
