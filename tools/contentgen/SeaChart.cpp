// The sea map's pictures, in gfx/gui/screen-map/: a hand-inked chart on
// old parchment with an island for every stop of the voyage (the stage
// markers stand on and around them), and what the map draws over it:
//   mapa.jpg       the chart: washed sea, rhumb lines, islands with hatched
//                  shores, reefs, a compass rose; the far north left blank
//   nakladka.png   the chart's frame: a darkened, worn border and a cartouche
//   mapka.png      the polar inset shown once the frozen stop is found
//   podklad.png    the panel of the bottom-right corner
//   ship.png       the ship (its keel at 28,40, where it rocks)
//   cloud0-2.png   soft clouds drifting over the chart
//   markers.png    the stage markers: passed, to sail, special passed,
//                  special open (with its rune) and the padlock of a sealed one
//   mist.png       the mist over a stop not yet found
//   pennant.png    the pennant planted on a stop left behind
#include <cmath>
#include <vector>

#include "Canvas.h"
#include "Fonts.h"
#include "Generator.h"
#include "Materials.h"
#include "Palette.h"
#include "Scenery.h"

namespace {


const Rgb kInk = hex(0x3B2A1A);
const Rgb kSeaWash = hex(0x8FB8B0);
const Rgb kLand = hex(0xD9C089);
const Rgb kGreen = hex(0x8FA866);

// An island of the chart: its middle, its size and how rough its coast is.
struct ChartIsland {
  double cx, cy, rx, ry;
  uint32_t seed;
  bool icy = false;
};

// One per stop, round its stages' markers (the frozen stop is on the inset).
const ChartIsland kIslands[] = {
    {178, 602, 62, 50, 11},  {328, 496, 62, 68, 12}, {226, 320, 50, 78, 13}, {398, 204, 72, 56, 14},
    {560, 330, 66, 62, 15},  {697, 400, 50, 76, 17}, {520, 533, 80, 44, 18}, {832, 548, 52, 70, 19},
};
const ChartIsland kPolarIsland = {108, 130, 70, 48, 16, true};

void pathOf(cairo_t* cr, const std::vector<Point>& outline) {
  cairo_new_path(cr);
  for (size_t i = 0; i < outline.size(); ++i) {
    if (i == 0) cairo_move_to(cr, outline[i].x, outline[i].y);
    else cairo_line_to(cr, outline[i].x, outline[i].y);
  }
  cairo_close_path(cr);
}

// An inked island: shallows, hatched coast lines, land wash, a few hills and trees.
void inkIsland(Canvas& c, const ChartIsland& is) {
  cairo_t* cr = c.cr();
  const Rgb land = is.icy ? palette::kIce : kLand;
  // Rings of shallow water round the coast.
  for (int ring = 3; ring >= 1; --ring) {
    pathOf(cr, roughOutline(is.cx, is.cy, is.rx + ring * 7, is.ry + ring * 7, 0.18, is.seed));
    c.setColor(kSeaWash.lighter(0.25 * ring), 0.35);
    cairo_fill_preserve(cr);
    c.setColor(kInk, 0.18);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  const std::vector<Point> coast = roughOutline(is.cx, is.cy, is.rx, is.ry, 0.18, is.seed);
  pathOf(cr, coast);
  c.setColor(land);
  cairo_fill_preserve(cr);
  fillNoiseTexture(c, land.darker(0.12), land.lighter(0.15), 14, is.seed, 0.6);
  c.setColor(kInk, 0.9);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  Rng rng(is.seed * 31);
  // An inner patch of green (or of snow) and little hills.
  pathOf(cr, roughOutline(is.cx + 4, is.cy - 3, is.rx * 0.62, is.ry * 0.6, 0.25, is.seed + 7));
  c.setColor(is.icy ? palette::kWhite : kGreen, 0.55);
  cairo_fill(cr);
  for (int k = 0; k < 5; ++k) {
    const double hx = is.cx + rng.uniform(-is.rx * 0.45, is.rx * 0.45);
    const double hy = is.cy + rng.uniform(-is.ry * 0.45, is.ry * 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 8, hy + 4);
    cairo_curve_to(cr, hx - 4, hy - 6, hx + 4, hy - 6, hx + 8, hy + 4);
    c.setColor(kInk, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Hatching on the hill's shaded side.
    for (int h = 0; h < 3; ++h) {
      cairo_move_to(cr, hx + 2 + h * 2, hy - 2 + h);
      cairo_line_to(cr, hx + 4 + h * 2, hy + 3);
    }
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  if (!is.icy) {
    for (int k = 0; k < 4; ++k) {
      const double tx = is.cx + rng.uniform(-is.rx * 0.5, is.rx * 0.5);
      const double ty = is.cy + rng.uniform(-is.ry * 0.5, is.ry * 0.5);
      cairo_new_path(cr);
      cairo_move_to(cr, tx, ty + 6);
      cairo_line_to(cr, tx, ty - 4);
      for (int leaf = -2; leaf <= 2; ++leaf) {
        cairo_move_to(cr, tx, ty - 4);
        cairo_rel_line_to(cr, leaf * 3.0, 2.5 - std::abs(leaf) * 0.5);
      }
      c.setColor(hex(0x4E6B34), 0.8);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
  }
}

// Straight lines fanning out from a point, the way old charts lay out their bearings.
void rhumbLines(Canvas& c, double cx, double cy, int count, double opacity) {
  cairo_t* cr = c.cr();
  for (int k = 0; k < count; ++k) {
    const double a = k * 2 * kPi / count;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * 1400, cy + std::sin(a) * 1400);
  }
  c.setColor(kInk, opacity);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void compassRose(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 1.08, 0, 2 * kPi);
  c.setColor(kInk, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  drawCompassStar(c, cx, cy, r * 0.7, kPi / 4);
  drawCompassStar(c, cx, cy, r, 0);
  selectFont(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, r * 0.32);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "N", &ext);
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - r * 1.15);
  c.setColor(kInk);
  cairo_show_text(cr, "N");
}

void waveMarks(Canvas& c, uint32_t seed, int count) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  for (int k = 0; k < count; ++k) {
    const double x = rng.uniform(30, 990), y = rng.uniform(40, 740);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 4, y - 4, x + 8, y - 4, x + 12, y);
    cairo_curve_to(cr, x + 16, y - 4, x + 20, y - 4, x + 24, y);
  }
  c.setColor(kInk, 0.22);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void reef(Canvas& c, double x, double y, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  for (int k = 0; k < 9; ++k) {
    const double px = x + rng.uniform(-26, 26), py = y + rng.uniform(-10, 10);
    cairo_move_to(cr, px - 3, py);
    cairo_line_to(cr, px + 3, py);
    cairo_move_to(cr, px, py - 3);
    cairo_line_to(cr, px, py + 3);
  }
  c.setColor(kInk, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void seaSerpent(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  for (int k = 0; k < 3; ++k) {
    const double bx = x + k * 26;
    cairo_new_path(cr);
    cairo_arc(cr, bx, y, 10, kPi, 2 * kPi);
    c.setColor(hex(0x5F8A6E), 0.7);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, x - 16, y - 6, 6, 0, 2 * kPi);
  c.setColor(hex(0x5F8A6E), 0.8);
  cairo_fill(cr);
  cairo_arc(cr, x - 18, y - 8, 1.3, 0, 2 * kPi);
  c.setColor(kInk);
  cairo_fill(cr);
}

void chart(Output& out) {
  const std::string path = "gfx/gui/screen-map/mapa.jpg";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  fillParchment(c, 0, 0, c.width(), c.height(), 401);
  // The sea as a pale wash of ink, darker in the deep middle.
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  fillNoiseTexture(c, kSeaWash.darker(0.15), kSeaWash.lighter(0.2), 120, 402, 0.45);
  cairo_new_path(cr);
  rhumbLines(c, 470, 400, 32, 0.16);
  rhumbLines(c, 150, 140, 16, 0.1);
  waveMarks(c, 403, 70);
  // The far north is not charted yet: the inset shows it once it is found.
  cairo_rectangle(cr, 706, 20, 292, 192);
  fillNoiseTexture(c, palette::kParchment.lighter(0.2), palette::kParchment, 40, 404, 0.85);
  cairo_new_path(cr);
  for (const ChartIsland& island : kIslands) inkIsland(c, island);
  reef(c, 270, 410, 405);
  reef(c, 470, 430, 406);
  reef(c, 620, 460, 407);
  reef(c, 780, 300, 408);
  seaSerpent(c, 90, 450);
  compassRose(c, 120, 150, 56);
  out.jpeg(path, c, 92);
}

void frameOverlay(Output& out) {
  const std::string path = "gfx/gui/screen-map/nakladka.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // The worn edge of the sheet, darkest at the border.
  for (int k = 0; k < 18; ++k) {
    cairo_rectangle(cr, k, k, w - 2 * k, h - 2 * k);
    c.setColor(palette::kWoodDark.darker(0.4), 0.09);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // A double ink rule round the chart.
  for (double inset : {12.0, 17.0}) {
    cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
    c.setColor(kInk, 0.75);
    cairo_set_line_width(cr, inset < 15 ? 2.0 : 0.8);
    cairo_stroke(cr);
  }
  // The cartouche with the chart's name.
  drawScroll(c, 380, 24, 264, 44, 10, 409);
  selectFont(cr, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 18);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "The Quillmere Waters", &ext);
  cairo_move_to(cr, 512 - ext.width / 2 - ext.x_bearing, 52);
  c.setColor(kInk);
  cairo_show_text(cr, "The Quillmere Waters");
  out.png(path, c);
}

void polarInset(Output& out) {
  const std::string path = "gfx/gui/screen-map/mapka.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  softShadow(c, 4, 4, w - 8, h - 8, 4, 4, 0.5);
  fillParchment(c, 4, 4, w - 8, h - 8, 410);
  cairo_rectangle(cr, 4, 4, w - 8, h - 8);
  fillNoiseTexture(c, palette::kIceBlue.darker(0.1), palette::kIce, 60, 411, 0.55);
  cairo_new_path(cr);
  Rng rng(412);
  // Floes scattered round the frozen island.
  for (int k = 0; k < 14; ++k) {
    const double fx = rng.uniform(20, w - 20), fy = rng.uniform(20, h - 20);
    if (std::hypot(fx - kPolarIsland.cx, fy - kPolarIsland.cy) < 90) continue;
    pathOf(cr, roughOutline(fx, fy, rng.uniform(6, 14), rng.uniform(4, 9), 0.3, 413 + k, 12));
    c.setColor(palette::kWhite, 0.9);
    cairo_fill_preserve(cr);
    c.setColor(kInk, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  inkIsland(c, kPolarIsland);
  cairo_rectangle(cr, 5, 5, w - 10, h - 10);
  c.setColor(kInk, 0.85);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  selectFont(cr, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 13);
  cairo_move_to(cr, w - 112, h - 14);
  c.setColor(kInk);
  cairo_show_text(cr, "The frozen north");
  out.png(path, c);
}

void panel(Output& out) {
  const std::string path = "gfx/gui/screen-map/podklad.png";
  Canvas c = out.canvas(path);
  const double w = c.width(), h = c.height();
  softShadow(c, 10, 10, w - 10, h - 10, 14, 8, 0.55);
  c.roundedRect(8, 8, w - 8, h, 14);
  fillWood(c, 8, 8, w - 8, h, palette::kWoodDark, 414, 30);
  cairo_new_path(c.cr());
  c.roundedRect(18, 18, w - 28, h - 18, 8);
  cairo_save(c.cr());
  cairo_clip(c.cr());
  fillParchment(c, 18, 18, w - 28, h - 18, 415);
  cairo_restore(c.cr());
  c.roundedRect(18, 18, w - 28, h - 18, 8);
  strokeGoldEdge(c, 2);
  cairo_new_path(c.cr());
  out.png(path, c);
}

void ship(Output& out) {
  const std::string path = "gfx/gui/screen-map/ship.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  // The hull, its keel at (28, 40).
  cairo_move_to(cr, 6, 32);
  cairo_line_to(cr, 50, 32);
  cairo_curve_to(cr, 46, 42, 38, 46, 28, 46);
  cairo_curve_to(cr, 18, 46, 10, 42, 6, 32);
  cairo_close_path(cr);
  c.setColor(palette::kWood);
  cairo_fill_preserve(cr);
  c.setColor(kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, 8, 37);
  cairo_line_to(cr, 48, 37);
  c.setColor(palette::kGold, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Mast, two sails and a pennant.
  cairo_move_to(cr, 28, 32);
  cairo_line_to(cr, 28, 4);
  c.setColor(kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (const double top : {7.0, 18.0}) {
    const double half = top < 10 ? 12 : 16;
    cairo_move_to(cr, 28 - half, top);
    cairo_curve_to(cr, 28 - half * 0.6, top + 4, 28 + half * 0.6, top + 4, 28 + half, top);
    cairo_line_to(cr, 28 + half - 1, top + 10);
    cairo_curve_to(cr, 28 + half * 0.5, top + 13, 28 - half * 0.5, top + 13, 28 - half + 1, top + 10);
    cairo_close_path(cr);
    c.setColor(palette::kCardFace);
    cairo_fill_preserve(cr);
    c.setColor(kInk);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 28, 4);
  cairo_line_to(cr, 40, 2);
  cairo_line_to(cr, 28, 8);
  cairo_close_path(cr);
  c.setColor(palette::kRedSuit);
  cairo_fill(cr);
  // Foam at the bow.
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, 46 + k * 2, 47 + k * 3);
    cairo_line_to(cr, 54, 46 + k * 4);
  }
  c.setColor(palette::kWhite, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  out.png(path, c);
}

void cloudPicture(Output& out, int n) {
  const std::string path = "gfx/gui/screen-map/cloud" + std::to_string(n) + ".png";
  Canvas c = out.canvas(path);
  const double w = c.width(), h = c.height();
  Rng rng(420 + n);
  for (int k = 0; k < 9; ++k) {
    const double r = rng.uniform(h * 0.22, h * 0.34);
    const double x = rng.uniform(r, w - r), y = rng.uniform(h * 0.4, h - r);
    softGlow(c, x, y, r, palette::kWhite, 0.55);
  }
  out.png(path, c);
}

// A rune of three strokes, different for the passed and the open marker.
void rune(Canvas& c, double cx, double cy, int kind, const Rgb& colour) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, cx, cy - 8);
  cairo_line_to(cr, cx, cy + 8);
  cairo_move_to(cr, cx, cy - (kind ? 8 : 2));
  cairo_line_to(cr, cx + 6, cy - (kind ? 2 : 8));
  cairo_move_to(cr, cx, cy + 1);
  cairo_line_to(cr, cx - 6, cy - 5);
  c.setColor(colour);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void markers(Output& out) {
  const std::string path = "gfx/gui/screen-map/markers.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double s = 40;
  auto disc = [&](int cell, const Rgb& fill, const Rgb& ring) {
    const double cx = cell * s + s / 2, cy = s / 2;
    ellipseShadow(c, cx + 1, cy + 3, 13, 12, 0.4);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 13, 0, 2 * kPi);
    c.setColor(fill);
    cairo_fill_preserve(cr);
    c.setColor(ring);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 4, cy - 4, 4, 0, 2 * kPi);
    c.setColor(palette::kWhite, 0.35);
    cairo_fill(cr);
  };
  // 0: a stage sailed: a gold seal with a tick.
  disc(0, palette::kGold, kInk);
  cairo_move_to(cr, 13, 20);
  cairo_line_to(cr, 18, 26);
  cairo_line_to(cr, 27, 14);
  c.setColor(kInk);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  // 1: a stage to sail: a red wax seal with a cross.
  disc(1, palette::kRedSuit, kInk);
  cairo_move_to(cr, s + 14, 14);
  cairo_line_to(cr, s + 26, 26);
  cairo_move_to(cr, s + 26, 14);
  cairo_line_to(cr, s + 14, 26);
  c.setColor(palette::kSand);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  // 2 and 3: the special stages, a deep blue stone with its rune.
  disc(2, hex(0x2F5D8A), palette::kGold);
  rune(c, 2 * s + 20, 20, 0, palette::kGoldLight);
  disc(3, hex(0x3E3A6E), palette::kGold);
  rune(c, 3 * s + 20, 20, 1, hex(0xB7E3FF));
  // 4: the padlock laid over a sealed stage.
  const double px = 4 * s + 20;
  cairo_new_path(cr);
  cairo_arc(cr, px, 17, 7, kPi, 2 * kPi);
  c.setColor(hex(0x5A5A62));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  c.roundedRect(px - 10, 17, 20, 16, 3);
  fillGold(c, px - 10, 17, 20, 16);
  c.setColor(kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, px, 24, 2.5, 0, 2 * kPi);
  cairo_fill(cr);
  out.png(path, c);
}

void mist(Output& out) {
  const std::string path = "gfx/gui/screen-map/mist.png";
  Canvas c = out.canvas(path);
  const double w = c.width(), h = c.height();
  Rng rng(430);
  // Banks of fog, thick in the middle where the island hides.
  for (int layer = 0; layer < 3; ++layer)
    softGlow(c, w / 2, h / 2, h * 0.5, palette::kParchment.lighter(0.4), 0.9);
  for (int k = 0; k < 16; ++k) {
    const double r = rng.uniform(h * 0.2, h * 0.3);
    softGlow(c, rng.uniform(r, w - r), rng.uniform(r, h - r), r, palette::kParchment.lighter(0.55), 0.75);
  }
  out.png(path, c);
}

void pennant(Output& out) {
  const std::string path = "gfx/gui/screen-map/pennant.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 4, c.height());
  cairo_line_to(cr, 4, 2);
  c.setColor(kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 5, 3);
  cairo_curve_to(cr, 12, 1, 18, 8, 26, 8);
  cairo_curve_to(cr, 18, 10, 12, 16, 5, 15);
  cairo_close_path(cr);
  c.setColor(palette::kCalm);
  cairo_fill_preserve(cr);
  c.setColor(kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  out.png(path, c);
}

void seaMap(Output& out) {
  chart(out);
  frameOverlay(out);
  polarInset(out);
  panel(out);
  ship(out);
  for (int n = 0; n < 3; ++n) cloudPicture(out, n);
  markers(out);
  mist(out);
  pennant(out);
}

GeneratorRegistration seaMapStep("sea-map", seaMap);

}  // namespace
