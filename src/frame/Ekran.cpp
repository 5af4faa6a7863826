/*
 * Implements the screen base: GUI drawing and updating, the black fade layers, a grabbed image of
 * the screen, and the standard loop. In that loop runFrame clears, updates, draws and ends one
 * frame, and runUntilLeft repeats it until closed() reports the closing fade done or _exit is set.
 */
#include "frame/Ekran.h"

#include "core/Globals.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"

TEkran::TEkran() = default;
TEkran::~TEkran() = default;

void TEkran::_drawGui() {
  if (Gui) Gui->draw();
}

void TEkran::_updateGui() {
  if (!Gui) return;
  // The opacity is handed over before the update, so widgets move with the screen's fade in the
  // same frame.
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
  // Covers the whole virtual letterbox area, unlike the other fades, which cover only the fixed
  // screen size.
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
  g.setBlend(BlendMode::Alpha);
  g.setScale(1, 1);
  g.setAlpha(1);
  // Leaves white, full alpha and alpha blending for whatever is drawn next.
  g.setColor(255, 255, 255);
}
}  // namespace

void TEkran::_drawFade() { drawBlackLayer(fade); }

void TEkran::_drawFade2() { drawBlackLayer(fade2); }

void TEkran::_drawMouse() { mouse().draw(); }

ImagePtr TEkran::_getMyScreen() {
  // The frame is cleared first so that the grab holds only this screen's drawing.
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
  // Each call reads the clock, so after these calls the stored interval covers only the last
  // moment, and the time spent loading does not reach the next delta.
  for (int i = 0; i < 25; ++i) updateDelta();
}

void TEkran::runFrame() {
  clearFrame();
  update();
  draw();
  endFrame(0);
}

void TEkran::leave(const std::string& result) {
  wynik = result;
  // This only sets the fade's target; the screen counts as closed once the fade has reached 1.
  dFade = 1;
}

// The tests compare for exact equality, so a fade counts as done only when its value lands exactly
// on its target.
bool TEkran::closed() const { return (fade == 1 && dFade == 1) || (alpha == 0 && dAlpha == 0); }

std::string TEkran::runUntilLeft(const std::function<void()>& afterFrame) {
  _exit = 0;
  while (!_exit) {
    runFrame();
    if (afterFrame) afterFrame();
    // A leave made in afterFrame only starts the fade, so the loop keeps running frames until the
    // fade arrives.
    if (closed()) _exit = 1;
  }
  return wynik;
}
