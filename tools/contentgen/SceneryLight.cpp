// The hours of the day, the dimming of lit things, and the calm middle of a backdrop.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

namespace daylight {

// Defines the Daylight presets that colour a scene for each time of day or weather, and the
// lighting helpers the drawing code shares. noon is the base that morning, afternoon, hazy and
// arctic copy and partly override, while evening, storm, battle and night start from an empty
// Daylight and also set dim and dimColour. pushDim and popDim bracket drawing in a cairo group
// that popDim tints by dim before painting it back. edgeInterest weights a point by its distance
// from the calm middle, and calmTheTable shades that middle, both switching to horizontal bands
// when the canvas is wide enough to scroll sideways.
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

// Starts from noon, so seaNear, foliage and waveLight keep noon's values; a sunX of -20 keeps the
// glow centre just left of the picture while a sunY of 60 brings it below the top edge.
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

// sunX 840 and sunY 150 put the glow inside the picture on any canvas wider than 840, which is
// also when paintSky draws its small disc, here in kSkyPale.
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

// Clamps x into a 0 to 1 ramp between a and b, then eases it with 3t² − 2t³; with a 0.35, b 1 and
// x 0.675, t is 0.5 and the result is 0.5.
double smoothstep(double a, double b, double x) {
  const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// True when width over height exceeds 5:3: 1920 by 1080 gives 5760 > 5400 and counts as sideways,
// while 1280 by 800 gives 3840 > 4000 and does not.
bool scrollsSideways(const Canvas& c) { return c.width() * 3 > c.height() * 5; }

}  // namespace

void pushDim(Canvas& c) { cairo_push_group(c.cr()); }

void popDim(Canvas& c, const Daylight& d, double extra) {
  cairo_t* cr = c.cr();
  // A storm's dim of 0.4 plus an extra of 0.2 gives 0.6; evening's 0.35 plus an extra of 0.8
  // clamps to 1.
  const double amount = std::clamp(d.dim + extra, 0.0, 1.0);
  if (amount > 0) {
    // ATOP paints the dimColour only where the group already has content, so transparent parts
    // stay transparent and the tint follows the drawn shapes' own alpha.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    c.setColor(d.dimColour, amount);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Returns 0.2 at the calm middle, 1 at and beyond the elliptical edge, and a smooth ramp between;
// the middle sits at 47% of the height. With ny 0.675 and nx 0, r is 0.675, smoothstep gives 0.5,
// and the result is 0.6.
double edgeInterest(const Canvas& c, double x, double y) {
  const double ny = (y - c.height() * 0.47) / (c.height() * 0.5);
  const double nx = scrollsSideways(c) ? 0.0 : (x - c.width() * 0.5) / (c.width() * 0.5);
  const double r = std::sqrt(nx * nx * 0.85 + ny * ny);
  return 0.2 + 0.8 * smoothstep(0.35, 1.0, r);
}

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
    // The matrix maps canvas points into the gradient's unit circle by translating by the centre
    // first and then scaling, so on a 1000 by 800 canvas the ellipse is centred at 500, 376 with
    // radii 560 and 416.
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
