#pragma once
// The clouds drifting over the title sky: each fades in, drifts sideways for
// forty to sixty seconds and fades out; the sky keeps eight of them.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Image.h"

class TChmura {
 public:
  // Toward its target opacity, fading out once its time has come, and along.
  void update();

  float x = 0, y = 0, ax = 0, ay = 0;
  int64_t time = 0;  // when it starts to fade out
  int n = 0;         // picture 0 to 2
  float a = 0, da = 1;
};

// The sky's clouds, in the order made (drawn oldest first).
class TChmury {
 public:
  static constexpr size_t kClouds = 8;

  // A cloud of picture n moving at a speed of f (1: rightward, -1: leftward,
  // 0: still); spread over the sky, or coming in from the side it moves from.
  void createChmura(float f, int n, bool spread);
  // Every cloud, then new ones until there are eight.
  void updateAll(float f);
  void drawAll() const;
  // The sky of a new visit: five clouds spread over it.
  void prepare();
  void clear() { list.clear(); }
  // The pause screen: the clouds' fade-out times move on by its length.
  void shiftTimes(int64_t ms);

  std::array<ImagePtr, 3> images;
  std::vector<TChmura> list;
};
