// Shore, harbour, cave and sea-floor props.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

namespace {

// Darkens a colour toward the deep-sea shadow by `shade` (0 none, 1 full).
Rgb shaded(const Rgb& c, double shade) { return mix(c, kDeepSea.darker(0.3), shade * 0.75); }

Point quadPoint(const Point& a, const Point& ctrl, const Point& b, double t) {
  const double u = 1 - t;
  return {u * u * a.x + 2 * u * t * ctrl.x + t * t * b.x, u * u * a.y + 2 * u * t * ctrl.y + t * t * b.y};
}

void groundShadow(Canvas& c, double x, double y, double rx, double ry, double opacity) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, opacity);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// One palm frond: a curved rib with leaflets. `flatten` squashes its vertical
// reach (0.5 for a crown seen from the side, 1 seen from above).
void drawFrond(Canvas& c, const Point& from, double angle, double length, double droop, const Rgb& colour,
               uint32_t seed, double flatten = 0.5) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const double lift = flatten < 1 ? length * 0.25 : 0;
  const Point tip{from.x + std::cos(angle) * length, from.y + std::sin(angle) * length * flatten + droop};
  const Point ctrl{from.x + std::cos(angle) * length * 0.55, from.y + std::sin(angle) * length * flatten - lift};
  // Leaflets on both sides of the rib: slim blades, longest in the middle,
  // hanging down when seen from the side.
  const double hangFactor = flatten < 1 ? 0.8 : 0;
  for (double t = 0.06; t < 1.0; t += 0.032) {
    const Point p = quadPoint(from, ctrl, tip, t), q = quadPoint(from, ctrl, tip, std::min(1.0, t + 0.02));
    const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy) + 1e-9;
    const double tx = dx / len, ty = dy / len;
    const double leaf = length * 0.24 * std::sin(kPi * std::min(1.0, 0.15 + t * 0.95)) + 3;
    for (int side = -1; side <= 1; side += 2) {
      double ux = -ty * side * 0.75 + tx * 0.45, uy = tx * side * 0.75 + ty * 0.45 + hangFactor;
      const double ul = std::hypot(ux, uy) + 1e-9;
      ux /= ul;
      uy /= ul;
      const double l = leaf * rng.uniform(0.8, 1.1), half = l * 0.09 + 0.6;
      const double ex = p.x + ux * l, ey = p.y + uy * l + l * 0.12 * hangFactor;
      const double mx = p.x + ux * l * 0.5, my = p.y + uy * l * 0.5;
      cairo_move_to(cr, p.x, p.y);
      cairo_curve_to(cr, mx - uy * half, my + ux * half, mx - uy * half, my + ux * half + l * 0.05, ex, ey);
      cairo_curve_to(cr, mx + uy * half, my - ux * half + l * 0.05, mx + uy * half, my - ux * half, p.x, p.y);
      cairo_close_path(cr);
    }
  }
  c.setColor(colour);
  cairo_fill(cr);
  cairo_move_to(cr, from.x, from.y);
  cairo_curve_to(cr, from.x + (ctrl.x - from.x) * 2 / 3, from.y + (ctrl.y - from.y) * 2 / 3,
                 tip.x + (ctrl.x - tip.x) * 2 / 3, tip.y + (ctrl.y - tip.y) * 2 / 3, tip.x, tip.y);
  c.setColor(colour.darker(0.35));
  cairo_set_line_width(cr, std::max(1.0, length * 0.025));
  cairo_stroke(cr);
}

}  // namespace

void drawPalm(Canvas& c, const Daylight& d, const Palm& palm) {
  cairo_t* cr = c.cr();
  Rng rng(palm.seed);
  const double h = palm.height;
  const Point base{palm.x, palm.baseY}, top{palm.x + palm.lean * h, palm.baseY - h};
  const Point ctrl{palm.x + palm.lean * h * 0.1, palm.baseY - h * 0.55};
  groundShadow(c, palm.x + h * 0.25, palm.baseY + 2, h * 0.35, h * 0.05, 0.3 * (1 - palm.shade));
  // Trunk: a tapering band along a gentle curve, lit on its left.
  std::vector<Point> left, right;
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0;
    const Point p = quadPoint(base, ctrl, top, t);
    const double w = h * (0.05 - 0.022 * t);
    left.push_back({p.x - w, p.y});
    right.push_back({p.x + w, p.y});
  }
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
  cairo_pattern_t* bark = cairo_pattern_create_linear(palm.x - h * 0.06, 0, palm.x + h * 0.06, 0);
  const Rgb lit = shaded(kWoodLight.lighter(0.15), palm.shade), dark = shaded(kWoodDark, palm.shade);
  cairo_pattern_add_color_stop_rgb(bark, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(bark, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, bark);
  cairo_fill(cr);
  cairo_pattern_destroy(bark);
  // Rings of the old leaf bases.
  for (int i = 1; i < 20; ++i) {
    const Point& l = left[static_cast<size_t>(i)];
    const Point& r = right[static_cast<size_t>(i)];
    cairo_move_to(cr, l.x, l.y);
    cairo_curve_to(cr, l.x + (r.x - l.x) * 0.3, l.y + 3, l.x + (r.x - l.x) * 0.7, r.y + 3, r.x, r.y);
    c.setColor(dark.darker(0.3), 0.6);
    cairo_set_line_width(cr, std::max(0.8, h * 0.008));
    cairo_stroke(cr);
  }
  // Fronds: the far ones darker, then coconuts, then the near ones lit.
  const Rgb leaf = shaded(d.foliage, palm.shade);
  const int fronds = 9;
  std::vector<double> angles;
  for (int i = 0; i < fronds; ++i) angles.push_back(-kPi + (i + 0.5) * (2 * kPi) / fronds + rng.uniform(-0.2, 0.2));
  for (int pass = 0; pass < 2; ++pass) {
    for (double a : angles) {
      const bool far = std::sin(a) < -0.2;
      if (far != (pass == 0)) continue;
      const double len = h * rng.uniform(0.34, 0.46);
      const double droop = len * (0.25 + 0.35 * std::abs(std::cos(a)));
      const double light = std::clamp(0.5 - std::cos(a) * 0.35 - std::sin(a) * 0.3, 0.0, 1.0);
      const Rgb col = far ? leaf.darker(0.3) : mix(leaf.darker(0.15), leaf.lighter(0.25), light);
      drawFrond(c, top, a, len, droop, col, rng.next());
    }
    if (pass == 0) {
      for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, top.x - h * 0.025 + k * h * 0.025, top.y + h * 0.03 + (k % 2) * h * 0.015, h * 0.022, 0,
                  2 * kPi);
        c.setColor(shaded(kWoodDark, palm.shade));
        cairo_fill(cr);
      }
    }
  }
}

void drawShell(Canvas& c, double x, double y, double size, double angle, ShellKind kind) {
  cairo_t* cr = c.cr();
  groundShadow(c, x + size * 0.15, y + size * 0.25, size * 0.6, size * 0.22, 0.3);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  switch (kind) {
    case ShellKind::Scallop: {
      const int ribs = 9;
      const double r = size * 0.5;
      cairo_move_to(cr, 0, r * 0.55);
      for (int i = 0; i <= ribs; ++i) {
        const double a = kPi + kPi * 0.08 + i * (kPi * 0.84) / ribs;
        const double a2 = a + (kPi * 0.84) / ribs * 0.5;
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r * 0.9);
        if (i < ribs) cairo_line_to(cr, std::cos(a2) * r * 1.06, std::sin(a2) * r * 0.96);
      }
      cairo_close_path(cr);
      cairo_pattern_t* p = cairo_pattern_create_linear(-r, -r, r, r * 0.5);
      const Rgb hi = mix(kCardFace, kDanger, 0.1), lo = mix(kParchmentDark, kDanger, 0.25);
      cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
      cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      c.setColor(lo.darker(0.3), 0.7);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      for (int i = 0; i < ribs; ++i) {
        const double a = kPi + kPi * 0.08 + (i + 0.5) * (kPi * 0.84) / ribs;
        cairo_move_to(cr, 0, r * 0.5);
        cairo_line_to(cr, std::cos(a) * r * 0.95, std::sin(a) * r * 0.85);
      }
      c.setColor(lo.darker(0.2), 0.5);
      cairo_stroke(cr);
      cairo_rectangle(cr, -r * 0.22, r * 0.42, r * 0.44, r * 0.2);
      c.setColor(lo);
      cairo_fill(cr);
      break;
    }
    case ShellKind::Conch: {
      const double l = size * 0.6;
      cairo_move_to(cr, -l, 0);
      cairo_curve_to(cr, -l * 0.4, -l * 0.55, l * 0.5, -l * 0.5, l, -l * 0.08);
      cairo_curve_to(cr, l * 0.6, l * 0.3, -l * 0.3, l * 0.35, -l, 0);
      cairo_close_path(cr);
      cairo_pattern_t* p = cairo_pattern_create_linear(-l, -l * 0.5, l, l * 0.3);
      const Rgb hi = mix(kSand, kCardFace, 0.5), lo = mix(kParchmentDark, kGold, 0.3);
      cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
      cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      c.setColor(lo.darker(0.35), 0.7);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      for (int i = 1; i < 5; ++i) {
        const double t = i / 5.0;
        cairo_move_to(cr, -l + t * l * 1.6, -l * 0.45 * std::sin(kPi * (0.2 + 0.7 * t)));
        cairo_line_to(cr, -l + t * l * 1.5 + l * 0.1, l * 0.25 * std::sin(kPi * t));
      }
      cairo_stroke(cr);
      cairo_move_to(cr, -l * 0.2, l * 0.05);
      cairo_curve_to(cr, l * 0.1, -l * 0.15, l * 0.5, -l * 0.1, l * 0.6, 0);
      cairo_curve_to(cr, l * 0.4, l * 0.18, 0, l * 0.2, -l * 0.2, l * 0.05);
      c.setColor(mix(kDanger, kCardFace, 0.55));
      cairo_fill(cr);
      break;
    }
    case ShellKind::Starfish: {
      const double r = size * 0.55, inner = r * 0.42;
      for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double rr = i % 2 == 0 ? r : inner;
        const double px = std::cos(a) * rr, py = std::sin(a) * rr;
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      const Rgb orange = mix(kGold, kDanger, 0.45);
      cairo_pattern_t* p = cairo_pattern_create_linear(-r, -r, r, r);
      const Rgb hi = orange.lighter(0.25), lo = orange.darker(0.25);
      cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
      cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
      cairo_set_source(cr, p);
      cairo_set_line_width(cr, r * 0.22);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        for (double t = 0.25; t < 0.9; t += 0.2) {
          cairo_arc(cr, std::cos(a) * r * t, std::sin(a) * r * t, r * 0.05, 0, 2 * kPi);
          c.setColor(orange.lighter(0.5), 0.9);
          cairo_fill(cr);
        }
      }
      break;
    }
  }
  cairo_restore(cr);
}

void drawCrate(Canvas& c, double x, double y, double size, uint32_t seed, double shade) {
  cairo_t* cr = c.cr();
  const double depth = size * 0.3;
  const Rgb wood = shaded(kWoodLight, shade);
  groundShadow(c, x + size * 0.65, y + size, size * 0.75, size * 0.1, 0.35 * (1 - shade * 0.5));
  // Top and side faces recede up and to the right by the same amount.
  const double t = depth * 0.8, shift = depth * 0.72;
  cairo_save(cr);
  cairo_matrix_t top;
  cairo_matrix_init(&top, 1, 0, -shift / t, 1, shift / t * y, 0);
  cairo_transform(cr, &top);
  fillWood(c, x, y - t, size, t, wood.lighter(0.15), seed, t / 2);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, x + size, y);
  cairo_matrix_t side;
  cairo_matrix_init(&side, 1, -t / shift, 0, 1, 0, 0);
  cairo_transform(cr, &side);
  fillWood(c, 0, 0, shift, size, wood.darker(0.35), seed + 7, size / 4);
  cairo_restore(cr);
  // Front face: planks, a frame and a cross brace.
  fillWood(c, x, y, size, size, wood, seed + 13, size / 4);
  const double b = size * 0.12;
  cairo_rectangle(cr, x, y, size, size);
  cairo_rectangle(cr, x + b, y + size - b, size - 2 * b, -(size - 2 * b));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.setColor(wood.darker(0.15));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_move_to(cr, x + b, y + b);
  cairo_line_to(cr, x + size - b, y + size - b);
  c.setColor(wood.darker(0.2));
  cairo_set_line_width(cr, b * 0.9);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + 0.5, y + 0.5, size - 1, size - 1);
  c.setColor(shaded(kWoodDark, shade).darker(0.3), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 1, y + size - 1);
  cairo_line_to(cr, x + 1, y + 1);
  cairo_line_to(cr, x + size - 1, y + 1);
  c.setColor(wood.lighter(0.4), 0.6);
  cairo_stroke(cr);
}

void drawBarrel(Canvas& c, double x, double y, double w, double h, double shade) {
  cairo_t* cr = c.cr();
  groundShadow(c, x + w * 0.7, y + h, w * 0.7, w * 0.12, 0.35 * (1 - shade * 0.5));
  const double bulge = w * 0.1, ry = w * 0.16;
  cairo_move_to(cr, x, y + ry);
  cairo_curve_to(cr, x - bulge, y + h * 0.35, x - bulge, y + h * 0.65, x, y + h - ry);
  cairo_curve_to(cr, x + w * 0.2, y + h + ry * 0.6, x + w * 0.8, y + h + ry * 0.6, x + w, y + h - ry);
  cairo_curve_to(cr, x + w + bulge, y + h * 0.65, x + w + bulge, y + h * 0.35, x + w, y + ry);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - bulge, 0, x + w + bulge, 0);
  const Rgb lit = shaded(kWoodLight.lighter(0.2), shade), mid = shaded(kWood, shade),
            dark = shaded(kWoodDark.darker(0.3), shade);
  cairo_pattern_add_color_stop_rgb(p, 0, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 1; i < 6; ++i) {
    const double sx = x + w * i / 6.0;
    cairo_move_to(cr, sx, y);
    cairo_curve_to(cr, sx + (sx - x - w / 2) * 0.2, y + h * 0.4, sx + (sx - x - w / 2) * 0.2, y + h * 0.6, sx, y + h);
  }
  c.setColor(dark, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Iron hoops.
  for (double t : {0.16, 0.34, 0.66, 0.84}) {
    const double hy = y + h * t;
    cairo_move_to(cr, x - bulge, hy);
    cairo_curve_to(cr, x + w * 0.2, hy + ry * 0.7, x + w * 0.8, hy + ry * 0.7, x + w + bulge, hy);
    c.setColor(shaded(kInk, shade), 0.85);
    cairo_set_line_width(cr, h * 0.035);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The lid.
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + ry);
  cairo_scale(cr, w / 2, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  c.setColor(shaded(kWoodLight, shade).darker(0.1));
  cairo_fill_preserve(cr);
  c.setColor(shaded(kInk, shade), 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void drawHouse(Canvas& c, const House& hs) {
  cairo_t* cr = c.cr();
  Rng rng(hs.seed);
  const double x = hs.x, y = hs.baseY - hs.h, w = hs.w, h = hs.h;
  const double side = w * 0.28, roofH = h * 0.55;
  const Rgb wall = shaded(hs.wall, hs.shade), roof = shaded(hs.roof, hs.shade);
  // Side wall in shade, then the front lit from the left.
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x + w + side, y - side * 0.4);
  cairo_line_to(cr, x + w + side, hs.baseY - side * 0.4);
  cairo_line_to(cr, x + w, hs.baseY);
  cairo_close_path(cr);
  c.setColor(wall.darker(0.35));
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, hs.baseY);
  const Rgb wl = wall.lighter(0.15), wd = wall.darker(0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, wl.r, wl.g, wl.b);
  cairo_pattern_add_color_stop_rgb(p, 1, wd.r, wd.g, wd.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, wall.darker(0.2), wall.lighter(0.1), 10, hs.seed, 0.25);
  cairo_new_path(cr);
  // Timber frame.
  const Rgb beam = shaded(kWoodDark, hs.shade);
  cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
  cairo_move_to(cr, x, y + h * 0.45);
  cairo_line_to(cr, x + w, y + h * 0.45);
  c.setColor(beam);
  cairo_set_line_width(cr, std::max(1.5, w * 0.035));
  cairo_stroke(cr);
  // Windows and a door.
  const Rgb glass = hs.litWindows ? kGoldLight : shaded(mix(kDeepSea2, kSky, 0.3), hs.shade);
  const int cols = w > 70 ? 2 : 1;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < cols; ++col) {
      const double ww = w * 0.18, wh = h * 0.16;
      const double wx = x + w * (cols == 1 ? 0.41 : 0.2 + 0.45 * col), wy = y + h * (0.15 + 0.45 * row);
      if (row == 1 && col == cols - 1) continue;  // the door stands there
      if (hs.litWindows) softGlow(c, wx + ww / 2, wy + wh / 2, ww * 1.6, kGoldLight, 0.35, true);
      cairo_rectangle(cr, wx, wy, ww, wh);
      c.setColor(glass);
      cairo_fill_preserve(cr);
      c.setColor(beam);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_move_to(cr, wx + ww / 2, wy);
      cairo_line_to(cr, wx + ww / 2, wy + wh);
      cairo_stroke(cr);
    }
  }
  const double dw = w * 0.2, dx = x + w * (cols == 1 ? 0.7 : 0.65);
  cairo_move_to(cr, dx, hs.baseY);
  cairo_line_to(cr, dx, hs.baseY - h * 0.34);
  cairo_arc(cr, dx + dw / 2, hs.baseY - h * 0.34, dw / 2, kPi, 2 * kPi);
  cairo_line_to(cr, dx + dw, hs.baseY);
  cairo_close_path(cr);
  c.setColor(shaded(kWood, hs.shade));
  cairo_fill(cr);
  // Roof: front gable and the slope running back.
  cairo_move_to(cr, x - w * 0.06, y);
  cairo_line_to(cr, x + w / 2, y - roofH);
  cairo_line_to(cr, x + w / 2 + side, y - roofH - side * 0.4);
  cairo_line_to(cr, x + w + side + w * 0.04, y - side * 0.4);
  cairo_line_to(cr, x + w + w * 0.06, y);
  cairo_close_path(cr);
  c.setColor(roof.darker(0.25));
  cairo_fill(cr);
  cairo_move_to(cr, x - w * 0.06, y + 1);
  cairo_line_to(cr, x + w / 2, y - roofH);
  cairo_line_to(cr, x + w * 1.06, y + 1);
  cairo_close_path(cr);
  cairo_pattern_t* rp = cairo_pattern_create_linear(x, y - roofH, x + w, y);
  const Rgb rl = roof.lighter(0.2), rd = roof.darker(0.1);
  cairo_pattern_add_color_stop_rgb(rp, 0, rl.r, rl.g, rl.b);
  cairo_pattern_add_color_stop_rgb(rp, 1, rd.r, rd.g, rd.b);
  cairo_set_source(cr, rp);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rp);
  cairo_save(cr);
  cairo_clip(cr);
  for (double ty = y - roofH + 6; ty < y; ty += 6) {
    cairo_move_to(cr, x - w * 0.1, ty);
    cairo_line_to(cr, x + w * 1.1, ty);
  }
  c.setColor(roof.darker(0.3), 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Chimney, on some.
  if (rng.uniform(0, 1) < 0.6) {
    const double cxm = x + w * 0.72;
    cairo_rectangle(cr, cxm, y - roofH * 0.75, w * 0.1, roofH * 0.45);
    c.setColor(shaded(kParchmentDark.darker(0.3), hs.shade));
    cairo_fill(cr);
  }
}

void drawPier(Canvas& c, double x0, double x1, double y, double depth, double postDepth, uint32_t seed,
              double shade) {
  cairo_t* cr = c.cr();
  const Rgb wood = shaded(kWood, shade);
  // Posts, their reflections and rope swags, then the deck on top.
  for (double px = x0 + 8; px < x1; px += 70) {
    cairo_rectangle(cr, px - 5, y + postDepth, 10, postDepth * 0.35);
    c.setColor(shaded(kWoodDark, shade).darker(0.2), 0.25);
    cairo_fill(cr);
    cairo_rectangle(cr, px - 6, y - 14, 12, postDepth + 14);
    cairo_pattern_t* p = cairo_pattern_create_linear(px - 6, 0, px + 6, 0);
    const Rgb lit = wood.lighter(0.2), dark = shaded(kWoodDark, shade).darker(0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Wet, weedy foot of the post.
    cairo_rectangle(cr, px - 6, y + postDepth - 10, 12, 10);
    c.setColor(shaded(mix(kCalm, kWoodDark, 0.6), shade), 0.8);
    cairo_fill(cr);
  }
  fillWood(c, std::min(x0, x1), y, std::abs(x1 - x0), depth, wood, seed, depth / 3);
  cairo_rectangle(cr, std::min(x0, x1), y + depth, std::abs(x1 - x0), 5);
  c.setColor(shaded(kWoodDark, shade).darker(0.4));
  cairo_fill(cr);
  cairo_move_to(cr, std::min(x0, x1), y + 0.5);
  cairo_line_to(cr, std::max(x0, x1), y + 0.5);
  c.setColor(kWoodLight.lighter(0.35), 0.6 * (1 - shade));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void drawTorch(Canvas& c, double x, double y, double scale) {
  cairo_t* cr = c.cr();
  softGlow(c, x, y - 20 * scale, 190 * scale, kGold, 0.35, true);
  softGlow(c, x, y - 20 * scale, 70 * scale, kGoldLight, 0.35, true);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  // Iron bracket, wooden shaft, pitch-soaked head.
  cairo_rectangle(cr, -9, 28, 18, 5);
  cairo_rectangle(cr, -3, 24, 6, 22);
  c.setColor(kInk);
  cairo_fill(cr);
  cairo_move_to(cr, -4, -2);
  cairo_line_to(cr, 4, -2);
  cairo_line_to(cr, 2.5, 44);
  cairo_line_to(cr, -2.5, 44);
  cairo_close_path(cr);
  c.setColor(kWood);
  cairo_fill(cr);
  cairo_move_to(cr, -7, -4);
  cairo_line_to(cr, 7, -4);
  cairo_line_to(cr, 5, 8);
  cairo_line_to(cr, -5, 8);
  cairo_close_path(cr);
  c.setColor(kWoodDark.darker(0.5));
  cairo_fill(cr);
  // The flame, layer on layer from red to white.
  const struct {
    double w, h;
    Rgb colour;
    double a;
  } layers[] = {{13, 44, kDanger, 0.85}, {10, 34, kGold, 0.95}, {7, 24, kGoldLight, 1}, {3.5, 12, kCardFace, 1}};
  for (const auto& l : layers) {
    cairo_move_to(cr, 0, -4 - l.h);
    cairo_curve_to(cr, l.w * 0.4, -4 - l.h * 0.6, l.w, -4 - l.h * 0.3, l.w * 0.8, -4);
    cairo_curve_to(cr, l.w * 0.5, 2, -l.w * 0.5, 2, -l.w * 0.8, -4);
    cairo_curve_to(cr, -l.w, -4 - l.h * 0.35, -l.w * 0.1, -4 - l.h * 0.5, 0, -4 - l.h);
    cairo_close_path(cr);
    c.setColor(l.colour, l.a);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void drawTreasure(Canvas& c, double cx, double baseY, double width, uint32_t seed, bool chest) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const double h = width * 0.32;
  groundShadow(c, cx + width * 0.1, baseY, width * 0.65, width * 0.08, 0.45);
  if (chest) {
    // An open chest behind the heap: the lid thrown back, gold brimming over.
    const double cw = width * 0.55, ch = width * 0.28, chx = cx - cw / 2 + width * 0.12, chy = baseY - ch - h * 0.25;
    const double lidH = ch * 0.9, lean = cw * 0.08;
    cairo_move_to(cr, chx, chy);
    cairo_line_to(cr, chx - lean, chy - lidH);
    cairo_curve_to(cr, chx - lean + cw * 0.1, chy - lidH - ch * 0.35, chx - lean + cw * 0.9, chy - lidH - ch * 0.35,
                   chx - lean + cw, chy - lidH);
    cairo_line_to(cr, chx + cw, chy);
    cairo_close_path(cr);
    c.setColor(kWoodDark.darker(0.35));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.5, width * 0.015));
    strokeGoldEdge(c, std::max(1.5, width * 0.015));
    cairo_new_path(cr);
    // The gold inside, heaped above the rim.
    cairo_move_to(cr, chx + 2, chy + 2);
    cairo_curve_to(cr, chx + cw * 0.2, chy - ch * 0.45, chx + cw * 0.8, chy - ch * 0.5, chx + cw - 2, chy + 2);
    cairo_close_path(cr);
    fillGold(c, chx, chy - ch * 0.5, cw, ch * 0.5);
    cairo_new_path(cr);
    fillWood(c, chx, chy, cw, ch, kWood, seed, ch / 3);
    for (double t : {0.1, 0.9}) {
      cairo_rectangle(cr, chx + cw * t - cw * 0.04, chy, cw * 0.08, ch);
      fillGold(c, chx + cw * t - cw * 0.04, chy, cw * 0.08, ch);
      cairo_new_path(cr);
    }
    cairo_rectangle(cr, chx, chy, cw, ch * 0.14);
    fillGold(c, chx, chy, cw, ch * 0.14);
    cairo_new_path(cr);
    cairo_rectangle(cr, chx + cw * 0.44, chy + ch * 0.14, cw * 0.12, ch * 0.3);
    fillGold(c, chx + cw * 0.44, chy + ch * 0.14, cw * 0.12, ch * 0.3);
    cairo_new_path(cr);
    cairo_arc(cr, chx + cw * 0.5, chy + ch * 0.32, ch * 0.05, 0, 2 * kPi);
    c.setColor(kWoodDark.darker(0.6));
    cairo_fill(cr);
  }
  // The heap: a mound of gold, then coins lying on it.
  cairo_move_to(cr, cx - width / 2, baseY);
  cairo_curve_to(cr, cx - width * 0.3, baseY - h * 0.9, cx + width * 0.2, baseY - h * 1.1, cx + width / 2, baseY);
  cairo_close_path(cr);
  fillGold(c, cx - width / 2, baseY - h, width, h);
  cairo_new_path(cr);
  const int coins = static_cast<int>(width * 0.5);
  for (int i = 0; i < coins; ++i) {
    const double u = rng.uniform(-0.5, 0.5);
    const double top = baseY - h * (1 - 4 * u * u) * 0.85;
    const double x = cx + u * width, y = rng.uniform(top, baseY - 2);
    const double r = width * rng.uniform(0.03, 0.045);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.uniform(-0.4, 0.4));
    cairo_scale(cr, r, r * rng.uniform(0.45, 0.7));
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    fillGold(c, x - r, y - r, 2 * r, 2 * r);
    c.setColor(kGold.darker(0.45), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // Gems.
  const Rgb gems[] = {kDanger, kCalm, kShallowSea, kRedSuit};
  for (int i = 0; i < 5; ++i) {
    const double x = cx + rng.uniform(-0.35, 0.35) * width, y = baseY - h * rng.uniform(0.15, 0.6);
    const double s = width * rng.uniform(0.03, 0.05);
    const Rgb g = gems[i % 4];
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x + s, y);
    cairo_line_to(cr, x, y + s);
    cairo_line_to(cr, x - s, y);
    cairo_close_path(cr);
    c.setColor(g);
    cairo_fill(cr);
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x - s, y);
    cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    c.setColor(g.lighter(0.5));
    cairo_fill(cr);
  }
  for (int i = 0; i < 6; ++i)
    drawGlint(c, cx + rng.uniform(-0.4, 0.4) * width, baseY - h * rng.uniform(0.2, 0.9), width * rng.uniform(0.04, 0.08),
              kGoldLight, 0.95);
}

void drawSeaweed(Canvas& c, double x, double baseY, double height, double sway, const Rgb& colour, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const double phase = rng.uniform(0, 6.28);
  std::vector<Point> left, right;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    const double cxp = x + std::sin(t * 5 + phase) * sway * t + sway * 0.6 * t;
    const double w = height * 0.045 * (1 - t * 0.85);
    left.push_back({cxp - w, baseY - t * height});
    right.push_back({cxp + w, baseY - t * height});
  }
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - height * 0.1, 0, x + height * 0.1, 0);
  const Rgb lit = colour.lighter(0.2), dark = colour.darker(0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void drawFish(Canvas& c, double x, double y, double length, bool facingLeft, const Rgb& colour, double opacity) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, facingLeft ? -length : length, length);
  cairo_move_to(cr, 0.5, 0);
  cairo_curve_to(cr, 0.3, -0.22, -0.2, -0.2, -0.32, 0);
  cairo_line_to(cr, -0.5, -0.16);
  cairo_line_to(cr, -0.46, 0);
  cairo_line_to(cr, -0.5, 0.16);
  cairo_line_to(cr, -0.32, 0);
  cairo_curve_to(cr, -0.2, 0.2, 0.3, 0.22, 0.5, 0);
  cairo_close_path(cr);
  c.setColor(colour, opacity);
  cairo_fill(cr);
  cairo_arc(cr, 0.32, -0.04, 0.035, 0, 2 * kPi);
  c.setColor(colour.darker(0.6), opacity);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawLighthouse(Canvas& c, const Daylight& d, double x, double baseY, double height, bool lit) {
  cairo_t* cr = c.cr();
  const double bw = height * 0.2, tw = height * 0.13, top = baseY - height;
  pushDim(c);
  drawSeaRocks(c, d, x, baseY + height * 0.06, height * 0.9, height * 0.18, static_cast<uint32_t>(height) + 5);
  // Tower: tapering, striped, lit from the left.
  cairo_move_to(cr, x - bw / 2, baseY);
  cairo_line_to(cr, x - tw / 2, top + height * 0.12);
  cairo_line_to(cr, x + tw / 2, top + height * 0.12);
  cairo_line_to(cr, x + bw / 2, baseY);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  c.setColor(kCardFace);
  cairo_fill(cr);
  for (int band = 0; band < 4; band += 2) {
    const double y0 = baseY - height * (0.1 + band * 0.2), y1 = y0 - height * 0.2;
    cairo_rectangle(cr, x - bw, y1, bw * 2, y0 - y1);
  }
  c.setColor(kRedSuit);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - bw / 2, 0, x + bw / 2, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // Gallery, lamp room and cap.
  const double gy = top + height * 0.12;
  cairo_rectangle(cr, x - tw * 0.8, gy - height * 0.02, tw * 1.6, height * 0.025);
  c.setColor(kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, x - tw * 0.4, gy - height * 0.1, tw * 0.8, height * 0.08);
  c.setColor(lit ? kGoldLight : mix(kSky, kDeepSea2, 0.3));
  cairo_fill(cr);
  cairo_move_to(cr, x - tw * 0.55, gy - height * 0.1);
  cairo_line_to(cr, x, top);
  cairo_line_to(cr, x + tw * 0.55, gy - height * 0.1);
  cairo_close_path(cr);
  c.setColor(kRedSuit.darker(0.2));
  cairo_fill(cr);
  popDim(c, d);
  if (lit) {
    softGlow(c, x, gy - height * 0.06, height * 0.5, kGoldLight, 0.5, true);
    // Beams sweeping out to both sides.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, x, gy - height * 0.06);
      cairo_line_to(cr, x + side * height * 1.6, gy - height * 0.25);
      cairo_line_to(cr, x + side * height * 1.6, gy + height * 0.12);
      cairo_close_path(cr);
      cairo_pattern_t* beam = cairo_pattern_create_linear(x, 0, x + side * height * 1.6, 0);
      cairo_pattern_add_color_stop_rgba(beam, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0.35);
      cairo_pattern_add_color_stop_rgba(beam, 1, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0);
      cairo_set_source(cr, beam);
      cairo_fill(cr);
      cairo_pattern_destroy(beam);
    }
  }
}

void drawPalmFromAbove(Canvas& c, const Daylight& d, double x, double y, double radius, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  // The crown's shadow falls down and right, away from the light.
  cairo_push_group(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * kPi / 10 + rng.uniform(-0.15, 0.15);
    drawFrond(c, {x + radius * 0.3, y + radius * 0.35}, a, radius * rng.uniform(0.85, 1.05), 0, kBlackSuit, rng.next(), 1);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.25);
  Rng leaves(seed);
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * kPi / 10 + leaves.uniform(-0.15, 0.15);
    const double light = std::clamp(0.5 - std::cos(a) * 0.3 - std::sin(a) * 0.3, 0.0, 1.0);
    drawFrond(c, {x, y}, a, radius * leaves.uniform(0.85, 1.05), 0,
              mix(d.foliage.darker(0.2), d.foliage.lighter(0.3), light), leaves.next(), 1);
  }
  cairo_arc(cr, x, y, radius * 0.08, 0, 2 * kPi);
  c.setColor(kWoodDark);
  cairo_fill(cr);
}

void drawFir(Canvas& c, const Daylight& d, double x, double baseY, double height, double snow, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const Rgb needles = mix(d.foliage, kDeepSea, 0.45);
  cairo_rectangle(cr, x - height * 0.03, baseY - height * 0.2, height * 0.06, height * 0.22);
  c.setColor(kWoodDark);
  cairo_fill(cr);
  // Tiers of boughs, widest at the bottom; each lit on its left, capped with snow.
  const int tiers = 5;
  for (int t = 0; t < tiers; ++t) {
    const double f = static_cast<double>(t) / tiers;
    const double bottom = baseY - height * (0.12 + 0.8 * f), top = bottom - height * 0.34;
    const double half = height * 0.3 * (1 - f * 0.75);
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x - half * 0.3, top + (bottom - top) * 0.5, x - half * 0.8, bottom - 6, x - half, bottom);
    cairo_curve_to(cr, x - half * 0.5, bottom - 4, x + half * 0.5, bottom - 4, x + half, bottom);
    cairo_curve_to(cr, x + half * 0.8, bottom - 6, x + half * 0.3, top + (bottom - top) * 0.5, x, top);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - half, 0, x + half, 0);
    const Rgb lit = needles.lighter(0.15), dark = needles.darker(0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (snow > 0) {
      cairo_move_to(cr, x, top);
      cairo_curve_to(cr, x - half * 0.3, top + (bottom - top) * 0.5, x - half * 0.8, bottom - 6, x - half, bottom);
      cairo_curve_to(cr, x - half * 0.6, bottom - 8 - rng.uniform(0, 6), x - half * 0.2, bottom - 10 - rng.uniform(0, 6),
                     x + half * 0.2, bottom - (bottom - top) * 0.35);
      cairo_curve_to(cr, x + half * 0.1, top + (bottom - top) * 0.3, x + half * 0.05, top + 4, x, top);
      cairo_close_path(cr);
      c.setColor(kWhite, 0.9 * snow);
      cairo_fill(cr);
    }
  }
}

void drawDolphin(Canvas& c, const Daylight& d, double x, double waterY, double length, bool facingLeft) {
  cairo_t* cr = c.cr();
  const double L = length;
  // Rings and a splash where it left the water.
  for (int ring = 1; ring <= 2; ++ring) {
    cairo_save(cr);
    cairo_translate(cr, x, waterY);
    cairo_scale(cr, L * 0.3 * ring, L * 0.05 * ring);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    c.setColor(d.waveLight, 0.5 / ring);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, x, waterY);
  cairo_scale(cr, facingLeft ? -1 : 1, 1);
  // The body arching up out of the water, beak forward, tail still in the splash.
  const Rgb skin = mix(kDeepSea2, kSky, 0.25), belly = kSkyPale;
  cairo_move_to(cr, -L * 0.1, 0);
  cairo_curve_to(cr, L * 0.05, -L * 0.55, L * 0.6, -L * 0.62, L * 0.86, -L * 0.22);
  cairo_line_to(cr, L * 0.98, -L * 0.2);
  cairo_line_to(cr, L * 0.86, -L * 0.14);
  cairo_curve_to(cr, L * 0.62, -L * 0.4, L * 0.25, -L * 0.36, L * 0.12, 0);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -L * 0.6, 0, -L * 0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, skin.r, skin.g, skin.b);
  cairo_pattern_add_color_stop_rgb(p, 0.75, skin.lighter(0.15).r, skin.lighter(0.15).g, skin.lighter(0.15).b);
  cairo_pattern_add_color_stop_rgb(p, 1, belly.r, belly.g, belly.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Dorsal fin, flipper, eye.
  cairo_move_to(cr, L * 0.38, -L * 0.5);
  cairo_curve_to(cr, L * 0.4, -L * 0.66, L * 0.3, -L * 0.72, L * 0.26, -L * 0.72);
  cairo_curve_to(cr, L * 0.32, -L * 0.62, L * 0.3, -L * 0.54, L * 0.28, -L * 0.49);
  cairo_close_path(cr);
  cairo_move_to(cr, L * 0.56, -L * 0.36);
  cairo_line_to(cr, L * 0.5, -L * 0.22);
  cairo_line_to(cr, L * 0.62, -L * 0.32);
  cairo_close_path(cr);
  c.setColor(skin.darker(0.2));
  cairo_fill(cr);
  cairo_arc(cr, L * 0.8, -L * 0.27, L * 0.015, 0, 2 * kPi);
  c.setColor(kInk);
  cairo_fill(cr);
  cairo_restore(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi * (0.15 + 0.07 * i);
    cairo_arc(cr, x + std::cos(a) * L * 0.2, waterY + std::sin(a) * L * 0.18, L * 0.015 + 0.6, 0, 2 * kPi);
    c.setColor(d.waveLight.lighter(0.4), 0.7);
    cairo_fill(cr);
  }
}
