// The small shared pictures: the white square, the hover probe and the icon.
#include "Canvas.h"
#include "Generator.h"

namespace {

void whiteSquare(Output& out) {
  const std::string path = "gfx/white.png";
  Canvas c = out.canvas(path);
  c.setColor(palette::kWhite);
  cairo_paint(c.cr());
  out.png(path, c);
}

// The probe tested against card outlines under the pointer: a small solid dot.
void hoverPoint(Output& out) {
  const std::string path = "gfx/point.png";
  Canvas c = out.canvas(path);
  c.setColor(palette::kWhite);
  cairo_paint(c.cr());
  out.png(path, c);
}

// The window icon: a gold-edged card with a wave on a sea-blue disc.
void icon(Output& out) {
  const std::string path = "gfx/icon.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 32, 32, 30, 0, 2 * kPi);
  c.setColor(palette::kDeepSea2);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 32, 32);
  cairo_rotate(cr, -0.2);
  c.roundedRect(-14, -20, 28, 40, 4);
  c.setColor(palette::kCardFace);
  cairo_fill_preserve(cr);
  c.setColor(palette::kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, -9, 4);
  cairo_curve_to(cr, -4, -4, 2, 10, 9, 0);
  c.setColor(palette::kShallowSea);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  out.png(path, c);
}

GeneratorRegistration basics("basics", [](Output& out) {
  whiteSquare(out);
  hoverPoint(out);
  icon(out);
});

}  // namespace
