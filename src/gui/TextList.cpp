/*
 * A scrolling list of text lines with a selection and hover, built from a declaration whose ITEMS
 * are separated by "|". The view is a window of visibleRows() lines starting at _first: select
 * scrolls _first so the selected line is in view, and setLines resets it to the top. Each frame
 * updateMe derives hover and selection from the pointer and the Up and Down keys, and puts the
 * line's text in _overOp and _clickedOp for that frame only. draw paints the panel, highlights,
 * text and scroll marks from the same state.
 */
#include "gui/TextList.h"

#include <algorithm>

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiValues.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {
constexpr float kPad = 8;
}

std::unique_ptr<TTextList> TTextList::createFromList(const std::string& name, const TSimpleEntries& properties,
                                                     TGui* gui) {
  auto l = std::make_unique<TTextList>();
  l->_id = name;
  std::string themeName, fontName;
  int selected = -1;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    const std::string& v = e._value;
    if (key == "POSITION") {
      l->dim.x = static_cast<float>(guiNumber(v, 0));
      l->dim.y = static_cast<float>(guiNumber(v, 1));
      l->dim.w = static_cast<float>(std::max(0, guiNumber(v, 2, 200)));
      l->dim.h = static_cast<float>(std::max(0, guiNumber(v, 3, 150)));
    } else if (key == "ITEMS") {
      std::vector<std::string> lines;
      size_t start = 0;
      while (true) {
        const size_t bar = v.find('|', start);
        // "a||b" gives "a", "" and "b"; a trailing bar adds an empty last line.
        lines.push_back(v.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
      }
      // setLines keeps an earlier selection only if it is still in range.
      l->setLines(std::move(lines));
    } else if (key == "SELECTED") {
      selected = guiNumber(v, 0, -1);
    } else if (key == "RGB") {
      l->rgb = guiColour(v);
      l->_ownColour = true;
    } else if (key == "FONT") {
      fontName = v;
    } else if (key == "THEME") {
      themeName = v;
      l->_themeNamed = true;
    } else {
      l->readStateProperty(key, v);
    }
  }
  // Theme and font are resolved after the loop, so they can appear anywhere in the declaration.
  l->_theme = resolveTheme(gui, themeName);
  l->_font = guiFont(fontName, gui);
  l->dim.update();
  // Selected last, once the height and font are final, because select scrolls by visibleRows(),
  // which depends on both.
  l->select(selected);
  return l;
}

// The list's own font comes before the theme's.
ImageFontPtr TTextList::font() const { return _font ? _font : (_theme ? _theme->font : nullptr); }

int TTextList::rowHeight() const {
  const ImageFontPtr f = font();
  // Adds 4 units to the font height; with no font, 16 gives 20.
  return (f ? f->height() : 16) + 4;
}

int TTextList::visibleRows() const {
  // Whole rows inside the padding: a height of 150 with rows of 20 gives (150 - 16) / 20 = 6.7, so
  // 6; never less than 1.
  return std::max(1, static_cast<int>((dim.h - 2 * kPad) / static_cast<float>(rowHeight())));
}

// localY is measured from the list's top: with rows of 20, localY 8 to 27 is the first visible
// row.
int TTextList::lineAt(float localY) const {
  const float inside = localY - kPad;
  if (inside < 0) return -1;
  const int row = static_cast<int>(inside / static_cast<float>(rowHeight()));
  // The bottom padding, or space below the last whole row, hits no line.
  if (row >= visibleRows()) return -1;
  const int line = _first + row;
  return line < static_cast<int>(_lines.size()) ? line : -1;
}

void TTextList::setLines(std::vector<std::string> lines) {
  _lines = std::move(lines);
  _first = 0;
  // Selecting again scrolls a kept selection into view from the top that was just reset.
  select(_selected < static_cast<int>(_lines.size()) ? _selected : -1);
}

void TTextList::select(int index) {
  // An index out of range clears the selection and leaves the scroll as it is.
  if (index < 0 || index >= static_cast<int>(_lines.size())) {
    _selected = -1;
    return;
  }
  _selected = index;
  if (_selected < _first) _first = _selected;
  // Scrolls just enough: with 6 rows and _first at 0, selecting 8 sets _first to 3.
  if (_selected >= _first + visibleRows()) _first = _selected - visibleRows() + 1;
}

void TTextList::updateMe(float ox, float oy) {
  // Cleared each frame, so they hold a value only in the frame the event happened.
  _clickedOp.clear();
  _overOp.clear();
  _hover = -1;
  // The return comes before the key handling, so the arrow keys work only while the pointer is
  // over the list.
  if (!_over) return;
  _hover = lineAt(static_cast<float>(mouse().y) - (dim.y1 + oy));
  if (_hover >= 0) {
    _overOp = _lines[static_cast<size_t>(_hover)];
    if (_clicked) {
      select(_hover);
      _clickedOp = _overOp;
    }
  }
  Input& in = input();
  int step = 0;
  if (in.keyHit(keys::kUp) > 0) step = -1;
  // When both keys are hit in the same frame, Down wins.
  if (in.keyHit(keys::kDown) > 0) step = 1;
  if (step != 0 && !_lines.empty()) {
    const int before = _selected;
    select(std::clamp(_selected < 0 ? 0 : _selected + step, 0, static_cast<int>(_lines.size()) - 1));
    // A key move that changes the line reports it like a click.
    if (_selected != before) _clickedOp = _lines[static_cast<size_t>(_selected)];
  }
}

void TTextList::draw(float ox, float oy) {
  Graphics& g = beginDraw();
  const float x = dim.x + ox, y = dim.y + oy;
  if (_theme) _theme->panel.draw(x, y, dim.w, dim.h);
  const ImageFontPtr f = font();
  const float rowH = static_cast<float>(rowHeight());
  // The list's own RGB wins, then the theme's text colour, then a default TRGB; text whose colour
  // has a negative red part is not drawn.
  const TRGB text = _ownColour ? rgb : (_theme ? _theme->textColour : TRGB{});
  const TRGB mark = _theme ? _theme->highlightColour : TRGB{242, 182, 50};
  const float markAlpha = _theme ? _theme->highlightAlpha : 0.35f;
  const int rows = visibleRows();
  for (int row = 0; row < rows; ++row) {
    const int line = _first + row;
    if (line >= static_cast<int>(_lines.size())) break;
    const float ry = y + kPad + rowH * static_cast<float>(row);
    if (line == _selected || line == _hover) {
      g.setColor(mark.r, mark.g, mark.b);
      // The selected line is 1.6 times brighter than the hover mark: 0.35 becomes 0.56.
      g.setAlpha(_alpha * markAlpha * (line == _selected ? 1.6f : 1.0f));
      // The highlight is inset half the padding from each side.
      g.drawRect(x + kPad / 2, ry, dim.w - kPad, rowH);
    }
    if (f && text.r >= 0) {
      g.setColor(text.r, text.g, text.b);
      g.setAlpha(_alpha);
      // The text sits 2 units below the row's top, inside the 4 extra units of row height.
      g.drawText(*f, _lines[static_cast<size_t>(line)], x + kPad, ry + 2);
    }
  }
  // Lines beyond the view: small marks at the top and bottom edges.
  g.setColor(text.r >= 0 ? text.r : 0, text.g, text.b);
  g.setAlpha(_alpha * 0.6f);
  // The top mark shows that lines are scrolled above the view; the bottom mark shows that lines
  // remain below it.
  if (_first > 0) g.drawRect(x + dim.w / 2 - 10, y + 3, 20, 2);
  if (_first + rows < static_cast<int>(_lines.size())) g.drawRect(x + dim.w / 2 - 10, y + dim.h - 5, 20, 2);
  g.setAlpha(1);
}
