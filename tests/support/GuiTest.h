#pragma once
// A booted game for GUI tests: documents parsed from text, frames stepped by
// hand (events, the mouse, the document's update) with delta 1 and the clock
// moving 1/60 s a frame, and every guiError message collected.
#include <memory>
#include <string>
#include <vector>

#include "gui/Gui.h"
#include "support/GameSession.h"

class GuiTest : public GameSession {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A document read from text (no file).
  std::unique_ptr<TGui> parse(const std::string& text);
  // One frame of `gui` without drawing.
  void frame(TGui& gui, int count = 1);
  // Input for the next frame.
  static void pointAt(float x, float y);
  static void clickAt(float x, float y);
  static void press(int key);

  std::vector<std::string> errors;
};
