/*
 * Draws and steps an image caption: update runs the caption's steps in a fixed order, then ends
 * the entrance with switchMe once progress reaches 1, and destroys the caption when the game clock
 * passes the deadline that switchMe set.
 */
#include "effects/ImgCaption.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"

void TImgCaption::drawAt(float atX, float atY) const {
  if (!img) return;
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setColor(rgb.r, rgb.g, rgb.b);
  g.setRotation(r);
  g.setAlpha(a);
  g.setScale(sx, sy);
  g.drawImage(*img, atX, atY);
}

void TImgCaption::draw() { drawAt(x, y); }

void TImgCaption::update() {
  _updateScale();
  _updatePercent();
  _updateRotation();
  _updatePosition();
  _updateAlpha();
  if (dp == 1 && p >= 1) switchMe();
  if (dp == 0 && gameClock().millisecs() > time) destroy();
}

void TImgCaption::switchMe() {
  time += gameClock().millisecs();
  dp = 0;
  da = 0;
  dsx = 0;
  dsy = 0;
}

void TImgCaption::shiftClock(int64_t ms) {
  // Before the switch `time` is still a duration, so only the deadline after it is moved by a
  // pause.
  if (dp == 0) time += ms;
}
