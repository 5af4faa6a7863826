/*
 * Runs the flying caption behind the timed caption's start gate. Progress grows by pSpeed × delta
 * up to 1, and the rotation follows 360·sin(90°·p), which makes one full turn that slows as it
 * ends. Once the deadline passes, the alpha target drops to 0, and the caption goes when its alpha
 * and target are both 0.
 */
#include "effects/SpecImgCaption3.h"

#include <algorithm>
#include <cmath>

#include "core/Timing.h"
#include "platform/Clock.h"

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

void TSpecImgCaption3::update() {
  const int64_t now = gameClock().millisecs();
  if (!_running(now)) return;
  _updatePercent();
  _updatePosition();
  _updateRotation2();
  _updateAlpha();
  _updateScale();
  if (now > time) da = 0;
  if (da == 0 && a == 0) destroy();
}

void TSpecImgCaption3::_updatePercent() { p = std::min(1.0f, p + pSpeed * delta); }

void TSpecImgCaption3::_updateRotation2() { r = 360.0f * std::sin(90.0f * p * kDegrees); }

bool TSpecImgCaption3::_updateAlpha() {
  // Uses the plain caption's stepping toward da instead of the timed caption's curve based on
  // progress.
  TCaption::_updateAlpha();
  return false;
}
