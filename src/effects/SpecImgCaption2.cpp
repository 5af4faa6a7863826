/*
 * Drives the timed caption. countPos builds a curve from (x1, y1) to (dx, dy) whose control point
 * is (x1, dy), and sets progress to 1 with the scale at 0 and its target at 1. _running holds the
 * caption until startTime and fixes the deadline on its first running update. Each update then
 * counts progress down by the clock, moves the caption along the curve, sets its alpha and scale,
 * and destroys it once progress is 0.
 */
#include "effects/SpecImgCaption2.h"

#include <algorithm>

#include "effects/Particle.h"
#include "platform/Clock.h"

void TSpecImgCaption2::countPos() {
  p = 1;
  x1 = x;
  y1 = y;
  actx = x1;
  acty = y1;
  x2 = dx;
  y2 = dy;
  mx = x1;
  my = y2;
  sx = sy = 0;
  dsx = dsy = 1;
}

bool TSpecImgCaption2::_running(int64_t now) {
  if (now < startTime) return false;
  if (!started_) {
    // The deadline is counted from the first running update, not from startTime, so a late first
    // update still gets the full duration.
    time = now + timex;
    started_ = true;
  }
  return true;
}

void TSpecImgCaption2::update() {
  if (!_running(gameClock().millisecs())) return;
  _updatePercent();
  _updatePosition();
  _updateAlpha();
  _updateScale();
  if (p == 0) destroy();
}

void TSpecImgCaption2::_updatePercent() {
  // A duration of 0 is over at once.
  if (timex <= 0) {
    p = 0;
    return;
  }
  const int64_t left = time - gameClock().millisecs();
  // Progress is the share of the duration still left; 250 ms left of 1000 gives 0.25, and the max
  // keeps it from going negative after the deadline.
  p = std::max(0.0f, static_cast<float>(left) / static_cast<float>(timex));
}

void TSpecImgCaption2::_updatePosition() {
  actx = bezierPoint(x1, mx, x2, p);
  acty = bezierPoint(y1, my, y2, p);
}

bool TSpecImgCaption2::_updateAlpha() {
  // Because progress runs downward, values above 0.8 belong to the start. Progress 0.9 and
  // progress 0.1 both give an alpha of 0.5.
  if (p <= 0.2f) a = p / 0.2f;
  else if (p < 0.8f) a = 1;
  else a = 1 - (p - 0.8f) / 0.2f;
  // Always false: this caption ends when progress reaches 0, not through its alpha.
  return false;
}

void TSpecImgCaption2::draw() {
  if (started_) drawAt(actx, acty);
}

void TSpecImgCaption2::shiftClock(int64_t ms) {
  startTime += ms;
  // Before the first running update there is no deadline yet to move.
  if (started_) time += ms;
}
