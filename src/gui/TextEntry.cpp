/*
 * Runs a one-line input box. setupMetrics sizes the box and caret from the font, updateMe takes at
 * most one character from input each frame and toggles the caret on the game clock, and draw shows
 * the text or its tail with the caret after what is shown. Both construction paths, createFromList
 * and newTextEntry, end in setupMetrics, which has to be repeated after any font change because
 * the box height and caret size come from the font. The text is kept as UTF-8, and the length
 * limit counts code points.
 */
#include "gui/TextEntry.h"

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiValues.h"
#include "gui/TextLayout.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/TextCodec.h"

void TTextEntry::setupMetrics() {
  // With no font, the height and the caret size are 0.
  dim.h = _font ? static_cast<float>(_font->height()) : 0;
  dim.update();
  // The caret is as wide as "A" and as tall as a line.
  _curWidth = _font ? static_cast<float>(_font->textWidth("A")) : 0;
  _curHeight = dim.h;
  _trigger = 1;
  // The caret starts visible and first turns off one interval later.
  _czas = gameClock().millisecs() + _interwal;
}

void TTextEntry::updateMe(float x, float y) {
  // Only an entry the player can see and use takes what is typed.
  if (_v && _a) {
    const char32_t c = input().takeChar();
    // Backspace goes through UTF-32, so it removes the last whole code point, never just one byte
    // of a multibyte letter.
    if (c == 8) {
      std::u32string letters = textcodec::toUtf32(_txt);
      if (!letters.empty()) letters.pop_back();
      _txt = textcodec::fromUtf32(letters);
    } else if (c == 13) {
      _clicked = 1;
    } else if (c >= 32 && c != 127 && static_cast<int>(textcodec::length(_txt)) < _maxZnakow) {
      textcodec::appendUtf8(_txt, c);
    }
  }
  // The caret timer keeps running even for a hidden or inactive entry.
  const long long now = gameClock().millisecs();
  if (now > _czas) {
    _czas = now + _interwal;
    // Flips between 1 and 0, so an interval of 300 ms shows the caret for 300 ms and hides it for
    // 300 ms; a late frame schedules the next flip from now.
    _trigger = 1 - _trigger;
  }
}

void TTextEntry::draw(float x, float y) {
  Graphics& g = graphics();
  g.setScale(_scale, _scale);
  g.setAlpha(_alpha);
  g.setBlend(BlendMode::Alpha);
  if (hasRGB()) g.setColor(rgb.r, rgb.g, rgb.b);
  if (_font) g.setFont(_font);
  const float left = dim.x + x, top = dim.y + y;
  std::string shown = _txt;
  // A text as wide as the box or wider shows only its tail; drawTextTail uses the current font,
  // which was set to _font just above.
  if (_font && _font->textWidth(_txt) >= dim.w) shown = drawTextTail(_txt, left, top, dim.w);
  else if (_font) g.drawText(*_font, _txt, left, top);
  if (_trigger == 1 && _a) {
    // The caret goes 2 units after the text actually shown, so it follows the tail rather than the
    // full text.
    const float width = _font ? static_cast<float>(_font->textWidth(shown)) : 0;
    g.drawRect(left + width + 2, top, _curWidth, _curHeight);
  }
  g.setScale(1, 1);
  g.setAlpha(1);
}

std::unique_ptr<TTextEntry> TTextEntry::createFromList(const std::string& name, const TSimpleEntries& properties,
                                                       TGui* gui) {
  auto t = std::make_unique<TTextEntry>();
  t->_id = name;
  t->dim.w = 300;
  t->_maxZnakow = 25;
  std::string fontName;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    const std::string& v = e._value;
    if (key == "POSITION") {
      t->dim.x = static_cast<float>(guiNumber(v, 0));
      t->dim.y = static_cast<float>(guiNumber(v, 1));
      t->dim.w = static_cast<float>(guiNumber(v, 2, 300));
    } else if (key == "WIDTH") {
      // WIDTH limits the number of characters; the width in pixels is the third POSITION number.
      t->_maxZnakow = guiNumber(v, 0, 25);
    } else if (key == "RGB") {
      t->rgb = guiColour(v);
    } else if (key == "FONT") {
      fontName = v;
    } else {
      t->readStateProperty(key, v);
    }
  }
  // Resolved after the loop, so FONT may appear anywhere in the declaration.
  t->_font = guiFont(fontName, gui);
  t->setupMetrics();
  return t;
}

std::unique_ptr<TTextEntry> newTextEntry(const std::string& id, const ImageFontPtr& font, int x, int y, int width,
                                         int maxChars, TRGB colour, int active, int visible) {
  auto t = std::make_unique<TTextEntry>();
  t->_id = id;
  t->_font = font;
  t->dim.x = static_cast<float>(x);
  t->dim.y = static_cast<float>(y);
  t->dim.w = static_cast<float>(width);
  t->_maxZnakow = maxChars;
  t->rgb = colour;
  t->_a = active;
  t->_v = visible;
  t->setupMetrics();
  return t;
}
