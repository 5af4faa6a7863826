// The 52 magic faces: each the classic face's marks (whatever set the player
// chose) on a glowing violet ground inside a bold violet-and-gold frame, with
// a gem in the two corners the index leaves free. A magic card must stand out
// from the standard faces across a busy table, so the whole card changes
// colour, not only its rim; the ground stays pale where the marks lie, so the
// rank and a red suit read as well as on a standard face.
#include <cmath>

#include "CardArt.h"
#include "Generator.h"
#include "Materials.h"

using namespace cardart;

namespace {

// Pale lavender in the middle, deepening toward the edges, with faint gold
// rays and a few sparkles.
void magicGround(Canvas& c, double ox, double oy) {
  cairo_t* cr = c.cr();
  const double cx = ox + 47, cy = oy + 67;
  clipToBody(c, ox, oy);
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy - 6, 8, cx, cy, 84);
  const Rgb stops[] = {kViolet.lighter(0.78), kViolet.lighter(0.56), kViolet.lighter(0.22)};
  const double at[] = {0, 0.55, 1};
  for (int i = 0; i < 3; ++i) cairo_pattern_add_color_stop_rgb(glow, at[i], stops[i].r, stops[i].g, stops[i].b);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8 + kPi / 16, spread = 0.07;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a - spread) * 110, cy + std::sin(a - spread) * 110);
    cairo_line_to(cr, cx + std::cos(a + spread) * 110, cy + std::sin(a + spread) * 110);
    cairo_close_path(cr);
  }
  c.setColor(palette::kGoldLight, 0.2);
  cairo_fill(cr);
  // The index sits in a pale light of its own, so that a red rank reads.
  for (auto pt : {std::pair{13.5, 26.0}, {80.5, 108.0}}) softGlow(c, ox + pt.first, oy + pt.second, 22, kViolet.lighter(0.9), 0.9);
  cairo_restore(cr);
}

// A round gem in a gold star setting, lit from the upper left.
void gem(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  softGlow(c, cx, cy, r * 2.1, palette::kGoldLight, 0.55);
  star(c, cx, cy, r * 1.65, r * 0.8, 8);
  fillGold(c, cx - r * 1.6, cy - r * 1.6, r * 3.2, r * 3.2);
  c.setColor(palette::kGold.darker(0.45));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // The stone: eight facets around a flat table.
  const Rgb light = kViolet.lighter(0.55), deep = kViolet.darker(0.35);
  for (int i = 0; i < 8; ++i) {
    const double a0 = i * kPi / 4 - kPi / 8, a1 = a0 + kPi / 4;
    cairo_move_to(cr, cx + std::cos(a0) * r, cy + std::sin(a0) * r);
    cairo_line_to(cr, cx + std::cos(a1) * r, cy + std::sin(a1) * r);
    cairo_line_to(cr, cx + std::cos(a1) * r * 0.5, cy + std::sin(a1) * r * 0.5);
    cairo_line_to(cr, cx + std::cos(a0) * r * 0.5, cy + std::sin(a0) * r * 0.5);
    cairo_close_path(cr);
    // Facets facing the light (upper left) are brighter.
    const double lit = 0.5 + 0.5 * std::cos((a0 + a1) / 2 + 3 * kPi / 4);
    c.setColor(mix(deep, light, lit));
    cairo_fill(cr);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 - kPi / 8;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
    else cairo_line_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
  }
  cairo_close_path(cr);
  c.setColor(kViolet.lighter(0.25));
  cairo_fill(cr);
  cairo_arc(cr, cx - r * 0.3, cy - r * 0.35, r * 0.22, 0, 2 * kPi);
  c.setColor(palette::kWhite, 0.85);
  cairo_fill(cr);
}

// A bold violet band along the edge between two gold lines, and the gems.
void magicFrame(Canvas& c, double ox, double oy) {
  cairo_t* cr = c.cr();
  bodyPath(c, ox, oy, 2.6);
  cairo_pattern_t* band = cairo_pattern_create_linear(ox, oy, ox + cardSize().w, oy + cardSize().h);
  const Rgb hi = kViolet.lighter(0.2), lo = kViolet.darker(0.3);
  cairo_pattern_add_color_stop_rgb(band, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(band, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, band);
  cairo_set_line_width(cr, 4.2);
  cairo_stroke(cr);
  cairo_pattern_destroy(band);
  bodyPath(c, ox, oy, 5.2);
  strokeGoldEdge(c, 1.3);
  cairo_new_path(cr);
  bodyPath(c, ox, oy, 0.6);
  strokeGoldEdge(c, 1.2);
  cairo_new_path(cr);
  for (auto pt : {std::pair{79.0, 17.0}, {15.0, 117.0}}) gem(c, ox + pt.first, oy + pt.second, 6.2);
}

GeneratorRegistration magic("cards-magic", [](Output& out) {
  Canvas sheet = cardCanvas(out, "gfx/cards/magic.png");
  for (int n = 0; n < 52; ++n) {
    const double ox = sheetX(sheet, n), oy = sheetY(sheet, n);
    magicGround(sheet, ox, oy);
    magicFrame(sheet, ox, oy);
    classicMarks(sheet, ox, oy, n / 13 + 1, n % 13);
  }
  out.png("gfx/cards/magic.png", sheet);
});

}  // namespace
