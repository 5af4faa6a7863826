// The three card backs, on the same card frame: a rope knot (revers-1), a
// compass rose (revers-2, the back drawn by default) and an anchor (revers-3).
#include <cmath>

#include "CardArt.h"
#include "Generator.h"
#include "Materials.h"

using namespace cardart;

namespace {

// The shared frame: a field in two shades, a cream inner border and corner studs.
void backFrame(Canvas& c, const Rgb& field, const Rgb& border) {
  cairo_t* cr = c.cr();
  bodyPath(c, 0, 0);
  cairo_pattern_t* p = cairo_pattern_create_radial(40, 55, 8, 47, 67, 90);
  const Rgb hi = field.lighter(0.15), lo = field.darker(0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  bodyPath(c, 0, 0, 5);
  c.setColor(border);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  bodyPath(c, 0, 0, 0.5);
  c.setColor(kEdge);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (auto pt : {std::pair{10.0, 10.0}, {84.0, 10.0}, {10.0, 124.0}, {84.0, 124.0}}) {
    cairo_arc(cr, pt.first, pt.second, 2.4, 0, 2 * kPi);
    fillGold(c, pt.first - 3, pt.second - 3, 6, 6);
    cairo_new_path(cr);
  }
}

// Rope along a closed curve given as points (drawn as short rope pieces).
void ropeAlong(Canvas& c, const std::vector<std::pair<double, double>>& pts, double thickness) {
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    drawRope(c, pts[i].first, pts[i].second, pts[i + 1].first, pts[i + 1].second, thickness);
}

// revers-1: a lattice of rope on deep water with a knot at its heart.
void ropeKnotBack(Output& out) {
  Canvas c = cardCanvas(out, "gfx/cards/revers-1.png");
  cairo_t* cr = c.cr();
  backFrame(c, palette::kDeepSea2, palette::kSand);
  clipToBody(c, 0, 0);
  cairo_rectangle(cr, 7, 7, c.width() - 14, c.height() - 14);
  cairo_clip(cr);
  for (int i = -8; i <= 8; ++i) {
    drawRope(c, 47 + i * 18 - 80, -10, 47 + i * 18 + 80, 150, 2.2);
    drawRope(c, 47 + i * 18 + 80, -10, 47 + i * 18 - 80, 150, 2.2);
  }
  cairo_restore(cr);
  // A four-looped knot inside a ring of rope.
  cairo_arc(cr, 47, 67, 36, 0, 2 * kPi);
  c.setColor(palette::kDeepSea, 0.8);
  cairo_fill(cr);
  std::vector<std::pair<double, double>> ring, knot;
  for (int i = 0; i <= 64; ++i) {
    const double a = 2 * kPi * i / 64;
    ring.push_back({47 + std::cos(a) * 34, 67 + std::sin(a) * 34});
  }
  for (int i = 0; i <= 160; ++i) {
    const double a = 2 * kPi * i / 160, r = 27 * std::cos(2 * a);
    knot.push_back({47 + std::cos(a + kPi / 4) * r, 67 + std::sin(a + kPi / 4) * r});
  }
  ropeAlong(c, knot, 4.2);
  ropeAlong(c, ring, 4.2);
  cairo_arc(cr, 47, 67, 4, 0, 2 * kPi);
  fillGold(c, 43, 63, 8, 8);
  cairo_new_path(cr);
  out.png("gfx/cards/revers-1.png", c);
}

// revers-2: a gold compass rose on a night-blue chart.
void compassBack(Output& out) {
  Canvas c = cardCanvas(out, "gfx/cards/revers-2.png");
  cairo_t* cr = c.cr();
  backFrame(c, palette::kDeepSea, palette::kGold);
  // Rhumb lines fanning out from the rose, as on a chart.
  clipToBody(c, 0, 0);
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    cairo_move_to(cr, 47, 67);
    cairo_line_to(cr, 47 + std::cos(a) * 120, 67 + std::sin(a) * 120);
  }
  c.setColor(palette::kGoldLight, 0.18);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_arc(cr, 47, 67, 36, 0, 2 * kPi);
  c.setColor(palette::kDeepSea.darker(0.2), 0.8);
  cairo_fill_preserve(cr);
  strokeGoldEdge(c, 2.0);
  cairo_new_path(cr);
  cairo_arc(cr, 47, 67, 31, 0, 2 * kPi);
  c.setColor(palette::kGold, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  for (int i = 0; i < 32; ++i) {
    const double a = i * kPi / 16, r0 = i % 4 == 0 ? 28.5 : 30;
    cairo_move_to(cr, 47 + std::cos(a) * r0, 67 + std::sin(a) * r0);
    cairo_line_to(cr, 47 + std::cos(a) * 33.5, 67 + std::sin(a) * 33.5);
  }
  c.setColor(palette::kGoldLight, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  compassRose(c, 47, 67, 30, palette::kGoldLight, palette::kGold.darker(0.35));
  c.outlinedText("N", 47, 23, 11, palette::kGoldLight, palette::kDeepSea, 1.5);
  out.png("gfx/cards/revers-2.png", c);
}

// revers-3: a gold anchor in a coil of rope on a deep red field.
void anchorBack(Output& out) {
  Canvas c = cardCanvas(out, "gfx/cards/revers-3.png");
  cairo_t* cr = c.cr();
  const Rgb field = palette::kRedSuit.darker(0.35);
  backFrame(c, field, palette::kSand);
  // Fine diagonal hatching.
  clipToBody(c, 0, 0);
  for (int i = -10; i < 20; ++i) {
    cairo_move_to(cr, i * 8, 0);
    cairo_line_to(cr, i * 8 + 134, 134);
  }
  c.setColor(field.darker(0.35), 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  std::vector<std::pair<double, double>> coil;
  for (int i = 0; i <= 60; ++i) {
    const double a = 2 * kPi * i / 60;
    coil.push_back({47 + std::cos(a) * 34, 67 + std::sin(a) * 44});
  }
  ropeAlong(c, coil, 4);
  // The anchor: a dark outline first, then gold.
  anchor(c, 48, 69, 70, palette::kWoodDark);
  anchor(c, 47, 67, 70, palette::kGold);
  out.png("gfx/cards/revers-3.png", c);
}

GeneratorRegistration backs("cards-backs", [](Output& out) {
  ropeKnotBack(out);
  compassBack(out);
  anchorBack(out);
});

}  // namespace
