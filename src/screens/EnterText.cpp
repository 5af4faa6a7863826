/*
 * Asks for a profile name in a panel over another screen and returns what was typed. mainloop
 * passes OK and CANCEL clicks to goOk and goCancel and feeds typed characters to takeChar. update
 * blinks the cursor every kBlinkMs and, until closing starts, shows OK only for a name that is
 * free and has no problem. Checks use the profile manager in manager, else the run's own;
 * cancelling empties the entry, so an empty string comes back.
 */
#include "screens/EnterText.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/TextCodec.h"
#include "quest/ProfileManager.h"
#include "quest/ProfileName.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

namespace {
const char* const kFont = "gfx/fonts/Bookman.ttf";
constexpr int kPromptLine = 7, kAlreadyLine = 5;
constexpr char32_t kEnter = 13, kEscape = 27, kBackspace = 8;
constexpr float kPanelX = 512, kPanelY = 465;

int64_t now() { return gameClock().millisecs(); }

// The text's left edge when centred on x (halves truncated).
float centredLeft(const ImageFontPtr& font, const std::string& text, float x) {
  // Example: a 101 px text centred on 512 starts at 462.
  return x - static_cast<float>(font ? font->textWidth(text) / 2 : 0);
}
}  // namespace

TEnterText& enterText() { return runObject<TEnterText>("name entry"); }

void TEnterText::checkContent(ContentCheck& check) {
  check.needText(TProfileManager::kTexts, "name entry", "prompt", kPromptLine);
  check.needPicture(kPanel, "name entry", "panel");
  checkGuiDocument(check, kDocument, "name entry", "document");
}

int TEnterText::setup() {
  const auto texts = loadTxtFile(TProfileManager::kTexts);
  txtEnt = txtLine(texts, kPromptLine);
  txtAlready = txtLine(texts, kAlreadyLine);
  Gui = loadGui(kDocument);
  font = getFont(kFont, 24);
  font2 = getFont(kFont, 26);
  panel = Image::load(basePath + kPanel);
  if (panel) panel->midHandle();
  forbiddenChars.clear();
  // Each forbidden byte becomes its own one-character string.
  for (const char* c = kForbiddenNameChars; *c; ++c) forbiddenChars.emplace_back(1, *c);
  return 0;
}

TProfileManager* TEnterText::_manager() const { return manager ? manager : RunSlot<TProfileManager>::get(); }

bool TEnterText::nameTaken() const {
  const TProfileManager* list = _manager();
  return list && list->nameTaken(entry, editedProf);
}

bool TEnterText::canAccept() const {
  const TProfileManager* list = _manager();
  // With no manager, only the name's own rules apply, and nameTaken is always false.
  return list ? list->nameProblem(entry, editedProf).empty() : profileNameProblem(entry).empty();
}

void TEnterText::prepare(TEkran* screen, const std::string& start) {
  if (!Gui) setup();
  ekran = screen;
  entry = start;
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.5f;
  _exit = 0;
  closing_ = false;
  switch_ = 1;
  time = now() + kBlinkMs;
  Gui->setGuiAlpha(0);
  // Set before the first frame so that OK starts in the right state.
  _updateButtons();
  input().flush();
  mouse().clear();
}

std::string TEnterText::mainloop(TEkran* screen, const std::string& start) {
  prepare(screen, start);
  while (!(alpha == 0 && dAlpha == 0)) {
    clearFrame();
    update();
    draw();
    endFrame(0);
    if (alpha == 1) {
      if (Gui->clickedItem("OK")) goOk();
      else if (Gui->clickedItem("CANCEL")) goCancel();
    }
    // One character a frame, and none once closing has begun.
    if (alpha == 1 && dAlpha == 1)
      if (const char32_t c = input().takeChar()) takeChar(c);
  }
  input().flush();
  mouse().clear();
  ekran = nullptr;
  return entry;
}

void TEnterText::takeChar(char32_t c) {
  if (c == kEnter) {
    goOk();
  } else if (c == kEscape) {
    goCancel();
  } else if (c == kBackspace) {
    // The whole last character, however many bytes it takes.
    while (!entry.empty() && (static_cast<unsigned char>(entry.back()) & 0xC0) == 0x80) entry.pop_back();
    if (!entry.empty()) entry.pop_back();
  } else if (profileNameCharProblem(c).empty() && !(entry.empty() && isCombiningMark(c)) &&
             textcodec::length(entry) < static_cast<size_t>(kMaxProfileName)) {
    textcodec::appendUtf8(entry, upperNameChar(c));
  }
}

void TEnterText::goOk() {
  // closing_ stops a second Enter or click from restarting the close; a name with a problem keeps
  // the panel open.
  if (closing_ || !canAccept()) return;
  closing_ = true;
  dAlpha = 0;
  dFade = 0;
}

void TEnterText::goCancel() {
  if (closing_) return;
  entry.clear();
  closing_ = true;
  dAlpha = 0;
  dFade = 0;
}

void TEnterText::_updateButtons() {
  if (TGuiObject* cancel = Gui->getItem("cancel")) cancel->setState(1, 1);
  TGuiObject* ok = Gui->getItem("ok");
  // exists also drives the red "already" line in draw.
  exists = nameTaken() ? 1 : 0;
  const int shown = !exists && canAccept() ? 1 : 0;
  if (ok) ok->setState(shown, shown);
}

int TEnterText::update() {
  frameUpdate();
  _updateAlpha();
  _updateFade();
  _updateGui();
  if (now() >= time) {
    time = now() + kBlinkMs;
    switch_ = 1 - switch_;
  }
  // Once closing, the buttons stay as they were when the choice was made.
  if (!closing_) _updateButtons();
  return 0;
}

int TEnterText::draw() {
  if (ekran) ekran->draw();
  _drawFade();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  if (panel) g.drawImage(*panel, kPanelX, kPanelY);
  g.resetState();
  _drawGui();
  g.setBlend(BlendMode::Alpha);
  g.setScale(1, 1);
  g.setColor(0, 0, 0);
  g.setAlpha(alpha);
  if (font2) g.drawText(*font2, txtEnt, centredLeft(font2, txtEnt, 512), 360);
  if (font) {
    const float left = centredLeft(font, entry, 500);
    g.drawText(*font, entry, left, 440);
    // The cursor box, one "A" wide right after the text, shows in the blink's on phase and not
    // while closing.
    if (switch_ && !closing_)
      g.drawRect(left + static_cast<float>(font->textWidth(entry)), 440, static_cast<float>(font->textWidth("A")),
                 static_cast<float>(font->height()));
    if (exists) {
      g.setColor(150, 30, 20);
      // Dark red, under the entry, while another profile has the name.
      g.drawText(*font, txtAlready, centredLeft(font, txtAlready, 520), 490);
    }
  }
  g.resetState();
  return 0;
}
