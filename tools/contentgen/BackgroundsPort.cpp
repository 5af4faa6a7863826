// The port backdrops: one harbour town on its hills, by day from the west
// quay and at dusk from the east pier, with its houses, quays, piers, crates,
// barrels and the ships moored along them.
#include <algorithm>
#include <vector>

#include "Backgrounds.h"

namespace {

using namespace palette;

struct PortView {
  int id;
  Daylight (*light)();
  double horizon;
  uint32_t seed;
  bool mirrored;  // the dusk view looks from the other side of the harbour
  bool dusk;
};

const PortView kViews[] = {
    {6, daylight::noon, 262, 61, false, false},
    {11, daylight::evening, 248, 62, true, true},
};

const Rgb kWalls[] = {kSand, kParchment, mix(kSand, kDanger, 0.18), kSkyPale, mix(kSand, kGold, 0.3), kIce};
const Rgb kRoofs[] = {mix(kDanger, kWood, 0.45), kWoodDark, mix(kDeepSea2, kInk, 0.3), mix(kDanger, kWood, 0.3)};

// Rows of houses climbing a hillside between x0 and x1; the far rows smaller.
void drawTown(Canvas& c, double x0, double x1, double baseY, int rows, uint32_t seed, bool dusk) {
  Rng rng(seed);
  for (int r = rows - 1; r >= 0; --r) {
    const double scale = 1.0 - r * 0.22, rowBase = baseY - r * 38;
    double x = x0 + rng.uniform(-20, 10);
    while (x < x1) {
      const double w = rng.uniform(48, 84) * scale, h = rng.uniform(46, 78) * scale;
      House house{x, rowBase + rng.uniform(-4, 4), w, h, kWalls[rng.between(0, 5)], kRoofs[rng.between(0, 3)],
                  dusk && rng.uniform(0, 1) < 0.7, rng.next(), r * 0.12};
      drawHouse(c, house);
      x += w * rng.uniform(1.15, 1.5);
    }
  }
}

void drawQuay(Canvas& c, double x0, double x1, double topY, double waterY, uint32_t seed, double shade) {
  cairo_t* cr = c.cr();
  const Rgb stone = mix(mix(kParchmentDark, kInk, 0.35), kDeepSea, shade * 0.5);
  fillStoneBlocks(c, x0, topY, x1 - x0, waterY - topY, 46, 18, stone, seed);
  // Its reflection and a line of weed at the waterline.
  cairo_rectangle(cr, x0, waterY, x1 - x0, (waterY - topY) * 0.5);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, waterY, 0, waterY + (waterY - topY) * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 0, stone.r * 0.5, stone.g * 0.5, stone.b * 0.5, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, stone.r * 0.5, stone.g * 0.5, stone.b * 0.5, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, x0, waterY - 8, x1 - x0, 8);
  c.setColor(mix(kCalm, kInk, 0.5), 0.6);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, topY - 4, x1 - x0, 6);
  c.setColor(stone.lighter(0.25));
  cairo_fill(cr);
}

// A lamp on a post, with its light on a dusk picture.
void drawLampPost(Canvas& c, double x, double footY, double height, bool lit) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, x - 2.5, footY - height, 5, height);
  c.setColor(kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 8, footY - height - 16, 16, 16);
  c.setColor(lit ? kGoldLight : mix(kSkyPale, kInk, 0.3));
  cairo_fill_preserve(cr);
  c.setColor(kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 11, footY - height - 16);
  cairo_line_to(cr, x, footY - height - 26);
  cairo_line_to(cr, x + 11, footY - height - 16);
  cairo_close_path(cr);
  cairo_fill(cr);
  if (lit) {
    softGlow(c, x, footY - height - 8, 90, kGoldLight, 0.45, true);
    // Its long reflection on the water below.
    cairo_rectangle(cr, x - 3, footY + 10, 6, 90);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, footY + 10, 0, footY + 100);
    cairo_pattern_add_color_stop_rgba(p, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void drawPortView(Output& out, const PortView& v) {
  Canvas c = backdropCanvas(out, v.id);
  const Daylight d = v.light();
  const double W = c.width();
  paintSeascape(c, {d, v.horizon, 4, 1, 0.7, v.seed});
  // The harbour is drawn for the day view and mirrored for the dusk one, but
  // light keeps coming from the upper left: only positions are mirrored.
  const auto mx = [&](double x) { return v.mirrored ? W - x : x; };
  const double shade = 0;
  // Hills behind the town on both sides of the harbour mouth.
  drawIsland(c, d, {mx(150), v.horizon + 40, 560, 170, 0.45, 4, false, 601});
  drawIsland(c, d, {mx(930), v.horizon + 30, 440, 120, 0.55, 3, false, 602});
  // A lighthouse on the breakwater at the harbour mouth, ships coming in.
  drawLighthouse(c, d, mx(640), v.horizon + 4, 70, v.dusk);
  Ship coming{mx(520), v.horizon + 8, 0.3, !v.mirrored};
  coming.haze = 0.3;
  coming.lanterns = v.dusk;
  drawShip(c, d, coming);
  // The town: the big side climbs the near hill, the far side is smaller.
  const double townBase = v.horizon + 78;
  pushDim(c);
  const auto lo = [&](double a, double b) { return std::min(mx(a), mx(b)); };
  const auto hi = [&](double a, double b) { return std::max(mx(a), mx(b)); };
  drawTown(c, lo(-30, 380), hi(-30, 380), townBase, 3, v.seed, v.dusk);
  drawTown(c, lo(790, W + 20), hi(790, W + 20), v.horizon + 44, 2, v.seed + 9, v.dusk);
  drawQuay(c, lo(-20, 400), hi(-20, 400), townBase + 2, townBase + 46, v.seed, shade);
  drawQuay(c, lo(760, W + 20), hi(760, W + 20), v.horizon + 46, v.horizon + 72, v.seed + 3, shade);
  popDim(c, d);
  // A ship moored at the near quay, cut by the edge of the picture.
  Ship moored{mx(930), 560, 1.55, !v.mirrored};
  moored.lanterns = v.dusk;
  moored.reflection = true;
  drawShip(c, d, moored);
  // The near pier with its cargo.
  pushDim(c);
  drawPier(c, lo(-20, 330), hi(-20, 330), 560, 26, 110, v.seed, shade);
  drawCrate(c, mx(v.mirrored ? 120 : 40), 494, 64, v.seed, shade);
  drawCrate(c, mx(v.mirrored ? 170 : 112), 514, 44, v.seed + 1, shade);
  drawCrate(c, mx(v.mirrored ? 110 : 46), 436, 54, v.seed + 2, shade);
  drawBarrel(c, mx(v.mirrored ? 240 : 190), 500, 44, 60, shade);
  drawBarrel(c, mx(v.mirrored ? 290 : 240), 510, 40, 50, shade);
  popDim(c, d);
  drawLampPost(c, mx(300), 560, 110, v.dusk);
  if (v.dusk) drawLampPost(c, mx(700), v.horizon + 46, 40, true);
  drawGulls(c, 0, 60, W, v.horizon + 120, 7, v.seed, v.dusk ? kSkyPale.darker(0.2) : kCardFace);
  calmTheTable(c, kDeepSea, 0.32);
  saveBackdrop(out, c, v.id);
}

GeneratorRegistration port("backgrounds-port", [](Output& out) {
  for (const PortView& v : kViews) drawPortView(out, v);
});

}  // namespace
