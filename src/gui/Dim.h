#pragma once
// A rectangle in logical screen coordinates, with cached corners, and a colour.

struct TDim {
  float x = 0, y = 0;
  float h = 0;
  float w = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float mx = 0, my = 0;  // a free offset pair for widgets

  // Recomputes the corners from x, y, w and h.
  void update() {
    x1 = x;
    y1 = y;
    x2 = x + w;
    y2 = y + h;
  }
};

struct TRGB {
  int r = 255, g = 255, b = 255;
};

inline TDim newDim(int x, int y, int w, int h) {
  TDim d;
  d.x = static_cast<float>(x);
  d.y = static_cast<float>(y);
  d.w = static_cast<float>(w);
  d.h = static_cast<float>(h);
  d.update();
  return d;
}

inline TDim newDimXY(int x, int y) {
  TDim d;
  d.x = static_cast<float>(x);
  d.y = static_cast<float>(y);
  return d;
}

inline TRGB newRGB(int r, int g, int b) { return TRGB{r, g, b}; }
