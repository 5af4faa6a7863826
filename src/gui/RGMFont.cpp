/*
 * Turns a FONT declaration into a registered TRGMFont and finds fonts again by name.
 * createFromList reads URL and SIZE, loads the face through getFont at a clamped size, and moves
 * ownership into the document's font list, or into the run's shared list when there is no
 * document. getByID searches that same list, so a font is found only through the document, or the
 * lack of one, it was registered with.
 */
#include "gui/RGMFont.h"

#include <algorithm>

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiShared.h"
#include "gui/GuiValues.h"
#include "resources/FontCache.h"

namespace {
// Sizes beyond these are typing errors, not fonts (and would rasterise huge atlases).
constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 400;
}  // namespace

TRGMFont* TRGMFont::createFromList(const std::string& name, const TSimpleEntries& properties, TGui* gui) {
  std::string url;
  int size = 12;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    if (key == "URL") url = guiPath(e._value);
    else if (key == "SIZE") size = guiNumber(e._value, 0, 12);
  }
  if (url.empty()) {
    reportGuiError(gui, "The font names no file (URL).");
    return nullptr;
  }
  auto font = std::make_unique<TRGMFont>();
  font->_id = name;
  // A SIZE of 1000 loads at 400, and a SIZE of 2 loads at 4.
  font->_font = getFont(url, std::clamp(size, kSmallestSize, kLargestSize));
  TRGMFont* made = font.get();
  if (gui) gui->_fonts.push_back(std::move(font));
  else if (TGuiShared* shared = guiShared()) shared->fonts.push_back(std::move(font));
  else return nullptr;  // outside a run nothing would keep it
  return made;
}

TRGMFont* TRGMFont::getByID(std::string_view name, const TGui* gui) {
  TGuiShared* shared = guiShared();
  if (!gui && !shared) return nullptr;
  const auto& list = gui ? gui->_fonts : shared->fonts;
  for (const auto& f : list)
    if (equalsIgnoreCase(f->_id, name)) return f.get();
  return nullptr;
}
