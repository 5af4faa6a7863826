// The game's mouse pointers: gfx/kursor.png ("normal") and gfx/kursor2.png
// ("over", shown while something under the pointer reacts to a click). Both
// are a quill whose nib tip is the hot spot, pixel (8, 10); nothing of the
// quill reaches above or left of that pixel, so the tip is what points.
#include <cmath>

#include "Generator.h"
#include "Materials.h"

using namespace palette;

namespace {

constexpr double kHotX = 8, kHotY = 10;

// The quill from the hot spot down and to the right, in pointer coordinates.
void quillPath(cairo_t* cr) {
  // Along the axis: nib 0..9, vane 8..33; across it: the vane's two edges.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 9, -2.2);
  cairo_curve_to(cr, 14, -5.5, 24, -7, 33, -3.5);
  cairo_curve_to(cr, 30, 0, 27, 2.5, 22, 4);
  cairo_line_to(cr, 20, 3);
  cairo_curve_to(cr, 16, 4.5, 12, 4, 9, 2.2);
  cairo_close_path(cr);
}

void drawPointer(Canvas& c, bool over) {
  cairo_t* cr = c.cr();
  const double angle = std::atan2(c.height() - 2 - kHotY, c.width() - 2 - kHotX);
  cairo_save(cr);
  // The tip sits a hair beyond the hot spot pixel's corner, so that pixel is covered.
  cairo_translate(cr, kHotX - 0.3, kHotY - 0.3);
  cairo_rotate(cr, angle);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (over) {
    // A warm glow around the quill, only behind and beyond the tip.
    cairo_save(cr);
    cairo_translate(cr, 1.5, 0);
    quillPath(cr);
    c.setColor(kGoldLight, 0.5);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // A soft shadow below and to the right, for any background.
  cairo_save(cr);
  cairo_rotate(cr, -angle);
  cairo_translate(cr, 1.5, 2);
  cairo_rotate(cr, angle);
  quillPath(cr);
  c.setColor(kBlackSuit, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  // The vane: white, or gold when over something.
  quillPath(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -7, 0, 4);
  const Rgb top = over ? kGoldLight.lighter(0.3) : kWhite, bottom = over ? kGold : kParchment;
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(over ? kWoodDark.darker(0.4) : kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Shaft and barbs.
  cairo_move_to(cr, 8, 0);
  cairo_line_to(cr, 33, -2.5);
  c.setColor(over ? kWoodDark : kParchmentDark.darker(0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double t = 13; t < 30; t += 4) {
    cairo_move_to(cr, t, -0.5 - (t - 8) * 0.08);
    cairo_line_to(cr, t + 3, -4.5);
  }
  c.setColor(over ? kWood : kParchmentDark, 0.8);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // The nib: dark steel for "normal", bright gold for "over".
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 9.5, -2.4);
  cairo_line_to(cr, 9.5, 2.4);
  cairo_close_path(cr);
  c.setColor(over ? kGold.darker(0.15) : kBlackSuit);
  cairo_fill_preserve(cr);
  c.setColor(over ? kWoodDark.darker(0.4) : kBlackSuit);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (over) drawGlint(c, kHotX + 1, kHotY + 1, 4.5, kGoldLight, 0.9);
  // The hot spot pixel itself is solid.
  cairo_rectangle(cr, kHotX, kHotY, 1, 1);
  c.setColor(over ? kGold.darker(0.2) : kBlackSuit);
  cairo_fill(cr);
}

// Nothing may show above or left of the hot spot: the glow and glint are
// trimmed there so the tip stays the pointing point.
void trimBeforeTip(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 0, 0, c.width(), kHotY);
  cairo_rectangle(cr, 0, kHotY, kHotX, c.height() - kHotY);
  cairo_fill(cr);
  cairo_restore(cr);
}

GeneratorRegistration pointers("pointers", [](Output& out) {
  for (bool over : {false, true}) {
    const std::string path = over ? "gfx/kursor2.png" : "gfx/kursor.png";
    Canvas c = out.canvas(path);
    drawPointer(c, over);
    trimBeforeTip(c);
    out.png(path, c);
  }
});

}  // namespace
