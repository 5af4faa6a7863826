#pragma once
// The timed caption: it waits for its start time, then lives exactly its
// duration, fading in during the first fifth and out during the last. The pop
// kind grows in place (the reward chest, bag and map); the rise kind climbs
// 40 pixels to its place ("multiplier" under the 5x and 7x notices).
#include <cstdint>

#include "effects/ImgCaption.h"

class TSpecImgCaption2 : public TImgCaption {
 public:
  void draw() override;
  void _updatePosition() override;
  // Progress runs from 1 at the start down to 0 at the end of the duration.
  void _updatePercent() override;
  // Alpha follows progress: in over the first fifth, out over the last.
  bool _updateAlpha() override;
  void update() override;
  void shiftClock(int64_t ms) override;
  virtual void startKilling() {}
  // The path from (x, y) to (dx, dy) bent toward (x, dy), and the start values.
  virtual void countPos();

  int64_t startTime = 0;
  float dx = 0, dy = 0;
  float actx = 0, acty = 0;  // where it is drawn
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  int timex = 0;  // duration, milliseconds

 protected:
  // Whether the caption runs at `now`; its first run sets the deadline.
  bool _running(int64_t now);
  // Before the first update after the start time: no deadline yet, nothing drawn.
  bool started_ = false;
};
