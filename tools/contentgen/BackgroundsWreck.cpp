// Backdrop 19: a sunken wreck on the sea floor, seen through clear blue water
// with the sun's rays slanting down from the upper left.
#include <cmath>
#include <vector>

#include "Backgrounds.h"

namespace {

using namespace palette;

// Each part below offsets this seed (+1 to +9) so its random sequence differs from the others but
// repeats on every run.
constexpr uint32_t kSeed = 191;

void paintWater(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.height());
  const Rgb top = mix(kShallowSea, kSky, 0.35), deep = kDeepSea.darker(0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, kDeepSea2.r, kDeepSea2.g, kDeepSea2.b);
  cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // The underside of the surface, rippling with light.
  cairo_move_to(cr, 0, 0);
  // The lower edge of the bright surface band is y = 26 plus two sines, so it wanders between
  // about 16 and 36 px in 16 px steps. The path then closes back along the top edge.
  for (double x = 0; x <= c.width(); x += 16) cairo_line_to(cr, x, 26 + std::sin(x * 0.03) * 6 + std::sin(x * 0.071) * 4);
  cairo_line_to(cr, c.width(), 0);
  cairo_close_path(cr);
  c.setColor(kSkyPale, 0.35);
  cairo_fill(cr);
  drawCaustics(c, 0, 0, c.width(), 90, 60, kSkyPale, 0.6, kSeed);
}

void drawRays(Canvas& c) {
  cairo_t* cr = c.cr();
  Rng rng(kSeed + 1);
  // Each ray is a quad whose bottom edge is shifted right by len * 0.45 and is 2.2 times wider
  // than its top. For example, x 100, w 50 and len 600 give a top from 100 to 150 and a bottom
  // from 370 to 480.
  for (int i = 0; i < 9; ++i) {
    const double x = rng.uniform(-150, 900), w = rng.uniform(30, 90), len = rng.uniform(500, 820);
    const double slant = 0.45;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w, 0);
    cairo_line_to(cr, x + w * 2.2 + len * slant, len);
    cairo_line_to(cr, x + len * slant, len);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, len);
    // The base alpha is halved where edgeInterest at the ray's midpoint is 0 and kept whole where
    // it is 1.
    const double a = rng.uniform(0.07, 0.16) * (0.5 + 0.5 * edgeInterest(c, x + len * slant * 0.5, len * 0.5));
    cairo_pattern_add_color_stop_rgba(p, 0, kSkyPale.r, kSkyPale.g, kSkyPale.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, kSkyPale.r, kSkyPale.g, kSkyPale.b, 0);
    cairo_set_source(cr, p);
    cairo_save(cr);
    // ADD makes overlapping rays brighten each other. The save/restore keeps the operator from
    // reaching later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
  }
}

void paintFloor(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const Rgb sand = mix(kSand, kShallowSea, 0.4).darker(0.15);
  cairo_move_to(cr, 0, 600);
  cairo_curve_to(cr, 200, 570, 360, 640, 560, 630);
  cairo_curve_to(cr, 760, 620, 900, 580, w, 610);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 580, 0, h);
  const Rgb lo = sand.darker(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, sand.r, sand.g, sand.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  // fill_preserve leaves the sand outline as the current path while fillNoiseTexture runs;
  // cairo_new_path then drops it so the caustics start clean.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, sand.darker(0.3), sand.lighter(0.15), 40, kSeed, 0.35);
  cairo_new_path(cr);
  drawCaustics(c, 0, 570, w, h - 570, 70, kSkyPale, 0.3, kSeed + 2);
}

// The hull lies on its side on the floor at the right, broken open, its
// mast snapped and leaning over the sand.
void drawWreck(Canvas& c, const Daylight& d) {
  cairo_t* cr = c.cr();
  // The hull and mast are drawn between pushDim and popDim with 0.1. The seaweed comes after
  // popDim, so it stays outside that pair.
  pushDim(c);
  cairo_save(cr);
  // Hull coordinates are relative to (830, 560), tilted by -0.28 rad.
  cairo_translate(cr, 830, 560);
  cairo_rotate(cr, -0.28);
  // The lambda rebuilds the same outline because cairo_clip consumes the path, and the outline is
  // needed again for the stroke after the clip is lifted.
  const auto hull = [&] {
    cairo_move_to(cr, -260, -70);
    cairo_line_to(cr, 150, -80);
    cairo_curve_to(cr, 240, -78, 280, -40, 300, 10);
    cairo_curve_to(cr, 240, 70, 120, 90, -160, 80);
    cairo_curve_to(cr, -230, 60, -270, 0, -260, -70);
    cairo_close_path(cr);
  };
  hull();
  // This inner save ends the clip at the matching restore while keeping the rotation for the
  // outline stroke. The outer restore then removes the rotation.
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, -300, -90, 620, 190, kWood.darker(0.15), kSeed, 19);
  // Broken planks: dark holes into the hold with jagged rims.
  Rng rng(kSeed + 3);
  const Point holes[] = {{-120, 0}, {60, 20}, {170, -30}};
  for (const Point& hp : holes) {
    cairo_move_to(cr, hp.x - 40, hp.y);
    // Twelve points on a ring with random radii 18 to 40, stretched 1.5 times across and 0.8 times
    // down, give each hole a jagged, flattened rim.
    for (int k = 1; k <= 12; ++k) {
      const double a = k * 2 * kPi / 12, r = rng.uniform(18, 40);
      cairo_line_to(cr, hp.x + std::cos(a) * r * 1.5, hp.y + std::sin(a) * r * 0.8);
    }
    cairo_close_path(cr);
    c.setColor(kDeepSea.darker(0.5));
    cairo_fill(cr);
  }
  // Gun ports and a faded gold wale.
  cairo_move_to(cr, -250, -40);
  cairo_curve_to(cr, -50, -48, 150, -50, 285, -30);
  c.setColor(kGold.darker(0.35), 0.8);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // Ports start at -220 in 48 px steps while below 260, giving ten ports, the last at 212.
  for (double gx = -220; gx < 260; gx += 48) {
    cairo_rectangle(cr, gx, -26, 16, 14);
    c.setColor(kDeepSea.darker(0.4));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  hull();
  c.setColor(kWoodDark.darker(0.4));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The snapped mast, a rag of sail and its rigging trailing.
  cairo_move_to(cr, 700, 520);
  cairo_line_to(cr, 520, 300);
  cairo_line_to(cr, 532, 290);
  cairo_line_to(cr, 714, 512);
  cairo_close_path(cr);
  c.setColor(kWoodDark);
  cairo_fill(cr);
  cairo_move_to(cr, 560, 345);
  cairo_curve_to(cr, 610, 330, 640, 370, 610, 420);
  cairo_line_to(cr, 590, 400);
  cairo_line_to(cr, 575, 430);
  cairo_curve_to(cr, 560, 400, 550, 370, 560, 345);
  c.setColor(mix(kParchmentDark, kDeepSea2, 0.4), 0.85);
  cairo_fill(cr);
  cairo_move_to(cr, 526, 296);
  cairo_curve_to(cr, 480, 380, 470, 470, 500, 600);
  c.setColor(kWoodDark, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  popDim(c, d, 0.1);
  // Weed and barnacles have taken the wreck.
  Rng weedRng(kSeed + 4);
  const Rgb weed = mix(kCalm, kDeepSea2, 0.45);
  for (int i = 0; i < 9; ++i)
    drawSeaweed(c, weedRng.uniform(640, 1000), weedRng.uniform(560, 640), weedRng.uniform(60, 150), weedRng.uniform(-20, 20), weed,
                weedRng.next());
}

void drawLeftReef(Canvas& c, const Daylight& d) {
  Rng rng(kSeed + 5);
  const Rgb stone = mix(mix(kParchmentDark, kInk, 0.5), kDeepSea2, 0.4);
  pushDim(c);
  drawRock(c, roughOutline(70, 610, 150, 120, 0.2, kSeed + 6, 20), stone, kSeed + 6, 0.7);
  drawRock(c, roughOutline(-10, 450, 90, 200, 0.2, kSeed + 7, 20), stone.darker(0.1), kSeed + 7, 0.7);
  popDim(c, d, 0.2);
  const Rgb weeds[] = {mix(kCalm, kDeepSea2, 0.35), mix(kCalm, kGold, 0.3), mix(kDanger, kDeepSea2, 0.45)};
  for (int i = 0; i < 14; ++i)
    drawSeaweed(c, rng.uniform(0, 230), rng.uniform(580, 700), rng.uniform(70, 220), rng.uniform(-25, 25),
                weeds[i % 3], rng.next());
  // The treasure the wreck spilled, half in the sand.
  drawTreasure(c, 190, 680, 150, kSeed + 8, true);
}

void drawLife(Canvas& c) {
  cairo_t* cr = c.cr();
  Rng rng(kSeed + 9);
  // Little schools at the edges.
  const struct {
    double x, y;
    bool left;
    int count;
  } schools[] = {{120, 200, false, 7}, {900, 160, true, 6}, {880, 380, true, 4}};
  for (const auto& s : schools)
    for (int i = 0; i < s.count; ++i)
      drawFish(c, s.x + rng.uniform(-60, 60), s.y + rng.uniform(-35, 35), rng.uniform(18, 30), s.left,
               i % 3 == 0 ? mix(kGold, kDanger, 0.3) : kSky.lighter(0.2), 0.8);
  // Bubbles rising from the wreck.
  for (int i = 0; i < 40; ++i) {
    // x falls between 600 and 760. The sine of y sways the column by up to 8 px as it rises, and
    // edgeInterest fades the bubbles.
    const double x = 640 + rng.uniform(-40, 80) + rng.uniform(0, 1) * 40, y = rng.uniform(120, 520);
    const double r = rng.uniform(1.5, 5);
    cairo_arc(cr, x + std::sin(y * 0.05) * 8, y, r, 0, 2 * kPi);
    c.setColor(kSkyPale, 0.5 * edgeInterest(c, x, y));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// Daylight is noon with dim 0.3 toward kDeepSea2, used by the pushDim/popDim pairs. The steps run
// back to front: water, rays, floor, wreck, reef and treasure, then fish and bubbles.
GeneratorRegistration wreck("backgrounds-wreck", [](Output& out) {
  Canvas c = backdropCanvas(out, 19);
  Daylight d = daylight::noon();
  d.dim = 0.3;
  d.dimColour = kDeepSea2;
  paintWater(c);
  drawRays(c);
  paintFloor(c);
  drawWreck(c, d);
  drawLeftReef(c, d);
  drawLife(c);
  calmTheTable(c, kDeepSea, 0.3);
  saveBackdrop(out, c, 19);
});

}  // namespace
