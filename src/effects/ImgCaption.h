#pragma once
// A caption that appears and goes: it fades in while settling to its size
// until its progress reaches 1 (its entrance), then fades and shrinks away,
// and leaves its list `time` milliseconds after the entrance ended.
#include <cstdint>

#include "effects/Caption.h"
#include "platform/Image.h"

class TImgCaption : public TCaption {
 public:
  void draw() override;
  void update() override;
  void shiftClock(int64_t ms) override;
  // The entrance is over: the duration becomes a deadline and every target 0.
  virtual void switchMe();

  ImagePtr img;
  // A display duration until the entrance ends, then the deadline.
  int64_t time = 0;

 protected:
  // The picture at `x`, `y` in the caption's colour, rotation, alpha and scale.
  void drawAt(float x, float y) const;
};
