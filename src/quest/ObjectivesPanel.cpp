/*
 * Runs the objectives scroll as a modal screen over another screen. prepare resets the animation
 * and copies the lines from the level-end summary. run loops frames until _exit, and update moves
 * state from BEGIN (bouncing in, then fading the GUI in) to WAIT (crossing out, achieved text) to
 * END (flying up). draw paints the screen behind, the scroll, the lines and the GUI, and
 * subclasses hook in through _onWait and _crossed.
 */
#include "quest/ObjectivesPanel.h"

#include <cmath>

#include "core/Globals.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "gui/TextLayout.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/LevelEndScreen.h"
#include "quest/ModalBehind.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

namespace {
const char* const kFont = "gfx/fonts/font.ttf";
// Line numbers in the level-end texts; checkContent asks that file for kObjectivesLine lines,
// which covers both.
constexpr int kAchievedLine = 11, kObjectivesLine = 46;
constexpr float kStartJump = 1000;
constexpr float kLineGap = 8;
}  // namespace

void TObjectivesPanel::checkContent(ContentCheck& check) {
  check.needPicture(kScroll, "objectives panel", "scroll");
  check.needText(TLevelEndScreen::kTexts, "objectives panel", "titles", kObjectivesLine);
  checkGuiDocument(check, kDocument, "objectives panel", "document");
}

int TObjectivesPanel::setup() {
  img = Image::load(basePath + kScroll);
  if (img) img->midHandle();
  // Smaller than the titles, so three goals fit the scroll above its button.
  font = getFont(kFont, 20);
  font2 = getFont(kFont, 30);
  font3 = getFont(kFont, 42);
  const auto texts = loadTxtFile(TLevelEndScreen::kTexts);
  txtAchieved = txtLine(texts, kAchievedLine);
  txtObjectives = txtLine(texts, kObjectivesLine);
  Gui = loadGui(kDocument);
  return 0;
}

float TObjectivesPanel::firstLineY(size_t objectives) {
  switch (objectives) {
    case 1: return 350;
    case 2: return 340;
    case 3: return 330;
    default: return 400;
  }
}

void TObjectivesPanel::prepare(TEkran* screen) {
  // The first prepare loads pictures, fonts, texts and the GUI document.
  if (!Gui) setup();
  ekran = screen;
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.7f;
  jSpeed = 0.04f;
  jump = kStartJump;
  jumpPer = 1;
  dJumpPer = 0;
  gAlpha = 0;
  _exit = 0;
  // jump starts at 1000 and is cut at once, so the first drop is about 333 high, with jSpeed 0.06.
  cutJump();
  state = "BEGIN";
  crossA = achievedA = 0;
  allObjectivesDone = 0;
  objectivesList.clear();
  if (TLevelEndScreen* summary = levelEndScreen()) {
    summary->createObjectivesList();
    objectivesList = summary->objectivesList;
  }
  Gui->setGuiAlpha(0);
}

// Each rest cuts the height to a third and speeds the swing by half, up to 1: 333, 111, 37, 12.3,
// 4.1, 1.4, then 0.46 falls to 0, which lets BEGIN move on.
void TObjectivesPanel::cutJump() {
  jump /= 3;
  jSpeed = std::min(1.0f, jSpeed * 1.5f);
  if (jump < 1) jump = 0;
}

// jumpPer steps toward dJumpPer; on arrival the target flips between 0 and 1, and arriving at 0
// cuts the bounce. In END the target stays put, so the last rise ends at 1.
void TObjectivesPanel::updateJump() {
  approach(jumpPer, dJumpPer, jSpeed);
  if (jumpPer == dJumpPer) {
    if (dJumpPer == 0 && state != "END") cutJump();
    if (state != "END") dJumpPer = dJumpPer == 0 ? 1 : 0;
  }
  // Every drawn element and the ok button subtract jumpH from their y, so they all move together;
  // jumpPer 1 is full height, 0 is at rest.
  jumpH = jump * std::sin(static_cast<float>(M_PI) / 2 * jumpPer);
}

void TObjectivesPanel::run() {
  while (!_exit) {
    runFrame();
    // Only in WAIT do "ok" or Enter close the panel; clicks during the drop do nothing.
    if (state == "WAIT" && (Gui->clickedItem("ok") || input().keyHit(keys::kEnter) > 0)) goExit();
  }
  // Flushed so the closing click or key does not carry over to the screen below.
  input().flush();
  mouse().clear();
}

void TObjectivesPanel::goExit() {
  jump = kStartJump;
  jumpPer = 0;
  dJumpPer = 1;
  jSpeed = 0.05f;
  dFade = 0;
  state = "END";
}

int TObjectivesPanel::update() {
  frameUpdate();
  updateEffectsBehind();
  _updateAlpha();
  _updateFade();
  updateJump();
  if (state == "BEGIN") {
    // The GUI fades in only after the bounce has died to jump 0.
    if (jump == 0) {
      approach(gAlpha, 1.0f, 0.05f);
      if (gAlpha >= 1) {
        state = "WAIT";
        // Input is flushed as the wait starts, so a click made during the drop cannot press "ok"
        // at once.
        input().flush();
        mouse().clear();
        _onWait();
      }
    }
  } else if (state == "WAIT") {
    approach(crossA, 1.0f, 0.02f);
    // The achieved text waits for the crossing to finish and shows only when every goal is met.
    if (crossA >= 1 && allObjectivesDone) approach(achievedA, 1.0f, 0.02f);
  } else if (state == "END" && jumpPer >= 1) {
    _exit = 1;
  }
  Gui->setGuiAlpha(gAlpha);
  if (TGuiObject* ok = Gui->getItem("ok")) {
    // The button's document y is taken on the first update only, so the bounce offset is never
    // added twice.
    if (okY_ < 0) okY_ = ok->dim.y;
    ok->setPosition(ok->dim.x, okY_ - jumpH);
  }
  Gui->update();
  return 0;
}

int TObjectivesPanel::draw() {
  if (ekran) ekran->draw();
  _drawBlackFade();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  g.drawImage(img, 512, 384 - jumpH);
  g.setColor(107, 66, 38);
  if (font2) g.drawText(*font2, txtObjectives, 512 - font2->textWidth(txtObjectives) / 2.0f, 230 - jumpH);
  float y = firstLineY(objectivesList.size()) - jumpH;
  // The lines fade as the achieved text fades in: with gAlpha 1 and achievedA 0.6 they draw at
  // 0.4.
  const float lines = std::max(0.0f, gAlpha - achievedA);
  for (size_t i = 0; i < objectivesList.size(); ++i)
    y += static_cast<float>(objectivesList[i].draw2(kLinesX, y, kLinesW, font, lines, _crossed(i))) + kLineGap;
  if (allObjectivesDone && achievedA > 0) {
    g.setColor(67, 160, 71);
    g.setAlpha(achievedA);
    drawWrappedText(txtAchieved, 400, 320 - jumpH, 224, "CENTER", 0, font3);
  }
  g.resetState();
  _drawGui();
  return 0;
}
