/*
 * Shows each layout complaint in a message box, first handing it to the run's listener when a run
 * exists and a listener is set.
 */
#include "gui/GuiError.h"

#include "gui/GuiShared.h"
#include "platform/Dialogs.h"

void guiError(const std::string& text) {
  if (TGuiShared* shared = guiShared(); shared && shared->errorListener) shared->errorListener(text);
  dialogs::messageBox("Quillmere", "Error in a screen's layout: " + text, false);
}

void setGuiErrorListener(GuiErrorListener listener) {
  if (TGuiShared* shared = guiShared()) shared->errorListener = std::move(listener);
}
