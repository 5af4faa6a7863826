/*
 * Builds a window from its declaration, owns the widgets placed in it, and runs their update and
 * draw with the window's inner corner as their origin. createFromList reads POSITION, THEME, TITLE
 * and FONT, and hands every other key to readStateProperty. addChild passes the window's theme to
 * each child that named none. Each update clears the reported names, updates the children, keeps
 * the last name any child reported, and otherwise falls back to the window's own name. draw paints
 * the frame, then a shadowed title centred in the top band, then the visible children.
 */
#include "gui/Window.h"

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiValues.h"
#include "platform/Graphics.h"

std::unique_ptr<TWindow> TWindow::createFromList(const std::string& name, const TSimpleEntries& properties,
                                                 TGui* gui) {
  auto w = std::make_unique<TWindow>();
  w->_id = name;
  std::string themeName, fontName;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    const std::string& v = e._value;
    if (key == "POSITION") {
      w->dim.x = static_cast<float>(guiNumber(v, 0));
      w->dim.y = static_cast<float>(guiNumber(v, 1));
      // A negative width or height becomes 0.
      w->dim.w = static_cast<float>(std::max(0, guiNumber(v, 2)));
      w->dim.h = static_cast<float>(std::max(0, guiNumber(v, 3)));
    } else if (key == "THEME") {
      themeName = v;
    } else if (key == "TITLE") {
      w->_title = guiText(v);
    } else if (key == "FONT") {
      fontName = v;
    } else {
      w->readStateProperty(key, v);
    }
  }
  w->dim.update();
  // An empty THEME still goes through resolveTheme, which gives the default theme for a name the
  // document does not declare.
  w->_theme = resolveTheme(gui, themeName);
  w->_themeNamed = true;
  if (!w->_theme) reportGuiError(gui, "No theme for window object!");
  w->_font = guiFont(fontName, gui);
  // With no FONT, or one that gives no font, the title uses the theme's title font.
  if (!w->_font && w->_theme) w->_font = w->_theme->titleFont;
  return w;
}

void TWindow::addChild(std::unique_ptr<TGuiObject> child) {
  // The theme is copied when the child is added, so a later change to the window's _theme does not
  // reach children already added.
  if (auto* themed = dynamic_cast<TThemed*>(child.get()); themed && !themed->_themeNamed) themed->_theme = _theme;
  _children.push_back(std::move(child));
}

TGuiObject* TWindow::getChild(std::string_view name) const {
  for (const auto& c : _children)
    if (equalsIgnoreCase(c->_id, name)) return c.get();
  return nullptr;
}

// Content starts inside the frame's left and top borders; with no theme it starts at the corner.
float TWindow::contentX() const { return _theme ? static_cast<float>(_theme->window.left) : 0; }
float TWindow::contentY() const { return _theme ? static_cast<float>(_theme->window.top) : 0; }

void TWindow::updateMe(float ox, float oy) {
  _clickedOp.clear();
  _overOp.clear();
  const float cx = ox + dim.x + contentX(), cy = oy + dim.y + contentY();
  // A hidden or inactive window still passes its alpha down, but it clears its children's pointer,
  // click and hold flags instead of updating them, so nothing inside reacts.
  const bool live = _v && _a;
  for (auto& child : _children) {
    child->_alpha = child->_dAlpha = _alpha;
    if (!live) {
      child->_over = child->_clicked = child->_holded = 0;
      continue;
    }
    child->update(cx, cy);
    // Selectors report the entry they chose (a text list reports a line's text), other widgets
    // their own id; a later child's report overwrites an earlier one.
    if (auto* selector = dynamic_cast<TGuiSelector*>(child.get())) {
      if (!selector->_clickedOp.empty()) _clickedOp = selector->_clickedOp;
      if (!selector->_overOp.empty()) _overOp = selector->_overOp;
    } else {
      if (child->_clicked) _clickedOp = child->_id;
      if (child->_over) _overOp = child->_id;
    }
  }
  // The window's own name is reported only when no child claimed the pointer or the click.
  if (_overOp.empty() && _over) _overOp = _id;
  if (_clickedOp.empty() && _clicked) _clickedOp = _id;
}

void TWindow::draw(float ox, float oy) {
  Graphics& g = beginDraw();
  const float x = dim.x + ox, y = dim.y + oy;
  if (_theme) _theme->window.draw(x, y, dim.w, dim.h);
  if (_font && !_title.empty()) {
    const float tw = static_cast<float>(_font->textWidth(_title));
    // The title is centred vertically in the frame's top border, or in one font height when there
    // is no theme.
    const float band = _theme ? static_cast<float>(_theme->window.top) : static_cast<float>(_font->height());
    // Rounded down to whole pixels: x = 10, width 200 and a title 51 wide give 10 + 100 - 25.5 =
    // 84.5, drawn at 84.
    const float tx = static_cast<float>(static_cast<int>(x + dim.w / 2 - tw / 2));
    const float ty = static_cast<float>(static_cast<int>(y + band / 2 - _font->height() / 2.0f));
    // A black shadow one pixel down and right, at 60% of the window's alpha, goes under the
    // coloured title.
    g.setColor(0, 0, 0);
    g.setAlpha(_alpha * 0.6f);
    g.drawText(*_font, _title, tx + 1, ty + 1);
    const TRGB c = _theme ? _theme->titleColour : TRGB{};
    g.setColor(c.r, c.g, c.b);
    g.setAlpha(_alpha);
    g.drawText(*_font, _title, tx, ty);
  }
  const float cx = x + contentX(), cy = y + contentY();
  for (auto& child : _children) {
    if (!child->_v) continue;
    child->draw(cx, cy);
    // White is restored after each child so one child's colour does not tint the next.
    g.setColor(255, 255, 255);
  }
  g.setAlpha(1);
}
