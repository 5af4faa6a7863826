// The beach backdrops: one palm-fringed cove seen at different hours and
// from different spots: across the bay, along the strand, down into the
// shallows from above, from the lagoon, and by the tide pools.
#include <cmath>
#include <vector>

#include "Backgrounds.h"

namespace {

using namespace palette;

struct ShellSpot {
  double x, y, size, angle;
  ShellKind kind;
};

struct BeachView {
  int id;
  Daylight (*light)();
  double sunX;      // moves the sun for this view; negative keeps the hour's own
  double horizon;   // 0: looking straight down, no sky
  int clouds;
  uint32_t seed;
  Shore shore;
  std::vector<Palm> palms;
  std::vector<ShellSpot> shells;
  double shipX, shipScale;
};

// The views, their shores reaching just past the right and bottom edges of a
// backdrop `width` x `height`.
std::vector<BeachView> views(double width, double height) {
  const double W = width + 20, H = height + 20;
  return {
      {2, daylight::noon, -1, 212, 5, 31,
       {{-20, 540}, {300, 470}, {700, 640}, {W, 600}, {{W, H}, {-20, H}}, 31},
       {{968, 790, 640, -0.2, 1}, {880, 800, 470, -0.12, 2}},
       {{70, 640, 34, 0.3, ShellKind::Starfish}, {150, 676, 26, -0.2, ShellKind::Scallop},
        {40, 700, 30, 0.6, ShellKind::Conch}, {760, 700, 22, 0.1, ShellKind::Scallop}},
       470, 0.24},
      {4, daylight::morning, -1, 228, 4, 32,
       {{380, 230}, {330, 400}, {230, 620}, {150, H}, {{-20, H}, {-20, 230}}, 32, 229},
       {{60, 560, 420, 0.14, 3}, {190, 370, 200, 0.06, 4}, {270, 290, 110, 0.04, 5}},
       {{90, 690, 30, 0.2, ShellKind::Scallop}, {40, 620, 28, -0.5, ShellKind::Starfish}},
       790, 0.42},
      {7, daylight::evening, 820, 300, 4, 33,
       {{-20, 610}, {300, 560}, {700, 660}, {W, 620}, {{W, H}, {-20, H}}, 33},
       {{50, 800, 600, 0.16, 6}, {980, 800, 560, -0.16, 7}, {915, 800, 380, -0.06, 8}},
       {{160, 690, 28, 0.4, ShellKind::Conch}},
       380, 0.3},
      {9, nullptr, -1, 0, 0, 34,
       {{-20, 250}, {250, 330}, {330, 620}, {470, H}, {{-20, H}}, 34},
       {},
       {{80, 460, 36, 0.4, ShellKind::Starfish}, {200, 560, 28, -0.3, ShellKind::Scallop},
        {60, 620, 30, 1.2, ShellKind::Conch}, {260, 690, 24, 0.9, ShellKind::Scallop}},
       0, 0},
      {10, daylight::afternoon, -1, 192, 6, 35,
       {{380, H}, {560, 610}, {800, 560}, {W, 520}, {{W, H}}, 35},
       {{40, 800, 660, 0.16, 9}, {130, 800, 430, 0.08, 10}},
       {{620, 700, 24, 0.3, ShellKind::Scallop}},
       600, 0.3},
      {26, daylight::hazy, -1, 236, 7, 36,
       {{-20, 560}, {300, 610}, {640, 540}, {W, 590}, {{W, H}, {-20, H}}, 36},
       {{70, 800, 560, 0.2, 11}, {-10, 720, 430, 0.28, 12}},
       {{300, 680, 26, 0.2, ShellKind::Scallop}, {220, 650, 30, -0.4, ShellKind::Starfish}},
       0, 0},
  };
}

// Looking straight down into the shallows off the cove.
void drawShallowsFromAbove(Canvas& c, const Daylight& d, const BeachView& v) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, c.height(), c.width(), 0);
  const Rgb nearSand = mix(kSky, kSand, 0.35), deep = mix(kShallowSea, kDeepSea2, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, nearSand.r, nearSand.g, nearSand.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, kShallowSea.r, kShallowSea.g, kShallowSea.b);
  cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Ripples in the sand beneath the water, and the light playing over them.
  Rng rng(v.seed);
  for (int i = 0; i < 46; ++i) {
    const double y = -100 + i * 22 + rng.uniform(-4, 4);
    cairo_move_to(cr, -20, y);
    for (double x = 0; x <= c.width() + 40; x += 40) cairo_line_to(cr, x, y + x * 0.35 + std::sin(x * 0.02 + i) * 8);
    c.setColor(deep, 0.12);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  drawCaustics(c, 0, 0, c.width(), c.height(), 90, kSkyPale, 0.3, v.seed);
  drawSeaRocks(c, d, 900, 190, 230, 110, v.seed + 3);
  drawFish(c, 780, 560, 40, true, mix(kDeepSea2, kSky, 0.3), 0.5);
  drawFish(c, 830, 600, 32, true, mix(kDeepSea2, kSky, 0.3), 0.45);
  drawFish(c, 720, 620, 28, true, mix(kDeepSea2, kSky, 0.3), 0.4);
  drawShore(c, d, v.shore);
  drawPalmFromAbove(c, d, 70, 90, 170, v.seed + 5);
  drawPalmFromAbove(c, d, 120, 330, 120, v.seed + 6);
}

void drawBeachView(Output& out, const BeachView& v) {
  Canvas c = backdropCanvas(out, v.id);
  Daylight d = v.light ? v.light() : daylight::noon();
  if (v.sunX >= 0) d.sunX = v.sunX;
  if (v.horizon <= 0) {
    drawShallowsFromAbove(c, d, v);
  } else {
    paintSeascape(c, {d, v.horizon, v.clouds, 1, 0.8, v.seed});
    if (d.sunY > 0) sunGlitter(c, d, d.sunX, v.horizon, c.height(), 150, v.seed + 1);
    drawIsland(c, d, {v.id % 2 ? 880.0 : 140.0, v.horizon + 1, 300, 50, 0.7, 3, true, 77});
    if (v.shipScale > 0) drawShip(c, d, {v.shipX, v.horizon + 4 + v.shipScale * 20, v.shipScale, v.id % 2 == 0});
    drawGulls(c, 0, 40, c.width(), v.horizon + 40, 6, v.seed, d.sunY > 200 ? kWoodDark : kCardFace);
    drawShore(c, d, v.shore);
    if (v.id == 26) drawSeaRocks(c, d, 930, 585, 300, 190, v.seed);
    if (v.id == 2) drawRowboat(c, d, 250, 600, 1.3, true);
  }
  for (const ShellSpot& s : v.shells) drawShell(c, s.x, s.y, s.size, s.angle, s.kind);
  if (v.id == 10) drawTreasure(c, 900, 690, 170, v.seed, true);
  const double shade = d.sunY > 200 ? 0.55 : 0;  // against a low sun the palms stand dark
  for (Palm p : v.palms) {
    p.shade = shade;
    drawPalm(c, d, p);
  }
  calmTheTable(c, kDeepSea, 0.34);
  saveBackdrop(out, c, v.id);
}

GeneratorRegistration beach("backgrounds-beach", [](Output& out) {
  // Each view is laid out for its own backdrop's size in the manifest.
  const std::vector<BeachView> all = views(0, 0);
  for (size_t n = 0; n < all.size(); ++n) {
    const ManifestPicture& backdrop = out.picture(backdropPath(all[n].id));
    drawBeachView(out, views(backdrop.width, backdrop.height)[n]);
  }
});

}  // namespace
