/*
 * Steps a GUI document through whole drawn frames off-screen, in the same order as a screen's
 * loop. A frame hook is used to grab or save the frame before it is shown. The default backdrop is
 * a vertical gradient of sea blues.
 */
#include "support/GuiFrames.h"

#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Input.h"

void drawSeaBackdrop() {
  Graphics& g = graphics();
  g.resetState();
  constexpr int kBands = 32;
  for (int i = 0; i < kBands; ++i) {
    // t runs from 0 at the top band to 1 at the bottom one, blending from (0x1C, 0x5A, 0x84) to
    // (0x0B, 0x2E, 0x4A).
    const float t = static_cast<float>(i) / (kBands - 1);
    g.setColor(static_cast<int>(0x1C + (0x0B - 0x1C) * t), static_cast<int>(0x5A + (0x2E - 0x5A) * t),
               static_cast<int>(0x84 + (0x4A - 0x84) * t));
    // Each band starts 768 / 32 = 24 pixels below the last and is drawn 25 pixels tall, so no gap
    // shows between bands.
    g.drawRect(0, static_cast<float>(i * 768 / kBands), 1024, static_cast<float>(768 / kBands + 1));
  }
  g.resetState();
}

void GuiFrames::run(int frames) {
  for (int i = 0; i < frames; ++i) {
    clearFrame();
    updateDelta();
    mouse().setCursor("normal");
    mouse().update();
    gui_.update();
    if (backdrop_) backdrop_();
    else drawSeaBackdrop();
    gui_.draw();
    graphics().resetState();
    endFrame(0);
  }
}

Pixels GuiFrames::capture() {
  Pixels shot;
  // The hook runs when the frame ends and copies the pixels. It is cleared afterwards so that no
  // later frame writes to the dead local.
  setFrameHook([&shot] { shot = graphics().readPixels(); });
  run(1);
  setFrameHook(nullptr);
  return shot;
}

bool GuiFrames::save(const std::string& path) {
  bool saved = false;
  setFrameHook([&] { saved = graphics().saveScreenshot(path); });
  run(1);
  setFrameHook(nullptr);
  return saved;
}

void GuiFrames::pointAt(float x, float y) { Input::injectMouseMove(x, y); }

void GuiFrames::clickAt(float x, float y) { Input::injectClick(x, y); }
