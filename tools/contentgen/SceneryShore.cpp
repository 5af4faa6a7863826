// Living things of the shore and the sea: palms, firs, seaweed, shells, fish
// and dolphins.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

namespace {

// Evaluates a quadratic Bézier at t, so t = 0 gives a, t = 1 gives b, and t = 0.5 gives a quarter
// of a, half of ctrl and a quarter of b.
Point quadPoint(const Point& a, const Point& ctrl, const Point& b, double t) {
  const double u = 1 - t;
  return {u * u * a.x + 2 * u * t * ctrl.x + t * t * b.x, u * u * a.y + 2 * u * t * ctrl.y + t * t * b.y};
}

// One palm frond: a curved rib with leaflets. `flatten` squashes its vertical
// reach (0.5 for a crown seen from the side, 1 seen from above).
void drawFrond(Canvas& c, const Point& from, double angle, double length, double droop, const Rgb& colour,
               uint32_t seed, double flatten = 0.5) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  // From the side, the control point is raised by a quarter of the length so the rib arches up
  // before it droops; from above (flatten 1) it gets no lift.
  const double lift = flatten < 1 ? length * 0.25 : 0;
  // Only the vertical reach is scaled by flatten, and droop is then added to y, so a positive
  // droop moves the tip further down the canvas.
  const Point tip{from.x + std::cos(angle) * length, from.y + std::sin(angle) * length * flatten + droop};
  const Point ctrl{from.x + std::cos(angle) * length * 0.55, from.y + std::sin(angle) * length * flatten - lift};
  // Leaflets on both sides of the rib: slim blades, longest in the middle,
  // hanging down when seen from the side.
  const double hangFactor = flatten < 1 ? 0.8 : 0;
  // Steps of 0.032 from 0.06 give about 30 positions along the rib, each with a leaflet on both
  // sides.
  for (double t = 0.06; t < 1.0; t += 0.032) {
    // q is a point a little further along, capped at t = 1, so p→q approximates the rib's
    // direction at p.
    const Point p = quadPoint(from, ctrl, tip, t), q = quadPoint(from, ctrl, tip, std::min(1.0, t + 0.02));
    // The 1e-9 keeps the division finite when p and q coincide.
    const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy) + 1e-9;
    const double tx = dx / len, ty = dy / len;
    // The sine peaks where 0.15 + 0.95t = 0.5 (t ≈ 0.37) and is clamped to sin(π) = 0 from t ≈
    // 0.89 on. With length 100, a mid-rib leaflet is about 24 + 3 = 27 and one near the tip only
    // the 3 floor.
    const double leaf = length * 0.24 * std::sin(kPi * std::min(1.0, 0.15 + t * 0.95)) + 3;
    for (int side = -1; side <= 1; side += 2) {
      // Each leaflet mixes the rib's normal (0.75) with its tangent (0.45), so it sweeps toward
      // the tip; hangFactor adds a downward pull before normalising.
      double ux = -ty * side * 0.75 + tx * 0.45, uy = tx * side * 0.75 + ty * 0.45 + hangFactor;
      const double ul = std::hypot(ux, uy) + 1e-9;
      ux /= ul;
      uy /= ul;
      // The blade's half-width is 9% of its length plus 0.6, so even the 3-unit tip leaflets keep
      // some width.
      const double l = leaf * rng.uniform(0.8, 1.1), half = l * 0.09 + 0.6;
      // Seen from the side, the leaflet's end sags a further 12% of its length.
      const double ex = p.x + ux * l, ey = p.y + uy * l + l * 0.12 * hangFactor;
      const double mx = p.x + ux * l * 0.5, my = p.y + uy * l * 0.5;
      // Each leaflet is a closed lens of two curves. All of them build up one path that is filled
      // once below with the frond colour.
      cairo_move_to(cr, p.x, p.y);
      cairo_curve_to(cr, mx - uy * half, my + ux * half, mx - uy * half, my + ux * half + l * 0.05, ex, ey);
      cairo_curve_to(cr, mx + uy * half, my - ux * half + l * 0.05, mx + uy * half, my - ux * half, p.x, p.y);
      cairo_close_path(cr);
    }
  }
  c.setColor(colour);
  cairo_fill(cr);
  cairo_move_to(cr, from.x, from.y);
  // The control points sit two thirds of the way toward ctrl, which turns the quadratic into the
  // equivalent cubic, so the stroked rib follows the same curve that quadPoint sampled for the
  // leaflets.
  cairo_curve_to(cr, from.x + (ctrl.x - from.x) * 2 / 3, from.y + (ctrl.y - from.y) * 2 / 3,
                 tip.x + (ctrl.x - tip.x) * 2 / 3, tip.y + (ctrl.y - tip.y) * 2 / 3, tip.x, tip.y);
  c.setColor(colour.darker(0.35));
  // The rib is 2.5% of the frond length wide, with a floor of 1.
  cairo_set_line_width(cr, std::max(1.0, length * 0.025));
  cairo_stroke(cr);
}

}  // namespace

void drawPalm(Canvas& c, const Daylight& d, const Palm& palm) {
  cairo_t* cr = c.cr();
  // Seeding from palm.seed makes the same palm draw identically every time.
  Rng rng(palm.seed);
  const double h = palm.height;
  // The crown is offset sideways by lean × h, while the control point takes only a tenth of that
  // lean at 55% height, so the trunk rises nearly straight and bends toward the top.
  const Point base{palm.x, palm.baseY}, top{palm.x + palm.lean * h, palm.baseY - h};
  const Point ctrl{palm.x + palm.lean * h * 0.1, palm.baseY - h * 0.55};
  // The ground shadow falls to the right and fades as shade rises; at shade 1 its alpha is 0.
  ellipseShadow(c, palm.x + h * 0.25, palm.baseY + 2, h * 0.35, h * 0.05, 0.3 * (1 - palm.shade));
  // Trunk: a tapering band along a gentle curve, lit on its left.
  std::vector<Point> left, right;
  // There are 21 samples along the trunk. Half-width tapers from 5% of h to 2.8%, so h = 200 gives
  // 10 at the base and 5.6 at the top.
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0;
    const Point p = quadPoint(base, ctrl, top, t);
    const double w = h * (0.05 - 0.022 * t);
    left.push_back({p.x - w, p.y});
    right.push_back({p.x + w, p.y});
  }
  // The outline runs up the left edge and back down the right edge in reverse, which closes a
  // single band.
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
  // The horizontal gradient spans ±6% of h around the base x, lit on the left and dark on the
  // right.
  cairo_pattern_t* bark = cairo_pattern_create_linear(palm.x - h * 0.06, 0, palm.x + h * 0.06, 0);
  const Rgb lit = inShade(kWoodLight.lighter(0.15), palm.shade), dark = inShade(kWoodDark, palm.shade);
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
  const Rgb leaf = inShade(d.foliage, palm.shade);
  // Nine fronds spaced 40° apart, starting 20° past −π, each jittered by up to ±0.2 rad.
  const int fronds = 9;
  std::vector<double> angles;
  for (int i = 0; i < fronds; ++i) angles.push_back(-kPi + (i + 0.5) * (2 * kPi) / fronds + rng.uniform(-0.2, 0.2));
  // Pass 0 draws the far fronds, whose sin(a) < −0.2 points up the canvas, and then the coconuts.
  // Pass 1 draws the near fronds over both.
  for (int pass = 0; pass < 2; ++pass) {
    for (double a : angles) {
      const bool far = std::sin(a) < -0.2;
      if (far != (pass == 0)) continue;
      // Each frond is drawn in exactly one pass, so for a given seed the sequence of random draws
      // is fixed.
      const double len = h * rng.uniform(0.34, 0.46);
      // Sideways fronds droop most: at cos = ±1 the droop is 0.6 × len, while fronds pointing
      // straight up or down droop 0.25 × len.
      const double droop = len * (0.25 + 0.35 * std::abs(std::cos(a)));
      // Fronds pointing left and up are brightest; a = −π gives 0.5 + 0.35 = 0.85.
      const double light = std::clamp(0.5 - std::cos(a) * 0.35 - std::sin(a) * 0.3, 0.0, 1.0);
      const Rgb col = far ? leaf.darker(0.3) : mix(leaf.darker(0.15), leaf.lighter(0.25), light);
      // Each frond gets its own seed from the palm's generator, which drives its leaflet jitter.
      drawFrond(c, top, a, len, droop, col, rng.next());
    }
    if (pass == 0) {
      // Three coconuts are spaced 2.5% of h apart, and the middle one (k = 1) sits 1.5% of h
      // lower.
      for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, top.x - h * 0.025 + k * h * 0.025, top.y + h * 0.03 + (k % 2) * h * 0.015, h * 0.022, 0,
                  2 * kPi);
        c.setColor(inShade(kWoodDark, palm.shade));
        cairo_fill(cr);
      }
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
    // The shadow crown is centred 0.3 and 0.35 of the radius down and right, drawn flat (flatten
    // 1) with no droop.
    drawFrond(c, {x + radius * 0.3, y + radius * 0.35}, a, radius * rng.uniform(0.85, 1.05), 0, kBlackSuit, rng.next(), 1);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.25);
  // A second generator on the same seed repeats the shadow loop's pattern of draws, so each lit
  // frond follows the angle and length of its shadow.
  Rng leaves(seed);
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * kPi / 10 + leaves.uniform(-0.15, 0.15);
    // The light comes from the upper left; a = −3π/4 gives about 0.92.
    const double light = std::clamp(0.5 - std::cos(a) * 0.3 - std::sin(a) * 0.3, 0.0, 1.0);
    drawFrond(c, {x, y}, a, radius * leaves.uniform(0.85, 1.05), 0,
              mix(d.foliage.darker(0.2), d.foliage.lighter(0.3), light), leaves.next(), 1);
  }
  // A dark hub covers the point where the fronds meet.
  cairo_arc(cr, x, y, radius * 0.08, 0, 2 * kPi);
  c.setColor(kWoodDark);
  cairo_fill(cr);
}

void drawFir(Canvas& c, const Daylight& d, double x, double baseY, double height, double snow, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  // The needles are the daylight foliage pulled 45% toward deep sea.
  const Rgb needles = mix(d.foliage, kDeepSea, 0.45);
  // The trunk is 6% of the height wide and runs from 0.2h above the base to 0.02h below it.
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
      // The snow cap reuses the tier's left edge, then cuts back up across the upper part, so only
      // the upper left of each tier is capped.
      cairo_curve_to(cr, x - half * 0.3, top + (bottom - top) * 0.5, x - half * 0.8, bottom - 6, x - half, bottom);
      // Random draws happen only when there is snow, so the seed changes nothing on a bare fir.
      cairo_curve_to(cr, x - half * 0.6, bottom - 8 - rng.uniform(0, 6), x - half * 0.2, bottom - 10 - rng.uniform(0, 6),
                     x + half * 0.2, bottom - (bottom - top) * 0.35);
      cairo_curve_to(cr, x + half * 0.1, top + (bottom - top) * 0.3, x + half * 0.05, top + 4, x, top);
      cairo_close_path(cr);
      // snow scales the cap's alpha; snow = 1 gives 0.9.
      c.setColor(kWhite, 0.9 * snow);
      cairo_fill(cr);
    }
  }
}

void drawSeaweed(Canvas& c, double x, double baseY, double height, double sway, const Rgb& colour, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  // The random phase shifts where along its height the frond's wave bends.
  const double phase = rng.uniform(0, 6.28);
  std::vector<Point> left, right;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    // The centre line keeps its base at x. The wave's amplitude grows with t, on top of a steady
    // lean of 0.6 × sway × t, so the tip sits sway × (sin(5 + phase) + 0.6) from x.
    const double cxp = x + std::sin(t * 5 + phase) * sway * t + sway * 0.6 * t;
    // Width tapers from 4.5% of the height at the base to 15% of that at the tip.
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

void drawShell(Canvas& c, double x, double y, double size, double angle, ShellKind kind) {
  cairo_t* cr = c.cr();
  // The shadow is drawn before the transform, so it stays unrotated under the shell.
  ellipseShadow(c, x + size * 0.15, y + size * 0.25, size * 0.6, size * 0.22, 0.3);
  // The save/restore pair confines the translate and rotate to this shell. Each kind below is
  // drawn around the origin.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  switch (kind) {
    case ShellKind::Scallop: {
      const int ribs = 9;
      const double r = size * 0.5;
      cairo_move_to(cr, 0, r * 0.55);
      for (int i = 0; i <= ribs; ++i) {
        // The angles run from 1.08π to 1.92π, the upper half, where sin is negative. Nine ribs
        // give ten rim points, with a bump pushed out to 1.06 r between each pair. The outline
        // starts and ends at the hinge, 0.55 r below the centre.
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
      // fill_preserve keeps the outline so it can also be stroked.
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      c.setColor(lo.darker(0.3), 0.7);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      // Rib lines fan from the hinge toward each bump angle.
      for (int i = 0; i < ribs; ++i) {
        const double a = kPi + kPi * 0.08 + (i + 0.5) * (kPi * 0.84) / ribs;
        cairo_move_to(cr, 0, r * 0.5);
        cairo_line_to(cr, std::cos(a) * r * 0.95, std::sin(a) * r * 0.85);
      }
      c.setColor(lo.darker(0.2), 0.5);
      cairo_stroke(cr);
      // The rectangle across the hinge forms the shell's ear.
      cairo_rectangle(cr, -r * 0.22, r * 0.42, r * 0.44, r * 0.2);
      c.setColor(lo);
      cairo_fill(cr);
      break;
    }
    case ShellKind::Conch: {
      // The body spans ±l, that is 1.2 × size, along x.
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
      // Four stripes, i = 1 to 4, slant across the body from the top edge toward the underside.
      for (int i = 1; i < 5; ++i) {
        const double t = i / 5.0;
        cairo_move_to(cr, -l + t * l * 1.6, -l * 0.45 * std::sin(kPi * (0.2 + 0.7 * t)));
        cairo_line_to(cr, -l + t * l * 1.5 + l * 0.1, l * 0.25 * std::sin(kPi * t));
      }
      cairo_stroke(cr);
      // The lip of the opening is filled in a pale red-tinted tone.
      cairo_move_to(cr, -l * 0.2, l * 0.05);
      cairo_curve_to(cr, l * 0.1, -l * 0.15, l * 0.5, -l * 0.1, l * 0.6, 0);
      cairo_curve_to(cr, l * 0.4, l * 0.18, 0, l * 0.2, -l * 0.2, l * 0.05);
      c.setColor(mix(kDanger, kCardFace, 0.55));
      cairo_fill(cr);
      break;
    }
    case ShellKind::Starfish: {
      const double r = size * 0.55, inner = r * 0.42;
      // Ten vertices 36° apart, starting at the top, alternate between the arm tips (r) and the
      // notches (0.42 r).
      for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double rr = i % 2 == 0 ? r : inner;
        const double px = std::cos(a) * rr, py = std::sin(a) * rr;
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      cairo_close_path(cr);
      // A thick stroke with round joins, in the same gradient as the fill, rounds off the arm tips
      // and notches.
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
      // Along each arm, t = 0.25, 0.45, 0.65 and 0.85 give four dots, twenty in all.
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

void drawFish(Canvas& c, double x, double y, double length, bool facingLeft, const Rgb& colour, double opacity) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The fish is drawn in unit coordinates, spanning −0.5 to 0.5, and scaled by length. A negative
  // x-scale mirrors it to face left.
  cairo_scale(cr, facingLeft ? -length : length, length);
  cairo_move_to(cr, 0.5, 0);
  // The back curves from the nose to the tail root at −0.32, then the outline goes out to the two
  // fork tips and back.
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
  // Mirroring here flips the body, fins and eye together. The splash below is drawn after the
  // restore and is not mirrored.
  cairo_scale(cr, facingLeft ? -1 : 1, 1);
  // The body arching up out of the water, beak forward, tail still in the splash.
  const Rgb skin = mix(kDeepSea2, kSky, 0.25), belly = kSkyPale;
  // The body arcs from just behind the entry point up to the beak at about 0.98 L, then returns
  // along the belly to 0.12 L at the waterline.
  cairo_move_to(cr, -L * 0.1, 0);
  cairo_curve_to(cr, L * 0.05, -L * 0.55, L * 0.6, -L * 0.62, L * 0.86, -L * 0.22);
  cairo_line_to(cr, L * 0.98, -L * 0.2);
  cairo_line_to(cr, L * 0.86, -L * 0.14);
  cairo_curve_to(cr, L * 0.62, -L * 0.4, L * 0.25, -L * 0.36, L * 0.12, 0);
  cairo_close_path(cr);
  // The vertical gradient runs from the dark back at −0.6 L to the pale belly near −0.1 L.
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
  // The dorsal fin and the flipper share one fill.
  c.setColor(skin.darker(0.2));
  cairo_fill(cr);
  cairo_arc(cr, L * 0.8, -L * 0.27, L * 0.015, 0, 2 * kPi);
  c.setColor(kInk);
  cairo_fill(cr);
  cairo_restore(cr);
  for (int i = 0; i < 10; ++i) {
    // The ten droplet angles run from −0.15π to −0.78π along the upper half of a 0.2 L by 0.18 L
    // ellipse around x. Each droplet's radius is 1.5% of L plus 0.6.
    const double a = -kPi * (0.15 + 0.07 * i);
    cairo_arc(cr, x + std::cos(a) * L * 0.2, waterY + std::sin(a) * L * 0.18, L * 0.015 + 0.6, 0, 2 * kPi);
    c.setColor(d.waveLight.lighter(0.4), 0.7);
    cairo_fill(cr);
  }
}
