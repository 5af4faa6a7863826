/*
 * Shows a modal message over the screen that asked. askYesNo and showNotice load the dialog on
 * first use, set the "yes" button's caption and the scroll picture, and hand over to mainLoop.
 * mainLoop calls prepare and then runs its own frames (clear, clock, mouse, update, draw, show)
 * until an answer has been taken and the dialog has faded out. Each frame, update moves the fade
 * and the GUI. draw paints the caller's screen first, then the darkening, the scroll, the message,
 * the gold panel when asked for, and the buttons.
 */
#include "frame/PopUp.h"

#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/TextLayout.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

namespace {
// The message column on the scroll, and where it starts with and without the gold panel.
constexpr float kTextLeft = 380, kTextWidth = 260;
constexpr float kTextTop = 330, kTextTopWithGold = 350;
constexpr float kCentreX = 512;

const char* const kTexts = "txt/#LANG#/popup.txt";
constexpr int kYesLine = 1, kOkLine = 3;
const char* const kScroll = "gfx/gui/popup/scroll.png";
const char* const kGoldPanel = "gfx/gui/mainGame/panelik.png";
const char* const kDocument = "gfx/gui/popUp/popUp.gui";
}  // namespace

int currentProfileGold() { return 0; }

TPopUp& popUp() { return runObject<TPopUp>("message pop-up"); }

TPopUp::TPopUp() { id = "PopUp"; }
TPopUp::~TPopUp() = default;

void TPopUp::checkContent(ContentCheck& check) {
  // kOkLine is the higher of the two text lines that setup reads.
  check.needText(kTexts, "message pop-up", "texts", kOkLine);
  check.needPicture(kScroll, "message pop-up", "scroll");
  check.needPicture(kGoldPanel, "message pop-up", "gold panel");
  checkGuiDocument(check, kDocument, "message pop-up", "document");
}

int TPopUp::setup() {
  auto texts = loadTxtFile(kTexts);
  txtYes = txtLine(texts, kYesLine);
  txtOk = txtLine(texts, kOkLine);
  img1 = Image::load(kScroll);
  if (img1) img1->midHandle();
  // img is the picture draw shows; askYesNo and showNotice set it back to img1 before every run.
  img = img1;
  panelik = Image::load(kGoldPanel);
  gui = loadGui(kDocument);
  _font = getFont("gfx/fonts/bookman.ttf", 24);
  _font2 = getFont("gfx/fonts/bookman.ttf", 28);
  return 0;
}

void TPopUp::prepare(const std::string& text, TEkran* caller, int showNo, int cash) {
  txt = text;
  ekran = caller;
  if (TGuiObject* no = gui->getItem("no")) no->setState(showNo, showNo);
  // A notice's single button stands in the middle; a question's where the document puts it.
  if (auto* yes = gui->getItemAs<TButton>("yes"))
    yes->setPosition(showNo ? yes->_pomRememberX : kCentreX, yes->_pomRememberY);
  graphics().setFont(_font);
  graphics().setScale(1, 1);
  // Pending keys and clicks are dropped, so the key or click that opened the dialog cannot answer
  // it at once.
  input().flush();
  mouse().clear();
  // alpha starts at 0, and the GUI alpha with it, so the scroll and buttons fade in. wynik is
  // reset so an earlier answer never carries over.
  alpha = 0;
  dAlpha = 1;
  fade2 = 0;
  dFade2 = 0.4f;
  showCash = cash;
  wynik = 0;
  gui->setGuiAlpha(0);
}

int TPopUp::mainLoop(const std::string& text, TEkran* caller, int showNo, int cash) {
  // The pop-up may be run before setup; it loads on first use.
  if (!gui) setup();
  prepare(text, caller, showNo, cash);
  bool answered = false;
  while (true) {
    clearFrame();
    updateDelta();
    mouse().update();
    update();
    draw();
    endFrame(0);
    // The first answer stands; input while fading out changes nothing.
    if (!answered) {
      int answer = -1;
      // Yes is tested first, so a frame with both Enter and Escape answers 1.
      if (gui->clickedItem("yes") || input().keyHit(keys::kEnter) > 0) answer = 1;
      else if (gui->clickedItem("no") || input().keyHit(keys::kEscape) > 0) answer = 0;
      if (answer >= 0) {
        // Input is dropped again so the answering key or click does not reach the caller once the
        // dialog returns.
        input().flush();
        mouse().clear();
        wynik = answer;
        dAlpha = 0;
        dFade2 = 0;
        answered = true;
      }
    }
    // The loop ends only after an answer has set dAlpha to 0 and alpha has come down to 0; wynik
    // then holds that answer.
    if (alpha == 0 && dAlpha == 0) break;
  }
  return wynik;
}

int TPopUp::update() {
  _updateAlpha();
  gui->setGuiAlpha(alpha);
  gui->update();
  _updateFade2();
  return 0;
}

int TPopUp::draw() {
  // The caller's screen is drawn under the dialog every frame, so it stays visible behind it; with
  // a null caller only the dialog is drawn.
  if (ekran) ekran->draw();
  _drawFade2();
  Graphics& g = graphics();
  g.setColor(255, 255, 255);
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(alpha);
  g.setRotation(0);
  g.setScale(1, 1);
  if (img) g.drawImage(*img, kCentreX, 384);
  g.setColor(0, 0, 0);
  drawWrappedText(txt, kTextLeft, showCash ? kTextTopWithGold : kTextTop, kTextWidth, "CENTER", 0, _font2, 0);
  g.setColor(255, 255, 255);
  if (showCash) drawGold();
  gui->draw();
  g.setAlpha(1);
  return 0;
}

void TPopUp::drawGold() {
  Graphics& g = graphics();
  g.setFont(_font);
  g.setBlend(BlendMode::Alpha);
  g.setColor(255, 255, 255);
  g.setAlpha(alpha);
  if (panelik) g.drawImage(*panelik, 414, 276);
  if (_font) g.drawText(*_font, std::to_string(currentProfileGold()), 500, 291);
}

int askYesNo(const std::string& text, TEkran* caller, int showCash) {
  TPopUp& p = popUp();
  if (!p.gui) p.setup();
  if (auto* yes = p.gui->getItemAs<TButton>("yes")) yes->setText(p.txtYes);
  p.img = p.img1;
  return p.mainLoop(text, caller, 1, showCash);
}

int showNotice(const std::string& text, TEkran* caller, int showCash) {
  TPopUp& p = popUp();
  if (!p.gui) p.setup();
  if (auto* yes = p.gui->getItemAs<TButton>("yes")) yes->setText(p.txtOk);
  p.img = p.img1;
  return p.mainLoop(text, caller, 0, showCash);
}
