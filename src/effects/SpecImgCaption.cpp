/*
 * Runs the pulse caption through the base image caption's update steps, starting only once
 * startTime has passed. When the clock passes `time` while dp is still nonzero, startKilling
 * zeroes every target. The caption is destroyed when the alpha step reports that it is done. While
 * dp is nonzero, draw shows its own entrance; after that it uses the base drawing.
 */
#include "effects/SpecImgCaption.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/Graphics.h"

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

void TSpecImgCaption::update() {
  const int64_t now = gameClock().millisecs();
  if (now < startTime) return;
  // Testing dp makes startKilling run only once, since it sets dp to 0.
  if (now > time && dp != 0) startKilling();
  _updateScale();
  _updatePercent();
  _updateRotation();
  _updatePosition();
  if (_updateAlpha()) destroy();
}

void TSpecImgCaption::startKilling() {
  dp = 0;
  da = 0;
  dsx = 0;
  dsy = 0;
  r = 0;
  rSpeed = 0;
}

void TSpecImgCaption::draw() {
  if (gameClock().millisecs() < startTime || !img) return;
  if (dp == 0) {
    TImgCaption::draw();
    return;
  }
  // The entrance: two turns, from double size to its own, fading in.
  const float s = std::sin(90.0f * p * kDegrees);
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setColor(rgb.r, rgb.g, rgb.b);
  g.setRotation(720.0f * s);
  g.setAlpha(s);
  g.setScale(2 - s, 2 - s);
  g.drawImage(*img, x, y);
}

// Both clock times move, so a pause delays the start and the deadline alike.
void TSpecImgCaption::shiftClock(int64_t ms) {
  startTime += ms;
  time += ms;
}
