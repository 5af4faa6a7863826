/*
 * Wraps one ARGB32 Cairo image surface and the drawing context on it. Both are created in the
 * constructor and destroyed together, and copying is deleted, so one Canvas owns them. The helpers
 * build paths or fill on that context. savePng writes through Cairo, while saveJpeg flushes the
 * surface and then repacks each row into three-byte RGB for libjpeg.
 */
#include "Canvas.h"

#include <jpeglib.h>

#include <cstdio>
#include <vector>

#include "Fonts.h"

// Members are initialised in declaration order, so surface_ exists before cr_ is created on it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  // The context goes first, then the surface it draws on.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::setColor(const Rgb& c, double alpha) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha); }

void Canvas::roundedRect(double x, double y, double w, double h, double r) {
  // A new sub-path keeps any existing current point from being joined to the first corner arc.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr_);
}

void Canvas::verticalGradient(double x, double y, double w, double h, const Rgb& top, const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_set_source(cr_, p);
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

void Canvas::outlinedText(const std::string& text, double cx, double cy, double size, const Rgb& fill,
                          const Rgb& outline, double outlineWidth, bool bold) {
  cairo_save(cr_);
  selectFont(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, text.c_str(), &ext);
  // Moves so the ink box centres on (cx, cy). Text 40 wide with an x bearing of 2 at cx 100 starts
  // at 78 and covers 80 to 120.
  cairo_move_to(cr_, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr_, text.c_str());
  if (outlineWidth > 0) {
    setColor(outline);
    // The width is doubled because the fill, painted afterwards, covers the stroke's inner half,
    // leaving outlineWidth visible outside the letters.
    cairo_set_line_width(cr_, outlineWidth * 2);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr_);
  }
  setColor(fill);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

bool Canvas::savePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
  cairo_surface_flush(surface_);
  FILE* out = std::fopen(path.c_str(), "wb");
  // Returns false when the file cannot be opened, before libjpeg is touched.
  if (!out) return false;
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = static_cast<JDIMENSION>(width_);
  cinfo.image_height = static_cast<JDIMENSION>(height_);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<unsigned char> row(static_cast<size_t>(width_) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Rows are found by stride, which may exceed width × 4. Red, green and blue come from bits 16,
    // 8 and 0 of each native-order pixel, and alpha is dropped.
    const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(cinfo.next_scanline) * stride);
    for (int x = 0; x < width_; ++x) {
      uint32_t px = src[x];  // premultiplied ARGB; backgrounds are opaque
      row[x * 3 + 0] = static_cast<unsigned char>((px >> 16) & 0xFF);
      row[x * 3 + 1] = static_cast<unsigned char>((px >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<unsigned char>(px & 0xFF);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // A failed close counts as a failed save.
  return std::fclose(out) == 0;
}
