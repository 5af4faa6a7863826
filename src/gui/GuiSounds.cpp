#include "gui/GuiSounds.h"

namespace guisound {

namespace {
struct Players {
  std::function<void()> over, click;
};
Players& players() {
  static Players instance;
  return instance;
}
}  // namespace

void over() {
  if (players().over) players().over();
}

void click() {
  if (players().click) players().click();
}

void connect(std::function<void()> overSound, std::function<void()> clickSound) {
  players() = {std::move(overSound), std::move(clickSound)};
}

void disconnect() { players() = {}; }

}  // namespace guisound
