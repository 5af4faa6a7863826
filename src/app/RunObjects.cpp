#include "app/RunObjects.h"

#include "gui/Mouse.h"
#include "screens/Options.h"
#include "screens/TitleScreen.h"

RunObjects& objects() {
  static RunObjects instance;
  return instance;
}

void createRunObjects() {
  RunObjects& o = objects();
  o.mouse = std::make_unique<TMouse>();
  o.options = std::make_unique<TOptions>();
  o.titleScreen = std::make_unique<TTitleScreen>();
}

void destroyRunObjects() { objects() = RunObjects(); }
