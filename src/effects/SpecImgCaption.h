#pragma once
// The pulse caption ("5x", "7x"): it spins in with two full turns while
// shrinking from double size and fading in, holds until its deadline, then
// fades and shrinks away.
#include <cstdint>

#include "effects/ImgCaption.h"

class TSpecImgCaption : public TImgCaption {
 public:
  void draw() override;
  void update() override;
  void shiftClock(int64_t ms) override;
  // The deadline has passed: every target 0, no more turning.
  virtual void startKilling();

  // Before this clock time the caption neither updates nor draws.
  int64_t startTime = 0;
};
