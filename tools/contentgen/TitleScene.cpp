// The main menu's scene, in pieces the menu moves on its own: the backdrop
// (sky, sea, the beach and the jungle's edge), three frames of the sea's
// swell that the menu cross-fades, the ship at anchor, three clouds, the
// vines hanging into the top corners with the leaves that sway on them, and
// the grass at the foot of the picture.
//
// Where things stand is the menu's (src/screens/TitleScene.cpp): the sea's
// swell from y 376, the ship's waterline middle at (444, 544), the signpost
// around x 805, the crab walking the sand near y 600 to 660. The leaves'
// stems are listed in content/data/liscieMenu.dat at the vine tips drawn
// here (kLeftTips, kRightTips): keep the two in step.
#include <cmath>
#include <vector>

#include "Generator.h"
#include "Scenery.h"

using namespace palette;

namespace {

constexpr double kHorizon = 372;
const std::string kFolder = "gfx/gui/screen-title/";

// The vines' tips in each corner picture, where the leaves of the leaf file hang.
const Point kLeftTips[] = {{30, 520}, {70, 420}, {110, 300}, {140, 200}, {50, 340}};
const Point kRightTips[] = {{250, 520}, {216, 400}, {190, 290}, {238, 200}, {266, 340}};

Daylight sceneLight() {
  Daylight d = daylight::noon();
  d.sunX = 150;
  d.sunY = 120;
  d.sunRadius = 90;
  return d;
}

const Rgb kJungleDark = hex(0x1F4A2A), kJungle = hex(0x2F6B3A), kJungleLight = hex(0x5E9E4A);

// A pointed jungle leaf from its stem at (x, y), `length` long, turned by
// `angle` (radians, 0 pointing right), lit from the upper left, with its midrib.
void drawJungleLeaf(Canvas& c, double x, double y, double length, double angle, const Rgb& colour, double width = 0.32) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double w = length * width;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.25, -w, length * 0.7, -w * 0.8, length, 0);
  cairo_curve_to(cr, length * 0.7, w * 0.8, length * 0.25, w, 0, 0);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -w, 0, w);
  const Rgb lit = colour.lighter(0.22), shade = colour.darker(0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(colour.darker(0.55), 0.8);
  cairo_set_line_width(cr, std::max(0.8, length * 0.02));
  cairo_stroke(cr);
  cairo_move_to(cr, length * 0.04, 0);
  cairo_curve_to(cr, length * 0.4, -w * 0.08, length * 0.7, -w * 0.06, length * 0.92, 0);
  c.setColor(colour.lighter(0.45), 0.7);
  cairo_set_line_width(cr, std::max(0.8, length * 0.025));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A bushy clump of leaves around (x, y), fanning upward.
void drawBush(Canvas& c, double x, double y, double size, uint32_t seed, double shade) {
  Rng rng(seed);
  for (int layer = 0; layer < 3; ++layer) {
    const Rgb colour = mix(layer == 0 ? kJungleDark : layer == 1 ? kJungle : kJungleLight, kDeepSea, shade);
    const int n = 9 - layer * 2;
    for (int i = 0; i < n; ++i) {
      const double a = -kPi / 2 + rng.uniform(-1.3, 1.3);
      const double len = size * rng.uniform(0.55, 0.95) * (1 - layer * 0.15);
      drawJungleLeaf(c, x + rng.uniform(-0.2, 0.2) * size, y + layer * size * 0.08, len, a, colour, 0.28);
    }
  }
}

// A hanging vine from (x0, y0) down to its tip, swaying out by `bow`, with
// small leaves along it.
void drawVine(Canvas& c, double x0, double y0, const Point& tip, double bow, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const double mx = (x0 + tip.x) / 2 + bow, my = (y0 + tip.y) / 2;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx, my - 40, mx, my + 40, tip.x, tip.y);
  c.setColor(hex(0x3E5A22).darker(0.3));
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  c.setColor(hex(0x6E8A3A));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  // Little leaves in pairs down the vine, fewer toward the tip.
  for (int i = 1; i < 9; ++i) {
    const double t = i / 9.0;
    const double u = 1 - t;
    const double px = u * u * u * x0 + 3 * u * u * t * mx + 3 * u * t * t * mx + t * t * t * tip.x;
    const double py = u * u * u * y0 + 3 * u * u * t * (my - 40) + 3 * u * t * t * (my + 40) + t * t * t * tip.y;
    const double len = 26 * (1 - t * 0.5) * rng.uniform(0.8, 1.1);
    const Rgb colour = rng.uniform(0, 1) < 0.5 ? kJungle : kJungleLight;
    drawJungleLeaf(c, px, py, len, kPi * 0.15 + rng.uniform(-0.3, 0.3), colour);
    drawJungleLeaf(c, px, py, len * 0.9, kPi * 0.85 + rng.uniform(-0.3, 0.3), colour.darker(0.1));
  }
}

// The canopy along the top edge of a corner and its vines; mirrored for the
// right-hand corner.
void vines(Output& out, const std::string& name, bool right) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width();
  const Point* tips = right ? kRightTips : kLeftTips;
  const uint32_t seed = right ? 700 : 600;
  // Each tip hangs from a point along the canopy.
  for (int i = 0; i < 5; ++i) {
    const double x0 = right ? w - 10 - i * 22 : 10 + i * 26;
    drawVine(c, x0, 20, tips[i], right ? -30 + i * 8 : 30 - i * 8, seed + i);
  }
  // The canopy: big leaves fanning down from the corner.
  Rng rng(seed + 50);
  for (int layer = 0; layer < 3; ++layer) {
    const Rgb colour = layer == 0 ? kJungleDark : layer == 1 ? kJungle : kJungleLight;
    for (int i = 0; i < 11 - layer * 3; ++i) {
      const double along = rng.uniform(0, 1);
      // Thick in the corner, thinning out along the top edge and down the side.
      const double x = right ? w - along * w * 0.9 : along * w * 0.9;
      const double y = -10 + rng.uniform(0, 30) + (along < 0.3 ? rng.uniform(0, 120) : 0);
      const double len = (150 - layer * 30) * (1.1 - along * 0.6) * rng.uniform(0.8, 1.1);
      const double a = kPi / 2 + (right ? 1 : -1) * rng.uniform(0.1, 0.9);
      drawJungleLeaf(c, x, y, len, a, colour, 0.3);
    }
  }
  // A soft shade under the canopy, so the scene seems seen from under the trees.
  cairo_pattern_t* p = cairo_pattern_create_radial(right ? w : 0, 0, 10, right ? w : 0, 0, 220);
  cairo_pattern_add_color_stop_rgba(p, 0, kJungleDark.r, kJungleDark.g, kJungleDark.b, 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, kJungleDark.r, kJungleDark.g, kJungleDark.b, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(p);
  out.png(path, c);
}

// One swaying leaf, its stem at the top middle of the picture.
void leaf(Output& out, const std::string& name, const Rgb& colour, uint32_t seed) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_move_to(cr, w / 2, 0);
  cairo_line_to(cr, w / 2, 8);
  c.setColor(hex(0x3E5A22));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Rng rng(seed);
  drawJungleLeaf(c, w / 2, 6, h - 8, kPi / 2 + rng.uniform(-0.08, 0.08), colour, w / h * 0.62);
  out.png(path, c);
}

void back(Output& out) {
  const std::string path = kFolder + "back.jpg";
  Canvas c = out.canvas(path);
  const Daylight d = sceneLight();
  paintSky(c, d, kHorizon);
  // Only a few low clouds on the horizon: the menu's own drift above.
  cloudLayer(c, d, 250, kHorizon, 4, 11, 0.8);
  paintSea(c, d, kHorizon, c.height());
  seaRipples(c, d, kHorizon, c.height(), 12, 0.7);
  sunGlitter(c, d, d.sunX, kHorizon, c.height(), 160, 13);
  drawIsland(c, d, {120, kHorizon + 1, 260, 40, 0.75, 2, true, 14});
  drawIsland(c, d, {640, kHorizon + 1, 300, 70, 0.55, 4, true, 15});
  drawIsland(c, d, {980, kHorizon + 1, 200, 30, 0.85, 1, true, 16});
  drawShip(c, d, {250, kHorizon + 8, 0.22, true, 2, 0.5, false});
  drawGulls(c, 520, 200, 700, 280, 3, 17, kCardFace);
  // The beach, curving in under the ship and out to the right behind the signpost.
  drawShore(c, d, {{-20, 650}, {260, 590}, {620, 622}, {1044, 566}, {{1044, 788}, {-20, 788}}, 18});
  drawSeaRocks(c, d, 610, 602, 90, 34, 19);
  // The jungle's edge behind the sand at both sides.
  for (int i = 0; i < 6; ++i) drawBush(c, -10 + i * 36, 640 - i * 8, 120 - i * 10, 20 + i, 0.15);
  for (int i = 0; i < 5; ++i) drawBush(c, 1030 - i * 40, 600 - i * 6, 110 - i * 12, 30 + i, 0.1);
  drawPalm(c, d, {40, 700, 420, 0.1, 21});
  drawPalm(c, d, {-20, 680, 380, 0.32, 22, 0.2});
  drawPalm(c, d, {1000, 640, 540, -0.2, 23});
  drawPalm(c, d, {960, 610, 380, -0.1, 24, 0.15});
  drawShell(c, 470, 700, 26, 0.3, ShellKind::Starfish);
  drawShell(c, 560, 730, 20, -0.4, ShellKind::Scallop);
  drawShell(c, 260, 705, 22, 0.8, ShellKind::Conch);
  out.jpeg(path, c, 92);
}

// Light on the swell: rows of glinting crests in perspective, thinner and
// closer toward the horizon, fading at the top and bottom edges.
void flow(Output& out, int n) {
  const std::string path = kFolder + "flow_" + std::to_string(n) + ".png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  Rng rng(40 + n);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int row = 0; row < 22; ++row) {
    const double t = (row + 0.5 + n / 3.0) / 22.0;  // each frame's rows lie between the others'
    const double y = h * t * t;
    const double dash = 10 + 60 * t, gap = 20 + 90 * t;
    double x = rng.uniform(-gap, 0);
    while (x < w) {
      const double len = dash * rng.uniform(0.5, 1.2);
      const double fade = std::min(1.0, std::min(y / 20, (h - y) / 40));
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + len * 0.3, y - 1.5 * t - 1, x + len * 0.7, y - 1.5 * t - 1, x + len, y);
      c.setColor(rng.uniform(0, 1) < 0.3 ? kSkyPale : kSky.lighter(0.3), (0.18 + 0.3 * t) * fade);
      cairo_set_line_width(cr, 0.8 + 2.2 * t);
      cairo_stroke(cr);
      x += len + gap * rng.uniform(0.6, 1.4);
    }
  }
  out.png(path, c);
}

void ship(Output& out) {
  const std::string path = kFolder + "ship.png";
  Canvas c = out.canvas(path);
  Ship s{165, static_cast<double>(c.height()) - 30, 2.0, false};
  s.reflection = false;
  drawShip(c, sceneLight(), s);
  out.png(path, c);
}

void cloud(Output& out, int n, uint32_t seed) {
  const std::string path = kFolder + "cloud" + std::to_string(n) + ".png";
  Canvas c = out.canvas(path);
  const double w = c.width(), h = c.height();
  drawCloud(c, sceneLight(), w / 2, h * 0.86, w * 0.8, h * 0.72, seed);
  out.png(path, c);
}

// Tufts of grass and ferns at the foot of the picture, thick at the sides.
void grass(Output& out) {
  const std::string path = kFolder + "grass_down.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  Rng rng(50);
  for (int i = 0; i < 150; ++i) {
    double x = rng.uniform(0, w);
    // Few blades in the middle, where the crab walks in front of the sea.
    const double edge = std::min(x, w - x) / (w / 2);
    if (rng.uniform(0, 1) < edge * 1.2) continue;
    const double len = rng.uniform(30, 110) * (1.2 - edge);
    const double lean = rng.uniform(-0.5, 0.5) * len;
    cairo_move_to(cr, x - 3, h);
    cairo_curve_to(cr, x, h - len * 0.5, x + lean * 0.5, h - len * 0.8, x + lean, h - len);
    cairo_curve_to(cr, x + lean * 0.4, h - len * 0.75, x + 2, h - len * 0.4, x + 4, h);
    cairo_close_path(cr);
    const Rgb colour = mix(kJungleDark, kJungleLight, rng.uniform(0, 1));
    c.setColor(colour);
    cairo_fill(cr);
  }
  drawBush(c, 60, h + 10, 130, 51, 0.05);
  drawBush(c, 980, h + 10, 140, 52, 0.05);
  drawBush(c, 200, h + 20, 90, 53, 0.1);
  out.png(path, c);
}

GeneratorRegistration titleScene("title-scene", [](Output& out) {
  back(out);
  for (int n = 1; n <= 3; ++n) flow(out, n);
  ship(out);
  cloud(out, 1, 61);
  cloud(out, 2, 62);
  cloud(out, 3, 63);
  vines(out, "liany.png", false);
  vines(out, "liany2.png", true);
  leaf(out, "leaf1.png", kJungle, 71);
  leaf(out, "leaf2.png", kJungleLight, 72);
  leaf(out, "leaf3.png", hex(0x4C8A3E), 73);
  grass(out);
});

}  // namespace
