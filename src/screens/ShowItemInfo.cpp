/*
 * Shows an item's card over another screen and pages through the known items of the current
 * profile. prepare gathers that list and enables paging only when it holds two or more. mainloop
 * ignores input until the card is fully in. setItem starts a crossfade in which the item left
 * behind fades out over the new one, and draw paints the screen underneath, the dimming and
 * parchment, both items and the buttons.
 */
#include "screens/ShowItemInfo.h"

#include <algorithm>

#include "core/Globals.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "gui/TextLayout.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"

namespace {
// Where the item's own picture sits on the card, above its title.
constexpr float kPictureX = 512, kPictureY = 190, kPictureBox = 120;

void centred(const ImageFontPtr& font, const std::string& text, float cx, float y) {
  if (font) graphics().drawText(*font, text, cx - static_cast<float>(font->textWidth(text)) / 2, y);
}
}  // namespace

int TShowItemInfo::setupGui() {
  Gui = loadGui(kDocument);
  pergamin = Image::load(basePath + kParchment);
  if (pergamin) pergamin->midHandle();
  titleFont = getFont(kFont, 32);
  opisFont = getFont(kFont, 20);
  return 0;
}

void TShowItemInfo::checkContent(ContentCheck& check) {
  checkGuiDocument(check, kDocument, "item information", "document");
  check.needPicture(kParchment, "item information", "parchment");
}

void TShowItemInfo::prepare(TShopItem* shown, TEkran* screen) {
  if (!Gui) setupGui();
  ekran = screen;
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  oA = dOA = 0;
  item = shown;
  oldItem = nullptr;
  items.clear();
  // Unknown items and empty slots stay out of the list, so paging can never land on them.
  if (const TProfile* p = currentProfile())
    for (const TShopItemPtr& own : p->items)
      if (own && !own->unknown) items.push_back(own.get());
  // LEFT and RIGHT get state 1 with at least two items, else 0.
  const int paging = items.size() > 1 ? 1 : 0;
  for (const char* name : {"LEFT", "RIGHT"})
    if (TGuiObject* button = Gui->getItem(name)) button->setState(paging, paging);
  input().flush();
  mouse().clear();
}

void TShowItemInfo::mainloop(TShopItem* shown, TEkran* screen) {
  prepare(shown, screen);
  while (!(alpha == 0 && dAlpha == 0)) {
    runFrame();
    // Clicks and Escape count only while fully faded in and not yet closing.
    if (alpha < 1 || dAlpha < 1) continue;
    if (Gui->clickedItem("OK") || input().keyHit(keys::kEscape) > 0) dAlpha = 0;
    else if (Gui->clickedItem("LEFT")) goPrev();
    else if (Gui->clickedItem("RIGHT")) goNext();
  }
  input().flush();
  mouse().clear();
}

void TShowItemInfo::goPrev() {
  if (items.empty()) return;
  auto at = std::find(items.begin(), items.end(), item);
  // Wraps around: with items A, B, C, going back from A gives C; an item not in the list also goes
  // to the last.
  setItem(at == items.end() || at == items.begin() ? items.back() : *(at - 1));
}

void TShowItemInfo::goNext() {
  if (items.empty()) return;
  auto at = std::find(items.begin(), items.end(), item);
  // From the last item, or one not in the list, it wraps to the first.
  setItem(at == items.end() || at + 1 == items.end() ? items.front() : *(at + 1));
}

void TShowItemInfo::setItem(TShopItem* shown) {
  // Choosing the same item starts no crossfade.
  if (shown == item) return;
  oldItem = item;
  oA = 1;
  dOA = 0;
  item = shown;
}

int TShowItemInfo::update() {
  frameUpdate();
  _updateAlpha();
  _updateOldAlpha();
  _updateGui();
  return 0;
}

void TShowItemInfo::_updateOldAlpha() {
  approach(oA, dOA, 0.05f);
  // Once the old item has faded out it is dropped, and draw shows only the new one.
  if (oA <= 0) oldItem = nullptr;
}

int TShowItemInfo::draw() {
  if (ekran) ekran->draw();
  _drawBack();
  // The two shares add up to the card's alpha: the old item at oA, the new at 1 - oA.
  if (oldItem) _drawLooked(oldItem, oA * alpha);
  if (item) _drawLooked(item, (1 - oA) * alpha);
  graphics().resetState();
  _drawGui();
  return 0;
}

void TShowItemInfo::_drawBack() const {
  Graphics& g = graphics();
  g.resetState();
  g.setColor(0, 0, 0);
  g.setAlpha(0.5f * alpha);
  g.drawRect(0, 0, 1024, 768);
  g.setColor(255, 255, 255);
  g.setAlpha(alpha);
  g.drawImage(pergamin, 512, 384);
}

void TShowItemInfo::_drawLooked(const TShopItem* shown, float a) const {
  if (a <= 0) return;
  Graphics& g = graphics();
  g.setColor(255, 255, 255);
  g.setAlpha(a);
  // The item's picture, shrunk to fit the space above the title when large.
  if (const ImagePtr& picture = shown->img) {
    const float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
    // Example: a 240 by 160 picture scales by 120 / 240 = 0.5 to 120 by 80; a 60 pixel one stays
    // at 1, never enlarged.
    const float scale = std::min(1.0f, kPictureBox / std::max(w, h));
    const float hx = picture->handleX() * scale, hy = picture->handleY() * scale;
    // The scaled handle offset is added to the corner of a box centred on (512, 190).
    g.drawImageRect(*picture, kPictureX - w * scale / 2 + hx, kPictureY - h * scale / 2 + hy, w * scale, h * scale);
  }
  g.setColor(0, 0, 0);
  centred(titleFont, shown->title, 512, 250);
  drawWrappedText(shown->opis, 320, 300, 360, "LEFT", 0, opisFont);
  g.resetState();
}
