/*
 * Forwards over and click requests to the sound functions kept in the run's shared GUI state;
 * outside a run, connect stores nothing.
 */
#include "gui/GuiSounds.h"

#include "gui/GuiShared.h"

namespace guisound {

void over() {
  if (TGuiShared* shared = guiShared(); shared && shared->overSound) shared->overSound();
}

void click() {
  if (TGuiShared* shared = guiShared(); shared && shared->clickSound) shared->clickSound();
}

void connect(std::function<void()> overSound, std::function<void()> clickSound) {
  if (TGuiShared* shared = guiShared()) {
    shared->overSound = std::move(overSound);
    shared->clickSound = std::move(clickSound);
  }
}

// Storing empty functions makes over and click do nothing.
void disconnect() { connect(nullptr, nullptr); }

}  // namespace guisound
