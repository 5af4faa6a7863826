/*
 * Shows TProfileManager's profiles in a scrolling list of up to kRows rows, over the screen that
 * opened it. prepare selects the current player and scrolls it into view. Each update first drops
 * a selection the list no longer holds and clamps startN. It then settles the hovered and clicked
 * rows, and the buttons' states, before _controlGUI runs the one button pressed. The go* handlers
 * change the list only through the manager, and some open nested name-entry or question loops.
 * _close starts the fade-out; mainLoop then reapplies and saves the current player.
 */
#include "screens/ProfileManagerScreen.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/ProfileManager.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "screens/EnterText.h"
#include "screens/MainMenu.h"

namespace {
const char* const kFont = "gfx/fonts/Bookman.ttf";
constexpr int kFontSize = 20;
// How a disabled button shows: faded to this share of the screen's opacity.
constexpr float kDisabledAlpha = 0.35f;
}  // namespace

TProfileManagerScreen& profileManagerScreen() { return runObject<TProfileManagerScreen>("profile manager screen"); }

// Every read and change of the list goes through the run's profile manager; nothing is copied into
// this screen.
TProfileManager& TProfileManagerScreen::_list() const { return profileManager(); }

void TProfileManagerScreen::checkContent(ContentCheck& check) {
  check.needPicture(kPanel, "profile manager", "panel");
  checkGuiDocument(check, kDocument, "profile manager", "document");
}

int TProfileManagerScreen::setup() {
  img = Image::load(basePath + kPanel);
  if (img) img->midHandle();
  Gui = loadGui(kDocument);
  ProfileFont = getFont(kFont, kFontSize);
  // The star is drawn twice, once offset as a shadow, in _drawRows.
  txtMark = "\u2605";  // a star
  return 0;
}

TProfilePtr TProfileManagerScreen::rowProfile(int r) const {
  const auto& profiles = _list().profiles;
  // With startN 3, row 2 shows profile 5. A row past the end of the list, or outside 0..kRows-1,
  // gives null.
  const int index = startN + r;
  if (r < 0 || r >= kRows || index < 0 || index >= static_cast<int>(profiles.size())) return nullptr;
  return profiles[static_cast<size_t>(index)];
}

void TProfileManagerScreen::_keepStartInRange() {
  const int count = static_cast<int>(_list().profiles.size());
  // With 12 profiles and 10 rows, startN stays within 0..2; with 4 profiles it is always 0.
  startN = std::clamp(startN, 0, std::max(0, count - kRows));
}

void TProfileManagerScreen::prepare(TEkran* screen) {
  if (!Gui) setup();
  TProfileManager& list = _list();
  ekran = screen;
  clicked = list.profile;
  over = nullptr;
  startN = 0;
  // A selected player further down than the rows reach is brought into view.
  const auto at = std::find(list.profiles.begin(), list.profiles.end(), clicked);
  // A selection at index 14 gives startN 5, so rows show 5..14 and it sits in the last row.
  if (at != list.profiles.end()) startN = std::max(0, static_cast<int>(at - list.profiles.begin()) - kRows + 1);
  toExit = 0;
  wynik = "";
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  fade2 = 0;
  dFade2 = 0.4f;
  _exit = 0;
  Gui->setGuiAlpha(0);
  _updateButtons();
  input().flush();
  mouse().clear();
  // The list is saved when the screen opens as well as when it closes.
  list.save();
}

std::string TProfileManagerScreen::mainLoop(TEkran* screen) {
  prepare(screen);
  while (!(alpha == 0 && dAlpha == 0)) {
    runFrame();
    _controlGUI();
  }
  // Whoever plays now finds their swords and magic cards as they left them.
  TProfileManager& list = _list();
  if (list.profile) list.chooseProfile(list.profile);
  list.save();
  input().flush();
  mouse().clear();
  // The backdrop is forgotten, so a later visit without prepare draws nothing underneath.
  ekran = nullptr;
  return "";
}

void TProfileManagerScreen::_updateRows() {
  over = nullptr;
  // over is cleared each frame and set again only while the screen is fully shown and not closing,
  // so nothing glows during a fade.
  if (alpha != 1 || toExit) return;
  const TMouse& m = mouse();
  for (int r = 0; r < kRows; ++r) {
    const TProfilePtr p = rowProfile(r);
    // rowProfile gives null past the end of the list, so the remaining rows are empty.
    if (!p) break;
    const int x = static_cast<int>(kRowX) - padx, y = static_cast<int>(kRowY + kRowStep * static_cast<float>(r));
    if (!m.inRect(x, y, static_cast<int>(kRowW), static_cast<int>(kRowH))) continue;
    over = p;
    if (m.leftPressed) clicked = p;
  }
}

void TProfileManagerScreen::_updateButtons() {
  const TProfileManager& list = _list();
  const int count = static_cast<int>(list.profiles.size());
  // The item's first flag sets visibility and the second sets whether it responds.
  const auto set = [this](const char* name, int visible, int active) {
    if (TGuiObject* item = Gui->getItem(name)) item->setState(visible, active);
  };
  set("new", 1, count < static_cast<int>(TProfileManager::kMaxProfiles) ? 1 : 0);
  set("RENAME", 1, clicked ? 1 : 0);
  set("DELETE", 1, clicked && count > 1 ? 1 : 0);
  set("OK", 1, 1);
  set("CANCEL", 1, 1);
  // The arrows only matter for a list longer than the rows.
  const int scrolls = count > kRows ? 1 : 0;
  set("UP", scrolls, startN > 0 ? 1 : 0);
  set("DOWN", scrolls, startN + kRows < count ? 1 : 0);
}

int TProfileManagerScreen::update() {
  frameUpdate();
  _updateAlpha();
  _updateFade2();
  if (auto* menu = dynamic_cast<TMainMenu*>(ekran)) menu->animate();
  // A selection the list no longer holds (struck off meanwhile) is dropped.
  const auto& profiles = _list().profiles;
  // The check runs before _keepStartInRange and the rows, so hover, buttons and drawing never use
  // a profile that is gone.
  if (clicked && std::find(profiles.begin(), profiles.end(), clicked) == profiles.end()) clicked = nullptr;
  _keepStartInRange();
  _updateRows();
  _updateButtons();
  _updateGui();
  for (const auto& item : Gui->_listaObiektow)
    if (item->_class == TGuiObject::kButton && !item->_a) item->_alpha = alpha * kDisabledAlpha;
  return 0;
}

void TProfileManagerScreen::_controlGUI() {
  // Only once fully open, and never while closing.
  if (alpha != 1 || dAlpha != 1 || toExit) return;
  // A chain of else-ifs, so one button at most acts per frame.
  if (Gui->clickedItem("new")) goNEW();
  else if (Gui->clickedItem("RENAME")) goRENAME();
  else if (Gui->clickedItem("DELETE")) goDELETE();
  else if (Gui->clickedItem("OK")) goOK();
  else if (Gui->clickedItem("CANCEL") || input().keyHit(keys::kEscape)) goCANCEL();
  else if (Gui->clickedItem("UP")) goUP();
  else if (Gui->clickedItem("DOWN")) goDOWN();
}

void TProfileManagerScreen::goNEW() {
  TProfileManager& list = _list();
  if (list.profiles.size() >= TProfileManager::kMaxProfiles) return;
  TEnterText& entry = enterText();
  // A null editedProf puts the name entry in new-profile mode. An empty name is taken as
  // cancelled, and a failed add leaves the selection and scroll alone.
  entry.editedProf = nullptr;
  const std::string name = entry.mainloop(this, "");
  if (name.empty()) return;
  if (TProfilePtr created = list.addProfile(name)) {
    clicked = created;
    // Scrolls to the last page of the list and selects the new profile.
    startN = std::max(0, static_cast<int>(list.profiles.size()) - kRows);
  }
}

void TProfileManagerScreen::goRENAME() {
  if (!clicked) return;
  // A copy of the pointer keeps the profile alive and targeted while the nested entry loop runs,
  // even if clicked changes.
  const TProfilePtr renamed = clicked;
  TEnterText& entry = enterText();
  entry.editedProf = renamed.get();
  const std::string name = entry.mainloop(this, renamed->name);
  entry.editedProf = nullptr;
  if (!name.empty()) _list().renameProfile(*renamed, name);
}

void TProfileManagerScreen::goDELETE() {
  TProfileManager& list = _list();
  if (!clicked || list.profiles.size() <= 1) return;
  const TProfilePtr deleted = clicked;
  const std::string question =
      list.txtUsuniecieProfilu1 + " '" + deleted->name + "' " + list.txtUsuniecieProfilu2;
  if (!askYesNo(question, this)) return;
  // The selection is cleared and startN pulled back, since the list is now one shorter.
  list.deleteProfile(deleted);
  clicked = nullptr;
  _keepStartInRange();
}

void TProfileManagerScreen::goOK() {
  TProfileManager& list = _list();
  if (clicked) list.chooseProfile(clicked);
  else if (!list.profile && !list.profiles.empty()) list.chooseProfile(list.profiles.front());
  list.save();
  _close();
}

void TProfileManagerScreen::goCANCEL() { _close(); }

void TProfileManagerScreen::goUP() {
  if (startN > 0) --startN;
}

void TProfileManagerScreen::goDOWN() {
  // Down only while a profile waits below the last row.
  if (startN + kRows < static_cast<int>(_list().profiles.size())) ++startN;
}

void TProfileManagerScreen::_close() {
  // toExit blocks hovering and the buttons until the fade-out ends.
  toExit = 1;
  dAlpha = 0;
  dFade2 = 0;
}

int TProfileManagerScreen::draw() {
  if (ekran) ekran->draw();
  _drawFade2();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  // midHandle in setup centres the panel on 512,384.
  if (img) g.drawImage(*img, 512, 384);
  g.resetState();
  _drawGui();
  _drawRows();
  return 0;
}

void TProfileManagerScreen::_drawRows() {
  if (!ProfileFont) return;
  Graphics& g = graphics();
  const TProfilePtr& current = _list().profile;
  for (int r = 0; r < kRows; ++r) {
    const TProfilePtr p = rowProfile(r);
    if (!p) break;
    const float x = kRowX - static_cast<float>(padx), y = kRowY + kRowStep * static_cast<float>(r);
    // The current player, the selected row and the hovered row are tracked separately; one row can
    // be any mix of them.
    const bool picked = p == current, selected = p == clicked, pointed = p == over;
    g.resetState();
    g.setBlend(BlendMode::Alpha);
    // The selected row lies on a band of wood stain; the pointed-at one glows gold.
    if (selected) {
      g.setColor(139, 90, 43);
      g.setAlpha(alpha * 0.45f);
      g.drawRect(x, y, kRowW, kRowH);
    }
    if (pointed) {
      g.setColor(242, 182, 50);
      // Hover is fainter over the selected row so the stain still shows through.
      g.setAlpha(alpha * (selected ? 0.3f : 0.4f));
      g.drawRect(x, y, kRowW, kRowH);
    }
    // Centres the text in the 24-pixel row; a font 20 pixels high starts 2 pixels down.
    const float textY = y + (kRowH - static_cast<float>(ProfileFont->height())) / 2;
    // The current player: a gold star before the name, the name in deep red.
    if (picked) {
      g.setColor(107, 66, 38);
      g.setAlpha(alpha);
      g.drawText(*ProfileFont, txtMark, x + 9, textY + 1);
      g.setColor(242, 182, 50);
      g.drawText(*ProfileFont, txtMark, x + 8, textY);
    }
    // Selection wins over being the current player, so the current player's name turns off-white
    // when selected, over the stain.
    if (selected) g.setColor(255, 253, 246);
    else if (picked) g.setColor(150, 30, 20);
    else g.setColor(42, 42, 42);
    g.setAlpha(alpha);
    g.drawText(*ProfileFont, p->name, x + 34, textY);
  }
  g.resetState();
}
