/*
 * Builds a menu bar from a GUI block and runs it each frame. createFromList reads the bar's
 * properties, turns each nested block into a title and its items into menu entries, then calls
 * layout to place titles and menus. updateMe works in coordinates relative to the bar and keeps
 * the open menu in _open. It leaves the hovered and clicked names in _overOp and _clickedOp for
 * that frame only. draw paints the board, then the titles, and the open menu last.
 */
#include "gui/Belka.h"

#include <algorithm>

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiValues.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"

namespace {
constexpr float kFirstTitle = 20;  // from the bar's left end
constexpr float kTitleGap = 28;    // around each title's caption
}  // namespace

std::unique_ptr<TBelka> TBelka::createFromList(const std::string& name, const TSimpleEntries& properties,
                                               const std::vector<std::unique_ptr<TSmallObject>>& nested,
                                               TGui* gui) {
  auto b = std::make_unique<TBelka>();
  b->_id = name;
  // The bar spans 1024 unless WIDTH says otherwise; a negative width becomes 0.
  b->dim.w = 1024;
  std::string themeName, fontName;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    const std::string& v = e._value;
    if (key == "POSITION") {
      b->dim.x = static_cast<float>(guiNumber(v, 0));
      b->dim.y = static_cast<float>(guiNumber(v, 1));
    } else if (key == "WIDTH") {
      b->dim.w = static_cast<float>(std::max(0, guiNumber(v, 0, 1024)));
    } else if (key == "TEMAT" || key == "THEME") {
      themeName = v;
      b->_themeNamed = true;
    } else if (key == "FONT") {
      fontName = v;
    } else {
      b->readStateProperty(key, v);
    }
  }
  // Theme and font are resolved after the loop, so the order of the keys does not matter.
  b->_theme = resolveTheme(gui, themeName);
  b->_font = guiFont(fontName, gui);
  for (const auto& block : nested) {
    auto title = std::make_unique<TBarTitle>();
    title->_name = block->_name;
    const std::string caption = block->value("TITLE");
    title->_txt = caption.empty() ? block->_name : guiText(caption);
    title->_command = block->value("COMMAND");
    title->_font = guiFont(block->value("FONT"), gui);
    for (const auto& item : block->_obiekty) {
      TMenu::Entry entry;
      const std::string itemCaption = item->value("TITLE");
      entry.title = itemCaption.empty() ? item->_name : guiText(itemCaption);
      entry.command = item->value("COMMAND");
      // An entry without COMMAND reports its name.
      if (entry.command.empty()) entry.command = item->_name;
      entry.font = guiFont(item->value("FONT"), gui);
      title->_menu.entries.push_back(std::move(entry));
    }
    b->_titles.push_back(std::move(title));
  }
  b->layout();
  return b;
}

void TBelka::layout() {
  const ImageFontPtr fallback = _font ? _font : (_theme ? _theme->font : nullptr);
  // With no font at all a 16-pixel line is assumed, so the bar is 28 high unless the theme's bar
  // picture sets the height.
  const float lineH = fallback ? static_cast<float>(fallback->height()) : 16;
  dim.h = _theme && _theme->bar.image ? static_cast<float>(_theme->bar.height()) : lineH + 12;
  dim.update();
  // Titles run left to right: with a caption 60 wide, the first spans 20 to 108 and the next
  // starts at 108.
  float x = kFirstTitle;
  for (auto& t : _titles) {
    const ImageFontPtr f = t->_font ? t->_font : fallback;
    t->x = x;
    t->w = (f ? static_cast<float>(f->textWidth(t->_txt)) : 0) + kTitleGap;
    // Each menu opens under its title, 4 pixels above the bar's lower edge.
    t->_menu.layout(x, dim.h - 4, fallback);
    x += t->w;
  }
}

int TBelka::titleAt(float localX, float localY) const {
  if (localY < 0 || localY > dim.h) return -1;
  for (size_t i = 0; i < _titles.size(); ++i)
    if (localX >= _titles[i]->x && localX <= _titles[i]->x + _titles[i]->w) return static_cast<int>(i);
  return -1;
}

void TBelka::updateMe(float ox, float oy) {
  // The reported names and hover indices hold for one frame and are cleared first.
  _clickedOp.clear();
  _overOp.clear();
  _hoverTitle = _hoverEntry = -1;
  // A hidden or inactive bar closes its menu and reports nothing.
  if (!(_v && _a)) {
    _open = -1;
    return;
  }
  const TMouse& m = mouse();
  const float lx = static_cast<float>(m.x) - (dim.x + ox), ly = static_cast<float>(m.y) - (dim.y + oy);
  _hoverTitle = titleAt(lx, ly);
  const TMenu* menu = _open >= 0 ? &_titles[static_cast<size_t>(_open)]->_menu : nullptr;
  if (menu) _hoverEntry = menu->entryAt(lx, ly);
  // A title under the pointer takes precedence over a menu entry beneath it.
  if (_hoverTitle >= 0) {
    const TBarTitle& title = *_titles[static_cast<size_t>(_hoverTitle)];
    _overOp = title.reportName();
    _over = 1;
    if (_open >= 0 && _open != _hoverTitle && title.hasMenu()) _open = _hoverTitle;
    if (m.leftPressed) {
      if (title.hasMenu()) {
        // Clicking the open title closes its menu; clicking another title opens that one.
        _open = _open == _hoverTitle ? -1 : _hoverTitle;
      } else {
        _clickedOp = title.reportName();
        _open = -1;
      }
    }
  } else if (_hoverEntry >= 0) {
    const TMenu::Entry& entry = menu->entries[static_cast<size_t>(_hoverEntry)];
    _overOp = entry.command;
    _over = 1;
    if (m.leftPressed) {
      _clickedOp = entry.command;
      _open = -1;
    }
  } else if (menu && menu->contains(lx, ly)) {
    _over = 1;  // between entries: the menu stays open
  } else if (m.leftPressed) {
    _open = -1;
  }
}

void TBelka::draw(float ox, float oy) {
  Graphics& g = beginDraw();
  const float x = dim.x + ox, y = dim.y + oy;
  if (_theme) _theme->bar.draw(x, y, dim.w, dim.h);
  const ImageFontPtr fallback = _font ? _font : (_theme ? _theme->font : nullptr);
  const TRGB text = _theme ? _theme->titleColour : TRGB{};
  for (size_t i = 0; i < _titles.size(); ++i) {
    const TBarTitle& t = *_titles[i];
    const ImageFontPtr f = t._font ? t._font : fallback;
    if (!f) continue;
    const bool lit = static_cast<int>(i) == _open || static_cast<int>(i) == _hoverTitle;
    if (lit && _theme) {
      g.setColor(_theme->highlightColour.r, _theme->highlightColour.g, _theme->highlightColour.b);
      g.setAlpha(_alpha * _theme->highlightAlpha);
      g.drawRect(x + t.x, y + 4, t.w, dim.h - 8);
    }
    // Titles are centred in the bar's height and truncated to a whole pixel. A shadow copy is
    // drawn first, one pixel down-right at 0.6 of the alpha.
    const float ty = y + static_cast<int>((dim.h - static_cast<float>(f->height())) / 2);
    g.setColor(0, 0, 0);
    g.setAlpha(_alpha * 0.6f);
    g.drawText(*f, t._txt, x + t.x + kTitleGap / 2 + 1, ty + 1);
    g.setColor(text.r, text.g, text.b);
    g.setAlpha(_alpha);
    g.drawText(*f, t._txt, x + t.x + kTitleGap / 2, ty);
  }
  // The open menu is drawn after all titles, so it lies over them.
  if (_open >= 0) _titles[static_cast<size_t>(_open)]->_menu.draw(x, y, _theme.get(), _hoverEntry, _alpha);
  g.setAlpha(1);
}
