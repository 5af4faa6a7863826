#pragma once
// Runs frames of a GUI document off-screen the way a screen's loop does:
// clear, timing and events, the mouse, the document's update, a backdrop,
// the document's drawing, the end of the frame. With the stepped clock of a
// GameSession every frame lasts exactly 1/60 s, so delta is 1.
#include <functional>
#include <string>

#include "platform/Graphics.h"

class TGui;

class GuiFrames {
 public:
  explicit GuiFrames(TGui& gui) : gui_(gui) {}
  // Drawn under the document every frame (a plain deep-sea fill by default).
  void setBackdrop(std::function<void()> backdrop) { backdrop_ = std::move(backdrop); }
  void run(int frames = 1);
  // Runs one frame and returns it as drawn, before it is shown.
  Pixels capture();
  // Runs one frame and saves it as a PNG file; false when it cannot be written.
  bool save(const std::string& path);
  // The pointer moves to (x, y) before the next frame.
  static void pointAt(float x, float y);
  // A press and release at (x, y), seen by the next frame.
  static void clickAt(float x, float y);

 private:
  TGui& gui_;
  std::function<void()> backdrop_;
};

// The deep-sea ground the GUI pictures are shown on.
void drawSeaBackdrop();
