/*
 * Runs the "more" pop-up as a modal loop over the main menu. prepare resets the fades and GUI,
 * mainLoop runs frames until the pop-up has faded out, and _controlGUI turns clicks into an answer
 * or into a nested screen drawn over this one. update and draw keep the menu animating and drawn
 * underneath, then add the veil, the panel and the GUI. _close only stores the answer and zeroes
 * the targets; the loop ends once alpha has fallen to 0.
 */
#include "screens/MorePopUp.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/AwardsScreen.h"
#include "resources/ContentCheck.h"
#include "screens/BaseShow.h"
#include "screens/ExtrasScreen.h"
#include "screens/MainMenu.h"

TMorePopUp& morePopUp() { return runObject<TMorePopUp>("more pop-up"); }

void TMorePopUp::checkContent(ContentCheck& check) {
  check.needPicture(kPanel, "more pop-up", "panel");
  checkGuiDocument(check, kDocument, "more pop-up", "document");
}

int TMorePopUp::setup() {
  panel = Image::load(basePath + kPanel);
  if (panel) panel->midHandle();
  Gui = loadGui(kDocument);
  return 0;
}

// Builds the GUI on first use. Every visit starts from alpha 0 heading for 1. Pending keys and
// clicks are flushed, so the press that opened the pop-up is not seen again.
void TMorePopUp::prepare(TMainMenu* screen) {
  if (!Gui) setup();
  ekran = screen;
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0;
  fade2 = 0;
  dFade2 = 0.3f;
  wynik = "";
  Gui->setGuiAlpha(0);
  input().flush();
  mouse().clear();
}

// Zeroing dAlpha starts the fade-out, and zeroing dFade2 lifts the veil; mainLoop returns `answer`
// only once alpha reaches 0.
void TMorePopUp::_close(const std::string& answer) {
  wynik = answer;
  dAlpha = 0;
  dFade2 = 0;
}

void TMorePopUp::_controlGUI() {
  // Only once fully open, so a click that opened it does nothing here.
  if (alpha != 1 || dAlpha != 1) return;
  if (Gui->clickedItem("MAINMENU") || input().keyHit(keys::kEscape)) _close("");
  else if (Gui->clickedItem("SETTINGS")) _close("SETTINGS");
  else if (Gui->clickedItem("CREDITS")) _close("CREDITS");
  else if (Gui->clickedItem("PROFILES")) _close("PROFILE-MANAGER");
  else if (Gui->clickedItem("ISLAND")) {
    // Island, awards and extras run their own loops with this pop-up as the backdrop, then return
    // here with it still open. A slot that holds no screen makes its button do nothing.
    if (TBaseShow* island = RunSlot<TBaseShow>::get()) island->mainloop(this);
  }
  else if (Gui->clickedItem("AWARDS")) {
    if (TAwardsScreen* awards = RunSlot<TAwardsScreen>::get()) awards->mainloop(this);
  }
  else if (Gui->clickedItem("EXTRAS")) extrasScreen().mainloop(this);
}

std::string TMorePopUp::mainLoop(TMainMenu* screen) {
  prepare(screen);
  // Stops when the fade-out has finished (alpha and its target both 0), or when fade and its
  // target are both 1.
  while (!((alpha == 0 && dAlpha == 0) || (fade == 1 && dFade == 1))) {
    runFrame();
    _controlGUI();
  }
  input().flush();
  mouse().clear();
  return wynik;
}

int TMorePopUp::update() {
  frameUpdate();
  _updateAlpha();
  _updateFade2();
  _updateFade();
  _updateGui();
  if (ekran) ekran->animate();
  return 0;
}

int TMorePopUp::draw() {
  if (ekran) ekran->draw();
  _drawFade2();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  // midHandle in setup centres the panel on the point 512,384.
  if (panel) g.drawImage(*panel, 512, 384);
  g.resetState();
  _drawGui();
  _drawFade();
  return 0;
}
