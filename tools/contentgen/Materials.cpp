/*
 * Procedural drawing helpers on a cairo Canvas: a small random generator, hashed value noise, and
 * routines that paint wood, parchment, gold, stone, shadows, glows, button plates, scrolls and a
 * compass star. Two calling styles are mixed. fillGold, strokeGoldEdge, fillNoiseTexture, bevel
 * and stateOverlay paint the path the caller has already built and preserve it. The wood,
 * parchment and stone fills clip to their own rectangle inside save/restore. Each filler builds
 * its own Rng from its seed argument, and the noise functions depend only on their arguments, so
 * changing the order or number of random draws inside a filler changes everything drawn after that
 * draw.
 */
#include "Materials.h"

#include <algorithm>
#include <cmath>

// Xorshift step with shifts 13, 17 and 5, in 32-bit unsigned arithmetic. A state of zero stays
// zero, so the sequence depends on state_ being nonzero.
uint32_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Dividing by 2^32 rather than 2^32-1 keeps the result below hi. The largest draw, 4294967295,
// gives lo + (hi-lo)*0.99999999977; a draw of 2147483648 gives exactly the midpoint.
double Rng::uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

// Both ends are inclusive and this expects hi >= lo. For example, between(1, 6) takes next() % 6
// and adds 1.
int Rng::between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }

namespace {

// Mixes the lattice point and the seed with wrapping multiplies and xor-shifts, then maps to [0,
// 1]. Both ends are reachable because it divides by 2^32-1.
double hashToUnit(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return h / 4294967295.0;
}

// Smoothstep, where 0 maps to 0, 0.5 to 0.5 and 1 to 1. Its slope is zero at both ends, so
// neighbouring noise cells meet without visible creases.
double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

// Blends the hashes of the four surrounding lattice corners bilinearly, using eased weights. floor
// keeps negative inputs in the right cell: x = -0.3 gives xi = -1 and a fraction of 0.7. The
// result is a weighted average of values in [0, 1], so it stays in [0, 1].
double valueNoise(double x, double y, uint32_t seed) {
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const double fx = smooth(x - xi), fy = smooth(y - yi);
  const double a = hashToUnit(xi, yi, seed), b = hashToUnit(xi + 1, yi, seed);
  const double c = hashToUnit(xi, yi + 1, seed), d = hashToUnit(xi + 1, yi + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Sums octaves whose frequency doubles while their weight halves, each with its own seed offset,
// then divides by the total weight so the result stays in [0, 1]. With three octaves the weights
// are 0.5, 0.25 and 0.125, which total 0.875. At least one octave is needed, because the sum is
// divided by that total.
double fractalNoise(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amplitude = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += valueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u) * amplitude;
    total += amplitude;
    x *= 2;
    y *= 2;
    amplitude *= 0.5;
  }
  return sum / total;
}

// Draws horizontal planks from top to bottom inside a clip to the rectangle, restoring the clip at
// the end. A plankHeight of zero or less makes the whole area a single plank.
void fillWood(Canvas& c, double x, double y, double w, double h, const Rgb& base, uint32_t seed,
              double plankHeight) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  if (plankHeight <= 0) plankHeight = h;
  Rng rng(seed);
  for (double py = y; py < y + h; py += plankHeight) {
    // Each plank gets its own brightness shift of up to 8% either way. For example, a draw of
    // -0.05 darkens the base colour by 0.05.
    const double shade = rng.uniform(-0.08, 0.08);
    Rgb plank = shade >= 0 ? base.lighter(shade) : base.darker(-shade);
    // Light from the upper left: each plank a little lighter at its top.
    c.verticalGradient(x, py, w, plankHeight, plank.lighter(0.08), plank.darker(0.12));
    // Grain: long wavy lines along the plank.
    const int lines = std::max(3, static_cast<int>(plankHeight / 3));
    // The number of grain lines is one per 3 px of plank height, with at least 3. A 96 px plank
    // gets 32 lines; a 6 px plank gets 3.
    for (int i = 0; i < lines; ++i) {
      const double gy = py + rng.uniform(0, plankHeight);
      const double phase = rng.uniform(0, 6.28), amp = rng.uniform(0.3, 1.6);
      cairo_move_to(cr, x, gy);
      // Points are placed every 6 px. Each line follows its own sine wave, plus a noise wobble of
      // at most ±1 px, because (n - 0.5) * 2 maps [0, 1] to [-1, 1].
      for (double gx = x; gx <= x + w; gx += 6)
        cairo_line_to(cr, gx, gy + std::sin(gx * 0.03 + phase) * amp + (fractalNoise(gx * 0.02, gy * 0.1, seed) - 0.5) * 2);
      c.setColor(base.darker(0.35), rng.uniform(0.10, 0.28));
      cairo_set_line_width(cr, rng.uniform(0.5, 1.3));
      cairo_stroke(cr);
    }
    // A knot now and then.
    if (w > 80 && rng.uniform(0, 1) < 0.5) {
      const double kx = x + rng.uniform(w * 0.15, w * 0.85), ky = py + plankHeight * rng.uniform(0.3, 0.7);
      // Rings are drawn from the outermost inward. The 2.4x horizontal scale is in effect only
      // while the arc is added, so the ellipse is stretched but the stroke set after cairo_restore
      // is not. With a 96 px plank the radii are 6.76, 12.52 and 18.28 before stretching.
      for (int ring = 3; ring >= 1; --ring) {
        cairo_save(cr);
        cairo_translate(cr, kx, ky);
        cairo_scale(cr, 2.4, 1);
        cairo_arc(cr, 0, 0, ring * plankHeight * 0.06 + 1, 0, 2 * kPi);
        cairo_restore(cr);
        c.setColor(base.darker(0.45), 0.25);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
    }
    // The seam between planks.
    if (py > y) {
      // Skipped for the first plank, so the seams lie only between planks. The half-pixel offset
      // centres the line on a pixel row.
      cairo_move_to(cr, x, py + 0.5);
      cairo_line_to(cr, x + w, py + 0.5);
      c.setColor(base.darker(0.6), 0.6);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

// Paints aged paper inside a clip to the rectangle: a sand-to-parchment gradient, then blotches,
// then fibres, then darkened edges. Every step draws from one Rng, so their order fixes the look
// for a given seed.
void fillParchment(Canvas& c, double x, double y, double w, double h, uint32_t seed) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  c.verticalGradient(x, y, w, h, palette::kSand, palette::kParchment);
  // Blotches of age.
  Rng rng(seed);
  // The number of blotches grows with the area. A 400 by 300 sheet gets 120000/4000 + 3 = 33
  // blotches, and even a tiny sheet gets 3. Each is a radial fade from at most 15% opacity down to
  // transparent.
  for (int i = 0; i < static_cast<int>(w * h / 4000) + 3; ++i) {
    const double bx = x + rng.uniform(0, w), by = y + rng.uniform(0, h), r = rng.uniform(6, 30);
    cairo_pattern_t* p = cairo_pattern_create_radial(bx, by, 0, bx, by, r);
    const Rgb d = palette::kParchmentDark;
    cairo_pattern_add_color_stop_rgba(p, 0, d.r, d.g, d.b, rng.uniform(0.05, 0.15));
    cairo_pattern_add_color_stop_rgba(p, 1, d.r, d.g, d.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, bx, by, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Fibres.
  for (int i = 0; i < static_cast<int>(w * h / 300) + 10; ++i) {
    const double fx = x + rng.uniform(0, w), fy = y + rng.uniform(0, h), a = rng.uniform(0, kPi), l = rng.uniform(2, 9);
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + std::cos(a) * l, fy + std::sin(a) * l);
    c.setColor(palette::kParchmentDark.darker(0.2), rng.uniform(0.05, 0.14));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  // Darker, burnt-looking edges.
  const double edge = std::min(w, h) * 0.18;
  // Each side fades from 45% opacity at the edge to nothing, over 18% of the shorter side (54 px
  // for 400 by 300). Corners get two overlapping fades and come out darker. The unused coordinate
  // of each gradient is 0 because a linear gradient only varies along its own axis.
  for (int side = 0; side < 4; ++side) {
    cairo_pattern_t* p = nullptr;
    switch (side) {
      case 0: p = cairo_pattern_create_linear(x, 0, x + edge, 0); break;
      case 1: p = cairo_pattern_create_linear(x + w, 0, x + w - edge, 0); break;
      case 2: p = cairo_pattern_create_linear(0, y, 0, y + edge); break;
      default: p = cairo_pattern_create_linear(0, y + h, 0, y + h - edge); break;
    }
    const Rgb d = palette::kParchmentDark.darker(0.25);
    cairo_pattern_add_color_stop_rgba(p, 0, d.r, d.g, d.b, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, d.r, d.g, d.b, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  cairo_restore(cr);
}

// Fills the caller's current path with a diagonal gradient from light gold at the top left to dark
// gold at the bottom right. The path is kept so the caller can stroke it next. Destroying the
// pattern here is fine because cairo_set_source holds its own reference.
void fillGold(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y + h);
  const Rgb hi = palette::kGoldLight, mid = palette::kGold, lo = palette::kGold.darker(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Strokes the caller's current path with a gradient that spans the stroke extents, so the light
// end lands on the path's top-left corner whatever the path's size. The path is kept afterwards.
void strokeGoldEdge(Canvas& c, double width) {
  cairo_t* cr = c.cr();
  double x0, y0, x1, y1;
  cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Rgb hi = palette::kGoldLight, mid = palette::kGold, lo = palette::kGold.darker(0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_pattern_destroy(p);
}

// Works in a frame rotated so the rope runs along the x axis from the origin. A zero-length rope
// returns before anything is saved or drawn.
void drawRope(Canvas& c, double x0, double y0, double x1, double y1, double thickness) {
  cairo_t* cr = c.cr();
  const double len = std::hypot(x1 - x0, y1 - y0);
  if (len <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
  const Rgb rope = palette::kParchmentDark, dark = palette::kWood;
  cairo_rectangle(cr, 0, -thickness / 2, len, thickness);
  c.setColor(rope.darker(0.15));
  cairo_fill(cr);
  // Strands: slanted lozenges, lit on top.
  const double step = thickness * 0.8;
  // Starting one step before 0 and ending one step after len lets partial strands cover both ends.
  // The body rectangle clips nothing, so that overhang can be drawn past the rope's ends. With a
  // thickness of 10 the step is 8 px.
  for (double s = -step; s < len + step; s += step) {
    cairo_move_to(cr, s, -thickness / 2);
    cairo_curve_to(cr, s + step * 0.9, -thickness * 0.2, s + step * 0.2, thickness * 0.2, s + step, thickness / 2);
    c.setColor(dark, 0.55);
    cairo_set_line_width(cr, std::max(0.8, thickness * 0.12));
    cairo_stroke(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -thickness / 2, 0, thickness / 2);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.3);
  cairo_rectangle(cr, 0, -thickness / 2, len, thickness);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Stacks spread rounded rectangles from the largest to the smallest, each at opacity/steps. The
// layers overlap toward the centre: with a spread of 4 and opacity 0.32, each layer is 0.08 and
// the inner area reaches 1 - 0.92^4, about 0.28. A spread below 1 still draws one layer.
void softShadow(Canvas& c, double x, double y, double w, double h, double radius, double spread, double opacity) {
  const int steps = std::max(1, static_cast<int>(spread));
  for (int i = steps; i >= 1; --i) {
    const double grow = i;
    c.roundedRect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, radius + grow);
    c.setColor({0, 0, 0}, opacity / steps);
    cairo_fill(c.cr());
  }
}

// Draws count dots with radii from 0.4 to 1.4 px. Each dot's opacity is scaled down to between 40%
// and 100% of the given value.
void speckle(Canvas& c, double x, double y, double w, double h, const Rgb& colour, double opacity, int count,
             uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    cairo_arc(c.cr(), x + rng.uniform(0, w), y + rng.uniform(0, h), rng.uniform(0.4, 1.4), 0, 2 * kPi);
    c.setColor(colour, opacity * rng.uniform(0.4, 1));
    cairo_fill(c.cr());
  }
}

// A radial fade that holds 55% of the opacity at 35% of the radius and reaches zero at the rim.
// save/restore keeps the ADD operator from carrying over to later drawing. A zero radius or
// opacity draws nothing.
void softGlow(Canvas& c, double x, double y, double radius, const Rgb& colour, double opacity, bool additive) {
  if (radius <= 0 || opacity <= 0) return;
  cairo_t* cr = c.cr();
  cairo_save(cr);
  if (additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, opacity);
  cairo_pattern_add_color_stop_rgba(p, 0.35, colour.r, colour.g, colour.b, opacity * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// A soft glow under two four-pointed stars: the first with arms of length size, the second turned
// 45 degrees with arms at 60% of that. The rotation after the second star affects nothing, because
// it is undone by cairo_restore.
void drawGlint(Canvas& c, double x, double y, double size, const Rgb& colour, double opacity) {
  cairo_t* cr = c.cr();
  softGlow(c, x, y, size * 0.9, colour, opacity * 0.6);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  for (int arm = 0; arm < 2; ++arm) {
    const double len = arm == 0 ? size : size * 0.6;
    const double waist = size * 0.12;
    cairo_move_to(cr, -len, 0);
    cairo_curve_to(cr, -waist, -waist, -waist, -waist, 0, -len);
    cairo_curve_to(cr, waist, -waist, waist, -waist, len, 0);
    cairo_curve_to(cr, waist, waist, waist, waist, 0, len);
    cairo_curve_to(cr, -waist, waist, -waist, waist, -len, 0);
    cairo_close_path(cr);
    c.setColor(colour.lighter(0.6), opacity);
    cairo_fill(cr);
    cairo_rotate(cr, kPi / 4);
  }
  cairo_restore(cr);
}

// Fills the caller's current path with smooth noise. It renders a small texture with one texel per
// quarter of featureSize, then scales it up with bilinear filtering. The path is kept afterwards.
// An empty path or a featureSize of zero or less draws nothing.
void fillNoiseTexture(Canvas& c, const Rgb& dark, const Rgb& light, double featureSize, uint32_t seed,
                      double opacity) {
  cairo_t* cr = c.cr();
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0 || featureSize <= 0) return;
  // Four texels per feature keep the blobs round after the smooth enlargement.
  const double texel = std::max(1.0, featureSize / 4);
  // Adds one spare texel on each side. For extents of 100 by 60 with a featureSize of 10, the
  // texel is 2.5 px and the texture is 42 by 26.
  const int w = static_cast<int>(std::ceil((x1 - x0) / texel)) + 2;
  const int h = static_cast<int>(std::ceil((y1 - y0) / texel)) + 2;
  cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* data = cairo_image_surface_get_data(tex);
  const int stride = cairo_image_surface_get_stride(tex);
  const double a = std::clamp(opacity, 0.0, 1.0);
  for (int ty = 0; ty < h; ++ty) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(ty) * stride);
    for (int tx = 0; tx < w; ++tx) {
      // Feature-sized coordinates, offset by the position so that neighbouring
      // fills of one material do not repeat each other.
      const double n = fractalNoise((x0 + tx * texel) / featureSize, (y0 + ty * texel) / featureSize, seed, 3);
      // Stretches the middle half of the noise range to the full colour range. n = 0.25 gives pure
      // dark, n = 0.75 gives pure light, and anything outside that is clamped.
      const double t = std::clamp((n - 0.25) * 2.0, 0.0, 1.0);
      const Rgb col = mix(dark, light, t);
      // cairo's ARGB32 stores premultiplied alpha, so each colour channel is scaled by the same
      // alpha that goes into the top byte.
      const auto ch = [a](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
      row[tx] = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (ch(col.r) << 16) | (ch(col.g) << 8) | ch(col.b);
    }
  }
  cairo_surface_mark_dirty(tex);
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tex);
  cairo_matrix_t m;
  // The pattern matrix maps user space to texel space as (u - x0 + texel) / texel. This puts x0 on
  // texel 1, skipping the spare border texel; PAD then repeats the edge texels beyond the texture.
  cairo_matrix_init_scale(&m, 1 / texel, 1 / texel);
  cairo_matrix_translate(&m, -x0 + texel, -y0 + texel);
  cairo_pattern_set_matrix(p, &m);
  cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  cairo_surface_destroy(tex);
}

// Paints the whole rectangle in darkened base colour first, which shows as mortar through the 2 px
// gaps left by insetting each block by 1 px on every side.
void fillStoneBlocks(Canvas& c, double x, double y, double w, double h, double blockW, double blockH, const Rgb& base,
                     uint32_t seed) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  c.setColor(base.darker(0.5));
  cairo_paint(cr);
  Rng rng(seed);
  int row = 0;
  for (double by = y; by < y + h; by += blockH, ++row) {
    // Odd rows start half a block to the left, so the joints alternate as in bricked masonry.
    double bx = x - (row % 2 ? blockW / 2 : 0);
    while (bx < x + w) {
      // Block widths vary from 75% to 125% of blockW. Each block starts where the previous one
      // ended, so the rows stay gap-free apart from the mortar.
      const double bw = blockW * rng.uniform(0.75, 1.25);
      const double shade = rng.uniform(-0.12, 0.12);
      const Rgb stone = shade >= 0 ? base.lighter(shade) : base.darker(-shade);
      c.roundedRect(bx + 1, by + 1, bw - 2, blockH - 2, std::min(3.0, blockH / 5));
      cairo_pattern_t* p = cairo_pattern_create_linear(bx, by, bx + bw, by + blockH);
      const Rgb hi = stone.lighter(0.12), lo = stone.darker(0.15);
      cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
      cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      // A light line along the left and top edges catches light from the upper left.
      cairo_move_to(cr, bx + 2, by + blockH - 2);
      cairo_line_to(cr, bx + 2, by + 2);
      cairo_line_to(cr, bx + bw - 2, by + 2);
      c.setColor(stone.lighter(0.35), 0.5);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      bx += bw;
    }
  }
  // fillNoiseTexture paints the current path, so the rectangle is rebuilt first. The path is
  // cleared afterwards because that call preserves it.
  cairo_rectangle(cr, x, y, w, h);
  fillNoiseTexture(c, base.darker(0.3), base.lighter(0.15), std::max(8.0, blockH), seed + 1, 0.2);
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Scaling the unit circle by rx and ry makes both the arc and the radial gradient elliptical. A
// radius of zero or less draws nothing.
void ellipseShadow(Canvas& c, double x, double y, double rx, double ry, double opacity) {
  if (rx <= 0 || ry <= 0) return;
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

// --- Button plates, glows and scrolls ---------------------------------------

namespace {

// Tints the caller's current path and keeps the path. Over brightens it with a 20% screen of light
// gold and then sets the operator to OVER. Pressed darkens it with 22% black. Normal and Inactive
// change nothing here.
void stateOverlay(Canvas& c, PlateState state) {
  cairo_t* cr = c.cr();
  if (state == PlateState::Over) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    c.setColor(palette::kGoldLight, 0.2);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else if (state == PlateState::Pressed) {
    c.setColor({0, 0, 0}, 0.22);
    cairo_fill_preserve(cr);
  }
}

// Light from the upper left on a shape already in the path: a bright rim at
// the top, a darker one at the bottom.
void bevel(Canvas& c, double y, double h) {
  // The top 35% fades from a 28% white rim to clear, the band from 35% to 75% stays untouched, and
  // the bottom quarter darkens to 30% black.
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.75, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.30);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

// The order of layers matters: shadow, then the clipped fill, bevel and state tint, gold edge,
// inner dark line, and desaturation last, because desaturation reads finished pixels. Pressed
// plates move down 1 px and cast a smaller, fainter shadow. The corner radius is 32% of the
// height, capped at 12: h = 30 gives 9.6, and h = 50 gives 12.
void drawPlate(Canvas& c, double x, double y, double w, double h, PlateKind kind, PlateState state, uint32_t seed) {
  cairo_t* cr = c.cr();
  const bool pressed = state == PlateState::Pressed;
  if (pressed) y += 1;
  const double radius = std::min(h * 0.32, 12.0);
  softShadow(c, x + 1, y + (pressed ? 1 : 2), w - 2, h - 1, radius, pressed ? 2 : 4, pressed ? 0.22 : 0.32);
  cairo_save(cr);
  c.roundedRect(x, y, w, h, radius);
  cairo_clip(cr);
  if (kind == PlateKind::Wood) fillWood(c, x, y, w, h, palette::kWood, seed, h);
  else fillParchment(c, x, y, w, h, seed);
  cairo_restore(cr);
  c.roundedRect(x, y, w, h, radius);
  bevel(c, y, h);
  stateOverlay(c, state);
  cairo_new_path(cr);
  // The gold edge, and a thin dark line inside it so the edge reads on any plate.
  c.roundedRect(x + 1.5, y + 1.5, w - 3, h - 3, radius - 1);
  strokeGoldEdge(c, 2.5);
  cairo_new_path(cr);
  c.roundedRect(x + 3.5, y + 3.5, w - 7, h - 7, std::max(1.0, radius - 3));
  c.setColor(palette::kWoodDark.darker(0.3), kind == PlateKind::Wood ? 0.45 : 0.30);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The grey-out reaches 5 px past the plate so that its shadow is included. It works on raw
  // surface pixels, so its coordinates must be in surface space.
  if (state == PlateState::Inactive) desaturate(c, static_cast<int>(x) - 5, static_cast<int>(y) - 5,
                                                static_cast<int>(w) + 10, static_cast<int>(h) + 10, 0.85);
}

// Follows the same layer order as drawPlate, on a circle of radius r. The wood is a single plank
// the height of the circle, clipped to the disc.
void drawRoundPlate(Canvas& c, double cx, double cy, double r, PlateState state, uint32_t seed) {
  cairo_t* cr = c.cr();
  const bool pressed = state == PlateState::Pressed;
  if (pressed) cy += 1;
  softShadow(c, cx - r + 1, cy - r + (pressed ? 1 : 2), 2 * r - 2, 2 * r - 1, r, pressed ? 2 : 4, pressed ? 0.22 : 0.32);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_clip(cr);
  fillWood(c, cx - r, cy - r, 2 * r, 2 * r, palette::kWood, seed, 2 * r);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  bevel(c, cy - r, 2 * r);
  stateOverlay(c, state);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 1.8, 0, 2 * kPi);
  strokeGoldEdge(c, 3.2);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 4.5, 0, 2 * kPi);
  c.setColor(palette::kWoodDark.darker(0.3), 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (state == PlateState::Inactive)
    desaturate(c, static_cast<int>(cx - r) - 5, static_cast<int>(cy - r) - 5, static_cast<int>(2 * r) + 10,
               static_cast<int>(2 * r) + 10, 0.85);
}

// Works directly on the image surface's ARGB32 pixels, after clamping the rectangle to the canvas.
// cairo_surface_flush comes before reading and cairo_surface_mark_dirty after writing, so cairo's
// cached state matches the changed bytes. Each channel moves toward a weighted grey by amount. For
// r=200, g=100, b=0 the grey is 119, and with amount 0.85 red becomes 131. Capping at alpha keeps
// the values valid for premultiplied pixels.
void desaturate(Canvas& c, int x, int y, int w, int h, double amount) {
  cairo_surface_t* s = c.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(c.width(), x + w), y1 = std::min(c.height(), y + h);
  for (int py = y0; py < y1; ++py) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(py) * stride);
    for (int px = x0; px < x1; ++px) {
      const uint32_t v = row[px];
      const double a = (v >> 24) & 0xFF, r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
      const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
      auto mix = [&](double ch) {
        return static_cast<uint32_t>(std::lround(std::min(a, ch + (grey - ch) * amount)));
      };
      row[px] = (static_cast<uint32_t>(a) << 24) | (mix(r) << 16) | (mix(g) << 8) | mix(b);
    }
  }
  cairo_surface_mark_dirty(s);
}

// Works like softGlow but in an ellipse, with 55% opacity held out to 45% of the radius and no
// choice of operator.
void ellipseGlow(Canvas& c, double cx, double cy, double rx, double ry, const Rgb& colour, double opacity) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, opacity);
  cairo_pattern_add_color_stop_rgba(p, 0.45, colour.r, colour.g, colour.b, opacity * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

namespace {

// A rolled end of a scroll: a horizontal cylinder of parchment with curled tips.
void scrollRoll(Canvas& c, double x, double y, double w, double h) {
  // A pill shape of half-height radius, shaded like a cylinder: mid tone at the top, brightest at
  // 30%, dark at the bottom edge. For h = 20 the end discs have radius 9.2, and the three rings
  // have radii 7.5, 5.3 and 3.1.
  cairo_t* cr = c.cr();
  const double r = h / 2;
  c.roundedRect(x, y, w, h, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const Rgb light = palette::kSand, mid = palette::kParchment, dark = palette::kParchmentDark.darker(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.7, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(palette::kWoodDark, 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Curled tips: a spiral at each end.
  for (double ex : {x + r, x + w - r}) {
    cairo_arc(cr, ex, y + r, r * 0.92, 0, 2 * kPi);
    c.setColor(palette::kParchmentDark.darker(0.1));
    cairo_fill(cr);
    for (int turn = 0; turn < 3; ++turn) {
      cairo_arc(cr, ex, y + r, r * (0.75 - turn * 0.22), 0, 2 * kPi);
      c.setColor(palette::kWoodDark, 0.45);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  // A faint line along the roll where the sheet wraps.
  cairo_move_to(cr, x + r, y + h * 0.72);
  cairo_line_to(cr, x + w - r, y + h * 0.72);
  c.setColor(palette::kParchmentDark.darker(0.3), 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

// The sheet is inset 0.55 times rollHeight on each side, so the rolls overhang it. It runs from
// the middle of the top roll to the middle of the bottom roll. With rollHeight 40, the inset is
// 22, sheetY is y + 20 and sheetH is h - 40.
void drawScroll(Canvas& c, double x, double y, double w, double h, double rollHeight, uint32_t seed) {
  cairo_t* cr = c.cr();
  const double inset = rollHeight * 0.55;
  const double sheetX = x + inset, sheetW = w - 2 * inset;
  const double sheetY = y + rollHeight / 2, sheetH = h - rollHeight;
  softShadow(c, sheetX + 2, sheetY + 4, sheetW, sheetH, 4, 6, 0.35);
  // The sheet, its sides gently waved like paper.
  cairo_save(cr);
  cairo_move_to(cr, sheetX, sheetY);
  cairo_line_to(cr, sheetX + sheetW, sheetY);
  cairo_curve_to(cr, sheetX + sheetW - 6, sheetY + sheetH * 0.33, sheetX + sheetW + 5, sheetY + sheetH * 0.66,
                 sheetX + sheetW, sheetY + sheetH);
  cairo_line_to(cr, sheetX, sheetY + sheetH);
  cairo_curve_to(cr, sheetX - 5, sheetY + sheetH * 0.66, sheetX + 6, sheetY + sheetH * 0.33, sheetX, sheetY);
  cairo_close_path(cr);
  // clip_preserve keeps the wavy outline, and cairo_restore does not clear the path, so the same
  // outline is stroked afterwards. The parchment is filled 6 px wider on each side to reach into
  // the bulges of the waved edges.
  cairo_clip_preserve(cr);
  fillParchment(c, sheetX - 6, sheetY, sheetW + 12, sheetH, seed);
  cairo_restore(cr);
  c.setColor(palette::kParchmentDark.darker(0.35), 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Shadows the rolls cast on the sheet.
  for (int end = 0; end < 2; ++end) {
    // The top band starts at the top roll's lower edge and the bottom band ends at the bottom
    // roll's upper edge. The gradient is reversed for the bottom band so that it is darkest next
    // to the roll.
    const double sy = end == 0 ? sheetY + rollHeight / 2 : sheetY + sheetH - rollHeight / 2 - 10;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, sy + (end == 0 ? 0 : 10), 0, sy + (end == 0 ? 10 : 0));
    cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.15, 0.05, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.25, 0.15, 0.05, 0);
    cairo_rectangle(cr, sheetX, sy, sheetW, 10);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The rolls are drawn last so that they cover the ends of the sheet and the tops of the shadow
  // bands.
  scrollRoll(c, x, y, w, rollHeight);
  scrollRoll(c, x, y + h - rollHeight, w, rollHeight);
}

// The first pass draws short diagonal points at 62% of r; the second draws the full-length
// cardinal points over them. Each point is two triangles from the centre to the tip, meeting a
// side point at 20% of r: a light half and a dark half that give a faceted look. angle turns the
// whole star, and a dark hub covers the centre where all the points meet.
void drawCompassStar(Canvas& c, double cx, double cy, double r, double angle) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  for (int pass = 0; pass < 2; ++pass) {
    const double len = pass == 0 ? r * 0.62 : r;
    const double base = pass == 0 ? kPi / 4 : 0;
    for (int i = 0; i < 4; ++i) {
      const double a = base + i * kPi / 2;
      const double side = r * 0.2;
      for (int half = 0; half < 2; ++half) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a) * len, std::sin(a) * len);
        const double sa = a + (half == 0 ? kPi / 2 : -kPi / 2);
        cairo_line_to(cr, std::cos(sa) * side, std::sin(sa) * side);
        cairo_close_path(cr);
        const Rgb col = half == 0 ? palette::kGoldLight : palette::kGold.darker(pass == 0 ? 0.35 : 0.2);
        c.setColor(col);
        cairo_fill_preserve(cr);
        c.setColor(palette::kWoodDark, 0.6);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
      }
    }
  }
  cairo_arc(cr, 0, 0, r * 0.12, 0, 2 * kPi);
  c.setColor(palette::kWoodDark);
  cairo_fill(cr);
  cairo_restore(cr);
}
