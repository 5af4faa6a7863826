/*
 * Keeps the toolkit's run-wide state in the run's slot; defaultTheme gives none when no run
 * exists.
 */
#include "gui/GuiShared.h"

#include "core/RunSlot.h"
#include "gui/RGMFont.h"
#include "gui/Theme.h"

TGuiShared::TGuiShared() = default;
TGuiShared::~TGuiShared() = default;

TGuiShared* guiShared() { return RunSlot<TGuiShared>::get(); }

std::shared_ptr<TTheme> defaultTheme() {
  TGuiShared* shared = guiShared();
  return shared ? shared->defaultTheme : nullptr;
}
