/*
 * Builds a themed push button or check box from its declaration and draws it each frame.
 * createFromList reads the properties, resolves theme and font, and sizes the control from its
 * caption when POSITION gave fewer than four numbers. updateMe flips a check box on a click, and
 * draw picks the look from the theme's pictures and stateFrame. Font and caption colour come from
 * the control's own settings first, then from its theme.
 */
#include "gui/Control.h"

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiValues.h"
#include "platform/Graphics.h"

std::unique_ptr<TControl> TControl::createFromList(const std::string& name, const TSimpleEntries& properties,
                                                   TGui* gui) {
  auto c = std::make_unique<TControl>();
  c->_id = name;
  std::string themeName, fontName;
  bool sized = false;
  for (const TSimpleEntry& e : properties) {
    // Keys match in any letter case; any key not handled here goes to readStateProperty.
    const std::string key = upperAscii(e._typ);
    const std::string& v = e._value;
    if (key == "POSITION") {
      c->dim.x = static_cast<float>(guiNumber(v, 0));
      c->dim.y = static_cast<float>(guiNumber(v, 1));
      // A negative width or height becomes zero. sized stays false unless all four numbers were
      // given, so a shorter POSITION keeps x and y but is fitted below.
      c->dim.w = static_cast<float>(std::max(0, guiNumber(v, 2)));
      c->dim.h = static_cast<float>(std::max(0, guiNumber(v, 3)));
      sized = guiNumbers(v).size() >= 4;
    } else if (key == "TYP") {
      c->_typ = equalsIgnoreCase(trimBlanks(v), "CHECK") ? kCheck : kPush;
    } else if (key == "TXT") {
      c->_txt = guiText(v);
    } else if (key == "CHECKED") {
      c->_checked = guiTrue(v) ? 1 : 0;
    } else if (key == "RGB") {
      c->rgb = guiColour(v);
      c->_ownColour = true;
    } else if (key == "FONT") {
      fontName = v;
    } else if (key == "THEME") {
      themeName = v;
      c->_themeNamed = true;
    } else {
      c->readStateProperty(key, v);
    }
  }
  c->_theme = resolveTheme(gui, themeName);
  c->_font = guiFont(fontName, gui);
  if (!sized) {
    // Fit the caption: a push button gets room around it, a check box its box beside it.
    const ImageFontPtr font = c->_font ? c->_font : (c->_theme ? c->_theme->font : nullptr);
    const float text = font ? static_cast<float>(font->textWidth(c->_txt)) : 0;
    const float lineH = font ? static_cast<float>(font->height()) : 0;
    // Example: a 60-pixel caption in a 16-pixel font with no theme pictures gives a push button of
    // 100 by 28, and a check box of 16 + 8 + 60 = 84 by 16.
    if (c->_typ == kCheck) {
      const float box = c->_theme && c->_theme->check ? static_cast<float>(c->_theme->check->width()) : lineH;
      c->dim.w = box + 8 + text;
      c->dim.h = std::max(box, lineH);
    } else {
      c->dim.w = text + 40;
      c->dim.h = c->_theme && c->_theme->control.image ? static_cast<float>(c->_theme->control.height()) : lineH + 12;
    }
  }
  c->dim.update();
  return c;
}

void TControl::updateMe(float ox, float oy) {
  // A click swaps _checked between 0 and 1; a push button keeps no state.
  if (_typ == kCheck && _clicked) _checked = 1 - _checked;
}

int TControl::stateFrame() const {
  // Inactive outranks every other state; pressed also needs the pointer to be over the control.
  if (!_a) return 3;
  if (_over && (_clicked || _holded)) return 2;
  return _over ? 1 : 0;
}

void TControl::draw(float ox, float oy) {
  Graphics& g = graphics();
  const float x = dim.x + ox, y = dim.y + oy;
  const ImageFontPtr font = _font ? _font : (_theme ? _theme->font : nullptr);
  // With neither its own RGB nor a theme, the caption is white; a negative red component leaves
  // the caption out.
  const TRGB text = _ownColour ? rgb : (_theme ? _theme->textColour : TRGB{});
  g.setBlend(BlendMode::Alpha);
  g.setScale(1, 1);
  g.setColor(255, 255, 255);
  g.setAlpha(_alpha);
  const float lineH = font ? static_cast<float>(font->height()) : 0;
  if (_typ == kCheck) {
    const ImagePtr box = _theme ? _theme->check : nullptr;
    const float bw = box ? static_cast<float>(box->width()) : 0, bh = box ? static_cast<float>(box->height()) : 0;
    if (box) {
      // An inactive box draws at half alpha, and frame 1 of the box picture shows the checked
      // state.
      g.setAlpha(_a ? _alpha : _alpha * 0.5f);
      g.drawImage(*box, x, y + static_cast<int>((dim.h - bh) / 2), _checked ? 1 : 0);
      // While pointed at, the box is drawn again additively at 30 percent to light it.
      if (_over) {
        g.setBlend(BlendMode::Light);
        g.setAlpha(_alpha * 0.3f);
        g.drawImage(*box, x, y + static_cast<int>((dim.h - bh) / 2), _checked ? 1 : 0);
        g.setBlend(BlendMode::Alpha);
      }
    }
    if (font && text.r >= 0) {
      g.setColor(text.r, text.g, text.b);
      g.setAlpha(_a ? _alpha : _alpha * 0.5f);
      // The caption starts 8 pixels past the box, the same gap createFromList leaves when fitting.
      g.drawText(*font, _txt, x + bw + 8, y + static_cast<int>((dim.h - lineH) / 2));
    }
  } else {
    const int frame = stateFrame();
    if (_theme) _theme->control.draw(x, y, dim.w, dim.h, frame);
    if (font && text.r >= 0) {
      const float tw = static_cast<float>(font->textWidth(_txt));
      // Positions are cut to whole pixels; a pressed button drops its caption one pixel and an
      // inactive one halves its alpha.
      const float tx = static_cast<float>(static_cast<int>(x + dim.w / 2 - tw / 2));
      const float ty = static_cast<float>(static_cast<int>(y + dim.h / 2 - lineH / 2)) + (frame == 2 ? 1 : 0);
      g.setColor(text.r, text.g, text.b);
      g.setAlpha(frame == 3 ? _alpha * 0.5f : _alpha);
      g.drawText(*font, _txt, tx, ty);
    }
  }
  g.setAlpha(1);
}
