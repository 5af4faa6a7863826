// The water: open sea, ripples, glitter, swells, whitecaps, breakers, shores
// and the light on a shallow floor.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

// Fills the sea band from horizonY to bottomY, going from seaFar at the horizon to seaNear at the
// bottom. It then adds stretched patches, a band of haze and a bright horizon line.
void paintSea(Canvas& c, const Daylight& d, double horizonY, double bottomY) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, horizonY, 0, bottomY);
  cairo_pattern_add_color_stop_rgb(p, 0, d.seaFar.r, d.seaFar.g, d.seaFar.b);
  const Rgb mid = mix(d.seaFar, d.seaNear, 0.6);
  // At 35% of the way down the colour is already 60% of the way to seaNear, so most of the change
  // happens near the horizon.
  cairo_pattern_add_color_stop_rgb(p, 0.35, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.seaNear.r, d.seaNear.g, d.seaNear.b);
  cairo_rectangle(cr, 0, horizonY, c.width(), bottomY - horizonY);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Broad, flattened patches of darker and lighter water.
  cairo_save(cr);
  // With y scaled by 0.25, the rectangle's coordinates are multiplied by 4 so it covers the same
  // band on screen. The noise drawn inside is squashed to a quarter of its height, which gives
  // flat, wide patches.
  cairo_scale(cr, 1, 0.25);
  cairo_rectangle(cr, 0, horizonY * 4, c.width(), (bottomY - horizonY) * 4);
  fillNoiseTexture(c, d.seaNear.darker(0.3), mix(d.seaFar, d.waveLight, 0.25), 260,
                   static_cast<uint32_t>(horizonY) * 7 + 1, 0.16);
  // The path is cleared while the scale is still in effect, before the restore.
  cairo_new_path(cr);
  cairo_restore(cr);
  // Haze where sea meets sky, and the bright line of the horizon.
  cairo_pattern_t* haze = cairo_pattern_create_linear(0, horizonY - 14, 0, horizonY + 18);
  cairo_pattern_add_color_stop_rgba(haze, 0, d.haze.r, d.haze.g, d.haze.b, 0);
  cairo_pattern_add_color_stop_rgba(haze, 0.45, d.haze.r, d.haze.g, d.haze.b, 0.35);
  cairo_pattern_add_color_stop_rgba(haze, 1, d.haze.r, d.haze.g, d.haze.b, 0);
  cairo_rectangle(cr, 0, horizonY - 14, c.width(), 32);
  cairo_set_source(cr, haze);
  cairo_fill(cr);
  cairo_pattern_destroy(haze);
  cairo_rectangle(cr, 0, horizonY, c.width(), 1.2);
  c.setColor(d.haze.lighter(0.3), 0.5);
  cairo_fill(cr);
}

// Draws about 72 rows of short ripples, each a dark trough with a lit crest above it. The ripples
// are kept only where a fractal noise field is high, so they form patches. `strength` scales every
// opacity.
void seaRipples(Canvas& c, const Daylight& d, double horizonY, double bottomY, uint32_t seed, double strength) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Rgb dark = d.seaNear.darker(0.4);
  // Rows closer together near the horizon (perspective); the ripples gather in
  // wind-streaked patches rather than covering the water evenly.
  for (double k = 0; k < 1; k += 0.014) {
    // Squaring k packs the rows toward the horizon: k = 0.5 gives depth 0.25, only a quarter of
    // the way down.
    const double depth = k * k;
    const double y = horizonY + 3 + depth * (bottomY - horizonY);
    // The ripples grow from 8 units long at the horizon to 98 at the bottom.
    const double len = 8 + 90 * depth;
    // This is enough ripples to space them about 1.4 lengths apart, plus 2. On a 1000-wide canvas
    // a row at the horizon gets 91.
    const int n = static_cast<int>(c.width() / (len * 1.4)) + 2;
    for (int i = 0; i < n; ++i) {
      // x ranges past both edges, so ripples are cut off at the sides instead of stopping short of
      // them.
      const double x = rng.uniform(-len, c.width() + len);
      const double yy = y + rng.uniform(-2, 2) * (0.3 + depth);
      const double patch = fractalNoise(x / 240, yy / (20 + 120 * depth), seed, 3);
      const double l = len * rng.uniform(0.35, 1.5);
      // l and jitter are drawn before the patch test. Every candidate therefore uses the same
      // number of random values whether it is drawn or not, and skipping one does not change those
      // that follow.
      const double jitter = rng.uniform(0.5, 1.0);
      if (patch < 0.42) continue;
      // The opacity ramps in above the 0.42 threshold and reaches full at about 0.75: a patch
      // value of 0.5 gives 0.24.
      const double a = strength * edgeInterest(c, x, yy) * std::min(1.0, (patch - 0.42) * 3) * jitter;
      const double sag = l * 0.05;
      // The trough: a soft dark line; then the lit crest just above it.
      cairo_move_to(cr, x - l / 2, yy + 1.5 + depth * 2);
      cairo_curve_to(cr, x - l / 4, yy + 1.5 + depth * 2 + sag, x + l / 4, yy + 1.5 + depth * 2 + sag, x + l / 2,
                     yy + 1.5 + depth * 2);
      c.setColor(dark, a * 0.3);
      cairo_set_line_width(cr, 1 + 3 * depth);
      cairo_stroke(cr);
      cairo_move_to(cr, x - l * 0.4, yy);
      cairo_curve_to(cr, x - l / 5, yy - sag, x + l / 5, yy - sag, x + l * 0.4, yy);
      c.setColor(d.waveLight, a * 0.55);
      cairo_set_line_width(cr, 0.6 + 1.5 * depth);
      cairo_stroke(cr);
    }
  }
}

// Draws 260 short horizontal glints in a column centred on cx. The column widens from 0.25·spread
// at the horizon to 1.25·spread at bottomY.
void sunGlitter(Canvas& c, const Daylight& d, double cx, double horizonY, double bottomY, double spread,
                uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 260; ++i) {
    const double t = rng.uniform(0, 1);
    const double depth = t * t;
    const double y = horizonY + 2 + depth * (bottomY - horizonY);
    const double off = rng.uniform(-1, 1);
    const double x = cx + off * spread * (0.25 + depth);
    const double l = 3 + 26 * depth * rng.uniform(0.5, 1);
    // The opacity falls to zero at the sides of the column and to 40% at the bottom. For example,
    // off = 0.5 and depth = 0.25 give 0.5·0.85·0.9 ≈ 0.38 before edgeInterest.
    const double a = (1 - std::abs(off)) * (1 - depth * 0.6) * edgeInterest(c, x, y) * 0.9;
    cairo_move_to(cr, x - l / 2, y);
    cairo_line_to(cr, x + l / 2, y);
    c.setColor(d.sun.lighter(0.5), a);
    cairo_set_line_width(cr, 0.8 + 1.5 * depth);
    cairo_stroke(cr);
  }
}

// Draws one band of swells from x0 to x1, with crests reaching crestY and troughs 80% of the way
// down to bottomY. It first samples a profile into top and height, then uses it for the body, the
// foam streaks, the crest cap and the spray. The body is closed below the canvas, so waves drawn
// later cover earlier ones.
void drawWave(Canvas& c, const Daylight& d, double x0, double x1, double crestY, double bottomY, const Rgb& body,
              double wavelength, uint32_t seed, double foam) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<Point> top;
  std::vector<double> height;  // 1 on a crest, 0 in a trough
  const double w = x1 - x0, amp = (bottomY - crestY) * 0.8;
  // The body fills down to the bottom of the picture, so nearer waves overlap
  // farther ones cleanly; at the ends of its run the swell sinks to there.
  const double floor = c.height() + 10, floorLine = floor;
  // Example: w = 600 and wavelength 200 with a factor of 1 give 3 swells. There is never less than
  // 1.
  const double phase = rng.uniform(0, 6.28), swells = std::max(1.0, w / (wavelength * rng.uniform(0.85, 1.15)));
  // There are 24 samples per swell, but never fewer than 90: 3 swells give 72, so 90 is used.
  const int steps = std::max(90, static_cast<int>(swells * 24));
  for (int i = 0; i <= steps; ++i) {
    const double u = static_cast<double>(i) / steps;
    // The swell sinks into the water at both ends of its run.
    const double envelope = std::min({1.0, u / 0.18, (1 - u) / 0.18});
    // The envelope rises linearly over the first and last 18% of the run. The smoothstep 3e² − 2e³
    // then rounds off both ends.
    const double env = envelope * envelope * (3 - 2 * envelope);
    // Peaked crests over broad troughs, each swell a little different.
    const double s = 0.5 + 0.5 * std::sin(u * swells * 2 * kPi + phase + 0.8 * std::sin(u * swells * 1.7));
    const double size = 0.6 + 0.4 * fractalNoise(u * swells * 0.7, 1.5, seed, 2);
    // Raising s to the power 2.5 sharpens the crests and widens the troughs: s = 0.5 gives about
    // 0.18.
    const double h = std::pow(s, 2.5) * size * env;
    // h = 1 puts the point at crestY, and h = 0 puts it at crestY + amp.
    const double y = crestY + amp - h * amp;
    // Where env is 0 at the ends, the point drops to floorLine, so the swell sinks off the bottom
    // of the picture.
    top.push_back({x0 + u * w, floorLine + (y - floorLine) * env});
    height.push_back(h);
  }
  cairo_move_to(cr, x0, floor);
  for (const Point& p : top) cairo_line_to(cr, p.x, p.y);
  cairo_line_to(cr, x1, floor);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, crestY, 0, bottomY + (bottomY - crestY));
  const Rgb crest = mix(body, d.waveLight, 0.2), deep = body.darker(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, crest.r, crest.g, crest.b);
  cairo_pattern_add_color_stop_rgb(p, 0.4, body.r, body.g, body.b);
  cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Streaks of foam running down the faces of the crests.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The count scales with the number of swells and with foam: 3 swells and foam 1 give 42 tries. A
  // foam of 0 or less gives none.
  for (int i = 0; i < 14 * swells * foam; ++i) {
    const size_t k = static_cast<size_t>(rng.between(0, steps - 1));
    // Streaks are kept only on samples that are at least 0.3 of the way up a crest.
    if (height[k] < 0.3) continue;
    const Point a = top[k];
    const double len = rng.uniform(8, 40) * (0.5 + height[k]);
    cairo_move_to(cr, a.x, a.y + rng.uniform(3, 8));
    cairo_curve_to(cr, a.x + len * 0.3, a.y + len * 0.4, a.x + len * 0.6, a.y + len * 0.5, a.x + len, a.y + len * 0.9);
    c.setColor(d.waveLight, rng.uniform(0.1, 0.3) * std::min(1.0, foam));
    cairo_set_line_width(cr, rng.uniform(0.8, 2));
    cairo_stroke(cr);
  }
  // A cap of foam along the crests: thick on the tops, scalloped underneath.
  if (foam > 0) {
    cairo_move_to(cr, top[0].x, top[0].y - 1);
    for (const Point& q : top) cairo_line_to(cr, q.x, q.y - 1);
    for (int i = steps; i >= 0; --i) {
      const double f = foam * 22 * std::pow(std::max(0.0, height[static_cast<size_t>(i)] - 0.3), 1.5) *
                       (0.6 + 0.8 * fractalNoise(i * 0.3, 2.5, seed, 2));
      const double scallop = std::abs(std::sin(i * 1.3)) * f * 0.5;
      cairo_line_to(cr, top[static_cast<size_t>(i)].x, top[static_cast<size_t>(i)].y + f + scallop);
    }
    cairo_close_path(cr);
    c.setColor(d.waveLight.lighter(0.35), 0.8);
    cairo_fill(cr);
    // Spray blown off the highest tops.
    for (int i = 0; i <= steps; ++i) {
      // Because of the short-circuit, rng is drawn only for samples at height 0.75 or more. Each
      // of those sends out spray with probability foam·0.5.
      if (height[static_cast<size_t>(i)] < 0.75 || rng.uniform(0, 1) > foam * 0.5) continue;
      for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, top[static_cast<size_t>(i)].x + rng.uniform(-4, 10), top[static_cast<size_t>(i)].y - rng.uniform(2, 12),
                  rng.uniform(0.6, 1.8) * foam, 0, 2 * kPi);
        c.setColor(d.waveLight.lighter(0.4), rng.uniform(0.3, 0.7));
        cairo_fill(cr);
      }
    }
  }
}

// Scatters `count` candidate whitecaps over the sea band, using the same depth-squared spacing as
// the ripples. Each kept cap is a cluster of foam blobs with a faint streak trailing behind it.
void drawWhitecaps(Canvas& c, const Daylight& d, double horizonY, double bottomY, int count, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double t = rng.uniform(0, 1), depth = t * t;
    const double x = rng.uniform(-20, c.width() + 20), y = horizonY + 4 + depth * (bottomY - horizonY);
    const double interest = edgeInterest(c, x, y);
    // A candidate is kept only when a uniform draw is at most 0.8·edgeInterest, so a lower
    // interest keeps fewer caps.
    if (rng.uniform(0, 1) > interest * 0.8) continue;  // few over the middle
    const double len = (5 + 50 * depth) * rng.uniform(0.5, 1.3), r = 0.6 + 4 * depth;
    // A ragged crest of foam: a few blobs along a rising curve, and a thin
    // streak trailing down the back of the wave.
    const int blobs = rng.between(3, 6);
    for (int b = 0; b < blobs; ++b) {
      const double u = static_cast<double>(b) / (blobs - 1) - 0.5;
      // u runs evenly from -0.5 to 0.5 across the blobs. The arch term (0.25 − u²)·2.5·r lifts the
      // middle blob by 0.625·r and leaves the end blobs at y.
      const double bx = x + u * len, by = y - (0.25 - u * u) * r * 2.5 + rng.uniform(-0.4, 0.4) * r;
      cairo_save(cr);
      cairo_translate(cr, bx, by);
      cairo_scale(cr, rng.uniform(1.2, 2.2), 1);
      cairo_arc(cr, 0, 0, r * rng.uniform(0.6, 1.1), 0, 2 * kPi);
      cairo_restore(cr);
    }
    // All the blobs form one path filled in a single call. Where they overlap, they are covered
    // once and the alpha does not build up.
    c.setColor(d.waveLight.lighter(0.3), rng.uniform(0.35, 0.75));
    cairo_fill(cr);
    cairo_move_to(cr, x - len * 0.2, y + r);
    cairo_curve_to(cr, x, y + r * 2.5, x + len * 0.3, y + r * 2, x + len * 0.6, y + r * 3.5);
    c.setColor(d.waveLight, rng.uniform(0.12, 0.25));
    cairo_set_line_width(cr, 0.5 + depth * 1.2);
    cairo_stroke(cr);
  }
}

// Draws a breaking wave whose foot is at (x, baseY) and whose crest is `height` tall, with W =
// 1.6·height. When curlRight is false, a mirror flips the whole drawing, foam included.
void drawBreaker(Canvas& c, const Daylight& d, double x, double baseY, double height, bool curlRight, const Rgb& body,
                 uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const double H = height, W = height * 1.6;
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  if (!curlRight) cairo_scale(cr, -1, 1);
  // The outline starts far behind the wave and 40 units below the base. It rises to the crest at
  // (0.15W, −H), curls the lip forward and down to (0.6W, −0.62H), and hooks back under to (0.42W,
  // −0.6H). The face then drops to 40 units below the base.
  const auto shape = [&] {
    cairo_move_to(cr, -W * 1.6, 40);
    cairo_curve_to(cr, -W * 0.9, 0, -W * 0.3, -H * 0.7, W * 0.15, -H);
    cairo_curve_to(cr, W * 0.4, -H * 1.05, W * 0.62, -H * 0.85, W * 0.6, -H * 0.62);
    cairo_curve_to(cr, W * 0.55, -H * 0.5, W * 0.44, -H * 0.52, W * 0.42, -H * 0.6);
    cairo_curve_to(cr, W * 0.3, -H * 0.66, W * 0.3, -H * 0.3, W * 0.9, 40);
    cairo_close_path(cr);
  };
  shape();
  // Dark on the back, light shining through the thin face under the lip.
  cairo_pattern_t* p = cairo_pattern_create_linear(-W, 0, W * 0.6, -H * 0.4);
  const Rgb back = body.darker(0.25), face = mix(body, mix(kShallowSea, d.waveLight, 0.3), 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, body.r, body.g, body.b);
  cairo_pattern_add_color_stop_rgb(p, 1, face.r, face.g, face.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // The clip keeps the streaks inside the wave. The inner restore lifts it again but keeps the
  // translate and mirror from the outer save.
  cairo_clip(cr);
  // Streaks following the curl.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 14; ++i) {
    const double k = rng.uniform(0.1, 0.9);
    cairo_move_to(cr, -W * (1.2 - k), H * 0.1 - k * H * 0.2);
    cairo_curve_to(cr, -W * 0.4 * (1 - k), -H * 0.5 * k, W * 0.1, -H * (0.7 + 0.2 * k), W * 0.3 * k + W * 0.1,
                   -H * (0.9 - 0.2 * k));
    c.setColor(d.waveLight, rng.uniform(0.08, 0.2));
    cairo_set_line_width(cr, rng.uniform(1, 3));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Foam along the lip, then spray, then the churned apron at the foot.
  for (int i = 0; i < 46; ++i) {
    const double t = i / 45.0;
    // The 46 foam blobs follow the lip from 0.05W to 0.6W. They drop from 0.98H to 0.58H along t²,
    // so they fall faster toward the front.
    const double lx = W * (0.05 + 0.55 * t), ly = -H * (0.98 - 0.4 * t * t);
    cairo_arc(cr, lx + rng.uniform(-6, 6), ly + rng.uniform(-6, 8), H * rng.uniform(0.025, 0.06), 0, 2 * kPi);
    c.setColor(d.waveLight.lighter(0.4), rng.uniform(0.55, 0.9));
    cairo_fill(cr);
  }
  for (int i = 0; i < 40; ++i) {
    // The spray radii are in fixed units and do not grow with H.
    cairo_arc(cr, W * rng.uniform(-0.2, 0.7), -H * rng.uniform(0.95, 1.3), rng.uniform(0.8, 2.5), 0, 2 * kPi);
    c.setColor(d.waveLight.lighter(0.4), rng.uniform(0.3, 0.8));
    cairo_fill(cr);
  }
  for (int i = 0; i < 24; ++i) {
    cairo_save(cr);
    // The apron blobs are stretched 2.2 times wide and scattered from just above the base to 12
    // units below it.
    cairo_translate(cr, W * rng.uniform(0.3, 0.8), rng.uniform(-H * 0.06, 12));
    cairo_scale(cr, 2.2, 1);
    cairo_arc(cr, 0, 0, H * rng.uniform(0.015, 0.035), 0, 2 * kPi);
    cairo_restore(cr);
    c.setColor(d.waveLight.lighter(0.3), rng.uniform(0.3, 0.6));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Draws a shore along the cubic edge from s.from to s.to: shallows, then sand closed through
// s.closeVia, then wet sand and two lines of foam. Everything is clipped to the part of the canvas
// below s.topLimit.
void drawShore(Canvas& c, const Daylight& d, const Shore& s) {
  cairo_t* cr = c.cr();
  const auto edge = [&] {
    cairo_move_to(cr, s.from.x, s.from.y);
    cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
  };
  const auto sandPath = [&] {
    edge();
    for (const Point& p : s.closeVia) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  cairo_rectangle(cr, 0, s.topLimit, c.width(), c.height() - s.topLimit);
  cairo_clip(cr);
  // Shallows: turquoise deepening away from the shore, built from many soft
  // strokes along the water's edge so that no band shows.
  const Rgb shallow = mix(mix(kShallowSea, kSky, 0.45), d.seaFar, 0.15), lagoon = mix(kSky, kSand, 0.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The widths run from 320 down to 20 in steps of 12, which gives 26 strokes centred on the edge.
  // The narrower strokes pile up near the edge, so both the alpha and the lagoon tint build toward
  // the shore. Half of each stroke falls on land and is covered by the sand.
  for (double width = 320; width > 8; width -= 12) {
    const double t = 1 - width / 320;  // 0 far out, 1 at the edge
    edge();
    c.setColor(mix(shallow, lagoon, t * t), 0.06 + 0.1 * t);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  // The sand.
  sandPath();
  double x0, y0, x1, y1;
  // The sand's bounding box sets the gradient's direction, the area for the speckles and the
  // region where ripples are placed.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Rgb lit = mix(kSand, d.sun, 0.12), dark = mix(kParchment, kParchmentDark, 0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // fill_preserve left the sand path in place for the noise texture and for the clip that follows.
  fillNoiseTexture(c, kParchmentDark, kSand.lighter(0.3), 60, s.seed, 0.3);
  cairo_save(cr);
  cairo_clip(cr);
  // The speckle counts grow with the box's area: a 900×300 box gives 3000 dark and 1687 light
  // specks.
  speckle(c, x0, y0, x1 - x0, y1 - y0, kWoodDark, 0.25, static_cast<int>((x1 - x0) * (y1 - y0) / 90), s.seed + 1);
  speckle(c, x0, y0, x1 - x0, y1 - y0, kWhite, 0.4, static_cast<int>((x1 - x0) * (y1 - y0) / 160), s.seed + 2);
  // Wind ripples in the dry sand.
  Rng rng(s.seed);
  for (int i = 0; i < 60; ++i) {
    const double x = rng.uniform(x0, x1), y = rng.uniform(y0, y1), l = rng.uniform(30, 110);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + l * 0.3, y - 4, x + l * 0.6, y + 4, x + l, y);
    c.setColor(kParchmentDark, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Wet sand along the water's edge.
  edge();
  c.setColor(mix(kParchmentDark, kWood, 0.25), 0.45);
  cairo_set_line_width(cr, 46);
  cairo_stroke(cr);
  edge();
  c.setColor(mix(kParchmentDark, kWood, 0.3), 0.35);
  cairo_set_line_width(cr, 20);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Lines of foam: the lapping edge and a second wave further out.
  for (int line = 0; line < 2; ++line) {
    cairo_save(cr);
    // The second line is moved 26 up and 7.8 left, out over the water. It is not clipped to the
    // sand.
    const double off = line == 0 ? 0 : -26;
    cairo_translate(cr, off * 0.3, off);
    cairo_move_to(cr, s.from.x, s.from.y);
    const int steps = 80;
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps, u = 1 - t;
      // The Bézier is evaluated directly in Bernstein form at 80 points, so a wobble can be added
      // to each point. sin(40t) gives about 6.4 waves along the edge, 3 units high, and the line
      // index shifts the phase of the second line.
      const double x = u * u * u * s.from.x + 3 * u * u * t * s.c1.x + 3 * u * t * t * s.c2.x + t * t * t * s.to.x;
      const double y = u * u * u * s.from.y + 3 * u * u * t * s.c1.y + 3 * u * t * t * s.c2.y + t * t * t * s.to.y;
      cairo_line_to(cr, x, y + std::sin(t * 40 + line) * 3);
    }
    c.setColor(kWhite, line == 0 ? 0.85 : 0.45);
    cairo_set_line_width(cr, line == 0 ? 4 : 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// Renders a web of caustic light over the box (x, y, w, h) into a half-resolution ARGB image, then
// draws the image scaled up with bilinear smoothing. cell sets the size of the web's cells.
void drawCaustics(Canvas& c, double x, double y, double w, double h, double cell, const Rgb& colour, double opacity,
                  uint32_t seed) {
  cairo_t* cr = c.cr();
  // Bright where two noise fields cross their middle value: a web of light.
  const int step = 2;
  // Each texel covers 2×2 units: a 400-wide box gives 201 columns.
  const int tw = static_cast<int>(w / step) + 1, th = static_cast<int>(h / step) + 1;
  cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  unsigned char* data = cairo_image_surface_get_data(tex);
  const int stride = cairo_image_surface_get_stride(tex);
  for (int ty = 0; ty < th; ++ty) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(ty) * stride);
    for (int tx = 0; tx < tw; ++tx) {
      // Dividing y by 0.7·cell makes the cells 30% shorter than they are wide.
      const double px = (x + tx * step) / cell, py = (y + ty * step) / (cell * 0.7);
      const double n = valueNoise(px, py, seed) * 0.7 + valueNoise(px * 2.1, py * 2.1, seed + 9) * 0.3;
      // Only values within 0.025 of the noise's midpoint give any light. n = 0.51 gives v = 0.6,
      // and squaring makes it 0.36, which keeps the lines thin.
      const double v = std::max(0.0, 1 - std::abs(n - 0.5) * 40);
      const double a = v * v * opacity * edgeInterest(c, x + tx * step, y + ty * step);
      const auto ch = [a](double col) { return static_cast<uint32_t>(std::lround(col * a * 255)); };
      // CAIRO_FORMAT_ARGB32 stores each pixel as a native-endian word with alpha in the top byte
      // and premultiplied colour. That is why every channel is scaled by a as well.
      row[tx] = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (ch(colour.r) << 16) | (ch(colour.g) << 8) |
                ch(colour.b);
    }
  }
  // Cairo must be told that the pixels were written directly before the surface is used as a
  // source.
  cairo_surface_mark_dirty(tex);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // After the scale by 2, the rectangle tw×th in texel units covers the box. It overshoots by up
  // to 2 units because of the +1 in tw and th.
  cairo_scale(cr, step, step);
  cairo_set_source_surface(cr, tex, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_rectangle(cr, 0, 0, tw, th);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(tex);
}
