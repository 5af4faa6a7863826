// The extras gallery: ten sheets of concept art of our own game, each a
// painting mounted on a studio sheet with colour swatches and pencilled
// notes beneath, and a gold-framed thumbnail of it (listed in
// content/data/extras.dat). The paintings are made of the same scenery as
// the backdrops, in portrait.
#include <functional>
#include <string>
#include <vector>

#include "Generator.h"
#include "Scenery.h"

using namespace palette;

namespace {

using Scene = std::function<void(Canvas&, double, double)>;

// kMargin is the paper border round the painting and kPaintH the painting's fixed height.
// Everything below the painting is placed from kMargin + kPaintH = 460: the swatch row spans y 478
// to 512 and the three note lines lie at 482, 495 and 508, so the sheet needs about 512 pixels of
// height for all of it to show.
constexpr double kMargin = 20, kPaintH = 440;

// Each scene draws the painting in its own coordinates: the origin is the painting's top-left
// corner and the size is w by h. It paints from the back forward (sky, clouds, sea, then what
// stands on them), so each layer covers the one before it.
void ship(Canvas& c, double w, double h) {
  const Daylight d = daylight::morning();
  // The horizon sits at 55% of the height, 242 pixels down in a 440-high painting, leaving the
  // lower part for sea and ship.
  const double horizon = h * 0.55;
  paintSky(c, d, horizon);
  cloudLayer(c, d, 20, horizon, 3, 301);
  paintSea(c, d, horizon, h);
  seaRipples(c, d, horizon, h, 302, 0.8);
  drawShip(c, d, {w * 0.5, h * 0.78, 1.6, false});
  drawGulls(c, w * 0.2, 40, w * 0.8, 120, 4, 303, kCardFace);
}

// The chart uses no daylight or scenery. It draws straight onto parchment with cairo: three inked
// coastlines and a dashed red course joining them.
void chart(Canvas& c, double w, double h) {
  cairo_t* cr = c.cr();
  fillParchment(c, 0, 0, w, h, 311);
  drawCompassStar(c, w * 0.7, h * 0.3, 60, 0.2);
  // Coastlines in ink, a dotted course between them.
  for (const auto& [x, y, rx, ry, seed] : std::vector<std::tuple<double, double, double, double, uint32_t>>{
           {w * 0.25, h * 0.25, 60, 40, 312}, {w * 0.7, h * 0.62, 80, 55, 313}, {w * 0.3, h * 0.8, 50, 35, 314}}) {
    // The path starts at outline[0], so roughOutline must return at least one point. The loop then
    // draws through every point, and close_path joins the last point back to the first.
    const std::vector<Point> outline = roughOutline(x, y, rx, ry, 0.3, seed);
    cairo_move_to(cr, outline[0].x, outline[0].y);
    for (const Point& p : outline) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    c.setColor(kCalm.lighter(0.3), 0.5);
    // fill_preserve keeps the outline path, so the same shape is both tinted and inked.
    cairo_fill_preserve(cr);
    c.setColor(kInk, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  const double dashes[] = {6, 6};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_move_to(cr, w * 0.25, h * 0.25);
  // The course begins at the first coastline's centre (0.25w, 0.25h), curves through the second's
  // (0.7w, 0.62h) and ends at the third's (0.3w, 0.8h). This follows the order of the tuples
  // above.
  cairo_curve_to(cr, w * 0.6, h * 0.3, w * 0.4, h * 0.55, w * 0.7, h * 0.62);
  cairo_curve_to(cr, w * 0.8, h * 0.75, w * 0.5, h * 0.85, w * 0.3, h * 0.8);
  c.setColor(kRedSuit, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Turns dashing off again, so any stroke made after this one on the same context is drawn solid.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void cove(Canvas& c, double w, double h) {
  const Daylight d = daylight::noon();
  const double horizon = h * 0.35;
  paintSky(c, d, horizon);
  paintSea(c, d, horizon, h);
  drawShore(c, d, {{-10, h * 0.7}, {w * 0.3, h * 0.55}, {w * 0.7, h * 0.8}, {w + 10, h * 0.62}, {{w + 10, h + 10}, {-10, h + 10}}, 321});
  drawPalm(c, d, {w * 0.2, h * 0.85, 300, 0.15, 322});
  drawPalm(c, d, {w * 0.8, h * 0.9, 250, -0.12, 323});
  drawShell(c, w * 0.5, h * 0.92, 24, 0.4, ShellKind::Starfish);
}

void quay(Canvas& c, double w, double h) {
  const Daylight d = daylight::evening();
  const double horizon = h * 0.5;
  paintSky(c, d, horizon);
  paintSea(c, d, horizon, h);
  drawHouse(c, {w * 0.05, h * 0.6, 120, 110, hex(0xE8D8B0), hex(0xB04A2A), true, 331, 0.2});
  drawHouse(c, {w * 0.45, h * 0.62, 100, 90, hex(0xD8E4E8), hex(0x2E6A8A), true, 332, 0.2});
  drawPier(c, -10, w + 10, h * 0.75, 14, 40, 333, 0.2);
  drawCrate(c, w * 0.2, h * 0.72, 40, 334, 0.2);
  drawBarrel(c, w * 0.7, h * 0.7, 34, 44, 0.2);
  drawShip(c, d, {w * 0.75, h * 0.62, 0.7, true, 3, 0.2, true, hex(0xC62828), 0, 0, true});
}

void battle(Canvas& c, double w, double h) {
  const Daylight d = daylight::battle();
  const double horizon = h * 0.5;
  paintSky(c, d, horizon);
  paintSea(c, d, horizon, h);
  seaRipples(c, d, horizon, h, 341, 0.8);
  Ship left{w * 0.3, h * 0.75, 0.9, false};
  Ship right{w * 0.8, h * 0.62, 0.6, true};
  right.flag = hex(0x1E1E24);
  // The far ship (smaller, higher) is drawn first, so the nearer left ship overlaps it.
  drawShip(c, d, right);
  drawShip(c, d, left);
  // The muzzle flash and the smoke are placed relative to a gun port on the left ship, so they
  // follow that ship if it moves.
  const Point port = gunPort(left, 6);
  drawCannonFlash(c, port.x + 6, port.y, 34, false);
  drawSmoke(c, port.x + 28, port.y - 10, 26, hex(0xD0D0D0), 0.7, 342);
  drawSplash(c, d, w * 0.62, h * 0.66, 44, 343);
}

void squall(Canvas& c, double w, double h) {
  const Daylight d = daylight::storm();
  const double horizon = h * 0.45;
  paintSky(c, d, horizon);
  cloudLayer(c, d, 0, horizon, 4, 351);
  paintSea(c, d, horizon, h);
  drawWhitecaps(c, d, horizon, h, 20, 352);
  drawLightning(c, w * 0.7, 0, w * 0.6, horizon, 353);
  drawShip(c, d, {w * 0.4, h * 0.72, 0.9, false, 3, 0, false, hex(0xC62828), 0.3, -0.15});
  drawRain(c, 120, 0.25, kSkyPale, 0.35, 354);
}

void frost(Canvas& c, double w, double h) {
  const Daylight d = daylight::arctic();
  const double horizon = h * 0.45;
  paintSky(c, d, horizon);
  drawMountains(c, d, -20, w + 20, horizon, 120, 361);
  paintSea(c, d, horizon, h);
  drawIceberg(c, d, w * 0.75, horizon + 30, 140, 120, 362);
  drawIceFloe(c, d, w * 0.3, h * 0.75, 160, 40, 363);
  drawShip(c, d, {w * 0.45, h * 0.62, 0.6, true});
  drawSnowfall(c, 140, 4, 0.8, 364);
}

void wreck(Canvas& c, double w, double h) {
  cairo_t* cr = c.cr();
  // The underwater backdrop is a vertical gradient, from shallow-sea colour at the top to a
  // darkened deep sea at the bottom, painted over the whole scene.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, kShallowSea.r, kShallowSea.g, kShallowSea.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kDeepSea.darker(0.4).r, kDeepSea.darker(0.4).g, kDeepSea.darker(0.4).b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // cairo_set_source keeps its own reference to the pattern, so it can be destroyed here after
  // painting.
  cairo_pattern_destroy(p);
  drawCaustics(c, 0, 0, w, h * 0.4, 60, kSkyPale, 0.15, 371);
  const Daylight d = daylight::hazy();
  Ship sunk{w * 0.5, h * 0.85, 1.3, false, 3, 0.6, false, hex(0x5A5A5A), 0.8, 0.35};
  drawShip(c, d, sunk);
  // Six weeds stand at x = 0.08w, 0.25w, 0.42w, 0.59w, 0.76w and 0.93w. Their heights cycle 80,
  // 100, 120, and each takes its own seed, 372 to 377.
  for (int i = 0; i < 6; ++i) drawSeaweed(c, w * (0.08 + 0.17 * i), h, 80 + 20 * (i % 3), 0.3, kCalm.darker(0.3), 372 + i);
  drawFish(c, w * 0.25, h * 0.35, 30, false, kGold, 0.8);
  drawFish(c, w * 0.7, h * 0.28, 24, true, kGoldLight, 0.7);
}

void cave(Canvas& c, double w, double h) {
  cairo_t* cr = c.cr();
  fillStoneBlocks(c, 0, 0, w, h, 90, 60, hex(0x3A3430), 381);
  // A vignette: the gradient runs from fully clear on a 20-pixel circle low in the middle to 75%
  // black at radius w. This darkens the stonework toward the edges and leaves the torches and
  // treasure in a lit pool.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.75, 20, w / 2, h * 0.6, w);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.75);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  drawTorch(c, w * 0.15, h * 0.35, 1.2);
  drawTorch(c, w * 0.85, h * 0.35, 1.2);
  drawTreasure(c, w * 0.5, h * 0.92, 260, 382, true);
}

void island(Canvas& c, double w, double h) {
  const Daylight d = daylight::afternoon();
  const double horizon = h * 0.35;
  paintSky(c, d, horizon);
  paintSea(c, d, horizon, h);
  drawShore(c, d, {{-10, h * 0.62}, {w * 0.3, h * 0.52}, {w * 0.6, h * 0.7}, {w + 10, h * 0.6}, {{w + 10, h + 10}, {-10, h + 10}}, 391});
  drawPier(c, w * 0.55, w + 10, h * 0.62, 10, 26, 392);
  drawHouse(c, {w * 0.08, h * 0.64, 110, 90, hex(0xE8D8B0), hex(0xB04A2A), false, 393});
  drawPalm(c, d, {w * 0.62, h * 0.85, 220, 0.12, 394});
  drawTreasure(c, w * 0.3, h * 0.95, 150, 395, true);
  drawShip(c, d, {w * 0.82, h * 0.55, 0.5, true});
}

// The sheet: the painting mounted on paper, swatches of its palette and a
// few pencilled lines of notes under it.
void sheet(Canvas& c, const Scene& scene, uint32_t seed, const std::vector<Rgb>& swatches) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  fillParchment(c, 0, 0, w, h, seed);
  // The shadow goes down before the painting, so only the part outside the painting's rectangle
  // stays visible.
  softShadow(c, kMargin, kMargin, w - 2 * kMargin, kPaintH, 4, 4, 0.45);
  // Save, clip and translate let the scene draw in its own coordinates without spilling onto the
  // paper. restore then undoes the clip, the offset and any colour or dash the scene left set.
  cairo_save(cr);
  cairo_rectangle(cr, kMargin, kMargin, w - 2 * kMargin, kPaintH);
  cairo_clip(cr);
  cairo_translate(cr, kMargin, kMargin);
  scene(c, w - 2 * kMargin, kPaintH);
  cairo_restore(cr);
  // Drops any path the scene left behind, so it is not stroked along with the frame.
  cairo_new_path(cr);
  cairo_rectangle(cr, kMargin, kMargin, w - 2 * kMargin, kPaintH);
  c.setColor(kWoodDark, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Swatches.
  double x = kMargin;
  for (const Rgb& swatch : swatches) {
    c.roundedRect(x, kMargin + kPaintH + 18, 34, 34, 4);
    c.setColor(swatch, 1);
    cairo_fill_preserve(cr);
    c.setColor(kWoodDark, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Each swatch is 34 wide with an 8-pixel gap. With four swatches the row ends at x = 20 + 4 ×
    // 42 = 188, so the notes begin at 202.
    x += 42;
  }
  // Pencil notes: wavy strokes where a hand would have written.
  for (int line = 0; line < 3; ++line) {
    const double y = kMargin + kPaintH + 22 + line * 13;
    // The right end of each note line is pulled in by 0, 20, 40 or 60 pixels, picked by (line × 7
    // + seed) mod 4, so the lines end unevenly. For seed 401 the three lines are shortened by 20,
    // 0 and 60.
    const double x0 = x + 14, x1 = w - kMargin - 20 * ((line * 7 + seed) % 4);
    cairo_move_to(cr, x0, y);
    // A point is placed every 6 pixels, lifted or lowered by 2 × noise − 1. The seed and line
    // number feed the noise, so each sheet's scribble is fixed from run to run.
    for (double px = x0; px < x1; px += 6) cairo_line_to(cr, px, y + 2 * fractalNoise(px * 0.2, line + seed, seed, 2) - 1);
    c.setColor(kInk, 0.35);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

// Both paths must be listed by the manifest under this step, or out.canvas throws. The big sheet
// is drawn and saved first because the thumbnail is painted from its surface, not drawn again.
void extra(Output& out, const std::string& name, const Scene& scene, uint32_t seed, const std::vector<Rgb>& swatches) {
  const std::string bigPath = "gfx/extras/" + name + ".jpg", smallPath = "gfx/extras/" + name + "-small.png";
  Canvas big = out.canvas(bigPath);
  sheet(big, scene, seed, swatches);
  out.jpeg(bigPath, big, 90);
  // The thumbnail: the sheet scaled into a gold frame.
  Canvas small = out.canvas(smallPath);
  cairo_t* cr = small.cr();
  const double w = small.width(), h = small.height(), border = 8;
  softShadow(small, 3, 3, w - 6, h - 6, 6, 3, 0.5);
  // Fits the sheet inside the 8-pixel border on both axes while keeping its shape. For example, a
  // 616×520 sheet in a 160×160 thumbnail gets scale = min(144/616, 144/520) ≈ 0.234, giving 144 ×
  // 121.6, centred at ox 8 and oy ≈ 19.2.
  const double scale = std::min((w - 2 * border) / big.width(), (h - 2 * border) / big.height());
  const double dw = big.width() * scale, dh = big.height() * scale;
  const double ox = (w - dw) / 2, oy = (h - dh) / 2;
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, big.surface(), 0, 0);
  // The best filter keeps a strong downscale like this from looking jagged.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
  // The gold edge runs 3 pixels outside the scaled sheet all round.
  small.roundedRect(ox - 3, oy - 3, dw + 6, dh + 6, 4);
  strokeGoldEdge(small, 5);
  // Clears any path left behind before the thumbnail is saved.
  cairo_new_path(cr);
  out.png(smallPath, small);
}

// Registers the step under the name "extras", which is the manifest heading every path above must
// fall under. Each sheet gets its own seed, 401 to 410, so their paper grain and notes differ.
GeneratorRegistration extrasArt("extras", [](Output& out) {
  extra(out, "ship", ship, 401, {kDeepSea2, kSky, kWood, kRedSuit});
  extra(out, "chart", chart, 402, {kParchment, kInk, kRedSuit, kCalm});
  extra(out, "cove", cove, 403, {kSand, kShallowSea, kCalm, kSky});
  extra(out, "quay", quay, 404, {kWoodDark, kGoldLight, hex(0xB04A2A), kDeepSea2});
  extra(out, "battle", battle, 405, {hex(0x8A8A8A), kDanger, kWood, kDeepSea});
  extra(out, "squall", squall, 406, {kDeepSea, hex(0x50606A), kSkyPale, kGoldLight});
  extra(out, "frost", frost, 407, {kIce, kIceBlue, kDeepSea2, kWhite});
  extra(out, "wreck", wreck, 408, {kShallowSea, kDeepSea, kCalm, kGold});
  extra(out, "cave", cave, 409, {hex(0x3A3430), kGold, kDanger, kGoldLight});
  extra(out, "island", island, 410, {kSand, kCalm, hex(0xB04A2A), kShallowSea});
});

}  // namespace
