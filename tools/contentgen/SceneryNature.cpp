// Skies, clouds, the sea, islands, rock, weather and ice.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

namespace daylight {

// Paints the natural parts of a backdrop with cairo: sky and sun, puffy clouds, the sea with
// ripples, glitter and whitecaps, islands, rocks, waves and breakers, shores, caustics, rain,
// snow, lightning, ice, mountains, rainbows, mist and showers. The drawing routines draw straight
// onto the Canvas's cairo context, and many of them take their colours from a Daylight preset
// built by the lighting functions at the top. Each random routine builds its own Rng from the seed
// it is given, so no random state is shared between calls. Many effects scale their alpha or size
// by edgeInterest, which keeps busy detail away from the middle of the picture.
Daylight noon() {
  Daylight d{};
  d.skyTop = mix(kShallowSea, kDeepSea2, 0.35);
  d.skyMid = kSky;
  d.skyHorizon = kSky.lighter(0.45);
  d.sun = kGoldLight.lighter(0.6);
  d.sunX = -60, d.sunY = -80, d.sunRadius = 560, d.sunStrength = 0.55;
  d.seaFar = mix(kShallowSea, kDeepSea2, 0.25);
  d.seaNear = mix(kDeepSea2, kDeepSea, 0.45);
  d.cloudLit = kWhite;
  d.cloudShade = mix(kSky, kSkyPale, 0.35);
  d.haze = kSky.lighter(0.5);
  d.foliage = mix(kCalm, kDeepSea2, 0.2);
  d.waveLight = kSkyPale;
  return d;
}

// Starts from noon, so seaNear, foliage and waveLight stay as noon set them; the negative sunX
// means paintSky draws no disc, only the low glow.
Daylight morning() {
  Daylight d = noon();
  d.skyTop = mix(kShallowSea, kSky, 0.35);
  d.skyMid = kSky.lighter(0.2);
  d.skyHorizon = mix(kSkyPale, kGoldLight, 0.4);
  d.sun = kGoldLight.lighter(0.3);
  d.sunX = -20, d.sunY = 60, d.sunRadius = 620, d.sunStrength = 0.75;
  d.seaFar = mix(kShallowSea, kSky, 0.3);
  d.cloudLit = mix(kWhite, kGoldLight, 0.3);
  d.cloudShade = mix(kSky, kParchmentDark, 0.3);
  d.haze = mix(kSkyPale, kGoldLight, 0.3);
  return d;
}

// Also starts from noon and moves the glow to x 40, y -20, just above the top edge, so paintSky
// again draws only the glow.
Daylight afternoon() {
  Daylight d = noon();
  d.skyTop = mix(kShallowSea, kDeepSea2, 0.5);
  d.skyMid = mix(kSky, kShallowSea, 0.3);
  d.skyHorizon = mix(kSkyPale, kSand, 0.45);
  d.sun = kGoldLight;
  d.sunX = 40, d.sunY = -20, d.sunRadius = 520, d.sunStrength = 0.5;
  d.seaFar = mix(kShallowSea, kDeepSea2, 0.4);
  d.cloudLit = mix(kWhite, kSand, 0.4);
  d.cloudShade = mix(kSky, kParchmentDark, 0.4);
  d.haze = mix(kSkyPale, kSand, 0.5);
  return d;
}

// Built from an empty Daylight; sunX 170 and sunY 250 place the sun inside the picture, so
// paintSky draws its disc, and the dim of 0.35 tints whatever is grouped between pushDim and
// popDim.
Daylight evening() {
  Daylight d{};
  d.skyTop = mix(kDeepSea, kDeepSea2, 0.3);
  d.skyMid = mix(kDeepSea2, kDanger, 0.42);
  d.skyHorizon = mix(kGoldLight, kDanger, 0.3);
  d.sun = mix(kGoldLight, kDanger, 0.25);
  d.sunX = 170, d.sunY = 250, d.sunRadius = 520, d.sunStrength = 0.7;
  d.seaFar = mix(kDeepSea2, kDanger, 0.3);
  d.seaNear = kDeepSea;
  d.cloudLit = mix(kGoldLight, kDanger, 0.4);
  d.cloudShade = mix(kDeepSea2, kDanger, 0.4);
  d.haze = mix(kGold, kDanger, 0.45);
  d.foliage = mix(kCalm, kDeepSea, 0.75);
  d.waveLight = kGoldLight;
  d.dim = 0.35;
  d.dimColour = mix(kDeepSea, kDanger, 0.3);
  return d;
}

// Keeps noon's sun colour and position and only weakens sunStrength; grey is mixed into sky, sea,
// clouds and haze by different amounts.
Daylight hazy() {
  Daylight d = noon();
  const Rgb grey = mix(kSkyPale, kInk, 0.25);
  d.skyTop = mix(kDeepSea2, grey, 0.5);
  d.skyMid = mix(kSky, grey, 0.5);
  d.skyHorizon = mix(kSkyPale, grey, 0.3);
  d.sunStrength = 0.3;
  d.seaFar = mix(kShallowSea, grey, 0.35);
  d.seaNear = mix(kDeepSea2, kDeepSea, 0.5);
  d.cloudLit = kSkyPale;
  d.cloudShade = grey;
  d.haze = mix(kSkyPale, grey, 0.4);
  return d;
}

// The dim of 0.4 darkens grouped drawing more than evening or battle and less than night's 0.55.
Daylight storm() {
  Daylight d{};
  d.skyTop = mix(kDeepSea, kInk, 0.55);
  d.skyMid = mix(kDeepSea2, kInk, 0.45);
  d.skyHorizon = mix(kSky, kInk, 0.45);
  d.sun = kSkyPale;
  d.sunX = 120, d.sunY = -60, d.sunRadius = 420, d.sunStrength = 0.2;
  d.seaFar = mix(kDeepSea2, kInk, 0.35);
  d.seaNear = mix(kDeepSea, kInk, 0.45);
  d.cloudLit = mix(kSky, kInk, 0.45);
  d.cloudShade = mix(kDeepSea, kInk, 0.6);
  d.haze = mix(kSky, kInk, 0.5);
  d.foliage = mix(kCalm, kInk, 0.6);
  d.waveLight = mix(kSkyPale, kInk, 0.15);
  d.dim = 0.4;
  d.dimColour = mix(kDeepSea, kInk, 0.5);
  return d;
}

// The lightest dim of the presets that set one, 0.15, so grouped drawing is only slightly tinted
// toward dimColour.
Daylight battle() {
  Daylight d{};
  d.skyTop = mix(kDeepSea2, kInk, 0.35);
  d.skyMid = mix(kSky, kParchmentDark, 0.5);
  d.skyHorizon = mix(kSand, kGold, 0.35);
  d.sun = kGoldLight;
  d.sunX = 60, d.sunY = -40, d.sunRadius = 560, d.sunStrength = 0.45;
  d.seaFar = mix(kDeepSea2, kParchmentDark, 0.3);
  d.seaNear = mix(kDeepSea, kDeepSea2, 0.3);
  d.cloudLit = mix(kSkyPale, kParchment, 0.5);
  d.cloudShade = mix(kInk, kDeepSea2, 0.4).lighter(0.2);
  d.haze = mix(kSand, kParchmentDark, 0.5);
  d.foliage = mix(kCalm, kInk, 0.4);
  d.waveLight = mix(kSkyPale, kGoldLight, 0.4);
  d.dim = 0.15;
  d.dimColour = mix(kParchmentDark, kInk, 0.5);
  return d;
}

// Starts from noon, so the glow stays above the top-left corner at -60, -80; only colours and
// sunStrength change.
Daylight arctic() {
  Daylight d = noon();
  d.skyTop = mix(kShallowSea, kIceBlue, 0.25);
  d.skyMid = kIceBlue;
  d.skyHorizon = kIce;
  d.sun = kWhite;
  d.sunStrength = 0.5;
  d.seaFar = mix(kDeepSea2, kShallowSea, 0.35);
  d.seaNear = mix(kDeepSea, kDeepSea2, 0.3);
  d.cloudLit = kWhite;
  d.cloudShade = kIceBlue.darker(0.05);
  d.haze = kIce;
  d.waveLight = kIce;
  return d;
}

// With sunX 840 and sunY 150 the moon's disc appears only on canvases wider than 840, because
// paintSky requires sunX < width.
Daylight night() {
  Daylight d{};
  d.skyTop = kDeepSea.darker(0.45);
  d.skyMid = kDeepSea;
  d.skyHorizon = mix(kDeepSea2, kShallowSea, 0.3);
  d.sun = kSkyPale;
  d.sunX = 840, d.sunY = 150, d.sunRadius = 300, d.sunStrength = 0.35;
  d.seaFar = kDeepSea2.darker(0.25);
  d.seaNear = kDeepSea.darker(0.35);
  d.cloudLit = mix(kDeepSea2, kSkyPale, 0.35);
  d.cloudShade = kDeepSea;
  d.haze = kDeepSea2;
  d.foliage = mix(kCalm, kDeepSea, 0.7);
  d.waveLight = kSkyPale;
  d.dim = 0.55;
  d.dimColour = kDeepSea.darker(0.3);
  return d;
}

}  // namespace daylight

namespace {

// Clamps x into a 0 to 1 ramp between a and b, then eases it with 3t² − 2t³; a 0.35, b 1 and x
// 0.675 give t 0.5 and a result of 0.5.
double smoothstep(double a, double b, double x) {
  const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// True past a 5:3 aspect: 1920 by 1080 gives 5760 > 5400, while 1280 by 800 gives 3840 > 4000,
// which is false.
bool scrollsSideways(const Canvas& c) { return c.width() * 3 > c.height() * 5; }

// Fills the canvas with `body` drawn into a group, so overlapping parts of a
// translucent shape do not add up.
template <typename Body>
void withOpacity(Canvas& c, double opacity, Body body) {
  // An opacity of 1 or more skips the group and lets body draw directly onto the canvas.
  if (opacity >= 1) {
    body();
    return;
  }
  cairo_push_group(c.cr());
  body();
  cairo_pop_group_to_source(c.cr());
  cairo_paint_with_alpha(c.cr(), opacity);
}

// Adds a closed polygon to the current path without clearing it or drawing it, so callers can add
// several polygons before one fill; an empty vector adds nothing.
void polygonPath(cairo_t* cr, const std::vector<Point>& pts) {
  if (pts.empty()) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

}  // namespace

// Must be matched by popDim on the same canvas, since popDim pops whichever group is innermost.
void pushDim(Canvas& c) { cairo_push_group(c.cr()); }

void popDim(Canvas& c, const Daylight& d, double extra) {
  cairo_t* cr = c.cr();
  const double amount = std::clamp(d.dim + extra, 0.0, 1.0);
  if (amount > 0) {
    // ATOP puts dimColour only where the group already has content, so empty areas stay
    // transparent; with dim 0.4 and extra 0.2 the tint is drawn at 0.6.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    c.setColor(d.dimColour, amount);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Gives 0.2 at the point 50% across and 47% down, rising smoothly to 1 at the ellipse's edge; ny
// 0.675 with nx 0 gives 0.6. Sideways canvases ignore x entirely.
double edgeInterest(const Canvas& c, double x, double y) {
  const double ny = (y - c.height() * 0.47) / (c.height() * 0.5);
  const double nx = scrollsSideways(c) ? 0.0 : (x - c.width() * 0.5) / (c.width() * 0.5);
  const double r = std::sqrt(nx * nx * 0.85 + ny * ny);
  return 0.2 + 0.8 * smoothstep(0.35, 1.0, r);
}

// Covers the canvas with shade at up to strength in the middle and none at the edges; gradients
// pad their end stops, so alpha beyond the last stop stays 0.
void calmTheTable(Canvas& c, const Rgb& shade, double strength) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_pattern_t* p;
  if (scrollsSideways(c)) {
    p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0.08, shade.r, shade.g, shade.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.3, shade.r, shade.g, shade.b, strength * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.5, shade.r, shade.g, shade.b, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.72, shade.r, shade.g, shade.b, strength * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.95, shade.r, shade.g, shade.b, 0);
  } else {
    p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_matrix_t m;
    // Translation is applied before scaling, so the unit circle of the gradient becomes an ellipse
    // centred at 0.5w, 0.47h with radii 0.56w and 0.52h.
    cairo_matrix_init_scale(&m, 1 / (w * 0.56), 1 / (h * 0.52));
    cairo_matrix_translate(&m, -w * 0.5, -h * 0.47);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_add_color_stop_rgba(p, 0, shade.r, shade.g, shade.b, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.55, shade.r, shade.g, shade.b, strength * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0);
  }
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Fills from the top down to horizonY with a three-stop gradient, skyMid at 55% of the way, then
// adds the sun inside a clip.
void paintSky(Canvas& c, const Daylight& d, double horizonY) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizonY);
  cairo_pattern_add_color_stop_rgb(p, 0, d.skyTop.r, d.skyTop.g, d.skyTop.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, d.skyMid.r, d.skyMid.g, d.skyMid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.skyHorizon.r, d.skyHorizon.g, d.skyHorizon.b);
  // Two pixels past the horizon so no seam is left between sky and the sea painted later.
  cairo_rectangle(cr, 0, 0, c.width(), horizonY + 2);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // Clipping to the sky keeps the wide sun glow from spilling onto the sea.
  cairo_rectangle(cr, 0, 0, c.width(), horizonY + 1);
  cairo_clip(cr);
  // Added light, so a warm sun brightens a blue sky instead of greying it.
  softGlow(c, d.sunX, d.sunY, d.sunRadius, d.sun, d.sunStrength * 0.6, true);
  // Noon's glow at -60, -80 fails this test and gets no disc; evening's 170, 250 passes on any
  // canvas wider than 170.
  if (d.sunY > 0 && d.sunX > 0 && d.sunX < c.width()) {
    // The disc itself, when it stands inside the picture (morning, evening, moon).
    softGlow(c, d.sunX, d.sunY, 70, d.sun.lighter(0.5), 0.6);
    cairo_arc(cr, d.sunX, d.sunY, 26, 0, 2 * kPi);
    c.setColor(d.sun.lighter(0.7), 0.95);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Builds a list of circles, a row along the base and a crown above it, then paints them as one
// shape in four layers: shade, shifted lit body, highlights and a shaded flat base. withOpacity
// keeps overlapping circles from doubling their alpha.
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
    const double t = (i + 0.5) / n;
    // Radii swell toward the middle by sin(πt): for the middle puff of five, t is 0.5, sin is 1,
    // and r is 0.78 of height times a 0.75 to 1.05 factor.
    const double r = height * (0.28 + 0.5 * std::sin(kPi * t)) * rng.uniform(0.75, 1.05);
    const double x = cx - width / 2 + t * width + rng.uniform(-0.04, 0.04) * width;
    // Centres are raised by 35 to 70% of the radius, so each puff still dips below baseY and is
    // cut flat by the clip.
    puffs.push_back({x, baseY - r * rng.uniform(0.35, 0.7), r});
  }
  // A crown of smaller puffs on top gives the cauliflower outline.
  for (int i = 0; i < n / 2; ++i) {
    const double t = rng.uniform(0.25, 0.75);
    const double r = height * rng.uniform(0.22, 0.38);
    // Crown puffs sit in the middle half of the width near baseY − height, so they form the top of
    // the outline.
    puffs.push_back({cx - width / 2 + t * width, baseY - height + r * rng.uniform(0.9, 1.2), r});
  }
  // Each puff is its own sub-path, so one fill covers their union; shrink scales the radius and
  // dx, dy shift each centre by that fraction of its own radius.
  const auto path = [&](double shrink, double dx, double dy) {
    for (const Puff& p : puffs) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x + dx * p.r, p.y + dy * p.r, p.r * shrink, 0, 2 * kPi);
    }
  };
  withOpacity(c, opacity, [&] {
    cairo_save(cr);
    // The clip ends exactly at baseY, which gives every cloud its flat bottom.
    cairo_rectangle(cr, cx - width, baseY - height * 3, width * 2, height * 3);
    cairo_clip(cr);
    // The full-size shade shape goes first, so the smaller lit shape on top leaves a rim of shade
    // where it does not reach.
    path(1, 0, 0);
    c.setColor(d.cloudShade);
    cairo_fill(cr);
    // The lit body, shifted toward the light so the shade stays at the lower right.
    path(0.9, -0.1, -0.13);
    // The gradient runs from the upper left toward the lower right, fading cloudLit toward a 45%
    // mix with cloudShade.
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
    // Fades from clear at 35% of the height above baseY to 0.7 alpha at baseY, over the whole puff
    // outline.
    cairo_pattern_add_color_stop_rgba(base, 0, d.cloudShade.r, d.cloudShade.g, d.cloudShade.b, 0);
    cairo_pattern_add_color_stop_rgba(base, 1, d.cloudShade.r, d.cloudShade.g, d.cloudShade.b, 0.7);
    path(1, 0, 0);
    cairo_set_source(cr, base);
    cairo_fill(cr);
    cairo_pattern_destroy(base);
    cairo_restore(cr);
  });
}

// Places count clouds, each in its own horizontal slot, and draws them in order of their base
// height.
void cloudLayer(Canvas& c, const Daylight& d, double yTop, double horizonY, int count, uint32_t seed,
                double opacity) {
  Rng rng(seed);
  struct Spec {
    double x, base, w, h;
    uint32_t seed;
  };
  std::vector<Spec> clouds;
  for (int i = 0; i < count; ++i) {
    const double t = rng.uniform(0, 1);
    // t picks the depth: t 0 puts the base at yTop with width near 280, t 1 puts it 8 above the
    // horizon with width near 100; at t 0.5 the width is 190 times the random factor and the
    // height 0.31 of that.
    const double base = yTop + (horizonY - 8 - yTop) * t;
    const double w = (280 - 180 * t) * rng.uniform(0.7, 1.3);
    // Spread across the width, each cloud in its own slot so they do not pile up.
    const double slot = c.width() / static_cast<double>(count);
    const double x = slot * (i + rng.uniform(0.1, 0.9));
    // Each cloud gets its own seed from this Rng, so its shape does not depend on how many random
    // numbers drawCloud uses.
    clouds.push_back({x, base, w, w * (0.42 - 0.22 * t), rng.next()});
  }
  // Clouds higher on the canvas are drawn first, so those nearer the horizon are painted over
  // them.
  std::sort(clouds.begin(), clouds.end(), [](const Spec& a, const Spec& b) { return a.base < b.base; });
  for (const Spec& s : clouds) drawCloud(c, d, s.x, s.base, s.w, s.h, s.seed, opacity);
}

// Fills from horizonY to bottomY with seaFar to seaNear, adds squashed noise patches, then a haze
// band and a bright horizon line.
void paintSea(Canvas& c, const Daylight& d, double horizonY, double bottomY) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, horizonY, 0, bottomY);
  cairo_pattern_add_color_stop_rgb(p, 0, d.seaFar.r, d.seaFar.g, d.seaFar.b);
  // The middle stop is placed at 35% of the depth but is already 60% of the way to seaNear, so the
  // colour turns quickly below the horizon.
  const Rgb mid = mix(d.seaFar, d.seaNear, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.35, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.seaNear.r, d.seaNear.g, d.seaNear.b);
  cairo_rectangle(cr, 0, horizonY, c.width(), bottomY - horizonY);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Broad, flattened patches of darker and lighter water.
  cairo_save(cr);
  // Scaling y by 0.25 means every y coordinate is multiplied by 4 in the rectangle below so it
  // covers the same strip, while the noise drawn in it is flattened to a quarter of its height.
  cairo_scale(cr, 1, 0.25);
  cairo_rectangle(cr, 0, horizonY * 4, c.width(), (bottomY - horizonY) * 4);
  // The seed comes from the horizon: a horizonY of 300 gives 2101, so the same horizon gives the
  // same patches.
  fillNoiseTexture(c, d.seaNear.darker(0.3), mix(d.seaFar, d.waveLight, 0.25), 260,
                   static_cast<uint32_t>(horizonY) * 7 + 1, 0.16);
  // cairo_restore does not reset the path, so it is cleared here before anything else draws.
  cairo_new_path(cr);
  cairo_restore(cr);
  // Haze where sea meets sky, and the bright line of the horizon.
  cairo_pattern_t* haze = cairo_pattern_create_linear(0, horizonY - 14, 0, horizonY + 18);
  // The band spans 14 above to 18 below the horizon and peaks at 0.35 alpha at 45% of its 32
  // pixels, about 0.4 below horizonY.
  cairo_pattern_add_color_stop_rgba(haze, 0, d.haze.r, d.haze.g, d.haze.b, 0);
  cairo_pattern_add_color_stop_rgba(haze, 0.45, d.haze.r, d.haze.g, d.haze.b, 0.35);
  cairo_pattern_add_color_stop_rgba(haze, 1, d.haze.r, d.haze.g, d.haze.b, 0);
  cairo_rectangle(cr, 0, horizonY - 14, c.width(), 32);
  cairo_set_source(cr, haze);
  cairo_fill(cr);
  cairo_pattern_destroy(haze);
  // A 1.2-pixel line at half alpha marks the horizon itself.
  cairo_rectangle(cr, 0, horizonY, c.width(), 1.2);
  c.setColor(d.haze.lighter(0.3), 0.5);
  cairo_fill(cr);
}

// Draws rows of short curved strokes, each as a dark trough with a lit crest above, and keeps only
// those where a noise field passes a threshold.
void seaRipples(Canvas& c, const Daylight& d, double horizonY, double bottomY, uint32_t seed, double strength) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Rgb dark = d.seaNear.darker(0.4);
  // Rows closer together near the horizon (perspective); the ripples gather in
  // wind-streaked patches rather than covering the water evenly.
  for (double k = 0; k < 1; k += 0.014) {
    // k steps by 0.014 for about 72 rows; squaring it packs rows near the horizon. At k 0.5, depth
    // is 0.25, strokes are 30.5 long, and each row gets width / 42.7 + 2 candidates.
    const double depth = k * k;
    const double y = horizonY + 3 + depth * (bottomY - horizonY);
    const double len = 8 + 90 * depth;
    const int n = static_cast<int>(c.width() / (len * 1.4)) + 2;
    for (int i = 0; i < n; ++i) {
      const double x = rng.uniform(-len, c.width() + len);
      const double yy = y + rng.uniform(-2, 2) * (0.3 + depth);
      const double patch = fractalNoise(x / 240, yy / (20 + 120 * depth), seed, 3);
      const double l = len * rng.uniform(0.35, 1.5);
      const double jitter = rng.uniform(0.5, 1.0);
      // All random draws for this ripple are taken before the test, so skipping it does not shift
      // the numbers used by later ripples.
      if (patch < 0.42) continue;
      // Alpha grows from 0 at a patch value of 0.42 to full at about 0.753; a patch of 0.52 gives
      // 0.3 of strength, before edgeInterest and jitter.
      const double a = strength * edgeInterest(c, x, yy) * std::min(1.0, (patch - 0.42) * 3) * jitter;
      const double sag = l * 0.05;
      // The trough: a soft dark line; then the lit crest just above it.
      cairo_move_to(cr, x - l / 2, yy + 1.5 + depth * 2);
      cairo_curve_to(cr, x - l / 4, yy + 1.5 + depth * 2 + sag, x + l / 4, yy + 1.5 + depth * 2 + sag, x + l / 2,
                     yy + 1.5 + depth * 2);
      c.setColor(dark, a * 0.3);
      // Lines thicken with depth, from 1 pixel at the horizon to 4 at the bottom for the trough.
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

// Scatters 260 short horizontal strokes in a column below cx, narrow at the horizon and wider
// toward the viewer.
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
    // The spread widens with depth: a quarter of spread at the horizon, 1.25 times spread at
    // bottomY.
    const double x = cx + off * spread * (0.25 + depth);
    const double l = 3 + 26 * depth * rng.uniform(0.5, 1);
    // Brightest in the column's centre line and fading toward its sides; off 0.5 and depth 0.25
    // give 0.5 × 0.85 × interest × 0.9.
    const double a = (1 - std::abs(off)) * (1 - depth * 0.6) * edgeInterest(c, x, y) * 0.9;
    cairo_move_to(cr, x - l / 2, y);
    cairo_line_to(cr, x + l / 2, y);
    c.setColor(d.sun.lighter(0.5), a);
    cairo_set_line_width(cr, 0.8 + 1.5 * depth);
    cairo_stroke(cr);
  }
}

// Builds a 41-point skyline, then paints a faint mirrored reflection, the hill with a diagonal
// gradient and, when asked, a beach mound and palms.
void drawIsland(Canvas& c, const Daylight& d, const Island& is) {
  cairo_t* cr = c.cr();
  Rng rng(is.seed);
  // distance is clamped to 0 to 1 and becomes up to 0.8 of a mix toward haze, so distant islands
  // fade into the air.
  const double haze = std::clamp(is.distance, 0.0, 1.0) * 0.8;
  const Rgb hill = mix(d.foliage, d.haze, haze);
  const int steps = 40;
  std::vector<Point> top;
  const double peak = rng.uniform(-0.35, 0.35), peak2 = rng.uniform(-0.6, 0.6);
  for (int i = 0; i <= steps; ++i) {
    const double u = -1 + 2.0 * i / steps;
    // Two Gaussian humps at random places, the second 0.55 as high and narrower, give each island
    // a main peak and a lesser one.
    const double bump = std::exp(-std::pow((u - peak) * 2.2, 2)) + 0.55 * std::exp(-std::pow((u - peak2) * 3.5, 2));
    // The shoulder is 0 at u ±1, so both ends of the skyline meet baseY; at u 0 it is 1.
    const double shoulder = std::pow(std::max(0.0, 1 - u * u), 0.6);
    const double n = 0.85 + 0.3 * fractalNoise(u * 3 + is.seed, 0.5, is.seed, 3);
    top.push_back({is.cx + u * is.width / 2, is.baseY - is.height * shoulder * (0.35 + 0.65 * bump) * n});
  }
  // A faint reflection first, under the island.
  cairo_save(cr);
  cairo_rectangle(cr, is.cx - is.width, is.baseY, is.width * 2, is.height * 0.6);
  cairo_clip(cr);
  cairo_move_to(cr, top.front().x, is.baseY);
  // Each point is mirrored about baseY, and the clip keeps only 60% of the height below it.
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
  cairo_pattern_t* p = cairo_pattern_create_linear(is.cx - is.width / 2, is.baseY - is.height, is.cx + is.width / 2,
                                                   is.baseY);
  // The sun tint and the darkening both shrink as haze grows, so distant islands look flatter.
  const Rgb lit = mix(hill.lighter(0.18), d.sun, 0.1 * (1 - haze)), dark = hill.darker(0.25 * (1 - haze));
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // Texture only for islands nearer than 0.6; the cell size runs from 18 at distance 0 to about
  // 9.6 at 0.59.
  if (is.distance < 0.6) fillNoiseTexture(c, hill.darker(0.3), hill.lighter(0.15), 14 * (1 - is.distance) + 4,
                                          is.seed, 0.3 * (1 - is.distance));
  // fill_preserve left the hill path in place for the texture, so it is cleared here before the
  // beach is added.
  cairo_new_path(cr);
  if (is.beach) {
    const Rgb sand = mix(kSand, d.haze, haze);
    cairo_save(cr);
    cairo_translate(cr, is.cx, is.baseY);
    // An arc from π to 2π is the upper half, so the beach is a low mound on baseY, 1.04 times the
    // island's width and at least 2 pixels high.
    cairo_scale(cr, is.width * 0.52, std::max(2.0, is.height * 0.08));
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    c.setColor(sand);
    cairo_fill(cr);
  }
  // Palms on the skyline: thin trunks and a few drooping fronds.
  const Rgb palmCol = hill.darker(0.3 * (1 - haze) + 0.05);
  for (int i = 0; i < is.palms; ++i) {
    // With 40 steps, palms stand between points 8 and 32, away from the sloping ends.
    const int idx = rng.between(steps / 5, steps * 4 / 5);
    const Point base = top[static_cast<size_t>(idx)];
    const double h = is.height * rng.uniform(0.25, 0.4), lean = rng.uniform(-0.3, 0.3) * h;
    cairo_move_to(cr, base.x, base.y + 2);
    cairo_curve_to(cr, base.x, base.y - h * 0.5, base.x + lean * 0.6, base.y - h * 0.8, base.x + lean, base.y - h);
    c.setColor(palmCol);
    cairo_set_line_width(cr, std::max(1.0, h * 0.07));
    cairo_stroke(cr);
    for (int f = 0; f < 6; ++f) {
      // Six fronds spread from straight left (-π) to straight right (0) across the upper half;
      // each ends 0.35 of its length below the crown, so they droop.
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

// Places points around an ellipse and varies each radius by noise sampled on a small circle, so
// the outline's start and end join without a step.
std::vector<Point> roughOutline(double cx, double cy, double rx, double ry, double roughness, uint32_t seed,
                                int points) {
  std::vector<Point> pts;
  for (int i = 0; i < points; ++i) {
    const double a = 2 * kPi * i / points;
    // The sample point follows a circle of radius 2 centred at 10, 10, so neighbouring angles read
    // neighbouring noise.
    const double n = fractalNoise(std::cos(a) * 2 + 10, std::sin(a) * 2 + 10, seed, 3) - 0.5;
    // A noise value of 0.75 with roughness 0.2 gives n 0.25 and r 1.1, a radius 10% longer.
    const double r = 1 + n * 2 * roughness;
    pts.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
  }
  return pts;
}

// Fills the outline with a diagonal gradient and texture, then inside a clip adds a shaded face
// and downward cracks, and finally strokes a light rim on edges facing up and left.
void drawRock(Canvas& c, const std::vector<Point>& outline, const Rgb& base, uint32_t seed, double light) {
  // Fewer than three points cannot enclose an area, so nothing is drawn.
  if (outline.size() < 3) return;
  cairo_t* cr = c.cr();
  polygonPath(cr, outline);
  double x0, y0, x1, y1;
  // The bounding box of the fill sets the gradient's direction and the area used for cracks and
  // the shadow.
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
  cairo_clip(cr);
  // The face turned away from the light: from the highest point down and right.
  Rng rng(seed);
  // The highest point is the one with the smallest y.
  const Point peak = *std::min_element(outline.begin(), outline.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
  const double rw = x1 - x0, rh = y1 - y0;
  cairo_move_to(cr, peak.x, peak.y - 2);
  // The shadow polygon runs from the summit down and to the right and is closed along the box's
  // right and lower edges, so the whole right face darkens.
  cairo_line_to(cr, peak.x + rw * rng.uniform(0.08, 0.16), peak.y + rh * rng.uniform(0.3, 0.45));
  cairo_line_to(cr, peak.x + rw * rng.uniform(-0.02, 0.1), y1 + 2);
  cairo_line_to(cr, x1 + 2, y1 + 2);
  cairo_line_to(cr, x1 + 2, peak.y - 2);
  cairo_close_path(cr);
  c.setColor(base.darker(0.55), 0.35 * light + 0.1);
  cairo_fill(cr);
  // Cracks and ledges.
  const int cracks = static_cast<int>((x1 - x0) * (y1 - y0) / 9000) + 2;
  // One crack per 9000 square pixels of box plus two: a box 100 by 90 gets 3.
  for (int i = 0; i < cracks; ++i) {
    double x = rng.uniform(x0, x1), y = rng.uniform(y0, y1);
    cairo_move_to(cr, x, y);
    const int segs = rng.between(2, 4);
    for (int s = 0; s < segs; ++s) {
      x += rng.uniform(-14, 14);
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
  // Shoelace sum: its sign tells the outline's winding, which decides which perpendicular of each
  // edge points outward.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point& a = outline[i];
    const Point& b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // A zero area counts as negative.
  const double sign = area > 0 ? 1 : -1;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point& a = outline[i];
    const Point& b = outline[(i + 1) % outline.size()];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len <= 0) continue;
    const double nx = sign * dy / len, ny = -sign * dx / len;  // outward normal
    // Dot product of the outward normal with the up-left diagonal: an edge facing straight left
    // scores 0.707 and is stroked at 0.707 × 0.55 × light.
    const double facing = (-nx - ny) / std::sqrt(2.0);
    if (facing <= 0.15) continue;
    // The rim is drawn 1.5 pixels inside the edge, so it lies on the rock rather than over the
    // sky.
    cairo_move_to(cr, a.x - nx * 1.5, a.y - ny * 1.5);
    cairo_line_to(cr, b.x - nx * 1.5, b.y - ny * 1.5);
    c.setColor(base.lighter(0.45), facing * 0.55 * light);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
}

// Samples a swell profile along x0 to x1, fills everything below it down past the canvas's bottom,
// then adds foam streaks, a foam cap on the crests and spray on the highest tops.
void drawWave(Canvas& c, const Daylight& d, double x0, double x1, double crestY, double bottomY, const Rgb& body,
              double wavelength, uint32_t seed, double foam) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<Point> top;
  std::vector<double> height;  // 1 on a crest, 0 in a trough
  // amp is 80% of the band between crestY and bottomY, so troughs rise 20% above bottomY.
  const double w = x1 - x0, amp = (bottomY - crestY) * 0.8;
  // The body fills down to the bottom of the picture, so nearer waves overlap
  // farther ones cleanly; at the ends of its run the swell sinks to there.
  const double floor = c.height() + 10, floorLine = floor;
  // A run of 900 with a wavelength near 300 gives about 3 swells; the phase shifts where the first
  // crest falls.
  const double phase = rng.uniform(0, 6.28), swells = std::max(1.0, w / (wavelength * rng.uniform(0.85, 1.15)));
  // At least 90 samples, or 24 per swell, so 3 swells use 90 and 5 swells use 120.
  const int steps = std::max(90, static_cast<int>(swells * 24));
  for (int i = 0; i <= steps; ++i) {
    const double u = static_cast<double>(i) / steps;
    // The swell sinks into the water at both ends of its run.
    const double envelope = std::min({1.0, u / 0.18, (1 - u) / 0.18});
    const double env = envelope * envelope * (3 - 2 * envelope);
    // Peaked crests over broad troughs, each swell a little different.
    const double s = 0.5 + 0.5 * std::sin(u * swells * 2 * kPi + phase + 0.8 * std::sin(u * swells * 1.7));
    const double size = 0.6 + 0.4 * fractalNoise(u * swells * 0.7, 1.5, seed, 2);
    // The power of 2.5 sharpens crests and widens troughs: s 0.5 becomes about 0.18.
    const double h = std::pow(s, 2.5) * size * env;
    const double y = crestY + amp - h * amp;
    // Each point is pulled toward floorLine by 1 − env; at u 0.09, env is 0.5 and the point sits
    // halfway between the swell and the floor.
    top.push_back({x0 + u * w, floorLine + (y - floorLine) * env});
    height.push_back(h);
  }
  cairo_move_to(cr, x0, floor);
  for (const Point& p : top) cairo_line_to(cr, p.x, p.y);
  cairo_line_to(cr, x1, floor);
  cairo_close_path(cr);
  // The gradient spans twice the band, so the deep colour is reached well below bottomY.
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
  // 14 tries per swell scaled by foam: 3 swells with foam 0.5 make 21 tries; a foam of 0 makes
  // none.
  for (int i = 0; i < 14 * swells * foam; ++i) {
    const size_t k = static_cast<size_t>(rng.between(0, steps - 1));
    // Only points on crest faces, at height 0.3 or more, get streaks.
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
    // The cap follows the crest line one pixel up, then returns along the same points pushed down
    // by the foam's thickness.
    cairo_move_to(cr, top[0].x, top[0].y - 1);
    for (const Point& q : top) cairo_line_to(cr, q.x, q.y - 1);
    for (int i = steps; i >= 0; --i) {
      // Thickness is 0 at heights up to 0.3; with foam 1 and height 1 it is 22 × 0.7^1.5 ≈ 12.9,
      // times a noise factor of 0.6 to 1.4.
      const double f = foam * 22 * std::pow(std::max(0.0, height[static_cast<size_t>(i)] - 0.3), 1.5) *
                       (0.6 + 0.8 * fractalNoise(i * 0.3, 2.5, seed, 2));
      // The sine of the index makes the lower edge dip and rise from one sample to the next.
      const double scallop = std::abs(std::sin(i * 1.3)) * f * 0.5;
      cairo_line_to(cr, top[static_cast<size_t>(i)].x, top[static_cast<size_t>(i)].y + f + scallop);
    }
    cairo_close_path(cr);
    c.setColor(d.waveLight.lighter(0.35), 0.8);
    cairo_fill(cr);
    // Spray blown off the highest tops.
    for (int i = 0; i <= steps; ++i) {
      // Spray only above height 0.75, and then only when a random draw is at most foam × 0.5.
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

// Draws count straight streaks from 60 pixels outside each side and 20 above the top; slant is
// sideways movement per unit of fall, so a 20-pixel streak with slant 0.3 shifts 6 pixels.
void drawRain(Canvas& c, int count, double slant, const Rgb& colour, double opacity, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double x = rng.uniform(-60, c.width() + 60), y = rng.uniform(-20, c.height());
    const double len = rng.uniform(14, 38);
    // edgeInterest makes streaks over the middle about a fifth as strong as at the edges.
    const double a = opacity * rng.uniform(0.4, 1) * edgeInterest(c, x, y);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + slant * len, y + len);
    c.setColor(colour, a);
    cairo_set_line_width(cr, rng.uniform(0.6, 1.5));
    cairo_stroke(cr);
  }
}

// Scatters round flakes whose size and alpha grow with edgeInterest, plus a glow around the larger
// ones.
void drawSnowfall(Canvas& c, int count, double maxSize, double opacity, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.uniform(0, c.width()), y = rng.uniform(0, c.height());
    const double interest = edgeInterest(c, x, y);
    // Big, near flakes only toward the edges: the middle gets a fine, faint dust.
    const double r = rng.uniform(0.6, 1.0) * (1 + (maxSize - 1) * interest * rng.uniform(0, 1));
    const double a = opacity * rng.uniform(0.5, 1) * (0.3 + 0.7 * interest);
    // Only flakes over 2.5 pixels in radius get a glow, 1.8 times their radius.
    if (r > 2.5) softGlow(c, x, y, r * 1.8, kWhite, a * 0.5);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    c.setColor(kWhite, a);
    cairo_fill(cr);
  }
}

// Builds a 15-point main bolt and two 6-point branches, then strokes each three times: a wide
// faint blue halo, a narrower blue, and a thin white core.
void drawLightning(Canvas& c, double x0, double y0, double x1, double y1, uint32_t seed, double width) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<std::vector<Point>> bolts;
  std::vector<Point> main{{x0, y0}};
  const int segs = 14;
  for (int i = 1; i <= segs; ++i) {
    const double t = static_cast<double>(i) / segs;
    // The last point gets no sideways jitter, so the bolt ends at x1; its y still moves by up to
    // 4.
    const double jitter = i == segs ? 0 : rng.uniform(-1, 1) * 22;
    main.push_back({x0 + (x1 - x0) * t + jitter, y0 + (y1 - y0) * t + rng.uniform(-4, 4)});
  }
  bolts.push_back(main);
  for (int b = 0; b < 2; ++b) {
    // Branches start at an inner point of the main bolt and step down five times, all to one side.
    const size_t from = static_cast<size_t>(rng.between(3, segs - 4));
    std::vector<Point> branch{main[from]};
    double x = main[from].x, y = main[from].y;
    const double dir = rng.uniform(0, 1) < 0.5 ? -1 : 1;
    for (int i = 0; i < 5; ++i) {
      x += dir * rng.uniform(8, 20);
      y += rng.uniform(10, 22);
      branch.push_back({x, y});
    }
    bolts.push_back(branch);
  }
  // The glow is centred 30% of the way along the bolt with a radius of 0.8 of its vertical span.
  softGlow(c, x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3, std::abs(y1 - y0) * 0.8, kIceBlue, 0.25);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // For a width of 2 the main bolt is 10, 4.4 and 2 pixels wide over the three passes, each branch
  // 0.55 as wide.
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

// Draws the floe's side as the outline swept downward, fills it once, then draws the snowy top at
// the outline's own height with a gradient, texture and a thin edge.
void drawIceFloe(Canvas& c, const Daylight& d, double cx, double cy, double w, double h, uint32_t seed) {
  cairo_t* cr = c.cr();
  const auto outline = roughOutline(cx, cy, w / 2, h / 2, 0.18, seed, 36);
  // The side is 28% of the floe's height, and at least 3 pixels.
  const double thick = std::max(3.0, h * 0.28);
  // The reflection and the wet side first, then the snowy top.
  softGlow(c, cx, cy + h * 0.5 + thick, w * 0.4, kIceBlue, 0.12);
  // The side: the outline swept down by the floe's thickness.
  for (double dy = thick; dy > 0; dy -= 1.5) {
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    // cairo applies the translation when the points are added, so each copy lands dy lower, and
    // since polygonPath does not clear the path all copies pile into one path.
    polygonPath(cr, outline);
    cairo_restore(cr);
  }
  cairo_pattern_t* side = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  const Rgb sl = mix(kIceBlue, d.seaFar, 0.1), sd = mix(kIceBlue, kDeepSea2, 0.45);
  cairo_pattern_add_color_stop_rgb(side, 0, sl.r, sl.g, sl.b);
  cairo_pattern_add_color_stop_rgb(side, 1, sd.r, sd.g, sd.b);
  cairo_set_source(cr, side);
  // With the winding rule the overlapping copies fill as one solid shape.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_pattern_destroy(side);
  // The fill above cleared the path, so this starts the top outline afresh.
  polygonPath(cr, outline);
  cairo_pattern_t* top = cairo_pattern_create_linear(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
  const Rgb tl = kWhite, tm = kIce, td = mix(kIce, kIceBlue, 0.6);
  cairo_pattern_add_color_stop_rgb(top, 0, tl.r, tl.g, tl.b);
  cairo_pattern_add_color_stop_rgb(top, 0.5, tm.r, tm.g, tm.b);
  cairo_pattern_add_color_stop_rgb(top, 1, td.r, td.g, td.b);
  cairo_set_source(cr, top);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(top);
  // Texture cells grow with the floe: a floe 120 wide gets cells of 12, and none smaller than 6.
  fillNoiseTexture(c, kIceBlue, kWhite, std::max(6.0, w / 10), seed, 0.25);
  c.setColor(kIceBlue.darker(0.2), 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Builds a 12-point jagged profile, then draws in order a faint underwater shape, a reflection,
// the lit body, shaded facets and a wet band at the waterline.
void drawIceberg(Canvas& c, const Daylight& d, double cx, double waterY, double w, double h, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<Point> top;
  const int n = 11;
  for (int i = 0; i <= n; ++i) {
    const double u = -1 + 2.0 * i / n;
    // The profile tapers to 0 at both ends, so the first and last points sit on waterY.
    const double profile = std::pow(std::max(0.0, 1 - std::abs(u)), 0.7);
    // Even-numbered points are kept 75 to 100% high and odd ones 45 to 75%, so peaks and notches
    // alternate.
    const double jag = i % 2 == 0 ? rng.uniform(0.75, 1.0) : rng.uniform(0.45, 0.75);
    top.push_back({cx + u * w / 2 + rng.uniform(-0.02, 0.02) * w, waterY - h * profile * jag});
  }
  // The part under the water, seen faintly through it.
  cairo_move_to(cr, cx - w * 0.4, waterY);
  // The curve dips below waterY by about half the berg's height and is filled faintly in a mix
  // with seaFar.
  cairo_curve_to(cr, cx - w * 0.35, waterY + h * 0.45, cx + w * 0.3, waterY + h * 0.5, cx + w * 0.4, waterY);
  c.setColor(mix(kIceBlue, d.seaFar, 0.55), 0.22);
  cairo_fill(cr);
  // Reflection.
  cairo_move_to(cr, top.front().x, waterY);
  // The reflection mirrors the profile below waterY at 35% of its height.
  for (const Point& p : top) cairo_line_to(cr, p.x, waterY + (waterY - p.y) * 0.35);
  cairo_close_path(cr);
  c.setColor(kIce, 0.18);
  cairo_fill(cr);
  // The lit body.
  cairo_move_to(cr, top.front().x, waterY);
  // Because the end points lie on waterY, closing the path runs along the waterline.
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
    // Peaks are the even-numbered points from 2 on, and each facet runs from a peak through the
    // next notch down to the water.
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
  // Still inside the body's clip, so the band is cut to the berg's shape over its lowest 7%.
  c.setColor(mix(kIceBlue, kDeepSea2, 0.4), 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Builds a 49-point top edge from noise, eases both ends down to the bottom, then fills, textures,
// shades the falling slopes and strokes a white rim.
void drawSnowBank(Canvas& c, double x0, double x1, double topY, double bottomY, uint32_t seed) {
  cairo_t* cr = c.cr();
  std::vector<Point> top;
  for (int i = 0; i <= 48; ++i) {
    const double u = i / 48.0;
    const double n = fractalNoise(u * 4, 3.3, seed, 3);
    // The bank slopes down to nothing at both ends of its run.
    const double e = std::min({1.0, u / 0.3, (1 - u) / 0.3}), env = e * e * (3 - 2 * e);
    // Noise moves the edge down from topY: a noise value of 0 leaves it at topY, and 1 puts it 55%
    // of the way to bottomY.
    const double y = topY + (bottomY - topY) * (0.55 * n);
    // The edge is pulled toward bottomY + 2 by 1 − env, so the bank sinks to nothing over the
    // first and last 30% of its run.
    top.push_back({x0 + (x1 - x0) * u, bottomY + 2 - (bottomY + 2 - y) * env});
  }
  cairo_move_to(cr, x0, bottomY + 2);
  for (const Point& p : top) cairo_line_to(cr, p.x, p.y);
  cairo_line_to(cr, x1, bottomY + 2);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, topY, 0, bottomY);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.5, kIce.r, kIce.g, kIce.b);
  const Rgb deep = mix(kIce, kIceBlue, 0.8);
  cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, kIceBlue, kWhite, 30, seed, 0.2);
  cairo_new_path(cr);
  // Blue shade on the slopes that turn away from the light.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (size_t i = 1; i < top.size(); ++i) {
    // Only segments whose right end is lower get the blue shade, 3 pixels below the edge, 5 wide.
    if (top[i].y <= top[i - 1].y) continue;
    cairo_move_to(cr, top[i - 1].x, top[i - 1].y + 3);
    cairo_line_to(cr, top[i].x, top[i].y + 3);
    c.setColor(kIceBlue, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  // A thin white line along the whole top edge.
  cairo_move_to(cr, top[0].x, top[0].y);
  for (const Point& q : top) cairo_line_to(cr, q.x, q.y);
  c.setColor(kWhite, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Draws five rocks of set proportions inside a clip that cuts them at the waterline, then foam
// specks, a wavy foam line and three half-rings on the water.
void drawSeaRocks(Canvas& c, const Daylight& d, double cx, double waterY, double width, double height,
                  uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const Rgb stone = mix(kParchmentDark, kInk, 0.55);
  cairo_save(cr);
  // The clip ends 2 pixels below waterY, so the rocks' lower parts do not show.
  cairo_rectangle(cr, cx - width, waterY - height * 2, width * 2, height * 2 + 2);
  cairo_clip(cr);
  // A tall crag with lower rocks leaning on it, each with a crooked top.
  const struct {
    double dx, w, h;
  } rocks[] = {{-0.28, 0.42, 0.55}, {0.3, 0.38, 0.45}, {0.0, 0.5, 1.0}, {-0.42, 0.22, 0.22}, {0.45, 0.2, 0.18}};
  // Rocks are drawn in table order, so the tall crag, third, covers the two beside it and the two
  // small outer ones go last.
  for (const auto& r : rocks) {
    const double h = height * r.h * rng.uniform(0.85, 1.1), w = width * r.w * rng.uniform(0.85, 1.1);
    // Each rock is centred 42% of its height above the water and its outline is 62% of its height
    // in vertical radius, so it reaches about 20% below waterY.
    const double x = cx + r.dx * width, cy = waterY - h * 0.42;
    auto outline = roughOutline(x, cy, w / 2, h * 0.62, 0.2, rng.next(), 16);
    const double skew = rng.uniform(-0.35, 0.35);
    for (Point& p : outline) {
      // Points above the centre move sideways in proportion to their height, so the top leans by
      // skew.
      if (p.y < cy) p.x += (cy - p.y) * skew;
      // Points above the centre are left where they are; points below move 5% further down, so one
      // 20 pixels below becomes 21.
      p.y = std::max(p.y, cy - (cy - p.y) * 1.05);
    }
    // Each rock and its drawRock call get fresh seeds from this Rng.
    drawRock(c, outline, stone, rng.next());
    // Wet, weedy foot.
    cairo_save(cr);
    polygonPath(cr, outline);
    cairo_clip(cr);
    // The band covers the lowest 12% of the rock just above waterY, within the rock's own clip.
    cairo_rectangle(cr, x - w, waterY - h * 0.12, w * 2, h * 0.12);
    c.setColor(mix(kCalm, kInk, 0.55), 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // Foam and rings where the swell breaks on them.
  const double grain = std::clamp(width / 280, 0.4, 1.5);
  // grain scales foam to the rocks' width: 280 wide gives 1, and it stays between 0.4 and 1.5.
  for (int i = 0; i < 70; ++i) {
    const double x = cx + rng.uniform(-0.55, 0.55) * width;
    cairo_arc(cr, x, waterY + rng.uniform(-3, 3) * grain, rng.uniform(0.8, 3) * grain, 0, 2 * kPi);
    c.setColor(d.waveLight.lighter(0.4), rng.uniform(0.25, 0.7));
    cairo_fill(cr);
  }
  // The wavy line runs across 110% of the width, sampled every 6 pixels.
  cairo_move_to(cr, cx - width * 0.55, waterY);
  for (double x = cx - width * 0.55; x <= cx + width * 0.55; x += 6)
    cairo_line_to(cr, x, waterY + std::sin(x * 0.15) * 1.5 * grain);
  c.setColor(d.waveLight.lighter(0.4), 0.6);
  cairo_set_line_width(cr, 2 * grain);
  cairo_stroke(cr);
  // An arc from 0.1π to 0.9π in y-down space is a lower half, so each ring curves below the water,
  // wider and fainter for each further ring.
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

// Within a clip below topLimit, draws the shallows, the sand with gradient, texture, speckles and
// ripples, then the wet strip and two foam lines along the edge curve.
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
  // Everything, including the shallows' wide strokes, is kept below topLimit.
  cairo_rectangle(cr, 0, s.topLimit, c.width(), c.height() - s.topLimit);
  cairo_clip(cr);
  // Shallows: turquoise deepening away from the shore, built from many soft
  // strokes along the water's edge so that no band shows.
  const Rgb shallow = mix(mix(kShallowSea, kSky, 0.45), d.seaFar, 0.15), lagoon = mix(kSky, kSand, 0.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // 26 strokes from 320 down to 20 pixels wide; t is 0 for the widest and 0.9375 for the
  // narrowest, so colour and alpha build up toward the edge.
  for (double width = 320; width > 8; width -= 12) {
    const double t = 1 - width / 320;  // 0 far out, 1 at the edge
    edge();
    // Alpha goes from 0.06 for the widest stroke to about 0.154 for the narrowest.
    c.setColor(mix(shallow, lagoon, t * t), 0.06 + 0.1 * t);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  // The sand.
  sandPath();
  double x0, y0, x1, y1;
  // The sand's bounding box sets the gradient and the area for speckles and ripples.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Rgb lit = mix(kSand, d.sun, 0.12), dark = mix(kParchment, kParchmentDark, 0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, kParchmentDark, kSand.lighter(0.3), 60, s.seed, 0.3);
  cairo_save(cr);
  cairo_clip(cr);
  // Speckle counts scale with the box's area: 300 by 200 gives 666 dark and 375 white specks.
  speckle(c, x0, y0, x1 - x0, y1 - y0, kWoodDark, 0.25, static_cast<int>((x1 - x0) * (y1 - y0) / 90), s.seed + 1);
  speckle(c, x0, y0, x1 - x0, y1 - y0, kWhite, 0.4, static_cast<int>((x1 - x0) * (y1 - y0) / 160), s.seed + 2);
  // Wind ripples in the dry sand.
  Rng rng(s.seed);
  // Ripples start anywhere in the box but show only inside the sand clip.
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
  // The sand clip still applies, so these strokes along the edge show only on the sand side.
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
    // The second foam line is moved 26 up and 7.8 left, out over the water.
    const double off = line == 0 ? 0 : -26;
    cairo_translate(cr, off * 0.3, off);
    cairo_move_to(cr, s.from.x, s.from.y);
    const int steps = 80;
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps, u = 1 - t;
      // The curve is evaluated by hand at 80 points, the same cubic Bézier that edge draws, so a
      // wobble can be added.
      const double x = u * u * u * s.from.x + 3 * u * u * t * s.c1.x + 3 * u * t * t * s.c2.x + t * t * t * s.to.x;
      const double y = u * u * u * s.from.y + 3 * u * u * t * s.c1.y + 3 * u * t * t * s.c2.y + t * t * t * s.to.y;
      // The sine gives about 6 wobbles along the line, 3 pixels each way, offset for the second
      // line.
      cairo_line_to(cr, x, y + std::sin(t * 40 + line) * 3);
    }
    c.setColor(kWhite, line == 0 ? 0.85 : 0.45);
    cairo_set_line_width(cr, line == 0 ? 4 : 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// Builds a half-resolution ARGB image of bright lines where a noise blend crosses 0.5, then draws
// it scaled up over the given rectangle with bilinear filtering.
void drawCaustics(Canvas& c, double x, double y, double w, double h, double cell, const Rgb& colour, double opacity,
                  uint32_t seed) {
  cairo_t* cr = c.cr();
  // Bright where two noise fields cross their middle value: a web of light.
  const int step = 2;
  // One texel per 2 pixels, plus one: a 300-wide area gets 151.
  const int tw = static_cast<int>(w / step) + 1, th = static_cast<int>(h / step) + 1;
  cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  unsigned char* data = cairo_image_surface_get_data(tex);
  const int stride = cairo_image_surface_get_stride(tex);
  for (int ty = 0; ty < th; ++ty) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(ty) * stride);
    for (int tx = 0; tx < tw; ++tx) {
      // Dividing y by 0.7 of cell makes the pattern finer vertically than horizontally.
      const double px = (x + tx * step) / cell, py = (y + ty * step) / (cell * 0.7);
      const double n = valueNoise(px, py, seed) * 0.7 + valueNoise(px * 2.1, py * 2.1, seed + 9) * 0.3;
      // Only values within 0.025 of 0.5 light up: 0.51 gives 0.6, squared to 0.36.
      const double v = std::max(0.0, 1 - std::abs(n - 0.5) * 40);
      const double a = v * v * opacity * edgeInterest(c, x + tx * step, y + ty * step);
      const auto ch = [a](double col) { return static_cast<uint32_t>(std::lround(col * a * 255)); };
      // cairo's ARGB32 is premultiplied, so each colour channel is scaled by alpha: a of 0.5 and a
      // red of 1 store 128 in both.
      row[tx] = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (ch(colour.r) << 16) | (ch(colour.g) << 8) |
                ch(colour.b);
    }
  }
  // Tells cairo its pixels were written directly.
  cairo_surface_mark_dirty(tex);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Scaling by step makes each texel cover 2 by 2 pixels.
  cairo_scale(cr, step, step);
  cairo_set_source_surface(cr, tex, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_rectangle(cr, 0, 0, tw, th);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(tex);
}

// Draws count foam caps, each a group of flattened blobs on a rising curve with a faint streak
// below, mostly toward the edges of the picture.
void drawWhitecaps(Canvas& c, const Daylight& d, double horizonY, double bottomY, int count, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double t = rng.uniform(0, 1), depth = t * t;
    const double x = rng.uniform(-20, c.width() + 20), y = horizonY + 4 + depth * (bottomY - horizonY);
    const double interest = edgeInterest(c, x, y);
    // Kept with probability interest × 0.8: 0.16 over the middle, 0.8 at the edges.
    if (rng.uniform(0, 1) > interest * 0.8) continue;  // few over the middle
    // Caps near the viewer are longer and thicker: at depth 1 the length is 55 times the random
    // factor and r is 4.6.
    const double len = (5 + 50 * depth) * rng.uniform(0.5, 1.3), r = 0.6 + 4 * depth;
    // A ragged crest of foam: a few blobs along a rising curve, and a thin
    // streak trailing down the back of the wave.
    const int blobs = rng.between(3, 6);
    for (int b = 0; b < blobs; ++b) {
      // u runs from -0.5 at the first blob to 0.5 at the last.
      const double u = static_cast<double>(b) / (blobs - 1) - 0.5;
      // The middle blob sits 0.625 r above y, the ends at y, plus random jitter.
      const double bx = x + u * len, by = y - (0.25 - u * u) * r * 2.5 + rng.uniform(-0.4, 0.4) * r;
      cairo_save(cr);
      cairo_translate(cr, bx, by);
      cairo_scale(cr, rng.uniform(1.2, 2.2), 1);
      cairo_arc(cr, 0, 0, r * rng.uniform(0.6, 1.1), 0, 2 * kPi);
      cairo_restore(cr);
    }
    // All blobs of a cap go into one path, filled once in one colour.
    c.setColor(d.waveLight.lighter(0.3), rng.uniform(0.35, 0.75));
    cairo_fill(cr);
    cairo_move_to(cr, x - len * 0.2, y + r);
    cairo_curve_to(cr, x, y + r * 2.5, x + len * 0.3, y + r * 2, x + len * 0.6, y + r * 3.5);
    c.setColor(d.waveLight, rng.uniform(0.12, 0.25));
    cairo_set_line_width(cr, 0.5 + depth * 1.2);
    cairo_stroke(cr);
  }
}

// Draws one breaking wave in local coordinates at x, baseY, mirrored when it curls left, with a
// gradient body, streaks, lip foam, spray and an apron.
void drawBreaker(Canvas& c, const Daylight& d, double x, double baseY, double height, bool curlRight, const Rgb& body,
                 uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  // The wave is 1.6 times as wide as it is high.
  const double H = height, W = height * 1.6;
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  // Flipping x makes the same shape curl left.
  if (!curlRight) cairo_scale(cr, -1, 1);
  const auto shape = [&] {
    // The outline rises from far behind to the crest at 0.15 W, −H, curls round the lip to 0.42 W,
    // −0.6 H, then falls to 0.9 W, 40 pixels below baseY.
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
  // The face colour is body mixed 55% toward a light shallow-sea blue.
  const Rgb back = body.darker(0.25), face = mix(body, mix(kShallowSea, d.waveLight, 0.3), 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, body.r, body.g, body.b);
  cairo_pattern_add_color_stop_rgb(p, 1, face.r, face.g, face.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_clip(cr);
  // Streaks following the curl.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 14; ++i) {
    // k sets each streak's place, and every streak follows the curl from the back up toward the
    // lip.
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
    // The 46 foam blobs run along the lip from 0.05 W at −0.98 H down to 0.6 W at −0.58 H.
    const double t = i / 45.0;
    const double lx = W * (0.05 + 0.55 * t), ly = -H * (0.98 - 0.4 * t * t);
    cairo_arc(cr, lx + rng.uniform(-6, 6), ly + rng.uniform(-6, 8), H * rng.uniform(0.025, 0.06), 0, 2 * kPi);
    c.setColor(d.waveLight.lighter(0.4), rng.uniform(0.55, 0.9));
    cairo_fill(cr);
  }
  for (int i = 0; i < 40; ++i) {
    // Spray sits above the crest, 0.95 to 1.3 H up.
    cairo_arc(cr, W * rng.uniform(-0.2, 0.7), -H * rng.uniform(0.95, 1.3), rng.uniform(0.8, 2.5), 0, 2 * kPi);
    c.setColor(d.waveLight.lighter(0.4), rng.uniform(0.3, 0.8));
    cairo_fill(cr);
  }
  for (int i = 0; i < 24; ++i) {
    cairo_save(cr);
    // The apron's flattened blobs sit ahead of the wave at the foot, from 0.06 H above baseY to 12
    // below.
    cairo_translate(cr, W * rng.uniform(0.3, 0.8), rng.uniform(-H * 0.06, 12));
    cairo_scale(cr, 2.2, 1);
    cairo_arc(cr, 0, 0, H * rng.uniform(0.015, 0.035), 0, 2 * kPi);
    cairo_restore(cr);
    c.setColor(d.waveLight.lighter(0.3), rng.uniform(0.3, 0.6));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Draws three curtains of 3.5-pixel columns, each a vertical gradient that peaks near its lower
// end, waving across the width.
void drawAurora(Canvas& c, double baseY, double height, uint32_t seed) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // ADD makes overlapping columns and bands brighten rather than cover.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  const Rgb colours[] = {kCalm.lighter(0.3), mix(kCalm, kSky, 0.5), mix(kSky, kDanger, 0.25)};
  for (int band = 0; band < 3; ++band) {
    // Each band is 0.18 of height above the one before and gets its own phase.
    const double phase = seed * 0.37 + band * 1.9, y0 = baseY - band * height * 0.18;
    const Rgb col = colours[band];
    for (double x = -20; x < c.width() + 20; x += 3) {
      // Two sines, 40 and 18 pixels tall, wave each band's base across the width.
      const double y = y0 + std::sin(x * 0.004 + phase) * 40 + std::sin(x * 0.011 + phase * 2) * 18;
      const double strength = fractalNoise(x * 0.006, band * 3.1, seed, 3);
      const double len = height * (0.4 + 0.6 * strength);
      // Alpha is 0.45 × strength², weighted by interest so the middle keeps 40% of it.
      const double a = 0.45 * strength * strength * (0.4 + 0.6 * edgeInterest(c, x, y - len * 0.5));
      cairo_pattern_t* p = cairo_pattern_create_linear(0, y - len, 0, y);
      cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0);
      cairo_pattern_add_color_stop_rgba(p, 0.8, col.r, col.g, col.b, a);
      cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
      cairo_set_source(cr, p);
      // Columns every 3 pixels, 3.5 wide, overlap by half a pixel.
      cairo_rectangle(cr, x, y - len, 3.5, len);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  }
  cairo_restore(cr);
}

// Scatters count stars above bottomY, denser and brighter toward the top, with a glint on the
// largest.
void drawStars(Canvas& c, double bottomY, int count, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // The product of two uniform draws favours small values, so stars gather toward the top.
    const double x = rng.uniform(0, c.width()), y = rng.uniform(0, 1) * rng.uniform(0, 1) * bottomY;
    const double r = rng.uniform(0.4, 1.4);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    // Alpha falls to 30% at bottomY.
    c.setColor(kSkyPale, rng.uniform(0.4, 1) * (1 - y / bottomY * 0.7));
    cairo_fill(cr);
    if (r > 1.25) drawGlint(c, x, y, 5, kSkyPale, 0.6);
  }
}

// Builds a ridge of alternating peaks and saddles from x0 to x1, fills it in one colour, then adds
// a snow cap and a faint shadow at each peak.
void drawMountains(Canvas& c, const Daylight& d, double x0, double x1, double baseY, double height, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<Point> ridge{{x0, baseY}};
  std::vector<size_t> peaks;
  double x = x0;
  while (x < x1) {
    // Each span of 70 to 150 pixels gets a peak 40 to 60% along it and a saddle at its end.
    const double span = rng.uniform(70, 150);
    const double h = height * rng.uniform(0.45, 1.0);
    ridge.push_back({x + span * rng.uniform(0.4, 0.6), baseY - h});
    peaks.push_back(ridge.size() - 1);
    // Saddles are 25 to 50% of the height of the peak before them.
    ridge.push_back({x + span, baseY - h * rng.uniform(0.25, 0.5)});
    x += span;
  }
  // The last span can run past x1, and closing at x1, baseY brings the ridge back down.
  ridge.push_back({x1, baseY});
  const Rgb rock = mix(mix(kIceBlue, kDeepSea2, 0.45), d.haze, 0.35);
  cairo_move_to(cr, ridge[0].x, ridge[0].y);
  for (const Point& p : ridge) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  c.setColor(rock);
  cairo_fill(cr);
  // Every peak has a point before and after it, because a saddle always follows a peak and the
  // start or a saddle precedes it.
  for (size_t i : peaks) {
    const Point& peak = ridge[i];
    const Point& before = ridge[i - 1];
    const Point& after = ridge[i + 1];
    // The snow cap, then the shaded face to the right of the summit.
    const double t = rng.uniform(0.35, 0.55);
    // The cap reaches 35 to 55% of the way down each slope, with a notched lower edge.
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
    // The shadow covers the right face from the summit to the next saddle and down to baseY.
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, after.x, after.y);
    cairo_line_to(cr, peak.x + (after.x - peak.x) * 0.2, baseY);
    cairo_close_path(cr);
    c.setColor(kDeepSea2, 0.2);
    cairo_fill(cr);
  }
}

// Strokes six concentric upper half-arcs in a group, fades the group toward cy with a DEST_IN
// gradient, then paints it at opacity.
void drawRainbow(Canvas& c, double cx, double cy, double radius, double opacity) {
  cairo_t* cr = c.cr();
  const Rgb bands[] = {kDanger, mix(kDanger, kGold, 0.6), kGoldLight, kCalm.lighter(0.2), kSky, mix(kDeepSea2, kDanger, 0.4)};
  // Bands are 2.2% of the radius: a radius of 500 gives 11-pixel bands, stroked 11.8 wide so
  // neighbours overlap.
  const double width = radius * 0.022;
  cairo_push_group(cr);
  for (int i = 0; i < 6; ++i) {
    // π to 2π is the upper half in cairo's y-down space.
    cairo_arc(cr, cx, cy, radius - i * width, kPi, 2 * kPi);
    c.setColor(bands[i]);
    cairo_set_line_width(cr, width + 0.8);
    cairo_stroke(cr);
  }
  // Fade both feet into the haze.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  // DEST_IN keeps the group where this gradient is opaque: full at the top of the arc, 0.8 at 60%
  // of the way down, none at cy.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - radius, 0, cy);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_pop_group_to_source(cr);
  // The group is painted once, so the overlapping bands take on opacity together.
  cairo_paint_with_alpha(cr, opacity);
}

// Paints 14 elliptical radial fades of haze colour around y, strongest toward the edges of the
// picture.
void drawMist(Canvas& c, const Daylight& d, double y, double height, double opacity, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.uniform(-100, c.width() + 100), w = rng.uniform(220, 460), h = height * rng.uniform(0.4, 1);
    const double yy = y + rng.uniform(-0.5, 0.5) * height;
    cairo_save(cr);
    cairo_translate(cr, x, yy);
    // In this scaled space the unit circle becomes a w by h ellipse.
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // Raising interest to 1.5 leaves the middle at about 0.09 against 1 at the edges.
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

// Fills a slanted veil under a cloud from topY to bottomY, then draws 120 streaks inside it.
void drawShower(Canvas& c, double x0, double x1, double topY, double bottomY, double slant, double opacity,
                uint32_t seed) {
  cairo_t* cr = c.cr();
  // shift is how far the veil's foot moves sideways: a 200-pixel fall with slant 0.2 moves 40.
  const double shift = (bottomY - topY) * slant;
  // A grey veil under the cloud, then the streaks inside it.
  cairo_move_to(cr, x0, topY);
  cairo_line_to(cr, x1, topY);
  cairo_line_to(cr, x1 + shift, bottomY);
  cairo_line_to(cr, x0 + shift, bottomY);
  cairo_close_path(cr);
  // The veil is clear at its left and right sides and opacity × 0.5 across the middle 30 to 70%.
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
    // Streaks stay in the middle 70% and move sideways with depth, so they follow the veil's
    // slant.
    const double t = rng.uniform(0, 1), x = x0 + rng.uniform(0.15, 0.85) * (x1 - x0) + shift * t;
    const double y = topY + t * (bottomY - topY), len = rng.uniform(8, 20);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + slant * len, y + len);
    c.setColor(kSkyPale, opacity * rng.uniform(0.4, 1));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}
