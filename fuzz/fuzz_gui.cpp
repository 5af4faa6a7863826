// Feeds arbitrary bytes to the GUI document reader as a document file, then
// uses whatever widgets came out: lookups, sizes, text layout, fades and
// drawing (which does nothing without a display, but walks every widget).
#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/GameExit.h"
#include "core/RunSlot.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/GuiError.h"
#include "gui/GuiShared.h"
#include "gui/Text.h"
#include "gui/TextLayout.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"
#include "resources/FontCache.h"

namespace {

TextMeasure fixedMeasure() {
  TextMeasure m;
  m.width = [](std::string_view s) { return 9.0f * static_cast<float>(textcodec::length(s)); };
  m.height = 16;
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      std::filesystem::temp_directory_path().string() + "/quillmere-fuzz-gui-" + std::to_string(::getpid()) + ".gui";
  // The run objects documents read, without a run: the fonts and the GUI's
  // shared state (whose error listener keeps the messages quiet).
  static ScopedRunObject<TFontCache> fonts;
  static ScopedRunObject<TGuiShared> shared;
  static const bool quiet = [] {
    setGuiErrorListener([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  files::writeAtomic(path, std::string(reinterpret_cast<const char*>(data), size));
  TGui gui;
  try {
    gui.Load(path);
  } catch (const GameExit&) {
    // A text reference to a language file that is missing ends the program by design.
    return 0;
  }
  for (const auto& item : gui._listaObiektow) {
    gui.getItem(item->_id);
    item->countDims();
    item->updateParams();
    if (auto* text = dynamic_cast<TText*>(item.get()))
      layoutWrappedText(text->_txt, text->dim.x, text->dim.y, text->dim.w, text->alignWord(), fixedMeasure(), 2);
    if (auto* button = dynamic_cast<TButton*>(item.get())) button->playAnim("OVER");
  }
  gui.setGuiAlpha(0.5f);
  gui.draw();
  gui.reload();
  fontCache().fonts.clear();
  return 0;
}
