/*
 * Keeps the table's heads-up display animated and draws it from a snapshot of the table's figures.
 * setup loads the pictures and fonts, and reset puts every fade at rest with the panels at their
 * start offset. update, called each frame, stores the figures and steps each fade value toward the
 * target the figures call for. The draw methods only read those values and the stored snapshot, so
 * they show the last update's state. Four static helpers turn the multiplier into bulb, light and
 * text targets, and the public draw methods reset the graphics state around their drawing so that
 * one's blend, colour or alpha does not carry into the next.
 */
#include "table/TableHud.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cards/CardCatalogue.h"
#include "core/Timing.h"
#include "effects/CyfryFont.h"
#include "effects/RotParts.h"
#include "gui/TextLayout.h"
#include "platform/Graphics.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"

namespace {

// Degrees to radians, for the std::sin of the chest's swing.
constexpr float kDegrees = 3.14159265358979f / 180.0f;
// Each path is named once so that setup loads and checkContent reports the same files.
const char* const kTopPanel = "gfx/gui/mainGame/panel.png";
const char* const kBottomPanel = "gfx/gui/mainGame/Dol.png";
const char* const kCashPanel = "gfx/gui/mainGame/panelik.png";
const char* const kChest = "gfx/gui/mainGame/chest.png";
const char* const kDeckHolder = "gfx/gui/mainGame/deck-holder.png";
const char* const kPile = "gfx/gui/mainGame/pile.png";
const char* const kEndHand = "gfx/gui/mainGame/end-hand.png";
const char* const kEndCombo = "gfx/gui/mainGame/end-combo.png";
const char* const kCounter = "gfx/gui/mainGame/licznik.png";
const char* const kGreenLight = "gfx/gui/mainGame/bulb.png";
const char* const kSmallLight = "gfx/gui/mainGame/points.png";

// Text lines of the table's file that the figures use.
constexpr int kEndHandLine = 4, kEndDriveLine = 5, kUndoUnavailableLine = 16, kStageObjectivesLine = 17,
              kObjectivesAchievedLine = 18;

// The objective lines inside the panel, and the room between and under them.
constexpr float kObjectiveTextX = TTableHud::kObjectivesX + 10, kObjectiveTextW = TTableHud::kObjectivesW - 20;
// setObjectives sums heights with these gaps so that the panel's height matches how drawObjectives
// stacks the lines.
constexpr float kObjectiveGap = 4, kObjectivesBottom = 8;

// The drive counter's green light, and where the drive number stands.
constexpr float kGreenX = 530, kGreenY = 54, kDriveNumberX = 538;

// The four bulbs and the points their numbers are written at.
constexpr std::array<float, TTableHud::kBulbs> kBulbX = {420, 468, 584, 636}, kBulbY = {34, 52, 51, 33};
// The points each bulb's number is centred on, a little off the bulb's own position.
constexpr std::array<float, TTableHud::kBulbs> kMultiX = {423, 472, 587, 638}, kMultiY = {34, 51, 52, 34};
// The twenty small lights, from the left bulb's side round to the right's.
constexpr std::array<float, TTableHud::kLights> kLightX = {394, 398, 406, 419, 432, 443, 452, 461, 475, 487,
                                                           567, 578, 593, 604, 612, 623, 636, 657, 662, 663};
constexpr std::array<float, TTableHud::kLights> kLightY = {41, 52, 62, 65, 59, 49, 35, 27, 26, 33,
                                                           33, 25, 27, 36, 47, 58, 64, 58, 46, 34};
// A multiplier reached by steps of a tenth may fall a hair short of a threshold.
constexpr float kSlack = 1e-4f;

// Loads a picture and, only if the load gave one, calls midHandle on it; a failed load returns the
// empty pointer, which every draw checks before use.
ImagePtr midHandled(const std::string& path) {
  ImagePtr image = Image::load(path);
  if (image) image->midHandle();
  return image;
}

// Bulb pictures are numbered from 1, so index 0 uses bulb-1 and index 3 uses bulb-4.
std::string bulbPath(int n) { return "gfx/gui/mainGame/bulb-" + std::to_string(n) + ".png"; }
std::string undoCountPath(int n) { return "gfx/gui/mainGame/x" + std::to_string(n) + ".png"; }

}  // namespace

// --- the multiplier's bulbs and lights ----------------------------------------------------

std::array<float, TTableHud::kBulbs> TTableHud::bulbTargets(float m) {
  // Example: m = 1.7 gives above = 0.7; bulb 0 (threshold 0.5) is full and previous becomes 0.5;
  // bulb 1 gets (0.7 - 0.5) / (1.0 - 0.5) = 0.4 and the loop stops, giving {1, 0.4, 0, 0}. For m =
  // 1 every target is 0, and from m = 3 on all four are 1.
  std::array<float, kBulbs> targets{};
  const float above = m - 1;
  float previous = 0;
  for (int i = 0; i < kBulbs; ++i) {
    const float t = kBulbThresholds[static_cast<size_t>(i)];
    // The slack lets 1.4999999, summed from tenths, count as past the 0.5 threshold.
    if (above >= t - kSlack) {
      targets[static_cast<size_t>(i)] = 1;
      previous = t;
      continue;
    }
    // The clamp gives 0 for a multiplier below 1; the break leaves later bulbs at 0 from the
    // value-initialised array.
    targets[static_cast<size_t>(i)] = std::clamp((above - previous) / (t - previous), 0.0f, 1.0f);
    break;
  }
  return targets;
}

// Gives 0 when no target exceeds one half, so {1, 0.4, 0, 0} numbers bulb 0 and {1, 1, 0.6, 0}
// numbers bulb 2.
int TTableHud::numberedBulb(const std::array<float, kBulbs>& targets) {
  int numbered = 0;
  for (int i = 0; i < kBulbs; ++i)
    if (targets[static_cast<size_t>(i)] > 0.5f) numbered = i;
  return numbered;
}

std::array<float, TTableHud::kLights> TTableHud::lightTargets(float m) {
  std::array<float, kLights> targets{};
  // Example: m = 1.3 stored as 1.2999999 gives 2.999999 - 0.0001, so lights 0 to 2 are lit; the
  // slack also keeps 1.3000001 from lighting a fourth. From m = 3 on all twenty are lit.
  const float lit = (m - 1) * 10 - kSlack;
  for (int k = 0; k < kLights; ++k) targets[static_cast<size_t>(k)] = static_cast<float>(k) < lit ? 1.0f : 0.0f;
  return targets;
}

std::string TTableHud::bulbText(float m) {
  // Whole tenths, so that 1.99999 from summed steps still reads "2.0".
  const int tenths = static_cast<int>(m * 10 + kSlack);
  // The cast truncates, so 1.25 reads "1.2", not "1.3".
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// --- set-up --------------------------------------------------------------------------------

void TTableHud::setup() {
  // A picture that fails to load leaves its pointer empty, and the draw code then skips it.
  topPanel_ = Image::load(kTopPanel);
  bottomPanel_ = Image::load(kBottomPanel);
  cashPanel_ = Image::load(kCashPanel);
  chest_ = midHandled(kChest);
  deckHolder_ = Image::load(kDeckHolder);
  pile_ = midHandled(kPile);
  endHand_ = midHandled(kEndHand);
  endCombo_ = midHandled(kEndCombo);
  counter_ = Image::load(kCounter);
  greenLight_ = midHandled(kGreenLight);
  smallLight_ = midHandled(kSmallLight);
  for (int i = 0; i < kBulbs; ++i) bulb_[static_cast<size_t>(i)] = midHandled(bulbPath(i + 1));
  for (int n = 1; n <= 3; ++n) undoCount_[static_cast<size_t>(n - 1)] = Image::load(undoCountPath(n));
  multiFont_ = getFont("gfx/fonts/bookman.ttf", 16);
  stageNameFont_ = getFont("gfx/fonts/bookman.ttf", 20);
  noticeFont_ = getFont("gfx/fonts/bookman.ttf", 24);
  endFont_ = getFont("gfx/fonts/bookman.ttf", 12);
  counterFont_ = getFont("gfx/fonts/bookman.ttf", 18);
  nameFont_ = getFont("gfx/fonts/bookman.ttf", 16);
}

// Reports the same paths setup loads, grouped under labels for the content check.
void TTableHud::checkContent(ContentCheck& check) {
  for (const char* path : {kTopPanel, kBottomPanel, kCashPanel, kChest, kDeckHolder, kPile, kEndHand, kEndCombo,
                           kCounter, kGreenLight, kSmallLight})
    check.needPicture(path, "table", "panels");
  for (int n = 1; n <= kBulbs; ++n) check.needPicture(bulbPath(n), "table", "multiplier bulbs");
  for (int n = 1; n <= 3; ++n) check.needPicture(undoCountPath(n), "table", "undo counter");
}

void TTableHud::reset() {
  // dEndA is not reset here, so the end ribbon's pulse keeps its current direction.
  comboA = undoA = endHandA = endA = comboUnav = 0;
  trzas = dTrzas = 0;
  eCount = 0;
  // At 1 the panels sit at their starting offset until the first update sets it to 0.
  startPer = 1;
  greenB = ea = endCAlpha = 0;
  dea = 1;
  overTA = deckHelpA = deckOverA = deckAlpha = 0;
  dDeckHelpA = 1;
  bulbA.fill(0);
  tba.fill(0);
  ba.fill(0);
  numerBulb = 0;
  // Clears the sparks left over from the previous level.
  rotParts().list.clear();
}

// Lines are 1-based; 0, negative or past-the-end lines get a static empty string, so the returned
// reference stays valid.
const std::string& TTableHud::text(int line) const {
  static const std::string none;
  return line >= 1 && line <= static_cast<int>(texts.size()) ? texts[static_cast<size_t>(line - 1)] : none;
}

// --- each frame ----------------------------------------------------------------------------

void TTableHud::update(const Figures& figures) {
  // The copy is kept so that the const draw methods read this frame's figures.
  f_ = figures;
  startPer = 0;
  // Appears at 0.05 a step and fades a little slower, at 0.04.
  approach(comboA, f_.driveN > 0 ? 1.0f : 0.0f, f_.driveN > 0 ? 0.05f : 0.04f);
  // Example: driveN 3 gives 0.5, and 6 or more gives full; the light rises at 0.01 but drops at
  // 0.04.
  const float green = static_cast<float>(std::min(f_.driveN, 6)) / 6;
  approach(greenB, green, green > greenB ? 0.01f : 0.04f);
  approach(undoA, f_.undoAvailable ? 1.0f : 0.0f, 0.05f);
  approach(endHandA, f_.deckEmpty && f_.driveN < 6 ? 1.0f : 0.0f, 0.05f);
  approach(endCAlpha, f_.driveEndsWithTrail ? 1.0f : 0.0f, 0.05f);
  approach(endA, dEndA, 0.05f);
  // Flipping the target once it is reached makes endA swing between 0 and 1 for the end ribbon's
  // pulse.
  if (endA == dEndA) dEndA = dEndA == 0 ? 1.0f : 0.0f;
  // showUndoUnavailable sets 2, and drawUndo clamps the alpha to 1, so the notice stays full until
  // this falls below 1 and then fades out.
  comboUnav = std::max(0.0f, comboUnav - 0.01f * delta);
  approach(overTA, f_.mouseOverTitle ? 1.0f : 0.0f, 0.02f);
  // The top deck card pulses while the helped player has nothing to play.
  if (f_.deckHelp) {
    approach(deckHelpA, dDeckHelpA, 0.05f);
    // Same swing as endA; once help stops, the target goes back to 1 so the next pulse starts by
    // brightening.
    if (deckHelpA == dDeckHelpA) dDeckHelpA = dDeckHelpA == 0 ? 1.0f : 0.0f;
  } else {
    approach(deckHelpA, 0.0f, 0.05f);
    dDeckHelpA = 1;
  }
  approach(deckOverA, f_.mouseOverDeck ? 1.0f : 0.0f, 0.05f);
  approach(deckAlpha, f_.mouseOverDeck && f_.showCard ? 1.0f : 0.0f, 0.05f);
  // The chest swings twice, out and back.
  approach(trzas, dTrzas, 0.3f);
  // zatrzas sets trzas 0, dTrzas 1, eCount 2: trzas climbs to 1 and the target drops to 0; back at
  // 0, eCount goes to 1 and a second rise starts; after that fall eCount reaches 0 and the
  // swinging stops.
  if (trzas == dTrzas && dTrzas == 1) dTrzas = 0;
  else if (trzas == 0 && dTrzas == 0 && eCount > 0 && --eCount > 0) dTrzas = 1;
  _updateBulbA();
  _updateSparks();
}

void TTableHud::_updateBulbA() {
  const std::array<float, kBulbs> targets = bulbTargets(f_.driveMN);
  // tba fades the number from the previously numbered bulb to the new one at the same 0.01 rate as
  // the bulbs.
  numerBulb = numberedBulb(targets);
  for (size_t i = 0; i < kBulbs; ++i) {
    approach(bulbA[i], targets[i], 0.01f);
    approach(tba[i], static_cast<int>(i) == numerBulb ? 1.0f : 0.0f, 0.01f);
  }
  approach(ea, dea, 0.02f);
  // ea swings between 0 and 1 and drives the bulbs' glow.
  if (ea == dea) dea = dea == 0 ? 1.0f : 0.0f;
  const std::array<float, kLights> lights = lightTargets(f_.driveMN);
  for (size_t k = 0; k < kLights; ++k) approach(ba[k], lights[k], 0.01f);
}

void TTableHud::_updateSparks() {
  // Two sparks orbit the green light for every card of the drive.
  if (rotParts().list.size() < static_cast<size_t>(2 * std::max(f_.driveN, 0))) TRotPart::addNew();
  TRotPart::updateAll();
}

// --- drawing -------------------------------------------------------------------------------

float TTableHud::_chestShake() const {
  // Example: trzas 1 gives +5 and 0.75 gives 5·sin 45° ≈ 3.5; 0.5 gives 0 and 0.25 gives about
  // -3.5; at exactly 0 the factor makes the shift 0.
  if (trzas > 0.5f) return 5 * std::sin((trzas - 0.5f) / 0.5f * 90 * kDegrees);
  return -5 * std::sin((1 - trzas / 0.5f) * 90 * kDegrees) * (trzas > 0 ? 1.0f : 0.0f);
}

void TTableHud::drawPanels() const {
  Graphics& g = graphics();
  g.resetState();
  if (bottomPanel_) {
    // At startPer 1 the bottom panel is drawn at 1.5 scale and 100 lower; at 0 it is at full size
    // in its place.
    const float s = 1 + 0.5f * startPer;
    g.setScale(s, s);
    // x centres the scaled width on 512, while y uses the unscaled height.
    g.drawImage(*bottomPanel_, 512 - bottomPanel_->width() * s / 2,
                768 - static_cast<float>(bottomPanel_->height()) + 100 * startPer);
    g.resetState();
  }
  g.resetState();
}

void TTableHud::drawTopPanel() const {
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(f_.tableAlpha);
  // Raised by 50 at startPer 1; the chest and cash panel are drawn at full alpha regardless of
  // tableAlpha.
  if (topPanel_) g.drawImage(*topPanel_, 0, -50 * startPer);
  g.setAlpha(1);
  if (chest_) g.drawImage(*chest_, 100 + _chestShake(), 670);
  if (cashPanel_) g.drawImage(*cashPanel_, 20, 710);
  g.resetState();
}

void TTableHud::drawStageTitle() const {
  if (!stageNameFont_) return;
  Graphics& g = graphics();
  g.resetState();
  g.setColor(0, 0, 0);
  g.setAlpha(f_.tableAlpha);
  // The stage title at y 0 and the level text at y 21, both centred on x 247.
  for (const auto& [line, y] : {std::pair{&f_.stageTitle, 0.0f}, std::pair{&f_.levelText, 21.0f}}) {
    const float w = static_cast<float>(stageNameFont_->textWidth(*line));
    g.drawText(*stageNameFont_, *line, 247 - w / 2, y);
  }
  g.resetState();
}

void TTableHud::setObjectives(std::vector<TObjectiveText> lines) {
  objectives = std::move(lines);
  // With no font or no lines the height stays 0.
  objectivesHeight = 0;
  if (!nameFont_ || objectives.empty()) return;
  const TextMeasure measure = fontMeasure(nameFont_);
  for (const TObjectiveText& line : objectives)
    objectivesHeight +=
        static_cast<float>(layoutWrappedText(line.txt, 0, 0, kObjectiveTextW, "LEFT", measure).height) + kObjectiveGap;
  objectivesHeight += kObjectivesBottom - kObjectiveGap;
  // The word that all is done needs its line even where the goals were short.
  objectivesHeight = std::max(objectivesHeight, measure.height + kObjectivesBottom);
}

bool TTableHud::allObjectivesDone() const {
  // No objectives is never "all done".
  return !objectives.empty() &&
         std::all_of(objectives.begin(), objectives.end(), [](const TObjectiveText& line) { return line.win != 0; });
}

void TTableHud::drawObjectives() const {
  // A stage without goals has nothing to open.
  if (overTA <= 0 || !f_.questMode || objectives.empty()) return;
  Graphics& g = graphics();
  g.resetState();
  // The extra 30 leaves room for the title above the lines that start at kObjectiveLinesY.
  const float x = kObjectivesX, y = kObjectivesY, w = kObjectivesW, h = objectivesHeight + 30;
  g.setColor(0, 0, 0);
  g.setAlpha(overTA * 0.5f);
  // A half-alpha black fill, then four one-pixel borders at full fade.
  g.drawRect(x, y, w, h);
  g.setAlpha(overTA);
  g.drawRect(x, y, w, 1);
  g.drawRect(x, y + h - 1, w, 1);
  g.drawRect(x, y, 1, h);
  g.drawRect(x + w - 1, y, 1, h);
  const float centre = x + w / 2;
  if (stageNameFont_) {
    const std::string& title = text(kStageObjectivesLine);
    const float tw = static_cast<float>(stageNameFont_->textWidth(title));
    g.setAlpha(overTA * 0.5f);
    // A black shadow 2 right and 2 down, then the title in white.
    g.drawText(*stageNameFont_, title, centre - tw / 2 + 2, 63);
    g.setColor(255, 255, 255);
    g.setAlpha(overTA);
    g.drawText(*stageNameFont_, title, centre - tw / 2, 61);
  }
  if (!nameFont_) {
    g.resetState();
    return;
  }
  if (allObjectivesDone()) {
    // Centred in the room the goals take under the title.
    const std::string& done = text(kObjectivesAchievedLine);
    const TextMeasure measure = fontMeasure(nameFont_);
    const float th = static_cast<float>(layoutWrappedText(done, 0, 0, kObjectiveTextW, "CENTER", measure).height);
    // Example: 66 of room and a 20-high text give ty = kObjectiveLinesY + 23.
    const float ty = kObjectiveLinesY + (objectivesHeight - th) / 2;
    TObjectiveText::drawShadowed(done, kObjectiveTextX, ty, kObjectiveTextW, "CENTER", nameFont_, overTA);
  } else {
    float ly = kObjectiveLinesY;
    for (const TObjectiveText& line : objectives)
      ly += static_cast<float>(line.draw3(kObjectiveTextX, ly, kObjectiveTextW, nameFont_, overTA)) + kObjectiveGap;
  }
  g.resetState();
}

void TTableHud::_drawDrive() const {
  Graphics& g = graphics();
  if (greenLight_) {
    // Drawn normally, then again additively at half, which brightens it.
    g.setAlpha(greenB * f_.tableAlpha);
    g.drawImage(*greenLight_, kGreenX, kGreenY);
    g.setBlend(BlendMode::Light);
    g.setAlpha(greenB * 0.5f * f_.tableAlpha);
    g.drawImage(*greenLight_, kGreenX, kGreenY);
    g.setBlend(BlendMode::Alpha);
  }
  TRotPart::drawAll(f_.tableAlpha);
  g.resetState();
  // The drive in progress, or the one just ended.
  const int shownDrive = f_.driveN > 0 ? f_.driveN : f_.remDriveN;
  g.setAlpha(comboA * f_.tableAlpha);
  if (f_.comboShown) g.setColor(255, 216, 107);
  // The number is centred on x 538 with its bottom at y 70.
  CyfryFont::drawNumbersCentred(shownDrive, kDriveNumberX, 70 - static_cast<float>(CyfryFont::numbersHeight()));
  g.resetState();
}

void TTableHud::_drawBulbs() const {
  Graphics& g = graphics();
  for (size_t i = 0; i < kBulbs; ++i) {
    if (!bulb_[i] || bulbA[i] <= 0) continue;
    g.setAlpha(bulbA[i] * f_.tableAlpha);
    g.drawImage(*bulb_[i], kBulbX[i], kBulbY[i]);
    g.setBlend(BlendMode::Light);
    // The additive copy pulses with ea, at most 0.6 of the bulb's alpha.
    g.setAlpha(bulbA[i] * ea * f_.tableAlpha * 0.6f);
    g.drawImage(*bulb_[i], kBulbX[i], kBulbY[i]);
    g.setBlend(BlendMode::Alpha);
  }
  if (smallLight_)
    for (size_t k = 0; k < kLights; ++k) {
      if (ba[k] <= 0) continue;
      g.setAlpha(f_.tableAlpha * ba[k]);
      g.drawImage(*smallLight_, kLightX[k], kLightY[k]);
    }
  if (multiFont_) {
    const std::string value = bulbText(f_.driveMN);
    // Half width and half height as ints, so the text is centred on kMultiX/kMultiY.
    const int w = multiFont_->textWidth(value) / 2, h = multiFont_->height() / 2;
    for (size_t i = 0; i < kBulbs; ++i) {
      if (tba[i] <= 0) continue;
      const float x = kMultiX[i] - static_cast<float>(w), y = kMultiY[i] - static_cast<float>(h);
      g.setAlpha(tba[i] * f_.tableAlpha);
      g.setColor(0, 0, 0);
      // The black copy sits 2 right and 1 below the yellow text.
      g.drawText(*multiFont_, value, x - 1, y + 1);
      g.setColor(233, 255, 2);
      g.drawText(*multiFont_, value, x - 3, y);
    }
  }
  g.resetState();
}

void TTableHud::drawInfo() const {
  Graphics& g = graphics();
  g.resetState();
  _drawDrive();
  _drawBulbs();
  // The score, in whole points.
  g.setAlpha(1);
  // The score is truncated to whole points.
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
    // The position function takes the card's 1-based place in the deck.
    const TDim at = level.COUNT_FirstDeckCardDim_ByInd(static_cast<int>(i) + 1);
    g.drawImage(back, at.x, at.y);
  }
  // Help pulse and hover glow are drawn as separate layers over the same top card.
  _drawDeckGlow(level, deckHelpA);
  _drawDeckGlow(level, deckOverA);
  // The next card to turn, face up, as the spyglass shows it.
  if (deckAlpha > 0 && !level.deck.empty() && level.deck.front() && level.deck.front()->img) {
    const TDim at = level.COUNT_firstDeckCardDim();
    g.setAlpha(deckAlpha);
    g.drawImage(*level.deck.front()->img, at.x, at.y, level.deck.front()->frame);
    g.setAlpha(1);
  }
  _drawDeckNotices(level);
  g.resetState();
}

void TTableHud::_drawDeckGlow(const TLevel& level, float a) const {
  if (a <= 0 || level.deck.empty()) return;
  Graphics& g = graphics();
  const TDim at = level.COUNT_firstDeckCardDim();
  const ImagePtr& back = currentCardBack();
  // The highlight is added first, then the back at `a` covers it, then a fifth of the back is
  // added to brighten it.
  g.setBlend(BlendMode::Light);
  g.setAlpha(a);
  g.drawImage(cardCatalogue().cardHighlightImage, at.x, at.y);
  g.setBlend(BlendMode::Alpha);
  g.drawImage(back, at.x, at.y);
  g.setBlend(BlendMode::Light);
  g.setAlpha(a * 0.2f);
  g.drawImage(back, at.x, at.y);
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(1);
}

void TTableHud::_drawRibbon(const ImagePtr& ribbon, const std::string& label, float x, float y, float alpha,
                             float light, TRGB colour) const {
  if (!ribbon) return;
  Graphics& g = graphics();
  g.setAlpha(alpha);
  g.drawImage(*ribbon, x, y);
  if (light > 0) {
    g.setBlend(BlendMode::Light);
    g.setAlpha(alpha * light);
    g.drawImage(*ribbon, x, y);
    g.setBlend(BlendMode::Alpha);
  }
  if (!endFont_) return;
  const float w = static_cast<float>(endFont_->textWidth(label)), h = static_cast<float>(endFont_->height());
  g.setAlpha(alpha);
  g.setColor(colour.r, colour.g, colour.b);
  // The label is centred on (x, y).
  g.drawText(*endFont_, label, x - w / 2, y - h / 2);
  // Colour goes back to white for whatever is drawn next.
  g.setColor(255, 255, 255);
}

void TTableHud::_drawDeckNotices(const TLevel& level) const {
  Graphics& g = graphics();
  if (level.deck.empty() && endHandA > 0) {
    // The deck is spent: a click on it ends the level.
    const float light = (f_.mouseOverDeck ? 0.3f : 0) + (f_.nothingPlayable ? endA * 0.4f : 0);
    _drawRibbon(endHand_, text(kEndHandLine), level.deckHolderX + 110, level.deckY - 30, endHandA, light,
                TRGB{60, 36, 14});
  }
  if (endCAlpha > 0) {
    // A click on the deck now ends the drive instead of turning a card.
    TDim at = level.COUNT_firstDeckCardDim();
    // With no deck the ribbon moves 60 right of where the top card would be.
    if (level.deck.empty()) at.x += 60;
    _drawRibbon(endCombo_, text(kEndDriveLine), at.x, at.y, endCAlpha, f_.mouseOverDeck ? 0.3f : 0,
                TRGB{255, 240, 200});
  }
  if (f_.deckCounter && counter_) {
    g.setAlpha(1);
    g.drawImage(*counter_, 405, 725);
    if (counterFont_) {
      const std::string count = std::to_string(level.deck.size());
      const float w = static_cast<float>(counterFont_->textWidth(count)), h = static_cast<float>(counterFont_->height());
      g.setColor(0, 0, 0);
      g.setAlpha(0.5f);
      // The yellow count is centred on (470, 744), with a half-alpha black copy 1 pixel right and
      // down.
      g.drawText(*counterFont_, count, 470 - w / 2 + 1, 744 - h / 2 + 1);
      g.setColor(255, 255, 0);
      g.setAlpha(1);
      g.drawText(*counterFont_, count, 470 - w / 2, 744 - h / 2);
      g.setColor(255, 255, 255);
    }
  }
}

void TTableHud::drawPile(const TLevel& level) const {
  Graphics& g = graphics();
  g.resetState();
  if (pile_) g.drawImage(*pile_, level.deckSpotX, level.deckSpotY);
  for (const TCardDataPtr& face : level.spot) {
    // Each face keeps its own rotation; the reset after the loop clears it.
    g.setRotation(face->addRot);
    face->draw(level.deckSpotX, level.deckSpotY);
  }
  g.resetState();
}

void TTableHud::drawUndo() const {
  Graphics& g = graphics();
  g.resetState();
  // Pictures exist for one to three undos; more are not counted on the button.
  if (f_.undosLeft >= 1 && f_.undosLeft <= 3) {
    if (const ImagePtr& count = undoCount_[static_cast<size_t>(f_.undosLeft - 1)]) {
      g.setAlpha(undoA * f_.tableAlpha);
      // The one-undo picture sits a pixel further right and higher than the two- and three-undo
      // ones.
      if (f_.undosLeft == 1) g.drawImage(*count, 317, 724);
      else g.drawImage(*count, 316, 725);
    }
  }
  if (comboUnav > 0 && noticeFont_) {
    const std::string& notice = text(kUndoUnavailableLine);
    const float a = std::min(comboUnav, 1.0f);
    const float w = static_cast<float>(noticeFont_->textWidth(notice)), h = static_cast<float>(noticeFont_->height());
    g.setColor(0, 0, 0);
    g.setAlpha(a * 0.5f);
    // A half-alpha box padded 10 on each side and 3 above and below the text centred on (320,
    // 680).
    g.drawRect(320 - w / 2 - 10, 680 - h / 2 - 3, w + 20, h + 6);
    g.setColor(255, 255, 255);
    g.setAlpha(a);
    g.drawText(*noticeFont_, notice, 320 - w / 2, 680 - h / 2);
  }
  g.resetState();
}
