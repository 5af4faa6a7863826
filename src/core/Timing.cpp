/*
 * Holds the frame-time scale and the clamped linear step that per-frame changes use.
 */
#include "core/Timing.h"

float delta = 1;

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
