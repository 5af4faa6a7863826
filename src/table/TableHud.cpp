#include "table/TableHud.h"

#include <algorithm>
#include <cmath>

#include "cards/CardCatalogue.h"
#include "core/Timing.h"
#include "effects/CyfryFont.h"
#include "platform/Graphics.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "table/TableFigures.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
const char* const kPlate = "gfx/gui/mainGame/figures.png";
const char* const kCashPanel = "gfx/gui/mainGame/panelik.png";
const char* const kChest = "gfx/gui/mainGame/chest.png";
const char* const kDeckHolder = "gfx/gui/mainGame/deck-holder.png";
const char* const kPile = "gfx/gui/mainGame/pile.png";

// Text lines of the table's file that the figures use.
constexpr int kMultiplierLine = 1, kDriveLine = 2, kEndHandLine = 4, kUndoUnavailableLine = 16;

ImagePtr midHandled(const char* path) {
  ImagePtr image = Image::load(path);
  if (image) image->midHandle();
  return image;
}

}  // namespace

void TTableHud::setup() {
  plate_ = midHandled(kPlate);
  cashPanel_ = Image::load(kCashPanel);
  chest_ = midHandled(kChest);
  deckHolder_ = Image::load(kDeckHolder);
  pile_ = midHandled(kPile);
  labelFont_ = getFont("gfx/fonts/bookman.ttf", 16);
  multiplierFont_ = getFont("gfx/fonts/bookman.ttf", 40);
  noticeFont_ = getFont("gfx/fonts/bookman.ttf", 24);
  undoFont_ = getFont("gfx/fonts/bookman.ttf", 20);
}

void TTableHud::checkContent(ContentCheck& check) {
  for (const char* path : {kPlate, kCashPanel, kChest, kDeckHolder, kPile}) check.needPicture(path, "table", "panels");
}

void TTableHud::reset() {
  comboA = undoA = endHandA = endA = comboUnav = 0;
  trzas = dTrzas = 0;
  eCount = 0;
  startPer = 1;
}

const std::string& TTableHud::text(int line) const {
  static const std::string none;
  return line >= 1 && line <= static_cast<int>(texts.size()) ? texts[static_cast<size_t>(line - 1)] : none;
}

void TTableHud::update(const Figures& figures) {
  f_ = figures;
  startPer = 0;
  approach(comboA, f_.driveN > 0 ? 1.0f : 0.0f, f_.driveN > 0 ? 0.05f : 0.04f);
  approach(undoA, f_.undoAvailable ? 1.0f : 0.0f, 0.05f);
  approach(endHandA, f_.deckEmpty && f_.driveN < 6 ? 1.0f : 0.0f, 0.05f);
  approach(endA, dEndA, 0.05f);
  if (endA == dEndA) dEndA = dEndA == 0 ? 1.0f : 0.0f;
  comboUnav = std::max(0.0f, comboUnav - 0.01f * delta);
  // The chest swings twice, out and back.
  approach(trzas, dTrzas, 0.3f);
  if (trzas == dTrzas && dTrzas == 1) dTrzas = 0;
  else if (trzas == 0 && dTrzas == 0 && eCount > 0 && --eCount > 0) dTrzas = 1;
}

float TTableHud::_chestShake() const {
  if (trzas > 0.5f) return 5 * std::sin((trzas - 0.5f) / 0.5f * 90 * kDegrees);
  return -5 * std::sin((1 - trzas / 0.5f) * 90 * kDegrees) * (trzas > 0 ? 1.0f : 0.0f);
}

void TTableHud::_drawLabel(const std::string& label, float cx, float y, float alpha) const {
  if (!labelFont_ || label.empty()) return;
  Graphics& g = graphics();
  const float w = static_cast<float>(labelFont_->textWidth(label));
  g.setAlpha(alpha);
  g.setColor(40, 24, 10);
  g.drawText(*labelFont_, label, cx - w / 2 + 1, y + 1);
  g.setColor(255, 216, 107);
  g.drawText(*labelFont_, label, cx - w / 2, y);
  g.setColor(255, 255, 255);
}

void TTableHud::drawPanels() const {
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(f_.tableAlpha);
  if (plate_) g.drawImage(*plate_, 512, static_cast<float>(plate_->height()) / 2 - 50 * startPer);
  g.setAlpha(1);
  if (chest_) g.drawImage(*chest_, 100 + _chestShake(), 670);
  if (cashPanel_) g.drawImage(*cashPanel_, 20, 710);
  g.resetState();
}

void TTableHud::drawInfo() const {
  Graphics& g = graphics();
  g.resetState();
  // The drive counter: the drive in progress, or the one just ended.
  const int shownDrive = f_.driveN > 0 ? f_.driveN : f_.remDriveN;
  g.setAlpha(std::max(comboA, 0.35f) * f_.tableAlpha);
  if (f_.comboShown) g.setColor(255, 216, 107);
  CyfryFont::drawNumbersCentred(shownDrive, 530, 70 - static_cast<float>(CyfryFont::numbersHeight()) - 26);
  g.setColor(255, 255, 255);
  _drawLabel(text(kDriveLine), 530, 48, f_.tableAlpha);
  // The multiplier, written as the player reads it.
  if (multiplierFont_) {
    const std::string value = "x" + formatMultiplier(f_.driveMN);
    const float w = static_cast<float>(multiplierFont_->textWidth(value));
    g.setAlpha(f_.tableAlpha);
    g.setColor(40, 24, 10);
    g.drawText(*multiplierFont_, value, kMultiplierX - w / 2 + 2, 0 + 2);
    g.setColor(233, 255, 2);
    g.drawText(*multiplierFont_, value, kMultiplierX - w / 2, 0);
    g.setColor(255, 255, 255);
  }
  _drawLabel(text(kMultiplierLine), kMultiplierX, 48, f_.tableAlpha);
  // The score, in whole points.
  g.setAlpha(1);
  CyfryFont::drawNumbersCentred(static_cast<int>(f_.score), 110, 712);
  g.resetState();
}

void TTableHud::drawDeck(const TLevel& level) const {
  Graphics& g = graphics();
  g.resetState();
  if (deckHolder_) g.drawImage(*deckHolder_, level.deckHolderX, level.deckHolderY);
  // The fan of backs, the next card to turn on top at the right.
  const ImagePtr& back = currentCardBack();
  for (size_t i = 0; i < level.deck.size(); ++i) {
    const TDim at = level.COUNT_FirstDeckCardDim_ByInd(static_cast<int>(i) + 1);
    g.drawImage(back, at.x, at.y);
  }
  if (level.deck.empty() && endHandA > 0 && noticeFont_) {
    // The deck is spent: a click on it ends the level.
    const std::string& notice = text(kEndHandLine);
    const float light = f_.nothingPlayable ? endA * 0.4f : 0;
    _drawLabel(notice, level.deckHolderX + 120, level.deckY - 10, endHandA * (0.8f + light) * (f_.mouseOverDeck ? 1.2f : 1));
  }
  g.resetState();
}

void TTableHud::drawPile(const TLevel& level) const {
  Graphics& g = graphics();
  g.resetState();
  if (pile_) g.drawImage(*pile_, level.deckSpotX, level.deckSpotY);
  for (const TCardDataPtr& face : level.spot) {
    g.setRotation(face->addRot);
    face->draw(level.deckSpotX, level.deckSpotY);
  }
  g.resetState();
}

void TTableHud::drawUndo() const {
  Graphics& g = graphics();
  g.resetState();
  if (undoFont_ && f_.undosLeft > 0) {
    const std::string count = "x" + std::to_string(f_.undosLeft);
    g.setAlpha((0.4f + 0.6f * undoA) * f_.tableAlpha);
    g.setColor(40, 24, 10);
    g.drawText(*undoFont_, count, 357, 735);
    g.setColor(255, 216, 107);
    g.drawText(*undoFont_, count, 356, 734);
  }
  if (comboUnav > 0 && noticeFont_) {
    const std::string& notice = text(kUndoUnavailableLine);
    const float a = std::min(comboUnav, 1.0f);
    const float w = static_cast<float>(noticeFont_->textWidth(notice)), h = static_cast<float>(noticeFont_->height());
    g.setColor(0, 0, 0);
    g.setAlpha(a * 0.5f);
    g.drawRect(320 - w / 2 - 10, 680 - h / 2 - 3, w + 20, h + 6);
    g.setColor(255, 255, 255);
    g.setAlpha(a);
    g.drawText(*noticeFont_, notice, 320 - w / 2, 680 - h / 2);
  }
  g.resetState();
}
