#pragma once
// A Cairo drawing surface with the shared helpers every picture uses.
#include <cairo.h>

#include <string>

#include "Palette.h"

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void setColor(const Rgb& c, double alpha = 1.0);
  void roundedRect(double x, double y, double w, double h, double radius);
  void verticalGradient(double x, double y, double w, double h, const Rgb& top, const Rgb& bottom);
  // Text centred on (cx, cy) with an outline, in DejaVu Sans (bold when asked).
  void outlinedText(const std::string& text, double cx, double cy, double size, const Rgb& fill,
                    const Rgb& outline, double outlineWidth, bool bold = true);

  bool savePng(const std::string& path) const;
  bool saveJpeg(const std::string& path, int quality = 90) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};
