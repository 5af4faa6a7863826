// The particle pictures of data/particles.dat, in gfx/particles/. Most are
// white or pale grey so the tint a particle carries gives its colour (a gold
// sparkle is the white sparkle tinted gold); the pieces of water, rock and
// snow, the flames and the outro's stars keep colours of their own.
//
//   sparkle, glow, spark, dot, flare   small lights (slots 0 to 4)
//   boom                               a burst's flash (7)
//   smoke-1, smoke-2                   pale smoke puffs (15, 16), tinted black or cyan
//   dust-1 to dust-3                   sandy building dust (17 to 19)
//   drop                               a piece of card water: a bead of ice-blue water (20)
//   rock-1, rock-2                     rock chips (24, 25)
//   snow-1 to snow-3                   snow clumps (26 to 28)
//   muzzle-1, muzzle-2                 the cannon's muzzle smoke (30, 31), tinted grey
//   ember-1, ember-2                   glowing embers drawn twice, plain and as light (32, 33)
//   flash                              the main menu's large flash (34)
//   flame-1, flame-2                   short flames (35, 36)
//   cannon-smoke                       the cannon's puff over the panel (38)
//   rain-1 to rain-3                   rain streaks (40 to 42)
//   star-1 to star-5                   the outro's sparkles (43 to 47)
//   drive-spark                        the sparks orbiting the drive counter (48)
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"

using namespace palette;

namespace {

double cx(const Canvas& c) { return c.width() / 2.0; }
double cy(const Canvas& c) { return c.height() / 2.0; }

// A radial light: `core` of the radius at full opacity, fading to nothing at the edge.
void radialLight(Canvas& c, double x, double y, double radius, const Rgb& colour, double opacity, double core) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, opacity);
  cairo_pattern_add_color_stop_rgba(p, core, colour.r, colour.g, colour.b, opacity);
  cairo_pattern_add_color_stop_rgba(p, std::min(1.0, core + (1 - core) * 0.4), colour.r, colour.g, colour.b,
                                    opacity * 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A star of `points` thin rays around (x, y), `length` long, tapering from `waist`.
void rays(Canvas& c, double x, double y, int points, double length, double waist, double turn, const Rgb& colour,
          double opacity) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (int i = 0; i < points; ++i) {
    cairo_move_to(cr, 0, -waist);
    cairo_line_to(cr, length, 0);
    cairo_line_to(cr, 0, waist);
    cairo_close_path(cr);
    cairo_rotate(cr, 2 * kPi / points);
  }
  c.setColor(colour, opacity);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A cloud of soft round lumps filling most of the picture.
void puff(Canvas& c, const Rgb& light, const Rgb& shade, uint32_t seed, int lumps) {
  Rng rng(seed);
  const double r = c.width() / 2.0;
  for (int i = 0; i < lumps; ++i) {
    const double a = rng.uniform(0, 2 * kPi), d = rng.uniform(0, r * 0.38);
    const double lumpR = rng.uniform(r * 0.35, r * 0.55);
    const double x = cx(c) + d * std::cos(a), y = cy(c) + d * std::sin(a);
    // Lit from the upper left: the lump's shade below, its light above.
    softGlow(c, x + lumpR * 0.12, y + lumpR * 0.15, lumpR, shade, 0.5);
    softGlow(c, x - lumpR * 0.1, y - lumpR * 0.12, lumpR * 0.85, light, 0.55);
  }
}

// An irregular stone or ice chip: a polygon of `corners` around the centre.
void chip(Canvas& c, int corners, uint32_t seed, const Rgb& face, const Rgb& edge) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const double r = c.width() / 2.0 - 2;
  for (int i = 0; i < corners; ++i) {
    const double a = i * 2 * kPi / corners + rng.uniform(-0.25, 0.25), d = r * rng.uniform(0.65, 1.0);
    const double x = cx(c) + d * std::cos(a), y = cy(c) + d * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, c.width(), c.height());
  cairo_pattern_add_color_stop_rgb(p, 0, face.lighter(0.35).r, face.lighter(0.35).g, face.lighter(0.35).b);
  cairo_pattern_add_color_stop_rgb(p, 1, face.darker(0.35).r, face.darker(0.35).g, face.darker(0.35).b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(edge);
  cairo_set_line_width(cr, 1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A flame rising from the bottom middle: orange outside, yellow, then a white-hot core.
void flame(Canvas& c, double lean) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const struct {
    double scale;
    Rgb colour;
    double opacity;
  } layers[] = {{1.0, kDanger.lighter(0.1), 0.85}, {0.72, kGold, 0.95}, {0.42, kGoldLight.lighter(0.6), 1.0}};
  for (const auto& layer : layers) {
    const double bw = w * 0.36 * layer.scale, top = h * (1 - 0.9 * layer.scale), base = h * 0.88;
    cairo_move_to(cr, w / 2, base);
    cairo_curve_to(cr, w / 2 - bw * 1.3, base - (base - top) * 0.25, w / 2 - bw * 0.6 + lean, top + (base - top) * 0.35,
                   w / 2 + lean * 1.6, top);
    cairo_curve_to(cr, w / 2 + bw * 0.5 + lean, top + (base - top) * 0.4, w / 2 + bw * 1.3, base - (base - top) * 0.3,
                   w / 2, base);
    cairo_close_path(cr);
    c.setColor(layer.colour, layer.opacity);
    cairo_fill(cr);
  }
  softGlow(c, w / 2, h * 0.7, w * 0.45, kGoldLight, 0.35);
}

// A star of `points` with rounded gentle arms, for the outro's sparkles.
void star(Canvas& c, int points, double inner, const Rgb& colour) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0 - 3;
  softGlow(c, cx(c), cy(c), r + 2, colour, 0.45);
  for (int i = 0; i < points * 2; ++i) {
    const double a = -kPi / 2 + i * kPi / points, d = i % 2 == 0 ? r : r * inner;
    const double x = cx(c) + d * std::cos(a), y = cy(c) + d * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  c.setColor(colour.lighter(0.55));
  cairo_fill(cr);
  radialLight(c, cx(c), cy(c), r * 0.5, kWhite, 1, 0.3);
}

// A streak of rain falling straight down, brightest at its foot.
void rainStreak(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0, kSkyPale.r, kSkyPale.g, kSkyPale.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.8, kWhite.r, kWhite.g, kWhite.b, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, kWhite.r, kWhite.g, kWhite.b, 0.3);
  c.roundedRect(w * 0.2, 1, w * 0.6, h - 2, w * 0.3);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void draw(Output& out, const std::string& name, void (*paint)(Canvas&)) {
  const std::string path = "gfx/particles/" + name + ".png";
  Canvas c = out.canvas(path);
  paint(c);
  out.png(path, c);
}

GeneratorRegistration particles("effects-particles", [](Output& out) {
  draw(out, "sparkle", [](Canvas& c) {
    radialLight(c, cx(c), cy(c), c.width() * 0.3, kWhite, 0.9, 0.1);
    rays(c, cx(c), cy(c), 4, c.width() * 0.48, c.width() * 0.06, 0, kWhite, 1);
    rays(c, cx(c), cy(c), 4, c.width() * 0.26, c.width() * 0.05, kPi / 4, kWhite, 0.8);
  });
  draw(out, "glow", [](Canvas& c) { radialLight(c, cx(c), cy(c), c.width() / 2.0, kWhite, 1, 0.05); });
  draw(out, "spark", [](Canvas& c) {
    radialLight(c, cx(c), cy(c), c.width() / 2.0, kWhite, 0.7, 0.0);
    radialLight(c, cx(c), cy(c), c.width() * 0.22, kWhite, 1, 0.5);
  });
  draw(out, "dot", [](Canvas& c) { radialLight(c, cx(c), cy(c), c.width() / 2.0, kWhite, 1, 0.3); });
  draw(out, "flare", [](Canvas& c) {
    radialLight(c, cx(c), cy(c), c.width() * 0.42, kWhite, 0.8, 0.15);
    rays(c, cx(c), cy(c), 6, c.width() * 0.5, c.width() * 0.07, kPi / 6, kWhite, 0.9);
  });
  draw(out, "boom", [](Canvas& c) {
    radialLight(c, cx(c), cy(c), c.width() / 2.0, kWhite, 0.75, 0.15);
    Rng rng(701);
    for (int i = 0; i < 14; ++i)
      rays(c, cx(c), cy(c), 1, c.width() * rng.uniform(0.3, 0.5), c.width() * 0.03, rng.uniform(0, 2 * kPi), kWhite,
           0.6);
    radialLight(c, cx(c), cy(c), c.width() * 0.22, kWhite, 1, 0.4);
  });
  draw(out, "smoke-1", [](Canvas& c) { puff(c, kWhite, kIce.darker(0.25), 1501, 7); });
  draw(out, "smoke-2", [](Canvas& c) { puff(c, kWhite, kIce.darker(0.25), 1502, 9); });
  draw(out, "dust-1", [](Canvas& c) { puff(c, kSand, kParchmentDark, 1701, 6); });
  draw(out, "dust-2", [](Canvas& c) { puff(c, kSand, kParchmentDark, 1702, 8); });
  draw(out, "dust-3", [](Canvas& c) { puff(c, kSand.lighter(0.3), kParchment, 1703, 7); });
  draw(out, "drop", [](Canvas& c) {
    // A bead of water: a teardrop of ice blue with a bright highlight.
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2, 1.5);
    cairo_curve_to(cr, w * 0.62, h * 0.3, w * 0.92, h * 0.52, w * 0.86, h * 0.72);
    cairo_arc(cr, w / 2, h * 0.66, w * 0.37, 0.1 * kPi, 0.9 * kPi);
    cairo_curve_to(cr, w * 0.08, h * 0.52, w * 0.38, h * 0.3, w / 2, 1.5);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.4, h * 0.55, 1, w / 2, h * 0.62, w * 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, kIce.r, kIce.g, kIce.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kShallowSea.r, kShallowSea.g, kShallowSea.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.setColor(kDeepSea2, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    softGlow(c, w * 0.38, h * 0.55, w * 0.16, kWhite, 1);
  });
  draw(out, "rock-1", [](Canvas& c) { chip(c, 6, 2401, kWoodLight.darker(0.45), kBlackSuit); });
  draw(out, "rock-2", [](Canvas& c) { chip(c, 5, 2501, kParchmentDark.darker(0.45), kBlackSuit); });
  draw(out, "snow-1", [](Canvas& c) {
    puff(c, kWhite, kIceBlue, 2601, 5);
    softGlow(c, cx(c) - 2, cy(c) - 2, c.width() * 0.3, kWhite, 1);
  });
  draw(out, "snow-2", [](Canvas& c) { chip(c, 7, 2701, kIce, kIceBlue.darker(0.2)); });
  draw(out, "snow-3", [](Canvas& c) {
    puff(c, kWhite, kIceBlue, 2801, 7);
    softGlow(c, cx(c), cy(c), c.width() * 0.25, kWhite, 1);
  });
  draw(out, "muzzle-1", [](Canvas& c) { puff(c, kWhite, kSkyPale.darker(0.35), 3001, 8); });
  draw(out, "muzzle-2", [](Canvas& c) { puff(c, kWhite, kSkyPale.darker(0.35), 3101, 10); });
  draw(out, "ember-1", [](Canvas& c) {
    radialLight(c, cx(c), cy(c), c.width() / 2.0, kGold, 0.7, 0.0);
    radialLight(c, cx(c), cy(c), c.width() * 0.2, kWhite, 1, 0.4);
  });
  draw(out, "ember-2", [](Canvas& c) {
    radialLight(c, cx(c), cy(c), c.width() / 2.0, kGoldLight, 0.6, 0.0);
    rays(c, cx(c), cy(c), 4, c.width() * 0.45, c.width() * 0.05, kPi / 4, kGoldLight.lighter(0.5), 0.9);
    radialLight(c, cx(c), cy(c), c.width() * 0.16, kWhite, 1, 0.4);
  });
  draw(out, "flash", [](Canvas& c) {
    radialLight(c, cx(c), cy(c), c.width() / 2.0, kWhite, 0.85, 0.08);
    rays(c, cx(c), cy(c), 8, c.width() * 0.5, c.width() * 0.02, 0.2, kWhite, 0.35);
  });
  draw(out, "flame-1", [](Canvas& c) { flame(c, 2); });
  draw(out, "flame-2", [](Canvas& c) { flame(c, -3); });
  draw(out, "cannon-smoke", [](Canvas& c) { puff(c, kWhite, kSkyPale.darker(0.3), 3801, 9); });
  draw(out, "rain-1", rainStreak);
  draw(out, "rain-2", rainStreak);
  draw(out, "rain-3", rainStreak);
  draw(out, "star-1", [](Canvas& c) { star(c, 4, 0.3, kGoldLight); });
  draw(out, "star-2", [](Canvas& c) { star(c, 5, 0.45, kGold); });
  draw(out, "star-3", [](Canvas& c) { star(c, 6, 0.5, kSkyPale); });
  draw(out, "star-4", [](Canvas& c) { star(c, 8, 0.4, kWhite); });
  draw(out, "star-5", [](Canvas& c) { star(c, 4, 0.22, kIceBlue); });
  draw(out, "drive-spark", [](Canvas& c) {
    radialLight(c, cx(c), cy(c), c.width() * 0.4, kWhite, 0.8, 0.1);
    rays(c, cx(c), cy(c), 4, c.width() * 0.5, c.width() * 0.08, 0, kWhite, 1);
  });
});

}  // namespace
