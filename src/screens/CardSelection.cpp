/*
 * Shows a board of card-face sets and card backs over the options, which it keeps drawing
 * underneath. setup makes one TCardSet per back, holding its index and picture; prepare copies
 * these and the catalogue's face sets for the visit. Each frame, update finds the preview under
 * the mouse and applies a click at once, and draw slides the board up with alpha and ticks the
 * current choices.
 */
#include "screens/CardSelection.h"

#include "cards/CardCatalogue.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/QuestTable.h"
#include "resources/ContentCheck.h"
#include "resources/Settings.h"
#include "screens/Options.h"

TCardSelection& cardSelection() { return runObject<TCardSelection>("card-set selection"); }

namespace {
// The tick's handle: its middle sits on the preview's lower right corner.
constexpr float kTickHandle = 24, kTickDX = 80, kTickDY = 120;
constexpr float kGlow = 0.15f;
}  // namespace

void TCardSelection::checkContent(ContentCheck& check) {
  check.needPicture(kPanel, "card-set selection", "panel");
  check.needPicture(kTick, "card-set selection", "tick");
  checkGuiDocument(check, kDocument, "card-set selection", "document");
}

int TCardSelection::setup() {
  panel = Image::load(basePath + kPanel);
  tickImg = Image::load(basePath + kTick);
  if (tickImg) tickImg->setHandle(kTickHandle, kTickHandle);
  Gui = loadGui(kDocument);
  reversList.clear();
  const TCardCatalogue& catalogue = cardCatalogue();
  // A back's id is its index into the catalogue's back pictures and also the number compared with
  // settings().numerRewersu when drawing.
  for (int i = 0; i < kCardBacks; ++i) {
    auto back = std::make_shared<TCardSet>();
    back->id = i;
    back->img = catalogue.cardBackImages[static_cast<size_t>(i)];
    reversList.push_back(back);
  }
  return 0;
}

void TCardSelection::prepare() {
  if (!Gui) setup();
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  overCS = overRS = nullptr;
  // A copy taken on opening: later changes to the catalogue's list do not reach this visit.
  showCardsSets = cardCatalogue().cardSets;
  showReversList = reversList;
  // The backs the catalogue has now (a reload gives new pictures).
  for (const TCardSetPtr& back : showReversList)
    back->img = cardCatalogue().cardBackImages[static_cast<size_t>(back->id)];
  if (Gui) Gui->setGuiAlpha(0);
  input().flushMouse();
  mouse().clear();
}

void TCardSelection::mainloop() {
  prepare();
  while (!(alpha == 0 && dAlpha == 0)) {
    clearFrame();
    update();
    draw();
    // The frame is paced like every other; only the pause screen is left out,
    // as the options below would show through it half faded.
    endFrame(1);
    // OK counts only when fully faded in; dAlpha 0 starts the fade-out that ends the loop.
    if (alpha == 1 && Gui && Gui->clickedItem("OK")) dAlpha = 0;
  }
  input().flush();
  mouse().clear();
}

void TCardSelection::_linkOptions() {
  TOptions& shownOver = options();
  // Over the table the options make way, so the player sees the cards change.
  if (!dynamic_cast<TQuestTable*>(shownOver.ekran)) return;
  // Example: at alpha 0.25 the options show at 0.75, with fade2 at 0.375.
  shownOver.alpha = 1 - alpha;
  shownOver.fade2 = (1 - alpha) * 0.5f;
  if (shownOver.Gui) shownOver.Gui->setGuiAlpha(1 - alpha);
}

int TCardSelection::update() {
  frameUpdate();
  _linkOptions();
  _updateAlpha();
  _updateSets();
  _updateBacks();
  _updateGui();
  return 0;
}

void TCardSelection::_updateSets() {
  overCS = nullptr;
  const TMouse& m = mouse();
  for (size_t i = 0; i < showCardsSets.size(); ++i)
    if (m.inRect(static_cast<int>(setX(i)), drawCY, drawW, drawH)) overCS = showCardsSets[i];
  // A click on the set already chosen still reloads the faces.
  if (!overCS || !m.leftPressed) return;
  cardCatalogue().cardSet = overCS;
  settings().cardSetId = overCS->id;
  reloadCardSetFaces();
}

void TCardSelection::_updateBacks() {
  overRS = nullptr;
  const TMouse& m = mouse();
  for (size_t i = 0; i < showReversList.size(); ++i)
    if (m.inRect(static_cast<int>(backX(i)), drawRY, drawW, drawH)) overRS = showReversList[i];
  if (overRS && m.leftPressed) setCardBack(overRS->id);
}

void TCardSelection::_drawPreview(const Image& img, float x, float y, bool chosen, bool over) {
  Graphics& g = graphics();
  g.drawImage(img, x, y);
  if (chosen && tickImg) g.drawImage(*tickImg, x + kTickDX, y + kTickDY);
  if (!over) return;
  // The glow draws the picture a second time in light blend at 15% of the board's alpha, then puts
  // back the board's blend and alpha for the next preview.
  g.setBlend(BlendMode::Light);
  g.setAlpha(alpha * kGlow);
  g.drawImage(img, x, y);
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(alpha);
}

int TCardSelection::draw() {
  options().draw();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  const float h = panel ? static_cast<float>(panel->height()) : 0;
  // At alpha 0.5 the panel's top is half its height above the bottom edge, and v pushes every
  // preview down by the other half.
  if (panel) g.drawImage(*panel, 0, kScreenHeight - h * alpha);
  const float v = h * (1 - alpha);
  const TCardCatalogue& catalogue = cardCatalogue();
  for (size_t i = 0; i < showCardsSets.size(); ++i) {
    const TCardSetPtr& set = showCardsSets[i];
    if (set->img) _drawPreview(*set->img, setX(i), drawCY + v, set == catalogue.cardSet, set == overCS);
  }
  for (size_t i = 0; i < showReversList.size(); ++i) {
    const TCardSetPtr& back = showReversList[i];
    if (!back->img) continue;
    // A back is drawn from its corner, whatever handle the table gives it.
    const float hx = back->img->handleX(), hy = back->img->handleY();
    back->img->setHandle(0, 0);
    _drawPreview(*back->img, backX(i), drawRY + v, back->id == settings().numerRewersu, back == overRS);
    // The handle is put back for the table's own drawing.
    back->img->setHandle(hx, hy);
  }
  g.resetState();
  _drawGui();
  return 0;
}
