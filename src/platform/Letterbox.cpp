/*
 * Fits the logical screen into the display's pixels according to the mode bits. The scale and
 * offsets it returns drive the conversions between pixel and logical coordinates.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

Letterbox Letterbox::compute(int pixelW, int pixelH, float w, float h, int mode) {
  Letterbox lb;
  lb.mode = mode;
  lb.logicalW = w;
  lb.logicalH = h;
  // Any size of zero or below also falls back to one to one, which keeps the divisions below away
  // from zero.
  if (mode == 0 || pixelW <= 0 || pixelH <= 0 || w <= 0 || h <= 0) {
    lb.mode = 0;
    lb.scale = 1;
    lb.virtualW = w;
    lb.virtualH = h;
    lb.viewW = std::ceil(w);
    lb.viewH = std::ceil(h);
    return lb;
  }
  const float W = static_cast<float>(pixelW), H = static_cast<float>(pixelH);
  float scale = std::min(W / w, H / h);
  // Example: 1920x1080 pixels for a 640x480 logical screen gives ratios 3 and 2.25, so the scale
  // is 2.25, or 2 when it must be whole.
  if (mode & kWholeScale) scale = std::max(std::floor(scale), 1.0f);
  lb.scale = scale;
  lb.virtualW = W / scale;
  lb.virtualH = H / scale;
  lb.offsetX = (lb.virtualW - w) * 0.5f;
  lb.offsetY = (lb.virtualH - h) * 0.5f;
  if (mode & kWholeScale) {
    lb.offsetX = std::floor(lb.offsetX);
    lb.offsetY = std::floor(lb.offsetY);
  }
  lb.clearBorders = (mode & kClearBorders) != 0;
  if (lb.clearBorders) {
    lb.viewX = lb.offsetX;
    lb.viewY = lb.offsetY;
    lb.viewW = w;
    lb.viewH = h;
  } else {
    lb.viewW = lb.virtualW;
    lb.viewH = lb.virtualH;
  }
  return lb;
}
