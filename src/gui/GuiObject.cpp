/*
 * Gives the base widget its per-frame pointer test, key handling and eased opacity and scale, plus
 * moving its bounds and setting up drawing. update reads over, clicked and held from the run's
 * mouse and lets a visible, active widget's key force a click. It then calls updateClass, which
 * hands whole-number offsets to updateMe, and finally updateParams.
 */
#include "gui/GuiObject.h"

#include "core/Timing.h"
#include "gui/GuiValues.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

void TGuiObject::move(float dx, float dy) {
  dim.x += dx;
  dim.x1 += dx;
  dim.x2 += dx;
  dim.y += dy;
  dim.y1 += dy;
  dim.y2 += dy;
}

void TGuiObject::setPosition(float x, float y) {
  // The offsets are truncated toward zero, so setPosition(10.7, 0) from x 0 moves the widget by 10
  // and never reaches the fraction.
  move(static_cast<float>(static_cast<int>(x - dim.x)), static_cast<float>(static_cast<int>(y - dim.y)));
}

void TGuiObject::clear() {
  _v = 1;
  _a = 1;
  _over = 0;
  _clicked = 0;
}

bool TGuiObject::pointerWithin(float ox, float oy) const {
  const TMouse& m = mouse();
  return dim.x1 + ox <= m.x && m.x <= dim.x2 + ox && dim.y1 + oy <= m.y && m.y <= dim.y2 + oy;
}

void TGuiObject::update(float ox, float oy) {
  const bool reacts = _v && _a;
  if (reacts && pointerWithin(ox, oy)) {
    _over = 1;
    // _clicked lasts only the frame of the press. _holded follows the button, but it reads 0 on
    // that same frame, because the mouse clears leftHolded whenever it sees a press.
    _clicked = mouse().leftPressed ? 1 : 0;
    _holded = mouse().leftHolded;
  } else {
    _over = 0;
    _clicked = 0;
    _holded = 0;
  }
  // A hidden widget's key does nothing (and is left for others to read).
  if (reacts && _key > 0 && input().keyHit(_key) > 0) {
    _clicked = 1;
    _over = 1;
  }
  updateClass(ox, oy);
  updateParams();
}

void TGuiObject::updateClass(float ox, float oy) {
  updateMe(static_cast<float>(static_cast<int>(ox)), static_cast<float>(static_cast<int>(oy)));
}

void TGuiObject::updateParams() {
  approach(_scale, _dScale, wzr);
  approach(_alpha, _dAlpha, wzr);
}

void TGuiObject::_drawFrame() {
  Graphics& g = graphics();
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setColor(255, 0, 0);
  g.drawLine(dim.x1, dim.y1, dim.x2, dim.y1);
  g.drawLine(dim.x2, dim.y1, dim.x2, dim.y2);
  g.drawLine(dim.x2, dim.y2, dim.x1, dim.y2);
  g.drawLine(dim.x1, dim.y2, dim.x1, dim.y1);
  g.setColor(255, 255, 255);
}

void TGuiObject::readStateProperty(const std::string& key, const std::string& value) {
  if (key == "VISIBLE") _v = guiTrue(value) ? 1 : 0;
  else if (key == "ACTIVE") _a = guiTrue(value) ? 1 : 0;
}

Graphics& TGuiObject::beginDraw() const {
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setScale(1, 1);
  g.setColor(255, 255, 255);
  g.setAlpha(_alpha);
  return g;
}
