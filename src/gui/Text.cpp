/*
 * Reads a TEXT declaration and draws it through drawWrappedText, which both draws and measures.
 * draw sets colour, blend, alpha and scale on the shared graphics state, draws the optional shadow
 * one unit down and right, then the text itself. The height that drawing used is stored in dim.h,
 * so the box height is current only after a draw. countH goes the same way at the unshifted
 * position and also draws.
 */
#include "gui/Text.h"

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiValues.h"
#include "gui/TextLayout.h"
#include "platform/Graphics.h"

void TText::setAlign(std::string_view word) {
  const int code = alignCodeOrNone(word);
  // alignCodeOrNone returns -1 for an unknown word, and that leaves _align as it was.
  if (code >= 0) _align = code;
}

std::string TText::alignWord() const {
  switch (_align) {
    case kAlignRight: return "RIGHT";
    case kAlignCenter: return "CENTER";
    case kAlignJustify: return "JUSTIFY";
    // Every code not matched above, kAlignLeft included, reads back as "LEFT".
    default: return "LEFT";
  }
}

std::string TText::odczytajTekst(const std::string& reference) { return guiText(reference); }

int TText::countH() {
  graphics().setScale(_scale, _scale);
  return drawWrappedText(_txt, dim.x, dim.y, dim.w, alignWord(), _adh, _font, _adW);
}

void TText::draw(float x, float y) {
  Graphics& g = graphics();
  if (hasRGB()) g.setColor(rgb.r, rgb.g, rgb.b);
  if (_alpha == 0) return;
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(_alpha);
  g.setScale(_scale, _scale);
  // Centred text sits one unit lower than the other alignments.
  const float top = dim.y + y + (_align == kAlignCenter ? 1 : 0);
  const std::string align = alignWord();
  // The shadow is drawn only when it was declared and its colour's red part is not negative.
  if (_shadow == 1 && shRGB.r >= 0) {
    g.setColor(shRGB.r, shRGB.g, shRGB.b);
    drawWrappedText(_txt, dim.x + x + 1, top + 1, dim.w, align, _adh, _font, _adW);
    // Restores the text colour after the shadow, or white when the text has no colour of its own.
    if (hasRGB()) g.setColor(rgb.r, rgb.g, rgb.b);
    else g.setColor(255, 255, 255);
  }
  // The height the text took becomes the box height.
  dim.h = static_cast<float>(drawWrappedText(_txt, dim.x + x, top, dim.w, align, _adh, _font, _adW));
  dim.update();
  g.setScale(1, 1);
  g.setAlpha(1);
}

std::unique_ptr<TText> TText::createFromList(const std::string& name, const TSimpleEntries& properties, TGui* gui) {
  auto t = std::make_unique<TText>();
  t->_id = name;
  // Without a width in POSITION the column is so wide that the text never wraps.
  t->dim.w = kNoWrap;
  std::string fontName;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    const std::string& v = e._value;
    if (key == "POSITION") {
      t->dim.x = static_cast<float>(guiNumber(v, 0));
      t->dim.y = static_cast<float>(guiNumber(v, 1));
      // "10 20" keeps the no-wrap width; "10 20 300" wraps at 300.
      t->dim.w = static_cast<float>(guiNumber(v, 2, static_cast<int>(kNoWrap)));
    } else if (key == "RGB") {
      t->rgb = guiColour(v);
    } else if (key == "TXT") {
      t->_txt = odczytajTekst(v);
    } else if (key == "FONT") {
      fontName = v;
    } else if (key == "SHADOW") {
      t->_shadow = 1;
      t->shRGB = guiColour(v);
    } else if (key == "ALIGN") {
      // Trimmed, so " CENTER " is still recognised.
      t->setAlign(trimBlanks(v));
    } else {
      t->readStateProperty(key, v);
    }
  }
  // Resolved after the loop, so FONT may appear anywhere in the declaration.
  t->_font = guiFont(fontName, gui);
  t->dim.update();
  return t;
}
