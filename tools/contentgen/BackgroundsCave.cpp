// The cave backdrops: the smugglers' cave by torchlight: its hall with the
// still pool, its sea mouth open to the daylight, and the vault where the
// treasure lies heaped and glinting.
#include <cmath>
#include <vector>

#include "Backgrounds.h"

namespace {

using namespace palette;

// The cave's one rock colour, dark wood pulled toward ink; the back wall, strata, ceiling, side
// walls, stalagmites and floor all take their shades from it.
const Rgb kRock = mix(kWoodDark, kInk, 0.55);

struct Heap {
  double x, baseY, width;
  bool chest;
};

// One cave backdrop. The seed feeds every random stage, each with its own offset, and torches are
// canvas points; a torch above y 200 burns smaller and casts no reflection in the pool.
struct CaveView {
  int id;
  uint32_t seed;
  std::vector<Point> torches;
  std::vector<Heap> treasure;
  bool seaMouth;  // an opening onto the sea at the upper left
  bool pool;      // still water across the floor
  bool vault;     // a walled treasure vault with an arched doorway
  double leftWall, rightWall;  // how far the side walls reach in
};

const CaveView kViews[] = {
    {27, 271, {{150, 330}, {880, 300}}, {{850, 690, 200, true}}, false, true, false, 200, 180},
    {29, 291, {{890, 330}}, {{140, 700, 150, false}}, true, true, false, 120, 210},
    {30, 301, {{300, 260}, {724, 260}}, {{150, 700, 230, true}, {880, 700, 250, true}}, false, false, true, 130, 130},
};

// paintBackWall calls this twice with the same arguments: once to cut the hole in the wall, once
// to stroke the rim around it.
std::vector<Point> mouthOutline() { return roughOutline(270, 200, 150, 95, 0.18, 29, 40); }

// The far wall of the cave, everywhere but the sea mouth when there is one.
void paintBackWall(Canvas& c, const CaveView& v) {
  cairo_t* cr = c.cr();
  // The seascape goes down first so that it shows through the hole the wall leaves.
  if (v.seaMouth) {
    // Daylight outside: the sea and sky, seen through the mouth.
    Seascape sea{daylight::noon(), 230, 3, 1, 0.6, v.seed};
    paintSeascape(c, sea);
  }
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  if (v.seaMouth) {
    const auto mouth = mouthOutline();
    cairo_move_to(cr, mouth[0].x, mouth[0].y);
    for (const Point& p : mouth) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    // Under the even-odd rule the full-canvas rectangle plus the mouth outline fills everything
    // except the mouth.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.height());
  const Rgb top = kRock.darker(0.45), mid = kRock.darker(0.1), low = kRock.darker(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
  cairo_set_source(cr, p);
  // fill_preserve keeps the wall path, hole included, for the noise texture and for the clip that
  // confines the strata.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, kRock.darker(0.6), kRock.lighter(0.15), 70, v.seed, 0.45);
  cairo_save(cr);
  cairo_clip(cr);
  // The clip keeps the even-odd shape it was made with; the rule goes back to winding so that the
  // rays and rim drawn later fill normally.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Faint strata running across the rock.
  Rng rng(v.seed);
  // Fourteen strata at random heights from 60 to 620, each a sine of amplitude 24 plus up to 15 of
  // noise either way, sampled every 40 px from off the left edge to past the right.
  for (int i = 0; i < 14; ++i) {
    const double y = rng.uniform(60, 620);
    cairo_move_to(cr, -20, y);
    for (double x = 0; x <= c.width() + 40; x += 40)
      cairo_line_to(cr, x, y + std::sin(x * 0.006 + i) * 24 + (fractalNoise(x * 0.01, i, v.seed, 2) - 0.5) * 30);
    c.setColor(kRock.darker(0.6), 0.25);
    cairo_set_line_width(cr, rng.uniform(1, 3));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (v.seaMouth) {
    // Daylight spilling in through the mouth, and its rocky rim.
    const auto mouth = mouthOutline();
    // Five slanting shafts, their tops at x 200, 235 … 340 on y 200; the first runs from 200–260
    // at the top to 400–530 at y 640. Each fades from alpha 0.12 to nothing.
    for (int i = 0; i < 5; ++i) {
      const double sx = 200 + i * 35;
      cairo_move_to(cr, sx, 200);
      cairo_line_to(cr, sx + 60, 200);
      cairo_line_to(cr, sx + 330, 640);
      cairo_line_to(cr, sx + 200, 640);
      cairo_close_path(cr);
      cairo_pattern_t* ray = cairo_pattern_create_linear(0, 200, 0, 640);
      cairo_pattern_add_color_stop_rgba(ray, 0, kSkyPale.r, kSkyPale.g, kSkyPale.b, 0.12);
      cairo_pattern_add_color_stop_rgba(ray, 1, kSkyPale.r, kSkyPale.g, kSkyPale.b, 0);
      cairo_set_source(cr, ray);
      cairo_fill(cr);
      cairo_pattern_destroy(ray);
    }
    // The rim is stroked after the rays, so it lies over them.
    cairo_move_to(cr, mouth[0].x, mouth[0].y);
    for (const Point& p2 : mouth) cairo_line_to(cr, p2.x, p2.y);
    cairo_close_path(cr);
    c.setColor(kRock.lighter(0.25), 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

// Masonry built into the rock: a wall of dressed stone with an arched,
// dark doorway in the middle and a column at either side.
void drawVault(Canvas& c, uint32_t seed) {
  cairo_t* cr = c.cr();
  const Rgb stone = mix(kParchmentDark, kInk, 0.45);
  fillStoneBlocks(c, 120, 90, 784, 520, 64, 30, stone, seed);
  // The doorway is 220 px wide: jambs at x 402 and 622 rise from the floor line at 600 to 330,
  // then a half circle of radius 110 about (512, 330) closes it at y 220.
  const auto doorway = [&] {
    cairo_move_to(cr, 402, 600);
    cairo_line_to(cr, 402, 330);
    cairo_arc(cr, 512, 330, 110, kPi, 2 * kPi);
    cairo_line_to(cr, 622, 600);
    cairo_close_path(cr);
  };
  doorway();
  c.setColor(kInk.darker(0.6));
  cairo_fill(cr);
  // The arch's voussoirs.
  for (int i = 0; i <= 10; ++i) {
    const double a = kPi + i * kPi / 10;
    cairo_move_to(cr, 512 + std::cos(a) * 110, 330 + std::sin(a) * 110);
    cairo_line_to(cr, 512 + std::cos(a) * 142, 330 + std::sin(a) * 142);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, 512, 330, 142, kPi, 2 * kPi);
  c.setColor(stone.darker(0.5), 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // A column at each side of the masonry, 68 wide, lit from the left and darkened to the right,
  // with an 88 × 30 block at its head (y 90) and foot (y 580).
  for (double x : {200.0, 824.0}) {
    c.verticalGradient(x - 34, 90, 68, 520, stone.lighter(0.1), stone.darker(0.25));
    cairo_rectangle(cr, x - 34, 90, 68, 520);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - 34, 0, x + 34, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.4);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double y : {90.0, 580.0}) {
      cairo_rectangle(cr, x - 44, y, 88, 30);
      c.setColor(stone.lighter(0.05));
      cairo_fill(cr);
    }
  }
}

// The ceiling with its hanging stalactites.
void drawCeiling(Canvas& c, uint32_t seed) {
  Rng rng(seed);
  // The two top corners come first, so the polygon closes across the top beyond the canvas.
  std::vector<Point> outline{{-20, -20}, {c.width() + 20.0, -20}};
  double x = c.width() + 20;
  // Walks right to left in random steps of 30–90, adding a root near y 40 and a tip 0.45 of the
  // step further left. Where edgeInterest is 0 the tip is 8 shorter; where it is 1 it may hang up
  // to 70 longer.
  while (x > -20) {
    const double gap = rng.uniform(30, 90);
    const double len = rng.uniform(10, 40) + (1 - edgeInterest(c, x, 60)) * -8 + edgeInterest(c, x, 60) * 70 *
                                                                                     rng.uniform(0, 1);
    outline.push_back({x, 40 + rng.uniform(-8, 8)});
    outline.push_back({x - gap * 0.45, 40 + len});
    x -= gap;
  }
  outline.push_back({-20, 40});
  drawRock(c, outline, kRock.darker(0.15), seed, 0.6);
}

// A side wall: a mass of rock from the top edge to the bottom edge.
void drawSideWall(Canvas& c, bool left, double reach, uint32_t seed) {
  const double w = c.width(), h = c.height();
  std::vector<Point> outline;
  const double edge = left ? -30 : w + 30;
  outline.push_back({edge, -30});
  // Seventeen points down the wall. The sine factor keeps the bulge between 0.2 and 1 times reach
  // before the noise factor; the end points 30 px beyond the edge close the mass off-canvas.
  for (int i = 0; i <= 16; ++i) {
    const double t = i / 16.0, y = -30 + t * (h + 60);
    const double bulge = reach * (0.6 + 0.4 * std::sin(t * kPi * 1.3 + seed)) *
                         (0.75 + 0.5 * fractalNoise(t * 4, 0.5, seed, 3));
    outline.push_back({left ? bulge : w - bulge, y});
  }
  outline.push_back({edge, h + 30});
  drawRock(c, outline, kRock, seed, 0.8);
}

void drawStalagmites(Canvas& c, double x0, double x1, double baseY, uint32_t seed) {
  Rng rng(seed);
  // Positions step by 50–110, and any with edgeInterest below 0.5 are skipped. A skip draws no
  // shape numbers, so it shifts the random stream for every later stalagmite.
  for (double x = x0; x < x1; x += rng.uniform(50, 110)) {
    const double interest = edgeInterest(c, x, baseY);
    if (interest < 0.5) continue;
    // Height 50–120 scaled by interest, width 0.5–0.75 of the height, and the tip leaning up to a
    // tenth of the height either way. The base points sit 12 below baseY to sink into the floor.
    const double h = rng.uniform(50, 120) * interest, w = h * rng.uniform(0.5, 0.75), lean = rng.uniform(-0.1, 0.1) * h;
    drawRock(c,
             {{x - w / 2, baseY + 12},
              {x - w * 0.32 + lean * 0.5, baseY - h * 0.5},
              {x - w * 0.12 + lean, baseY - h * 0.92},
              {x + lean, baseY - h},
              {x + w * 0.12 + lean, baseY - h * 0.9},
              {x + w * 0.3 + lean * 0.5, baseY - h * 0.45},
              {x + w / 2, baseY + 12}},
             kRock.lighter(0.05), rng.next(), 0.8);
  }
}

void drawFloor(Canvas& c, const CaveView& v) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_move_to(cr, -20, 600);
  cairo_curve_to(cr, 300, 570, 700, 590, w + 20, 575);
  cairo_line_to(cr, w + 20, h + 20);
  cairo_line_to(cr, -20, h + 20);
  cairo_close_path(cr);
  const Rgb floor = mix(kRock, kParchmentDark, 0.25);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 570, 0, h);
  const Rgb lo = floor.darker(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, floor.r, floor.g, floor.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, floor.darker(0.4), floor.lighter(0.1), 30, v.seed + 1, 0.4);
  // Clears the floor path so that the pool's ellipse starts fresh; views without a pool stop here.
  cairo_new_path(cr);
  if (!v.pool) return;
  // Still water across the middle of the floor, mirroring the light.
  cairo_save(cr);
  // A unit circle under this scale becomes an ellipse 860 × 190 about (w/2, 660), spanning y
  // 565–755 like the water gradient. Restoring before the fill keeps the path but draws in canvas
  // units.
  cairo_translate(cr, w / 2, 660);
  cairo_scale(cr, 430, 95);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  // With the sea mouth open the water is mixed brighter toward the shallows.
  const Rgb water = mix(kDeepSea, kShallowSea, v.seaMouth ? 0.45 : 0.2);
  cairo_pattern_t* wp = cairo_pattern_create_linear(0, 565, 0, 755);
  const Rgb wl = water.lighter(0.1), wd = water.darker(0.4);
  cairo_pattern_add_color_stop_rgb(wp, 0, wl.r, wl.g, wl.b);
  cairo_pattern_add_color_stop_rgb(wp, 1, wd.r, wd.g, wd.b);
  cairo_set_source(cr, wp);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(wp);
  cairo_save(cr);
  cairo_clip(cr);
  // Each low torch casts a 20 px column of gold down the pool, fading out over 150 px, held inside
  // the water by the clip.
  for (const Point& t : v.torches) {
    if (t.y < 200) continue;
    cairo_rectangle(cr, t.x - 10, 575, 20, 150);
    cairo_pattern_t* r = cairo_pattern_create_linear(0, 575, 0, 725);
    cairo_pattern_add_color_stop_rgba(r, 0, kGold.r, kGold.g, kGold.b, 0.45);
    cairo_pattern_add_color_stop_rgba(r, 1, kGold.r, kGold.g, kGold.b, 0);
    cairo_set_source(cr, r);
    cairo_fill(cr);
    cairo_pattern_destroy(r);
  }
  Rng rng(v.seed + 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 60; ++i) {
    const double x = rng.uniform(80, w - 80), y = rng.uniform(575, 750), l = rng.uniform(10, 40);
    cairo_move_to(cr, x - l / 2, y);
    cairo_line_to(cr, x + l / 2, y);
    c.setColor(kSkyPale, 0.12);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, 660);
  cairo_scale(cr, 430, 95);
  // The highlight runs along the far rim only, from 1.05 to 1.95 of a half turn, the ellipse's
  // upper edge in cairo's downward y.
  cairo_arc(cr, 0, 0, 1, kPi * 1.05, kPi * 1.95);
  cairo_restore(cr);
  c.setColor(kSkyPale, 0.25);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Order matters. The ceiling, walls and stalagmites come after the floor and vault so they overlap
// them, treasure lies over the rock, and torches and glints follow the darkening. Seed offsets 1–9
// keep each stage's random stream apart.
void drawCaveView(Output& out, const CaveView& v) {
  Canvas c = backdropCanvas(out, v.id);
  paintBackWall(c, v);
  if (v.vault) drawVault(c, v.seed + 9);
  drawFloor(c, v);
  if (v.seaMouth) drawRowboat(c, daylight::noon(), 380, 640, 1.2, false);
  drawCeiling(c, v.seed + 3);
  drawSideWall(c, true, v.leftWall, v.seed + 4);
  drawSideWall(c, false, v.rightWall, v.seed + 5);
  drawStalagmites(c, 20, 300, 610, v.seed + 6);
  drawStalagmites(c, 760, 1010, 600, v.seed + 7);
  // Each heap's seed is shifted by its x, so two heaps in one view differ.
  for (const Heap& t : v.treasure) drawTreasure(c, t.x, t.baseY, t.width, v.seed + static_cast<uint32_t>(t.x), t.chest);
  // Darken the hall before the torches light it, so their light carries.
  calmTheTable(c, kInk.darker(0.5), 0.35);
  // Torches are drawn after the darkening so their glow stays at full strength.
  for (const Point& t : v.torches) drawTorch(c, t.x, t.y, t.y < 200 ? 0.8 : 1.1);
  // Glints of gold far back in the dark.
  Rng rng(v.seed + 8);
  for (int i = 0; i < 8; ++i) {
    const double x = rng.uniform(0, c.width()), y = rng.uniform(450, 720);
    // Of eight random tries, only those where edgeInterest exceeds 0.6 get a glint.
    if (edgeInterest(c, x, y) > 0.6) drawGlint(c, x, y, rng.uniform(4, 9), kGoldLight, 0.8);
  }
  saveBackdrop(out, c, v.id);
}

GeneratorRegistration cave("backgrounds-cave", [](Output& out) {
  for (const CaveView& v : kViews) drawCaveView(out, v);
});

}  // namespace
