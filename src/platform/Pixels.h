#pragma once
// A plain RGBA picture in memory: 8 bits per channel, rows top to bottom,
// straight (not premultiplied) alpha.
#include <cstdint>
#include <vector>

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  Pixels() = default;
  Pixels(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t* at(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
  const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};
