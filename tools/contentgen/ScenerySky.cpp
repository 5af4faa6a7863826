// Skies and weather: sun, clouds, rainbows, mist, showers, rain, snow,
// lightning, northern lights and stars.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

namespace {

// Draws `body` into a group painted at `opacity`, so overlapping parts of a
// translucent shape do not add up.
template <typename Body>
void withOpacity(Canvas& c, double opacity, Body body) {
  // At full opacity the body is drawn directly, because painting a group at alpha 1 would give the
  // same result.
  if (opacity >= 1) {
    body();
    return;
  }
  // The group collects all of body's drawing, which is then painted once at the given alpha.
  cairo_push_group(c.cr());
  body();
  cairo_pop_group_to_source(c.cr());
  cairo_paint_with_alpha(c.cr(), opacity);
}

}  // namespace

void paintSky(Canvas& c, const Daylight& d, double horizonY) {
  cairo_t* cr = c.cr();
  // The gradient runs from the top of the canvas to the horizon, with skyMid at 55% of the way
  // down.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizonY);
  cairo_pattern_add_color_stop_rgb(p, 0, d.skyTop.r, d.skyTop.g, d.skyTop.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, d.skyMid.r, d.skyMid.g, d.skyMid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.skyHorizon.r, d.skyHorizon.g, d.skyHorizon.b);
  // The fill reaches 2 px below horizonY, so no gap is left at the horizon seam.
  cairo_rectangle(cr, 0, 0, c.width(), horizonY + 2);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // Clipping to the sky keeps the sun's glow from spilling more than 1 px below the horizon.
  cairo_rectangle(cr, 0, 0, c.width(), horizonY + 1);
  cairo_clip(cr);
  // Added light, so a warm sun brightens a blue sky instead of greying it.
  softGlow(c, d.sunX, d.sunY, d.sunRadius, d.sun, d.sunStrength * 0.6, true);
  // The disc is drawn only when its centre lies below the top edge and between the side edges. It
  // uses a fixed 70 px glow and a 26 px disc rather than sunRadius.
  if (d.sunY > 0 && d.sunX > 0 && d.sunX < c.width()) {
    // The disc itself, when it stands inside the picture (morning, evening, moon).
    softGlow(c, d.sunX, d.sunY, 70, d.sun.lighter(0.5), 0.6);
    cairo_arc(cr, d.sunX, d.sunY, 26, 0, 2 * kPi);
    c.setColor(d.sun.lighter(0.7), 0.95);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void drawCloud(Canvas& c, const Daylight& d, double cx, double baseY, double width, double height, uint32_t seed,
               double opacity) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  struct Puff {
    double x, y, r;
  };
  std::vector<Puff> puffs;
  const int n = rng.between(5, 8);
  for (int i = 0; i < n; ++i) {
    // The puffs are evenly spaced and biggest in the middle. With n = 6, an end puff gets 0.28 +
    // 0.5 × sin(π/12) ≈ 0.41 of the height and the middle ones up to 0.78, before the 0.75–1.05
    // factor.
    const double t = (i + 0.5) / n;
    const double r = height * (0.28 + 0.5 * std::sin(kPi * t)) * rng.uniform(0.75, 1.05);
    const double x = cx - width / 2 + t * width + rng.uniform(-0.04, 0.04) * width;
    // Each puff's centre sits 35–70% of its radius above baseY, so its lower part crosses the base
    // and is cut flat by the clip below.
    puffs.push_back({x, baseY - r * rng.uniform(0.35, 0.7), r});
  }
  // A crown of smaller puffs on top gives the cauliflower outline.
  for (int i = 0; i < n / 2; ++i) {
    const double t = rng.uniform(0.25, 0.75);
    const double r = height * rng.uniform(0.22, 0.38);
    puffs.push_back({cx - width / 2 + t * width, baseY - height + r * rng.uniform(0.9, 1.2), r});
  }
  // Each puff is a separate sub-path, so no line joins the circles. The offsets are fractions of
  // each puff's own radius, so bigger puffs move further.
  const auto path = [&](double shrink, double dx, double dy) {
    for (const Puff& p : puffs) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x + dx * p.r, p.y + dy * p.r, p.r * shrink, 0, 2 * kPi);
    }
  };
  withOpacity(c, opacity, [&] {
    cairo_save(cr);
    // The clip's bottom edge is baseY, which flattens the cloud's underside.
    cairo_rectangle(cr, cx - width, baseY - height * 3, width * 2, height * 3);
    cairo_clip(cr);
    // The full-size shade layer goes first; the lit, shifted layer drawn next leaves it showing
    // only at the edges.
    path(1, 0, 0);
    c.setColor(d.cloudShade);
    cairo_fill(cr);
    // The lit body, shifted toward the light so the shade stays at the lower right.
    path(0.9, -0.1, -0.13);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - width / 2, baseY - height, cx + width / 3, baseY);
    cairo_pattern_add_color_stop_rgb(p, 0, d.cloudLit.r, d.cloudLit.g, d.cloudLit.b);
    const Rgb m = mix(d.cloudLit, d.cloudShade, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, m.r, m.g, m.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Highlights on the upper-left of the biggest puffs.
    path(0.55, -0.3, -0.32);
    c.setColor(d.cloudLit.lighter(0.4), 0.45);
    cairo_fill(cr);
    // A soft flat base in shade.
    cairo_pattern_t* base = cairo_pattern_create_linear(0, baseY - height * 0.35, 0, baseY);
    cairo_pattern_add_color_stop_rgba(base, 0, d.cloudShade.r, d.cloudShade.g, d.cloudShade.b, 0);
    cairo_pattern_add_color_stop_rgba(base, 1, d.cloudShade.r, d.cloudShade.g, d.cloudShade.b, 0.7);
    path(1, 0, 0);
    cairo_set_source(cr, base);
    cairo_fill(cr);
    cairo_pattern_destroy(base);
    cairo_restore(cr);
  });
}

void cloudLayer(Canvas& c, const Daylight& d, double yTop, double horizonY, int count, uint32_t seed,
                double opacity) {
  Rng rng(seed);
  struct CloudSpot {
    double x, base, w, h;
    uint32_t seed;
  };
  std::vector<CloudSpot> clouds;
  for (int i = 0; i < count; ++i) {
    const double t = rng.uniform(0, 1);
    // t places a cloud between yTop and 8 px above the horizon. The same t shrinks it: width goes
    // from 280 at the top to 100 near the horizon (times 0.7–1.3), and height from 0.42 to 0.2 of
    // width.
    const double base = yTop + (horizonY - 8 - yTop) * t;
    const double w = (280 - 180 * t) * rng.uniform(0.7, 1.3);
    // Spread across the width, each cloud in its own slot so they do not pile up.
    const double slot = c.width() / static_cast<double>(count);
    const double x = slot * (i + rng.uniform(0.1, 0.9));
    clouds.push_back({x, base, w, w * (0.42 - 0.22 * t), rng.next()});
  }
  // Sorting by base draws the higher clouds first, so lower ones overlap them.
  std::sort(clouds.begin(), clouds.end(), [](const CloudSpot& a, const CloudSpot& b) { return a.base < b.base; });
  for (const CloudSpot& s : clouds) drawCloud(c, d, s.x, s.base, s.w, s.h, s.seed, opacity);
}

void drawRain(Canvas& c, int count, double slant, const Rgb& colour, double opacity, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    // x reaches 60 px beyond each side so slanted streaks still enter from the edges, and y starts
    // 20 px above the top.
    const double x = rng.uniform(-60, c.width() + 60), y = rng.uniform(-20, c.height());
    const double len = rng.uniform(14, 38);
    // Each streak's alpha is 40–100% of opacity, scaled by edgeInterest at its start point.
    const double a = opacity * rng.uniform(0.4, 1) * edgeInterest(c, x, y);
    cairo_move_to(cr, x, y);
    // slant is horizontal drift per unit of fall: slant 0.3 and len 20 move the end 6 px sideways.
    cairo_line_to(cr, x + slant * len, y + len);
    c.setColor(colour, a);
    cairo_set_line_width(cr, rng.uniform(0.6, 1.5));
    cairo_stroke(cr);
  }
}

void drawSnowfall(Canvas& c, int count, double maxSize, double opacity, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.uniform(0, c.width()), y = rng.uniform(0, c.height());
    const double interest = edgeInterest(c, x, y);
    // Big, near flakes only toward the edges: the middle gets a fine, faint dust.
    const double r = rng.uniform(0.6, 1.0) * (1 + (maxSize - 1) * interest * rng.uniform(0, 1));
    // Alpha never falls below 30% of the random share of opacity, even where interest is 0.
    const double a = opacity * rng.uniform(0.5, 1) * (0.3 + 0.7 * interest);
    // Only flakes larger than 2.5 get a halo, 1.8 times their radius at half their alpha.
    if (r > 2.5) softGlow(c, x, y, r * 1.8, kWhite, a * 0.5);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    c.setColor(kWhite, a);
    cairo_fill(cr);
  }
}

void drawLightning(Canvas& c, double x0, double y0, double x1, double y1, uint32_t seed, double width) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<std::vector<Point>> bolts;
  std::vector<Point> main{{x0, y0}};
  // Fourteen segments give 15 points. The sideways jitter of ±22 is skipped on the last point, so
  // the bolt ends at x1, though its y still moves by up to ±4.
  const int segs = 14;
  for (int i = 1; i <= segs; ++i) {
    const double t = static_cast<double>(i) / segs;
    const double jitter = i == segs ? 0 : rng.uniform(-1, 1) * 22;
    main.push_back({x0 + (x1 - x0) * t + jitter, y0 + (y1 - y0) * t + rng.uniform(-4, 4)});
  }
  bolts.push_back(main);
  for (int b = 0; b < 2; ++b) {
    // Branches start from points 3 to 10, leaving room after them on the main bolt.
    const size_t from = static_cast<size_t>(rng.between(3, segs - 4));
    std::vector<Point> branch{main[from]};
    double x = main[from].x, y = main[from].y;
    // Each branch runs to one side in five steps, each 8–20 across and 10–22 down.
    const double dir = rng.uniform(0, 1) < 0.5 ? -1 : 1;
    for (int i = 0; i < 5; ++i) {
      x += dir * rng.uniform(8, 20);
      y += rng.uniform(10, 22);
      branch.push_back({x, y});
    }
    bolts.push_back(branch);
  }
  // The glow sits 30% of the way down the bolt, with a radius of 0.8 of its vertical span.
  softGlow(c, x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3, std::abs(y1 - y0) * 0.8, kIceBlue, 0.25);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The three passes stroke a faint blue halo at 5× width and 0.15 alpha, a 2.2× glow at 0.4, and
  // a white core at 1×. Branches use 0.55 of the width. Every bolt is stroked in one pass before
  // the next starts, so the cores lie over all the halos.
  for (int pass = 0; pass < 3; ++pass) {
    for (size_t k = 0; k < bolts.size(); ++k) {
      const auto& bolt = bolts[k];
      cairo_move_to(cr, bolt[0].x, bolt[0].y);
      for (size_t i = 1; i < bolt.size(); ++i) cairo_line_to(cr, bolt[i].x, bolt[i].y);
      const double w = (k == 0 ? width : width * 0.55) * (pass == 0 ? 5 : pass == 1 ? 2.2 : 1);
      c.setColor(pass == 2 ? kWhite : kIceBlue, pass == 0 ? 0.15 : pass == 1 ? 0.4 : 1);
      cairo_set_line_width(cr, w);
      cairo_stroke(cr);
    }
  }
}

void drawRainbow(Canvas& c, double cx, double cy, double radius, double opacity) {
  cairo_t* cr = c.cr();
  const Rgb bands[] = {kDanger, mix(kDanger, kGold, 0.6), kGoldLight, kCalm.lighter(0.2), kSky, mix(kDeepSea2, kDanger, 0.4)};
  // Each band is 2.2% of the radius wide. The bands step inward, with bands[0] outermost.
  const double width = radius * 0.022;
  cairo_push_group(cr);
  for (int i = 0; i < 6; ++i) {
    // Angles π to 2π trace the upper half-circle.
    cairo_arc(cr, cx, cy, radius - i * width, kPi, 2 * kPi);
    c.setColor(bands[i]);
    // The extra 0.8 makes neighbouring bands overlap, so no hairline gaps show between them.
    cairo_set_line_width(cr, width + 0.8);
    cairo_stroke(cr);
  }
  // Fade both feet into the haze.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - radius, 0, cy);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // The faded arc is painted once at the requested opacity.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, opacity);
}

void drawMist(Canvas& c, const Daylight& d, double y, double height, double opacity, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  // Fourteen mist patches, each 220–460 wide and 40–100% of height tall.
  for (int i = 0; i < 14; ++i) {
    const double x = rng.uniform(-100, c.width() + 100), w = rng.uniform(220, 460), h = height * rng.uniform(0.4, 1);
    const double yy = y + rng.uniform(-0.5, 0.5) * height;
    cairo_save(cr);
    cairo_translate(cr, x, yy);
    // Scaling the unit circle and the radial gradient turns both into a w × h ellipse that fades
    // to nothing at its rim.
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // Raising edgeInterest to 1.5 thins the mist more sharply where that value is low.
    const double a = opacity * std::pow(edgeInterest(c, x, yy), 1.5);
    cairo_pattern_add_color_stop_rgba(p, 0, d.haze.r, d.haze.g, d.haze.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, d.haze.r, d.haze.g, d.haze.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
}

void drawShower(Canvas& c, double x0, double x1, double topY, double bottomY, double slant, double opacity,
                uint32_t seed) {
  cairo_t* cr = c.cr();
  // shift is the total sideways drift over the shower's height, which makes the veil a
  // parallelogram.
  const double shift = (bottomY - topY) * slant;
  // A grey veil under the cloud, then the streaks inside it.
  cairo_move_to(cr, x0, topY);
  cairo_line_to(cr, x1, topY);
  cairo_line_to(cr, x1 + shift, bottomY);
  cairo_line_to(cr, x0 + shift, bottomY);
  cairo_close_path(cr);
  // The veil's gradient is horizontal over x0..x1 and does not follow the slant. It is clear at
  // both sides and at half opacity from 30% to 70% across.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgb veil = mix(kSkyPale, kInk, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 0, veil.r, veil.g, veil.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.3, veil.r, veil.g, veil.b, opacity * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 0.7, veil.r, veil.g, veil.b, opacity * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, veil.r, veil.g, veil.b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 120; ++i) {
    // The 120 streaks start within the middle 70% of the width and are shifted by shift × t, so
    // they follow the veil's slant at their height.
    const double t = rng.uniform(0, 1), x = x0 + rng.uniform(0.15, 0.85) * (x1 - x0) + shift * t;
    const double y = topY + t * (bottomY - topY), len = rng.uniform(8, 20);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + slant * len, y + len);
    c.setColor(kSkyPale, opacity * rng.uniform(0.4, 1));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

void drawAurora(Canvas& c, double baseY, double height, uint32_t seed) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // ADD sums the colours, so overlapping strips and bands brighten rather than cover each other.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  const Rgb colours[] = {kCalm.lighter(0.3), mix(kCalm, kSky, 0.5), mix(kSky, kDanger, 0.25)};
  for (int band = 0; band < 3; ++band) {
    // The phases come from the seed and the band, and each band sits 18% of the height higher than
    // the one before.
    const double phase = seed * 0.37 + band * 1.9, y0 = baseY - band * height * 0.18;
    const Rgb col = colours[band];
    // Strips are 3 apart but 3.5 wide, so neighbours overlap by 0.5 and leave no seams.
    for (double x = -20; x < c.width() + 20; x += 3) {
      // Two sine waves, 40 and 18 px tall, ripple the curtain's lower edge.
      const double y = y0 + std::sin(x * 0.004 + phase) * 40 + std::sin(x * 0.011 + phase * 2) * 18;
      const double strength = fractalNoise(x * 0.006, band * 3.1, seed, 3);
      const double len = height * (0.4 + 0.6 * strength);
      // Alpha grows with the square of strength, and edgeInterest is sampled at the strip's
      // midpoint.
      const double a = 0.45 * strength * strength * (0.4 + 0.6 * edgeInterest(c, x, y - len * 0.5));
      // Each strip is transparent at its top, peaks 80% of the way down, and fades to nothing at
      // y.
      cairo_pattern_t* p = cairo_pattern_create_linear(0, y - len, 0, y);
      cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0);
      cairo_pattern_add_color_stop_rgba(p, 0.8, col.r, col.g, col.b, a);
      cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
      cairo_set_source(cr, p);
      cairo_rectangle(cr, x, y - len, 3.5, len);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  }
  cairo_restore(cr);
}

void drawStars(Canvas& c, double bottomY, int count, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // The product of two uniforms crowds the stars toward the top; its mean is a quarter of
    // bottomY.
    const double x = rng.uniform(0, c.width()), y = rng.uniform(0, 1) * rng.uniform(0, 1) * bottomY;
    const double r = rng.uniform(0.4, 1.4);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    // Brightness falls toward bottomY, where it is scaled by 0.3.
    c.setColor(kSkyPale, rng.uniform(0.4, 1) * (1 - y / bottomY * 0.7));
    cairo_fill(cr);
    // Stars larger than 1.25 get a glint.
    if (r > 1.25) drawGlint(c, x, y, 5, kSkyPale, 0.6);
  }
}
