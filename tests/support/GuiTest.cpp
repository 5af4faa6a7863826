/*
 * Boots a game for each GUI test and collects every guiError text. It swaps the cursor list for
 * two blank 4 by 4 shapes and steps frames by hand, without drawing.
 */
#include "support/GuiTest.h"

#include "core/Globals.h"
#include "core/Timing.h"
#include "gui/GuiError.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Platform.h"

void GuiTest::SetUp() {
  GameSession::SetUp();
  ASSERT_TRUE(boot());
  setGuiErrorListener([this](const std::string& text) { errors.push_back(text); });
  // Two plain pointer shapes of our own, so that shape changes can be seen.
  mouse().listaKursorow.clear();
  mouse().cur = nullptr;
  for (const char* id : {"normal", "over"}) {
    Pixels px(4, 4);
    mouse().loadCursor(id, Image::fromPixels(px), 0, 0);
  }
  mouse().setCursor("normal");
}

void GuiTest::TearDown() {
  setGuiErrorListener(nullptr);
  GameSession::TearDown();
}

std::unique_ptr<TGui> GuiTest::parse(const std::string& text) {
  auto gui = std::make_unique<TGui>();
  gui->parse(text);
  return gui;
}

void GuiTest::frame(TGui& gui, int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves 1000/60 ms, matching delta 1, so timed GUI effects move as they would at 60
    // frames a second.
    gameClock().advance(1000.0 / 60);
    delta = 1;
    platform::pollSystem();
    // The cursor is reset each frame, so "over" after the update means the document set it during
    // this frame.
    mouse().setCursor("normal");
    mouse().update();
    gui.update();
  }
}

void GuiTest::pointAt(float x, float y) { Input::injectMouseMove(x, y); }
void GuiTest::clickAt(float x, float y) { Input::injectClick(x, y); }
void GuiTest::press(int key) { Input::injectKeyPress(key); }
