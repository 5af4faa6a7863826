#pragma once
// How the fixed logical screen is fitted into the display's pixels.
//
// Mode 0 maps the logical screen one to one. Any other mode scales it by the
// smaller of the two axis ratios and centres it; mode bit 2 clears the borders
// to black and clips drawing to the logical area, bit 16 keeps the scale a
// whole number. Mode 1 on its own means "keep the mode in force".
struct Letterbox {
  static constexpr int kClearBorders = 2;
  static constexpr int kWholeScale = 16;

  int mode = 0;
  float logicalW = 0, logicalH = 0;
  float scale = 1;                   // display pixels per virtual unit
  float virtualW = 0, virtualH = 0;  // the display's size in virtual units
  float offsetX = 0, offsetY = 0;    // where logical (0, 0) lies in virtual units
  bool clearBorders = false;
  // The area drawing is clipped to, in virtual units.
  float viewX = 0, viewY = 0, viewW = 0, viewH = 0;

  static Letterbox compute(int pixelW, int pixelH, float logicalW, float logicalH, int mode);

  // Display pixel position to logical coordinates (the mouse).
  float toLogicalX(float pixelX) const { return pixelX / scale - offsetX; }
  float toLogicalY(float pixelY) const { return pixelY / scale - offsetY; }
  // Logical coordinates to display pixels (drawing).
  float toPixelX(float x) const { return (x + offsetX) * scale; }
  float toPixelY(float y) const { return (y + offsetY) * scale; }
};
