#include "gui/GuiError.h"

#include "platform/Dialogs.h"

namespace {
GuiErrorListener& listener() {
  static GuiErrorListener instance;
  return instance;
}
}  // namespace

void guiError(const std::string& text) {
  if (listener()) listener()(text);
  dialogs::messageBox("Quillmere", " >> BLAD! << : " + text, false);
}

void setGuiErrorListener(GuiErrorListener l) { listener() = std::move(l); }
