/*
 * Runs the home port screen. setup loads its pictures, GUI documents, leaves, power-up list and
 * texts; prepare resets every per-visit value; mainloop then runs frames until the screen closes
 * and returns wynik. Each update moves the chain, leaves, items being built, build panel, fades,
 * button hits and purchase panel in a fixed order, and draw layers harbour, items, particles,
 * panels and overlays. Several values drive the animation: alpha shows the base over the opening
 * screen, fade covers it, buildPer opens the build panel, bPer slides the power-ups in and pa
 * shows the purchase panel. pickedItem is the item on offer, and lastItem keeps it on screen while
 * the panel fades out.
 */
#include "screens/Base.h"

#include <algorithm>
#include <cmath>

#include "audio/GlobalSnd.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "gui/TextLayout.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "quest/Award.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "quest/ShopItems.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"
#include "screens/ShowItemInfo.h"

TBase& base() { return runObject<TBase>("base"); }

namespace {

// The shared tick is 48 pixels; the power-up panel shows it at 28.
constexpr float kTickScale = 28.0f / 48.0f;
// Degrees to radians, for the sine that spreads the build buttons.
constexpr float kDegrees = 3.14159265358979f / 180.0f;
// The same names _setupGUI loads from kFolder, listed so checkContent can require them.
const char* const kPictures[] = {"panel.png", "pergamin.png", "lancuch.png", "panelik.png", "panelik2.png",
                                 "liscie1.png", "liscie2.png"};
// The build panel: buttons hang from the chain on the right, one under another.
constexpr float kButtonX = 975, kButtonTop = 130, kButtonStep = 64;
// The ship (item 13) is pointed at through the water it floats on.
constexpr int kShipRect[4] = {490, 390, 392, 110};
// Right of this the build panel lies: nothing of the harbour is pointed at there.
constexpr int kPanelEdgeX = 900;

// A figure of gold: dark at the four corners around (x, y), then gold over them.
void drawGoldFigure(const ImageFontPtr& font, const std::string& text, float x, float y) {
  if (!font) return;
  Graphics& g = graphics();
  g.setColor(0, 0, 0);
  // Four black copies one pixel off diagonally give the gold text a dark outline.
  for (const float dx : {-1.0f, 1.0f})
    for (const float dy : {-1.0f, 1.0f}) g.drawText(*font, text, x + dx, y + dy);
  g.setColor(247, 222, 113);
  g.drawText(*font, text, x, y);
}

void centred(const ImageFontPtr& font, const std::string& text, float cx, float y) {
  // The text starts half its width left of cx: a width of 120 at cx 600 starts at x 540.
  if (font) graphics().drawText(*font, text, cx - static_cast<float>(font->textWidth(text)) / 2, y);
}
}  // namespace

TBase::TBase() { id = "BASE"; }
TBase::~TBase() = default;

// --- set-up --------------------------------------------------------------------------------

int TBase::setup() {
  // Set before the steps run, so ensureSetUp does not call setup again.
  setUp_ = true;
  _setupGUI();
  _setupLiscie();
  _setupUpgrades();
  _setupTxt();
  return 0;
}

void TBase::checkContent(ContentCheck& check) {
  check.needPicture(kBack, "base", "harbour");
  for (const char* name : kPictures) check.needPicture(std::string(kFolder) + name, "base", "picture");
  check.needPicture(kTick, "base", "tick");
  checkGuiDocument(check, kDocument, "base", "document");
  checkGuiDocument(check, kBuyDocument, "base", "purchase panel");
  checkLiscie(check, kLeaves, "base");
  check.needText(kTexts, "base", "texts", 5);
  check.needFile(kFont, "base", "font");
  TShopItems::checkContent(check);
}

void TBase::_setupGUI() {
  back = Image::load(basePath + kBack);
  Gui = loadGui(kDocument);
  gui2 = loadGui(kBuyDocument);
  auto load = [](const std::string& name, bool centred) {
    ImagePtr image = Image::load(basePath + kFolder + name);
    // Centred pictures are drawn by their middle; the parchment is drawn at (512, 384), the middle
    // of the screen.
    if (image && centred) image->midHandle();
    return image;
  };
  liscie1 = load("liscie1.png", false);
  liscie2 = load("liscie2.png", false);
  lancuch = load("lancuch.png", false);
  panel = load("panel.png", false);
  pergamin = load("pergamin.png", true);
  cashPanel = load("panelik.png", false);
  cashPanel2 = load("panelik2.png", false);
  tick = Image::load(basePath + kTick);
  if (tick) tick->midHandle();
  opisFont = getFont(kFont, 20);
  titleFont = getFont(kFont, 32);
  cashFont = getFont(kFont, 28);
  priceTxtFont = getFont(kFont, 20);
}

void TBase::_setupLiscie() { liscie = loadLiscie(kLeaves); }

void TBase::_setupUpgrades() {
  // Without a catalogue in the run there are no power-up buttons. The raw pointers kept here rely
  // on the catalogue keeping those items.
  TShopItems* catalogue = RunSlot<TShopItems>::get();
  if (!catalogue) return;
  catalogue->setup();
  specUpgradesButtons.clear();
  for (const TShopItemPtr& item : catalogue->items)
    if (item->spec) specUpgradesButtons.push_back(item.get());
}

void TBase::_setupTxt() {
  const auto texts = loadTxtFile(kTexts);
  // Missing lines come back as the beyond-array marker rather than failing.
  txtPrice = txtLine(texts, 1);
  txtBuy = txtLine(texts, 2);
  txtAllBuildings = txtLine(texts, 3);
  txtFalcon = txtLine(texts, 4);
  txtCantAfford = txtLine(texts, 5);
}

// --- a visit -------------------------------------------------------------------------------

TProfile* TBase::_player() const { return currentProfile(); }

bool TBase::_ownsMarket() const {
  const TProfile* p = _player();
  // The power-up panel reacts only when the profile owns the item with the key "MARKET".
  return p && p->getMyItem("MARKET");
}

void TBase::prepare(TEkran* screen) {
  // Setup comes first because the lists built below need the catalogue's items.
  ensureSetUp();
  ekran = screen;
  TProfile* p = _player();
  if (p && !noScreenChangeForProfile) p->where = "MAPA";
  _prepareSelf();
  _prepareUpgradesList();
  _prepareButtons();
  pickedItem = lastItem = lookOver = specOver = nullptr;
  chosenButton = nullptr;
  pa = dPa = 0;
  _exit = 0;
  clearParticles(&myParticles);
  // Input and mouse state are cleared so the click that opened the base is not read again here.
  input().flush();
  mouse().clear();
  _prepareDelta();
}

void TBase::_prepareSelf() {
  // Entered from the main menu's island view nothing changes, so nothing is saved.
  TProfileManager* profiles = RunSlot<TProfileManager>::get();
  if (!noScreenChangeForProfile && profiles) profiles->save();
  // Over a screen, the base fades in from alpha 0 and returns that screen's id. Alone, it starts
  // fully opaque with fade 1 heading to 0. Either way, input waits until _fullyShown holds.
  if (ekran) {
    wynik = ekran->id;
    alpha = 0;
    dAlpha = 1;
    fade = dFade = 0;
  } else {
    wynik = "MAPA";
    fade = 1;
    dFade = 0;
    alpha = dAlpha = 1;
  }
  buildPer = dBuildPer = 0;
  bPer = 0;
  // The power-up panel slides in: its x is specX * bPer, so at bPer 0.5 it stands at 20.
  dBPer = 1;
  ly = dLY = 0;
  if (!noScreenChangeForProfile && RunSlot<TGlobalSnd>::get())
    soundManager().playMyMusic("port-" + std::to_string(gameRandom().rand(1, 2)));
}

void TBase::_prepareUpgradesList() {
  TProfile* p = _player();
  toDrawList.clear();
  if (!p) return;
  // Every captain has a ship: the first visit gives the sloop at no cost.
  if (!p->getMyItem2(kStartingShip))
    if (TShopItemPtr ship = getShopItemById(kStartingShip)) p->items.push_back(ship);
  for (const TShopItemPtr& item : p->items) {
    if (!item || item->unknown || item->spec) continue;
    // An item marked show by buyItem restarts aa at 0, and other items get 1. Hidden items keep
    // the aa they have.
    if (!item->hide) item->aa = item->show ? 0.0f : 1.0f;
    toDrawList.push_back(item);
  }
  // Lower layers first; items of one layer in the order they were bought.
  std::stable_sort(toDrawList.begin(), toDrawList.end(),
                   [](const TShopItemPtr& a, const TShopItemPtr& b) { return a->w < b->w; });
  _prepareVisible();
}

void TBase::_prepareVisible() {
  // The loop runs over a copy because erasing from toDrawList would invalidate it. An item whose
  // notShow is 15 drops item 15 from the list, unless item 15 is marked hide.
  for (const TShopItemPtr& item : std::vector<TShopItemPtr>(toDrawList)) {
    if (item->notShow == 0) continue;
    toDrawList.erase(std::remove_if(toDrawList.begin(), toDrawList.end(),
                                    [&](const TShopItemPtr& old) { return old->id == item->notShow && !old->hide; }),
                     toDrawList.end());
  }
}

void TBase::_prepareButtons() {
  buttons.clear();
  for (const TShopItemPtr& item : allShopItems()) {
    // Owned is checked by pointer, and the condition by id. For example, an item with condition 7
    // gets a button only once item 7 is owned.
    if (!item->button || item->spec || playerHaveItem(item.get())) continue;
    if (item->condition != 0 && !playerHaveItem2(item->condition)) continue;
    buttons.push_back(item->button.get());
  }
}

std::string TBase::mainloop(TEkran* screen) {
  prepare(screen);
  while (!closed()) {
    runFrame();
    // Clicks and keys are ignored while the base is still fading in or out. EXIT wins over BUILD,
    // and BUILD over Escape.
    if (!_fullyShown()) continue;
    if (Gui && Gui->clickedItem("EXIT")) goExit();
    else if (Gui && Gui->clickedItem("BUILD")) goBuild();
    else if (input().keyHit(keys::kEscape) > 0) dFade = 1;
  }
  clearParticles(&myParticles);
  input().flush();
  mouse().clear();
  return wynik;
}

void TBase::goExit() {
  // If the opening screen is not itself at fade 1 heading to 1, the base fades away to reveal it.
  // Otherwise the base fades to black.
  if (ekran && !(ekran->fade == 1 && ekran->dFade == 1)) dAlpha = 0;
  else dFade = 1;
}

void TBase::goBuild() {
  mouse().clear();
  input().flush();
  // This toggles the panel's target between open and shut. When nothing is left to build, a notice
  // is shown instead.
  if (!buttons.empty()) dBuildPer = dBuildPer == 0 ? 1.0f : 0.0f;
  else showNotice(txtAllBuildings, this, 1);
}

// --- the rules -----------------------------------------------------------------------------

bool TBase::canAfford(const TShopItem* item) const {
  const TProfile* p = _player();
  // Equal gold is enough: 300 gold buys an item priced 300.
  return item && p && p->score >= item->cena;
}

bool TBase::onPapirus() const {
  if (!pergamin) return false;
  // The box is the parchment centred at (512, 384): a 400×500 sheet covers x 312..712 and y
  // 134..634.
  return mouse().inRect(static_cast<int>(512 - pergamin->width() / 2.0f), static_cast<int>(384 - pergamin->height() / 2.0f),
                        pergamin->width(), pergamin->height()) != 0;
}

bool TBase::playerHaveItem(const TShopItem* item) const {
  const TProfile* p = _player();
  if (!p || !item) return false;
  // Ownership by identity: another object with the same id does not count here, unlike
  // playerHaveItem2.
  return std::any_of(p->items.begin(), p->items.end(), [item](const TShopItemPtr& own) { return own.get() == item; });
}

bool TBase::playerHaveItem2(int itemId) const {
  const TProfile* p = _player();
  return p && p->getMyItem2(itemId);
}

bool TBase::mayBuy(const TShopItem* item) const {
  // Both identity and id are checked, so neither copy of an owned item is sold twice. A condition
  // of 0 means no prerequisite.
  if (!item || !canAfford(item) || playerHaveItem(item) || playerHaveItem2(item->id)) return false;
  return item->condition == 0 || playerHaveItem2(item->condition);
}

bool TBase::buyItem(TShopItem* item) {
  TProfile* p = _player();
  if (!p || !_fullyShown() || !mayBuy(item)) return false;
  TShopItemPtr owned = getShopItemById(item->id);
  // getShopItemById returns the catalogue's own pointer, so the profile stores the same shared
  // item that the lists compare by identity.
  if (owned.get() != item) return false;  // only the catalogue's items are sold
  if (RunSlot<TGlobalSnd>::get())
    soundManager().playMySound(item->isShip() ? "shipUpgrade" : item->id > TShopItem::kLastShip ? "buy" : "building");
  p->score -= item->cena;
  p->items.push_back(owned);
  logInfo("base", p->name + " bought item " + std::to_string(item->id) + " (" + item->title + ") for " +
                      std::to_string(item->cena) + " gold");
  // These reset the item so it is drawn building again from its start.
  item->show = 1;
  item->aa = 0;
  item->partTime = 0;
  if (item->notShow != 0)
    for (const TShopItemPtr& old : toDrawList)
      if (old->id == item->notShow) old->hide = 1;
  // The rebuild moves the bought item out of the build buttons and into the harbour.
  _prepareUpgradesList();
  _prepareButtons();
  return true;
}

void TBase::showShopItemInfo(TShopItem* item) {
  if (!item || !_fullyShown()) return;
  lookOver = nullptr;
  TShopItem* shown = item;
  if (item->isShip()) {
    const TProfile* p = _player();
    // For a ship, the card shows the highest-numbered known ship owned, searched from kLastShip
    // down to kFirstShip.
    for (int id = TShopItem::kLastShip; p && id >= TShopItem::kFirstShip; --id)
      if (TShopItemPtr best = p->getMyItem2(id); best && !best->unknown) {
        shown = best.get();
        break;
      }
  }
  if (TShowItemInfo* info = RunSlot<TShowItemInfo>::get()) info->mainloop(shown, this);
  mouse().clear();
}

void TBase::_itemBuilt(TShopItem&) {
  const TProfile* p = _player();
  // Award checks are skipped on the tutorial island.
  if (!p || p->inTutorialIsland()) return;
  TAward::check_magicCards2(this);
  TAward::check_magicCards3(this);
}

// --- each frame ----------------------------------------------------------------------------

int TBase::update() {
  // The order matters. _updateLancuch reads the lancuchMax that _updateButtons set last frame,
  // _updateUpgrades sets lookOver before the power-up panel may clear it, and the purchase panel
  // reads a pick made this same frame.
  frameUpdate();
  _updateGui();
  if (gui2) gui2->update();
  _updateLancuch();
  _updateLiscie();
  _updateUpgrades();
  _updateBuild();
  _updateAlpha();
  _updateFade();
  _updateButtons();
  _updatePickedAlpha();
  updateParticles(&myParticles);
  return 0;
}

void TBase::_updateLancuch() {
  dLY = buildPer * lancuchMax;
  // The chain follows buildPer at once, with no easing of its own.
  ly = dLY;
}

void TBase::_updateLiscie() {
  for (TLisc& leaf : liscie) leaf.update();
}

void TBase::_updateUpgrades() {
  lookOver = nullptr;
  isBuilded = 0;
  const int64_t now = gameClock().millisecs();
  std::vector<TShopItem*> built, gone;
  for (const TShopItemPtr& item : toDrawList) {
    // A positive event means the item has just been built, and a negative one that it leaves the
    // list. Both are applied after the loop, since erasing here would invalidate the iteration.
    const int event = item->update(now, &myParticles);
    if (event > 0) built.push_back(item.get());
    if (event < 0) gone.push_back(item.get());
    if (item->isBuilded) isBuilded = 1;
    if (item->isOver()) lookOver = item.get();
    // The sloop is also named when the pointer is over the 392×110 box at (490, 390), the water
    // under it.
    if (item->id == kStartingShip &&
        mouse().inRect(kShipRect[0], kShipRect[1], kShipRect[2], kShipRect[3]))
      lookOver = item.get();
  }
  for (TShopItem* item : gone)
    toDrawList.erase(std::remove_if(toDrawList.begin(), toDrawList.end(),
                                    [item](const TShopItemPtr& own) { return own.get() == item; }),
                     toDrawList.end());
  for (TShopItem* item : built) _itemBuilt(*item);
  // Hovering or clicking the GUI, or the purchase panel while it shows, hides the harbour's names.
  const bool guiBusy = (Gui && (!Gui->_clicked.empty() || !Gui->_over.empty())) ||
                       (gui2 && pa > 0 && (!gui2->_clicked.empty() || !gui2->_over.empty()));
  if (mouse().x > kPanelEdgeX || guiBusy || pickedItem || (lastItem && pa > 0)) lookOver = nullptr;
  // specOver still holds last frame's value here, because the power-up panel updates later.
  // Pointing at an icon then blocks the info click.
  if (specOver) return;
  if (lookOver && mouse().leftPressed) showShopItemInfo(lookOver);
}

void TBase::_updateBuild() { approach(buildPer, dBuildPer, 0.05f); }

float TBase::_buttonY(size_t i) const {
  // At buildPer 0 every button sits at y 130; at 1, button i sits at 130 + 64i. At 0.5, sin 45° ≈
  // 0.707 puts button 2 at about 220.5.
  return kButtonTop + static_cast<float>(i) * kButtonStep * std::sin(90 * kDegrees * buildPer);
}

void TBase::_updateButtons() {
  lancuchMax = 0;
  chosenButton = nullptr;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const float y = _buttonY(i);
    // This is the lowest button's y, which sets the chain length on the next frame.
    lancuchMax = std::max(lancuchMax, y);
    // A button counts only while the panel is opening or open, the base is fully shown, and a
    // press lands on it.
    if (buildPer > 0 && _fullyShown() && buttons[i]->update(kButtonX, y) && mouse().leftPressed) {
      if (RunSlot<TGlobalSnd>::get()) soundManager().playMySound("click");
      chosenButton = buttons[i];
    }
  }
  // While a power-up icon is under the pointer, or an item is building, panel clicks change no
  // pick.
  if (_updateSpecUpgradesButtons() || isBuilded) return;
  if (chosenButton && chosenButton->item) {
    pickedItem = lastItem = chosenButton->item;
  } else if (pickedItem && mouse().leftPressed && !onPapirus()) {
    pickedItem = nullptr;
  }
}

int TBase::_updateSpecUpgradesButtons() {
  approach(bPer, dBPer, 0.02f);
  specOver = nullptr;
  if (!_ownsMarket()) return 0;
  const float x = specX * bPer;
  for (TShopItem* item : specUpgradesButtons) {
    if (!item->img) continue;
    const int w = item->img->width(), h = item->img->height();
    // The hit box is the icon's size centred on (x, item->y). The first icon hit ends the search
    // and returns 1.
    if (!mouse().inRect(static_cast<int>(x - w / 2.0f), static_cast<int>(item->y - h / 2.0f), w, h)) continue;
    specOver = item;
    lookOver = nullptr;
    // Clicking an owned power-up shows its card; clicking one not owned offers it.
    if (mouse().leftPressed && _fullyShown() && !isBuilded) {
      if (RunSlot<TGlobalSnd>::get()) soundManager().playMySound("click");
      if (playerHaveItem(item)) showShopItemInfo(item);
      // One still waiting for the item it builds on is only named, not offered.
      else if (item->condition == 0 || playerHaveItem2(item->condition)) pickedItem = lastItem = item;
    }
    return 1;
  }
  return 0;
}

void TBase::_updatePickedAlpha() {
  TGuiObject* buy = gui2 ? gui2->getItem("BUY") : nullptr;
  if (pickedItem) {
    dPa = 1;
    const bool affordable = mayBuy(pickedItem);
    if (buy) buy->setState(affordable ? 1 : 0, affordable ? 1 : 0);
    // BUY and CANCEL are read only once the panel is fully shown.
    if (gui2 && pa >= 1) {
      if (gui2->clickedItem("BUY")) {
        buyItem(pickedItem);
        pickedItem = nullptr;
      } else if (gui2->clickedItem("CANCEL")) {
        pickedItem = nullptr;
      }
    }
  } else {
    dPa = 0;
    const bool hidden = lastItem && !mayBuy(lastItem);
    if (buy) buy->setState(hidden ? 0 : 1, 0);
  }
  // With delta 1 the panel takes 20 steps to appear and 10 to vanish.
  if (pa < dPa) pa = std::min(dPa, pa + 0.05f * delta);
  else if (pa > dPa) pa = std::max(dPa, pa - 0.1f * delta);
  // lastItem outlives the pick until the panel has faded, so _drawPicked still has an item to
  // show.
  if (!pickedItem && pa <= dPa) lastItem = nullptr;
  if (gui2) gui2->setGuiAlpha(pa * alpha);
}

// --- drawing -------------------------------------------------------------------------------

int TBase::draw() {
  // The opening screen shows through while the base is not fully opaque.
  if (ekran && alpha < 1) ekran->draw();
  Graphics& g = graphics();
  g.resetState();
  _drawBack();
  _drawUpgrades();
  drawParticles(&myParticles);
  g.resetState();
  g.setAlpha(alpha);
  _drawPanel();
  _drawLiscie();
  _drawLook();
  _drawPicked();
  _drawButtons();
  g.resetState();
  if (Gui) {
    Gui->setGuiAlpha(alpha);
    _drawGui();
  }
  _drawSpecUpgradesButtons();
  _drawCash();
  g.resetState();
  _drawFade();
  return 0;
}

void TBase::_drawBack() {
  Graphics& g = graphics();
  g.setAlpha(alpha);
  g.drawImage(back, 0, 0);
}

void TBase::_drawUpgrades() {
  for (const TShopItemPtr& item : toDrawList) item->draw(alpha);
}

void TBase::_drawPanel() const {
  // Right edge at x 1024, the screen's width.
  if (panel) graphics().drawImage(*panel, static_cast<float>(1024 - panel->width()), 0);
}

void TBase::_drawLiscie() const {
  for (const TLisc& leaf : liscie) leaf.draw();
  graphics().setAlpha(alpha);
}

void TBase::_drawLook() const {
  // Names are shown only when the base is fully opaque, next to the pointer.
  if (!lookOver || alpha < 1) return;
  Graphics& g = graphics();
  lookOver->drawOver(alpha);
  g.setFont(opisFont);
  lookOver->drawOpis(static_cast<float>(mouse().x) + 20, static_cast<float>(mouse().y) + 10);
  g.resetState();
}

void TBase::_drawPicked() const {
  const TShopItem* item = lastItem;
  if (!item || pa <= 0) return;
  Graphics& g = graphics();
  const float a = pa * alpha;
  g.setAlpha(a);
  g.setColor(255, 255, 255);
  g.drawImage(pergamin, 512, 384);
  g.setColor(0, 0, 0);
  centred(titleFont, item->title, 512, 250);
  drawWrappedText(item->opis, 320, 300, 360, "LEFT", 0, opisFont);
  g.setColor(255, 255, 255);
  g.drawImage(cashPanel, 320, 500);
  const bool affordable = canAfford(item);
  g.setColor(0, 0, 0);
  centred(priceTxtFont, txtPrice, 385, 484);
  // The price line has three cases. A missing prerequisite names it in red, an affordable item
  // shows txtBuy ending at x 600, and otherwise txtCantAfford is shown in red.
  if (item->condition != 0 && !playerHaveItem2(item->condition)) {
    // A power-up shown before what it builds on: named, not for sale yet.
    g.setColor(150, 5, 5);
    if (const TShopItemPtr needed = getShopItemById(item->condition)) centred(priceTxtFont, needed->title, 600, 484);
  } else if (affordable) {
    if (priceTxtFont) g.drawText(*priceTxtFont, txtBuy, 600 - static_cast<float>(priceTxtFont->textWidth(txtBuy)), 484);
  } else {
    g.setColor(150, 5, 5);
    centred(priceTxtFont, txtCantAfford, 600, 484);
  }
  drawGoldFigure(opisFont, std::to_string(item->cena), 365, 507);
  g.resetState();
  if (gui2) gui2->draw();
}

void TBase::_drawButtons() const {
  Graphics& g = graphics();
  if (buttons.empty() || buildPer <= 0) return;
  // The chain hangs from the top down to the lowest button.
  if (lancuch) {
    g.setAlpha(alpha);
    const float h = static_cast<float>(lancuch->height());
    // Tiles are laid upward from the chain's end until above the top. With h 100 and ly 250, they
    // go at 150, 50 and -50.
    for (float y = ly - h; y > -h; y -= h) g.drawImage(*lancuch, kButtonX - lancuch->width() / 2.0f, y);
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    const TItemButton* button = buttons[i];
    const float y = _buttonY(i);
    // Buttons reach full alpha by the time the panel is half open.
    button->draw(kButtonX, y, alpha * std::min(1.0f, buildPer * 2));
    if (button->update(kButtonX, y) && button->img) {
      g.setBlend(BlendMode::Light);
      g.setAlpha(0.3f * alpha);
      g.drawImage(*button->img, kButtonX, y);
      g.setBlend(BlendMode::Alpha);
      if (button->item && opisFont) {
        g.setFont(opisFont);
        const float w = static_cast<float>(opisFont->textWidth(button->item->title));
        g.setAlpha(alpha);
        // The title ends left of the button, leaving a 20-pixel gap before the 60 pixels left of
        // its centre.
        button->item->drawOpis(kButtonX - 60 - w - 20, y - 17);
        g.resetState();
      }
    }
  }
  g.setAlpha(1);
}

void TBase::_drawSpecUpgradesButtons() const {
  const TProfile* p = _player();
  // Drawn only when the profile owns item kMarketItem.
  if (!p || !p->getMyItem2(kMarketItem)) return;
  Graphics& g = graphics();
  const float x = specX * bPer;
  for (const TShopItem* item : specUpgradesButtons) {
    if (!item->img) continue;
    const bool offered = item->condition == 0 || playerHaveItem2(item->condition) || playerHaveItem(item);
    // Power-ups still waiting for their prerequisite are drawn faint, at 45% alpha.
    g.setAlpha(alpha * (offered ? 1.0f : 0.45f));
    g.drawImage(*item->img, x, item->y);
    if (playerHaveItem(item) && tick) {
      // The tick the card sets share, drawn at the icons' scale.
      g.setAlpha(alpha);
      g.setScale(kTickScale, kTickScale);
      g.drawImage(*tick, x + 14, item->y + 12);
      g.setScale(1, 1);
    }
  }
  if (specOver && specOver->img) {
    g.setBlend(BlendMode::Light);
    g.setAlpha(0.4f * alpha);
    g.drawImage(*specOver->img, x, specOver->y);
    g.setBlend(BlendMode::Alpha);
    g.setAlpha(alpha);
    g.setFont(opisFont);
    specOver->drawOpis(x + 40, specOver->y - 17);
  }
  g.resetState();
}

void TBase::_drawCash() const {
  const TProfile* p = _player();
  Graphics& g = graphics();
  g.setAlpha(alpha);
  g.drawImage(cashPanel, 15, 10);
  // The profile's gold, drawn on the small panel at the top left.
  if (p) drawGoldFigure(cashFont, std::to_string(p->score), 75, 23);
  g.resetState();
}
