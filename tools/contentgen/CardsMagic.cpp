// The 52 magic faces: each standard face (in the classic style, whatever set
// the player chose) in a violet-and-gold frame with stars, so that a magic
// card stands out on a busy table.
#include <cmath>

#include "CardArt.h"
#include "Generator.h"
#include "Materials.h"

using namespace cardart;

namespace {

void magicFrame(Canvas& c, double ox, double oy) {
  cairo_t* cr = c.cr();
  // A violet glow rising from the edges toward the middle.
  clipToBody(c, ox, oy);
  cairo_pattern_t* glow = cairo_pattern_create_radial(ox + 47, oy + 67, 30, ox + 47, oy + 67, 82);
  cairo_pattern_add_color_stop_rgba(glow, 0, kViolet.r, kViolet.g, kViolet.b, 0);
  cairo_pattern_add_color_stop_rgba(glow, 1, kViolet.r, kViolet.g, kViolet.b, 0.35);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  bodyPath(c, ox, oy, 2.2);
  c.setColor(kViolet);
  cairo_set_line_width(cr, 3.6);
  cairo_stroke(cr);
  bodyPath(c, ox, oy, 4.6);
  strokeGoldEdge(c, 1.4);
  cairo_new_path(cr);
  // Stars in the two corners the index leaves free.
  for (auto pt : {std::pair{79.0, 16.0}, {15.0, 118.0}}) {
    star(c, ox + pt.first, oy + pt.second, 9, 3.8, 5);
    fillGold(c, ox + pt.first - 9, oy + pt.second - 9, 18, 18);
    c.setColor(kViolet.darker(0.3));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
}

GeneratorRegistration magic("cards-magic", [](Output& out) {
  Canvas sheet = cardCanvas(out, "gfx/cards/magic.png");
  for (int n = 0; n < 52; ++n) {
    standardFace(sheet, sheetX(sheet, n), sheetY(sheet, n), kClassic, n / 13 + 1, n % 13);
    magicFrame(sheet, sheetX(sheet, n), sheetY(sheet, n));
  }
  out.png("gfx/cards/magic.png", sheet);
});

}  // namespace
