/*
 * Shared drawing and timing helpers for the screen base. It moves a value toward a target,
 * forwards update and draw to the screen's GUI, draws black fades and grabs the screen's own
 * picture. Both runFrame and _getMyScreen clear the frame before drawing. Only runFrame goes on to
 * endFrame, which draws the pointer and shows the frame.
 */
#include "app/Ekran.h"

#include "app/Frame.h"
#include "app/Globals.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"

// Moves value toward target by speed per 1/60 s of frame time and clamps it so it never passes the
// target. For example, value 0, target 1, speed 0.1 and delta 2 gives 0.2. Once the first branch
// has clamped, the second cannot act in the same call.
void approach(float& value, float target, float speed) {
  if (value < target) {
    value += speed * delta;
    if (value > target) value = target;
  }
  if (value > target) {
    value -= speed * delta;
    if (value < target) value = target;
  }
}

TEkran::TEkran() = default;
TEkran::~TEkran() = default;

void TEkran::_drawGui() {
  if (Gui) Gui->draw();
}

void TEkran::_updateGui() {
  if (!Gui) return;
  // The GUI takes the screen's alpha on each update, so fading the screen fades its controls with
  // it.
  Gui->setGuiAlpha(alpha);
  Gui->update();
}

void TEkran::drawStandards() { graphics().resetState(); }

void TEkran::_drawBlackFade() {
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setAlpha(fade);
  g.setColor(0, 0, 0);
  // Covers the letterbox's virtual area, not the fixed 1024 by 768 screen, and leaves the black
  // fade state in place for whatever draws next.
  g.drawRect(0, 0, g.letterbox().virtualW, g.letterbox().virtualH);
}

namespace {
void drawBlackLayer(float opacity) {
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(opacity);
  g.setColor(0, 0, 0);
  g.setScale(1, 1);
  g.setRotation(0);
  g.drawRect(0, 0, kScreenWidth, kScreenHeight);
  // Puts drawing back to opaque, unscaled, unrotated white, so the next draw is not tinted by the
  // layer.
  g.setBlend(BlendMode::Alpha);
  g.setScale(1, 1);
  g.setAlpha(1);
  g.setColor(255, 255, 255);
}
}  // namespace

void TEkran::_drawFade() { drawBlackLayer(fade); }

void TEkran::_drawFade2() { drawBlackLayer(fade2); }

void TEkran::_drawMouse() { mouse().draw(); }

ImagePtr TEkran::_getMyScreen() {
  clearFrame();
  draw();
  const Letterbox& lb = graphics().letterbox();
  return graphics().grab(0, 0, lb.virtualW - 1, lb.virtualH - 1);
}

void TEkran::STANDARD_DATA() {
  alpha = 1;
  dAlpha = 1;
  fade = 0;
  dFade = 0;
}

void TEkran::_prepareDelta() {
  // Calls updateDelta 25 times in a row, each call also taking pending system events, so `delta`
  // ends as the last of these readings.
  for (int i = 0; i < 25; ++i) updateDelta();
}

void TEkran::runFrame() {
  clearFrame();
  update();
  draw();
  endFrame(0);
}
