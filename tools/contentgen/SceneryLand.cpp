// Land and ice: islands, rock, sea stacks, mountains, floes, icebergs and snow banks.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

namespace {

// Sets the polygon through pts as a closed subpath without filling or stroking it. An empty list
// adds nothing.
void polygonPath(cairo_t* cr, const std::vector<Point>& pts) {
  if (pts.empty()) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

}  // namespace

// Builds a 41-point skyline across the island's width, then paints in order: a clipped mirror
// image below baseY, the hill, texture on nearer islands, an optional beach mound, and palms on
// the skyline. Every random choice comes from is.seed, so the same Island always draws the same
// picture.
void drawIsland(Canvas& c, const Daylight& d, const Island& is) {
  cairo_t* cr = c.cr();
  Rng rng(is.seed);
  // The haze is capped at 0.8, so even an island at distance 1 keeps a fifth of its foliage
  // colour.
  const double haze = std::clamp(is.distance, 0.0, 1.0) * 0.8;
  const Rgb hill = mix(d.foliage, d.haze, haze);
  const int steps = 40;
  std::vector<Point> top;
  const double peak = rng.uniform(-0.35, 0.35), peak2 = rng.uniform(-0.6, 0.6);
  for (int i = 0; i <= steps; ++i) {
    const double u = -1 + 2.0 * i / steps;
    // A main hump centred near peak plus a second, 0.55-high hump near peak2. At u = peak the bump
    // is at least 1.
    const double bump = std::exp(-std::pow((u - peak) * 2.2, 2)) + 0.55 * std::exp(-std::pow((u - peak2) * 3.5, 2));
    // The shoulder falls to 0 at u = ±1, so both ends of the skyline sit on baseY at cx ± width/2.
    // At u = 0 it is 1.
    const double shoulder = std::pow(std::max(0.0, 1 - u * u), 0.6);
    const double n = 0.85 + 0.3 * fractalNoise(u * 3 + is.seed, 0.5, is.seed, 3);
    // Height is shoulder × (0.35 + 0.65 × bump) × noise, so even away from the humps the hill
    // keeps about a third of its height.
    top.push_back({is.cx + u * is.width / 2, is.baseY - is.height * shoulder * (0.35 + 0.65 * bump) * n});
  }
  // A faint reflection first, under the island.
  cairo_save(cr);
  // The clip limits the mirrored hill to a band 0.6 × height deep under the waterline, so tall
  // islands get a shortened reflection.
  cairo_rectangle(cr, is.cx - is.width, is.baseY, is.width * 2, is.height * 0.6);
  cairo_clip(cr);
  cairo_move_to(cr, top.front().x, is.baseY);
  // Each skyline point is mirrored about baseY (y becomes 2·baseY − y).
  for (const Point& p : top) cairo_line_to(cr, p.x, 2 * is.baseY - p.y);
  cairo_close_path(cr);
  c.setColor(hill.darker(0.3), 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
  // The hill, lit from the left.
  cairo_move_to(cr, top.front().x, is.baseY);
  for (const Point& p : top) cairo_line_to(cr, p.x, p.y);
  cairo_line_to(cr, top.back().x, is.baseY);
  cairo_close_path(cr);
  // The gradient runs diagonally from the bounding box's upper-left corner to its lower-right,
  // matching light from the upper left.
  cairo_pattern_t* p = cairo_pattern_create_linear(is.cx - is.width / 2, is.baseY - is.height, is.cx + is.width / 2,
                                                   is.baseY);
  // Haze weakens both the sun tint and the darkening. At haze 0.8 the dark end is darkened by only
  // 0.05.
  const Rgb lit = mix(hill.lighter(0.18), d.sun, 0.1 * (1 - haze)), dark = hill.darker(0.25 * (1 - haze));
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // The texture uses the hill path kept by fill_preserve. Its cell size shrinks with distance: 18
  // at distance 0, and about 12.4 at 0.4. Islands at distance 0.6 or more get no texture.
  if (is.distance < 0.6) fillNoiseTexture(c, hill.darker(0.3), hill.lighter(0.15), 14 * (1 - is.distance) + 4,
                                          is.seed, 0.3 * (1 - is.distance));
  // Clears the hill path so the beach arc starts a new path instead of joining it.
  cairo_new_path(cr);
  if (is.beach) {
    const Rgb sand = mix(kSand, d.haze, haze);
    cairo_save(cr);
    cairo_translate(cr, is.cx, is.baseY);
    // Scaling turns the unit arc into an ellipse 0.52 × width wide on each side, slightly wider
    // than the hill. Its height is at least 2 px. The pi to 2pi half is the upper half, so the
    // sand forms a low mound on baseY.
    cairo_scale(cr, is.width * 0.52, std::max(2.0, is.height * 0.08));
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    c.setColor(sand);
    cairo_fill(cr);
  }
  // Palms on the skyline: thin trunks and a few drooping fronds.
  const Rgb palmCol = hill.darker(0.3 * (1 - haze) + 0.05);
  for (int i = 0; i < is.palms; ++i) {
    // Palms stand only on skyline points between indices 8 and 32, which keeps them off the low
    // ends of the island.
    const int idx = rng.between(steps / 5, steps * 4 / 5);
    const Point base = top[static_cast<size_t>(idx)];
    const double h = is.height * rng.uniform(0.25, 0.4), lean = rng.uniform(-0.3, 0.3) * h;
    cairo_move_to(cr, base.x, base.y + 2);
    // The trunk starts 2 px below the skyline so its foot is buried in the hill, and it bends
    // toward the lean offset at its top.
    cairo_curve_to(cr, base.x, base.y - h * 0.5, base.x + lean * 0.6, base.y - h * 0.8, base.x + lean, base.y - h);
    c.setColor(palmCol);
    cairo_set_line_width(cr, std::max(1.0, h * 0.07));
    cairo_stroke(cr);
    for (int f = 0; f < 6; ++f) {
      // Six fronds fan from angle −pi to 0 in steps of pi/5, with jitter, covering the upper half.
      // Each frond ends 0.35 × its length below the crown, so it droops.
      const double a = -kPi + f * kPi / 5 + rng.uniform(-0.15, 0.15);
      const double fl = h * rng.uniform(0.4, 0.6);
      const double tx = base.x + lean, ty = base.y - h;
      cairo_move_to(cr, tx, ty);
      cairo_curve_to(cr, tx + std::cos(a) * fl * 0.6, ty + std::sin(a) * fl * 0.6 - fl * 0.2, tx + std::cos(a) * fl,
                     ty + std::sin(a) * fl * 0.4, tx + std::cos(a) * fl * 1.1, ty + fl * 0.35);
      cairo_set_line_width(cr, std::max(0.8, h * 0.06));
      cairo_stroke(cr);
    }
  }
}

// Walks `points` angles around an ellipse and scales each radius by 1 + (noise − 0.5) × 2 ×
// roughness. For example, roughness 0.2 with noise 0.75 gives 1.1. The noise is sampled on a
// circle in noise space, so the last point lies close to the first and the outline closes without
// a seam. If points is 0 or less, the result is empty.
std::vector<Point> roughOutline(double cx, double cy, double rx, double ry, double roughness, uint32_t seed,
                                int points) {
  std::vector<Point> pts;
  for (int i = 0; i < points; ++i) {
    const double a = 2 * kPi * i / points;
    const double n = fractalNoise(std::cos(a) * 2 + 10, std::sin(a) * 2 + 10, seed, 3) - 0.5;
    const double r = 1 + n * 2 * roughness;
    pts.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
  }
  return pts;
}

// Fewer than three points draws nothing. Otherwise it paints in order: a gradient over the
// bounding box, noise texture, then a shadowed face and cracks clipped to the outline, and finally
// a light rim on edges that face the upper left.
void drawRock(Canvas& c, const std::vector<Point>& outline, const Rgb& base, uint32_t seed, double light) {
  if (outline.size() < 3) return;
  cairo_t* cr = c.cr();
  polygonPath(cr, outline);
  double x0, y0, x1, y1;
  // The fill extents give the bounding box used by the gradient, the shadow face and the crack
  // positions.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Rgb hi = base.lighter(0.25 * light), lo = base.darker(0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, base.darker(0.45), base.lighter(0.2), 22, seed, 0.35);
  cairo_save(cr);
  // The clip consumes the outline path, so the shadow and cracks stay inside the rock until the
  // restore below.
  cairo_clip(cr);
  // The face turned away from the light: from the highest point down and right.
  Rng rng(seed);
  // The smallest y is the highest point on the picture.
  const Point peak = *std::min_element(outline.begin(), outline.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
  const double rw = x1 - x0, rh = y1 - y0;
  // The polygon runs down from the peak through two jittered points to below the bottom, then out
  // past the right edge, so everything right of that line is darkened.
  cairo_move_to(cr, peak.x, peak.y - 2);
  cairo_line_to(cr, peak.x + rw * rng.uniform(0.08, 0.16), peak.y + rh * rng.uniform(0.3, 0.45));
  cairo_line_to(cr, peak.x + rw * rng.uniform(-0.02, 0.1), y1 + 2);
  cairo_line_to(cr, x1 + 2, y1 + 2);
  cairo_line_to(cr, x1 + 2, peak.y - 2);
  cairo_close_path(cr);
  c.setColor(base.darker(0.55), 0.35 * light + 0.1);
  cairo_fill(cr);
  // Cracks and ledges.
  const int cracks = static_cast<int>((x1 - x0) * (y1 - y0) / 9000) + 2;
  for (int i = 0; i < cracks; ++i) {
    double x = rng.uniform(x0, x1), y = rng.uniform(y0, y1);
    cairo_move_to(cr, x, y);
    const int segs = rng.between(2, 4);
    for (int s = 0; s < segs; ++s) {
      x += rng.uniform(-14, 14);
      // y only grows, so every crack runs downward.
      y += rng.uniform(4, 16);
      cairo_line_to(cr, x, y);
    }
    c.setColor(base.darker(0.55), 0.45);
    cairo_set_line_width(cr, rng.uniform(0.8, 1.8));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A light rim on the edges that face the light (upper left). The outline's
  // winding decides which side of an edge is outside.
  double area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point& a = outline[i];
    const Point& b = outline[(i + 1) % outline.size()];
    // The shoelace sum gives the outline's signed area. Its sign below picks the normal direction
    // that points outside, whichever way the points wind.
    area += a.x * b.y - b.x * a.y;
  }
  const double sign = area > 0 ? 1 : -1;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point& a = outline[i];
    const Point& b = outline[(i + 1) % outline.size()];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len <= 0) continue;
    const double nx = sign * dy / len, ny = -sign * dx / len;  // outward normal
    // Dot product of the outward normal with the unit direction toward the upper left: 1 for an
    // edge facing straight up-left. Edges at 0.15 or below get no rim.
    const double facing = (-nx - ny) / std::sqrt(2.0);
    if (facing <= 0.15) continue;
    // The rim is pulled 1.5 px inward along the normal so it lies on the rock rather than outside
    // it.
    cairo_move_to(cr, a.x - nx * 1.5, a.y - ny * 1.5);
    cairo_line_to(cr, b.x - nx * 1.5, b.y - ny * 1.5);
    // Opacity grows with facing. An edge facing straight up-left at light 1 gets 0.55.
    c.setColor(base.lighter(0.45), facing * 0.55 * light);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
}

void drawSeaRocks(Canvas& c, const Daylight& d, double cx, double waterY, double width, double height,
                  uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const Rgb stone = mix(kParchmentDark, kInk, 0.55);
  cairo_save(cr);
  // The clip keeps the rocks above waterY + 2, so the parts of their outlines that reach below the
  // water are hidden.
  cairo_rectangle(cr, cx - width, waterY - height * 2, width * 2, height * 2 + 2);
  cairo_clip(cr);
  // A tall crag with lower rocks leaning on it, each with a crooked top.
  const struct {
    double dx, w, h;
  } rocks[] = {{-0.28, 0.42, 0.55}, {0.3, 0.38, 0.45}, {0.0, 0.5, 1.0}, {-0.42, 0.22, 0.22}, {0.45, 0.2, 0.18}};
  for (const auto& r : rocks) {
    const double h = height * r.h * rng.uniform(0.85, 1.1), w = width * r.w * rng.uniform(0.85, 1.1);
    // The centre sits 0.42 × h above the water with vertical radius 0.62 × h. The top therefore
    // reaches about 1.04 × h up, and the lower part is hidden by the clip.
    const double x = cx + r.dx * width, cy = waterY - h * 0.42;
    auto outline = roughOutline(x, cy, w / 2, h * 0.62, 0.2, rng.next(), 16);
    const double skew = rng.uniform(-0.35, 0.35);
    for (Point& p : outline) {
      // Points above the centre shift sideways in proportion to their height, leaning the top by
      // skew. Points below the centre move 5% farther down, and points above keep their y.
      if (p.y < cy) p.x += (cy - p.y) * skew;
      p.y = std::max(p.y, cy - (cy - p.y) * 1.05);
    }
    drawRock(c, outline, stone, rng.next());
    // Wet, weedy foot.
    cairo_save(cr);
    polygonPath(cr, outline);
    cairo_clip(cr);
    // Paints the lowest 0.12 × h of each rock, inside its outline, with a weedy tint.
    cairo_rectangle(cr, x - w, waterY - h * 0.12, w * 2, h * 0.12);
    c.setColor(mix(kCalm, kInk, 0.55), 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // Foam and rings where the swell breaks on them.
  const double grain = std::clamp(width / 280, 0.4, 1.5);
  for (int i = 0; i < 70; ++i) {
    const double x = cx + rng.uniform(-0.55, 0.55) * width;
    cairo_arc(cr, x, waterY + rng.uniform(-3, 3) * grain, rng.uniform(0.8, 3) * grain, 0, 2 * kPi);
    c.setColor(d.waveLight.lighter(0.4), rng.uniform(0.25, 0.7));
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - width * 0.55, waterY);
  // A wavy foam line sampled every 6 px across 1.1 × width.
  for (double x = cx - width * 0.55; x <= cx + width * 0.55; x += 6)
    cairo_line_to(cr, x, waterY + std::sin(x * 0.15) * 1.5 * grain);
  c.setColor(d.waveLight.lighter(0.4), 0.6);
  cairo_set_line_width(cr, 2 * grain);
  cairo_stroke(cr);
  // Three lower half-ellipses below the rocks, each wider and deeper (ring 1: half-width 0.62 ×
  // width, height 7) and fainter (0.45, 0.225, 0.15).
  for (int ring = 1; ring <= 3; ++ring) {
    cairo_save(cr);
    cairo_translate(cr, cx, waterY + 2);
    cairo_scale(cr, width * (0.5 + ring * 0.12), 4.0 + ring * 3);
    cairo_arc(cr, 0, 0, 1, 0.1 * kPi, 0.9 * kPi);
    cairo_restore(cr);
    c.setColor(d.waveLight, 0.45 / ring);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// Builds a ridge of alternating summit and saddle points, with spans of 70 to 150 px, until x
// reaches x1. The last saddle may lie beyond x1 before the closing point at (x1, baseY). Every
// summit therefore has a point before and after it, which the loop below reads.
void drawMountains(Canvas& c, const Daylight& d, double x0, double x1, double baseY, double height, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<Point> ridge{{x0, baseY}};
  std::vector<size_t> peaks;
  double x = x0;
  while (x < x1) {
    const double span = rng.uniform(70, 150);
    const double h = height * rng.uniform(0.45, 1.0);
    ridge.push_back({x + span * rng.uniform(0.4, 0.6), baseY - h});
    peaks.push_back(ridge.size() - 1);
    ridge.push_back({x + span, baseY - h * rng.uniform(0.25, 0.5)});
    x += span;
  }
  ridge.push_back({x1, baseY});
  // The rock colour blends ice blue and deep sea, then pulls a third of the way toward the hour's
  // haze.
  const Rgb rock = mix(mix(kIceBlue, kDeepSea2, 0.45), d.haze, 0.35);
  cairo_move_to(cr, ridge[0].x, ridge[0].y);
  for (const Point& p : ridge) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  c.setColor(rock);
  cairo_fill(cr);
  for (size_t i : peaks) {
    const Point& peak = ridge[i];
    const Point& before = ridge[i - 1];
    const Point& after = ridge[i + 1];
    // The snow cap, then the shaded face to the right of the summit.
    const double t = rng.uniform(0.35, 0.55);
    const Point l{peak.x + (before.x - peak.x) * t, peak.y + (before.y - peak.y) * t};
    const Point r{peak.x + (after.x - peak.x) * t, peak.y + (after.y - peak.y) * t};
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, l.x, l.y);
    cairo_line_to(cr, l.x + (peak.x - l.x) * 0.3, l.y - 4);
    cairo_line_to(cr, peak.x - (peak.x - l.x) * 0.1, l.y + 6);
    cairo_line_to(cr, peak.x + (r.x - peak.x) * 0.4, r.y - 3);
    cairo_line_to(cr, r.x, r.y);
    cairo_close_path(cr);
    c.setColor(mix(kWhite, d.haze, 0.2));
    cairo_fill(cr);
    // A faint triangle from the summit to the next saddle, down to baseY just right of the summit,
    // shades the face away from the light.
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, after.x, after.y);
    cairo_line_to(cr, peak.x + (after.x - peak.x) * 0.2, baseY);
    cairo_close_path(cr);
    c.setColor(kDeepSea2, 0.2);
    cairo_fill(cr);
  }
}

void drawIceFloe(Canvas& c, const Daylight& d, double cx, double cy, double w, double h, uint32_t seed) {
  cairo_t* cr = c.cr();
  // The outline is computed once and reused for the side copies and the top.
  const auto outline = roughOutline(cx, cy, w / 2, h / 2, 0.18, seed, 36);
  // The thickness is at least 3 px. For example, h 20 gives 5.6, so copies of the outline are laid
  // at offsets 5.6, 4.1, 2.6 and 1.1.
  const double thick = std::max(3.0, h * 0.28);
  // The reflection and the wet side first, then the snowy top.
  softGlow(c, cx, cy + h * 0.5 + thick, w * 0.4, kIceBlue, 0.12);
  // The side: the outline swept down by the floe's thickness.
  for (double dy = thick; dy > 0; dy -= 1.5) {
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    // All the shifted copies collect into one path and are filled together below, so they form a
    // single side band.
    polygonPath(cr, outline);
    cairo_restore(cr);
  }
  cairo_pattern_t* side = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  const Rgb sl = mix(kIceBlue, d.seaFar, 0.1), sd = mix(kIceBlue, kDeepSea2, 0.45);
  cairo_pattern_add_color_stop_rgb(side, 0, sl.r, sl.g, sl.b);
  cairo_pattern_add_color_stop_rgb(side, 1, sd.r, sd.g, sd.b);
  cairo_set_source(cr, side);
  // With the winding rule, the overlapping copies fill as one region.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_pattern_destroy(side);
  // The top is drawn last over the side stack, so only its lower rim shows.
  polygonPath(cr, outline);
  cairo_pattern_t* top = cairo_pattern_create_linear(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
  const Rgb tl = kWhite, tm = kIce, td = mix(kIce, kIceBlue, 0.6);
  cairo_pattern_add_color_stop_rgb(top, 0, tl.r, tl.g, tl.b);
  cairo_pattern_add_color_stop_rgb(top, 0.5, tm.r, tm.g, tm.b);
  cairo_pattern_add_color_stop_rgb(top, 1, td.r, td.g, td.b);
  cairo_set_source(cr, top);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(top);
  // The texture and outline stroke both use the top path kept by fill_preserve.
  fillNoiseTexture(c, kIceBlue, kWhite, std::max(6.0, w / 10), seed, 0.25);
  c.setColor(kIceBlue.darker(0.2), 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void drawIceberg(Canvas& c, const Daylight& d, double cx, double waterY, double w, double h, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<Point> top;
  // n = 11 gives 12 skyline points. Even indices get taller jags (0.75 to 1) and odd ones lower
  // jags (0.45 to 0.75), and the profile reaches 0 at both ends, putting them on the waterline.
  const int n = 11;
  for (int i = 0; i <= n; ++i) {
    const double u = -1 + 2.0 * i / n;
    const double profile = std::pow(std::max(0.0, 1 - std::abs(u)), 0.7);
    const double jag = i % 2 == 0 ? rng.uniform(0.75, 1.0) : rng.uniform(0.45, 0.75);
    top.push_back({cx + u * w / 2 + rng.uniform(-0.02, 0.02) * w, waterY - h * profile * jag});
  }
  // The part under the water, seen faintly through it.
  cairo_move_to(cr, cx - w * 0.4, waterY);
  // A faint lobe between ±0.4 × w, about half the height deep, stands for the ice under water.
  cairo_curve_to(cr, cx - w * 0.35, waterY + h * 0.45, cx + w * 0.3, waterY + h * 0.5, cx + w * 0.4, waterY);
  c.setColor(mix(kIceBlue, d.seaFar, 0.55), 0.22);
  cairo_fill(cr);
  // Reflection.
  cairo_move_to(cr, top.front().x, waterY);
  // The reflection is flattened to 0.35 of the berg's height.
  for (const Point& p : top) cairo_line_to(cr, p.x, waterY + (waterY - p.y) * 0.35);
  cairo_close_path(cr);
  c.setColor(kIce, 0.18);
  cairo_fill(cr);
  // The lit body.
  cairo_move_to(cr, top.front().x, waterY);
  for (const Point& p : top) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(cx - w / 2, waterY - h, cx + w / 2, waterY);
  cairo_pattern_add_color_stop_rgb(body, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(body, 0.6, kIce.r, kIce.g, kIce.b);
  cairo_pattern_add_color_stop_rgb(body, 1, kIceBlue.r, kIceBlue.g, kIceBlue.b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_save(cr);
  cairo_clip(cr);
  // Shadowed facets to the right of each peak.
  for (size_t i = 2; i + 1 < top.size(); i += 2) {
    const Point& peak = top[i];
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, top[i + 1].x, top[i + 1].y);
    cairo_line_to(cr, peak.x + w * rng.uniform(0.1, 0.2), waterY);
    cairo_line_to(cr, peak.x + w * rng.uniform(-0.02, 0.05), waterY);
    cairo_close_path(cr);
    c.setColor(mix(kIceBlue, kShallowSea, 0.3), rng.uniform(0.35, 0.6));
    cairo_fill(cr);
  }
  // A darker wet band at the waterline.
  cairo_rectangle(cr, cx - w, waterY - h * 0.07, w * 2, h * 0.07);
  c.setColor(mix(kIceBlue, kDeepSea2, 0.4), 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawSnowBank(Canvas& c, double x0, double x1, double topY, double bottomY, uint32_t seed) {
  cairo_t* cr = c.cr();
  std::vector<Point> top;
  // The bank slopes down to nothing on the side that lies inside the picture.
  const bool taperStart = x0 > 0, taperEnd = x1 < c.width();
  for (int i = 0; i <= 48; ++i) {
    const double u = i / 48.0;
    const double n = 0.35 + 0.65 * fractalNoise(u * 3, 3.3, seed, 3);
    double e = 1;
    // e rises from 0 at a tapered end to 1 at 55% of the way in. The smoothstep below eases it.
    // For example, u 0.275 gives e 0.5 and env 0.5.
    if (taperStart) e = std::min(e, u / 0.55);
    if (taperEnd) e = std::min(e, (1 - u) / 0.55);
    const double env = e * e * (3 - 2 * e);
    // Noise places the crest between topY and 60% of the way down to bottomY. env pulls it toward
    // bottomY + 2, just below the bottom, at tapered ends.
    const double y = topY + (bottomY - topY) * (1 - n) * 0.6;
    top.push_back({x0 + (x1 - x0) * u, bottomY + 2 - (bottomY + 2 - y) * env});
  }
  cairo_move_to(cr, x0, bottomY + 2);
  for (const Point& p : top) cairo_line_to(cr, p.x, p.y);
  cairo_line_to(cr, x1, bottomY + 2);
  cairo_close_path(cr);
  // The vertical gradient runs from white at topY to a deep ice blue at bottomY.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, topY, 0, bottomY);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.5, kIce.r, kIce.g, kIce.b);
  const Rgb deep = mix(kIce, kIceBlue, 0.8);
  cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, kIceBlue, kWhite, 30, seed, 0.2);
  // Drops the bank path kept for the texture, so the shading strokes start clean.
  cairo_new_path(cr);
  // Blue shade on the slopes that turn away from the light.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (size_t i = 1; i < top.size(); ++i) {
    // Only segments that descend to the right get shading. These slopes face away from the
    // upper-left light, and the shade is drawn 3 px below the edge.
    if (top[i].y <= top[i - 1].y) continue;
    cairo_move_to(cr, top[i - 1].x, top[i - 1].y + 3);
    cairo_line_to(cr, top[i].x, top[i].y + 3);
    c.setColor(kIceBlue, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  // A final white line traces the whole crest as a highlight.
  cairo_move_to(cr, top[0].x, top[0].y);
  for (const Point& q : top) cairo_line_to(cr, q.x, q.y);
  c.setColor(kWhite, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}
