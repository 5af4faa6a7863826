/*
 * Builds a slider from its declaration, turns pointer input into its value and draws it from its
 * theme. updateMe runs the drag state, reading the pointer from mouse() and the base object's
 * _over flag and setting its _clicked flag. draw reads only _value and the theme, so the knob
 * appears where the last update left it. The height comes from the theme's knob and is fixed once
 * the slider is created.
 */
#include "gui/Suwak.h"

#include <algorithm>

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiValues.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"

namespace {
constexpr float kDefaultHeight = 24;
}

std::unique_ptr<TSuwak> TSuwak::createFromList(const std::string& name, const TSimpleEntries& properties,
                                               TGui* gui) {
  auto s = std::make_unique<TSuwak>();
  s->_id = name;
  s->dim.w = 200;
  std::string themeName;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    const std::string& v = e._value;
    if (key == "POSITION") {
      s->dim.x = static_cast<float>(guiNumber(v, 0));
      s->dim.y = static_cast<float>(guiNumber(v, 1));
      // The width is at least 1, so the division in updateMe is never by zero.
      s->dim.w = static_cast<float>(std::max(1, guiNumber(v, 2, 200)));
    } else if (key == "VALUE") {
      // VALUE = 50 gives 0.5; setValue clamps, so 150 gives 1.
      s->setValue(static_cast<float>(guiNumber(v, 0)) / 100);
    } else if (key == "THEME") {
      themeName = v;
      s->_themeNamed = true;
    } else {
      s->readStateProperty(key, v);
    }
  }
  s->_theme = resolveTheme(gui, themeName);
  // The knob image's height sets the slider's height; without a knob it is 24.
  s->dim.h = s->_theme && s->_theme->knob ? static_cast<float>(s->_theme->knob->height()) : kDefaultHeight;
  s->dim.update();
  return s;
}

void TSuwak::setValue(float v) { _value = std::clamp(v, 0.0f, 1.0f); }

void TSuwak::updateMe(float ox, float oy) {
  const TMouse& m = mouse();
  // A hidden or inactive slider drops any drag in progress.
  if (!(_v && _a)) {
    _dragging = 0;
    return;
  }
  // A press over the slider starts a drag, and the drag lasts while the button is held.
  if (_over && m.leftPressed) _dragging = 1;
  else if (!m._leftHolded) _dragging = 0;
  if (!_dragging) return;
  _over = 1;  // the pointer holds the knob, wherever it is
  const float before = _value;
  // The pointer's offset from the left edge over the width: with a left edge at 100, a width of
  // 200 and the pointer at 150, the value is 0.25; left of the slider it clamps to 0.
  setValue((static_cast<float>(m.x) - (dim.x1 + ox)) / dim.w);
  if (_value != before) _clicked = 1;
  if (!m._leftHolded) _dragging = 0;  // a click: moved once, nothing to hold
}

void TSuwak::draw(float ox, float oy) {
  if (!_theme) return;
  Graphics& g = graphics();
  const float x = dim.x + ox, y = dim.y + oy;
  g.setBlend(BlendMode::Alpha);
  g.setScale(1, 1);
  g.setColor(255, 255, 255);
  g.setAlpha(_a ? _alpha : _alpha * 0.5f);
  const TSlices& track = _theme->track;
  const float th = static_cast<float>(track.height());
  // Centres the track vertically, truncated to a whole unit: a height of 24 and a track of 10 give
  // an offset of 7.
  const float ty = y + static_cast<int>((dim.h - th) / 2);
  // The whole track is drawn with slice row 0, then row 1 is drawn clipped to the filled fraction
  // of the width.
  track.draw(x, ty, dim.w, th, 0);
  if (track.image && _value > 0) {
    // The filled part, cut at the knob.
    g.setViewport(x, ty, dim.w * _value, th);
    track.draw(x, ty, dim.w, th, 1);
    g.resetViewport();
  }
  if (_theme->knob) {
    g.drawImage(*_theme->knob, x + dim.w * _value, y + dim.h / 2);
    if (_over) {
      // The hover glow is the knob drawn a second time with Light blending at 35% of the alpha.
      g.setBlend(BlendMode::Light);
      g.setAlpha(_alpha * 0.35f);
      g.drawImage(*_theme->knob, x + dim.w * _value, y + dim.h / 2);
      g.setBlend(BlendMode::Alpha);
    }
  }
  // Later drawing must not inherit this slider's alpha.
  g.setAlpha(1);
}
