/*
 * Steps each animated property of a caption once a frame, scaled by delta. The caption leaves its
 * list on the frame its alpha reaches its target.
 */
#include "effects/Caption.h"

#include "core/Timing.h"

bool stepToward(float& value, float target, float speed) {
  if (value < target) {
    value += speed * delta;
    if (value >= target) {
      value = target;
      return true;
    }
  } else if (value > target) {
    value -= speed * delta;
    if (value <= target) {
      value = target;
      return true;
    }
  }
  return false;
}

bool TCaption::_updateAlpha() { return stepToward(a, da, aSpeed); }

void TCaption::_updateScale() {
  stepToward(sx, dsx, sxSpeed);
  stepToward(sy, dsy, sySpeed);
}

void TCaption::_updatePercent() { stepToward(p, dp, pSpeed); }

void TCaption::_updateRotation() { r += rSpeed * delta; }

void TCaption::_updatePosition() {
  x += ax * delta;
  y += ay * delta;
}

void TCaption::update() {
  _updateScale();
  _updatePercent();
  _updateRotation();
  _updatePosition();
  // Alpha is stepped last, so every other property has moved before destroy runs. A caption whose
  // a already equals da is never destroyed by this step.
  if (_updateAlpha()) destroy();
}

void TCaption::destroy() {
  if (list) list->remove(this);
}
