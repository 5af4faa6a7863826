#pragma once
// The flying caption (the reward stars): from the bottom of the screen it
// flies to its place along a curve bent toward the upper right, growing and
// making one full turn that slows to a stop, holds until its duration is
// over, then fades out. It travels the timed caption's path the other way.
#include "effects/SpecImgCaption2.h"

class TSpecImgCaption3 : public TSpecImgCaption2 {
 public:
  // Alpha steps toward its target (the reward displays' dark stars settle at 0.5).
  bool _updateAlpha() override;
  // Progress grows by its step each frame, up to 1.
  void _updatePercent() override;
  void update() override;
  // One full turn, slowing to a stop at the end of the flight.
  virtual void _updateRotation2();
};
