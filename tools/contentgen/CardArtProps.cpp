/*
 * Draws the things court figures hold and wear, each from Cairo paths finished through shadeFill,
 * disc, rod, steel or strokeLine. Each held thing with an angle starts with alongAxis, which saves
 * the context, moves the origin to (x, y), rotates by the angle and returns s = size / 100. The
 * thing is then drawn in units where up along its axis is negative y, and it ends with the one
 * matching cairo_restore. The orb, lantern, conch and parrot take no angle: they are drawn upright
 * at (x, y). The lantern, conch and parrot use their own save, translate and restore. The hats are
 * placed from a head centre (x, y) with size as the head size, and every coordinate is a multiple
 * of that size. Each shape is stacked in the order it is drawn, so a later part covers an earlier
 * one.
 */
#include "CardArtProps.h"

#include <algorithm>
#include <cmath>

#include "CardArtFigure.h"
#include "Materials.h"

namespace cardart::props {

namespace {

// The materials of the things, each a shade or blend of palette colours.
const Rgb kSteelColour = mix(palette::kIce, palette::kDeepSea2, 0.3);
// Brass and leaf green are shades of palette colours, fixed when the program starts.
const Rgb kBrass = palette::kGold.darker(0.12);
const Rgb kLeaf = palette::kCalm.darker(0.2);

// Turns the drawing so that a thing's axis points up from (x, y) and returns
// the scale of a thing drawn 100 units long; undo with cairo_restore.
double alongAxis(Canvas& c, double x, double y, double size, double angle) {
  // The save here is undone only by the cairo_restore at the end of each caller. A caller that
  // skipped it would leave every later drawing moved and rotated.
  cairo_save(c.cr());
  cairo_translate(c.cr(), x, y);
  cairo_rotate(c.cr(), angle);
  return size / 100.0;
}

// A rod of the given width from `top` to `foot` on the axis (top < foot).
void rod(Canvas& c, double top, double foot, double width, const Rgb& colour) {
  // The ends are rounded with radius width / 2. The height is foot - top, so top must be less than
  // foot.
  c.roundedRect(-width / 2, top, width, foot - top, width / 2);
  shadeFill(c, colour, -width / 2, top, width, foot - top, 0.6);
}

void disc(Canvas& c, double x, double y, double r, const Rgb& colour, double outline = 0.6) {
  // A new subpath keeps the circle from being joined by a line to an earlier shape. An outline of
  // 0 leaves it unoutlined.
  cairo_new_sub_path(c.cr());
  cairo_arc(c.cr(), x, y, r, 0, 2 * kPi);
  shadeFill(c, colour, x - r, y - r, 2 * r, 2 * r, outline);
}

// A steel point or blade given as a polygon in thing units, with a glint.
void steel(Canvas& c, std::initializer_list<Point> points, double s) {
  polygonPath(c, points, s);
  // The gradient box is always 40 by 100 units above the origin, whatever the points are. Every
  // blade or point of one thing is shaded across the same span.
  shadeFill(c, kSteelColour, -20 * s, -100 * s, 40 * s, 100 * s, 0.6);
}

// A flame with its glow, its foot at (0, foot).
void flame(Canvas& c, double foot, double height) {
  cairo_t* cr = c.cr();
  // The glow is centred 0.45 height above the foot, with radius 0.8 height.
  softGlow(c, 0, foot - height * 0.45, height * 0.8, palette::kGoldLight, 0.55);
  for (int layer = 0; layer < 2; ++layer) {
    // Layer 0 is the full flame, height by 0.34 height. Layer 1 is 0.6 by 0.22 of it in the
    // lighter gold, laid over it. Neither has an outline, and cairo_fill closes each open path.
    const double h = height * (layer ? 0.6 : 1.0), w = height * (layer ? 0.22 : 0.34);
    cairo_move_to(cr, 0, foot - h);
    cairo_curve_to(cr, w * 0.4, foot - h * 0.6, w, foot - h * 0.45, w * 0.8, foot - h * 0.15);
    cairo_curve_to(cr, w * 0.6, foot + h * 0.05, -w * 0.6, foot + h * 0.05, -w * 0.8, foot - h * 0.15);
    cairo_curve_to(cr, -w, foot - h * 0.45, -w * 0.2, foot - h * 0.55, 0, foot - h);
    c.setColor(layer ? palette::kGoldLight : mix(palette::kDanger, palette::kGold, 0.45));
    cairo_fill(cr);
  }
}

}  // namespace

void sword(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  // The blade runs from the guard at the origin to its tip at -80, 7 units wide. A faint white
  // line up its middle is drawn before the grip.
  steel(c, {{-3.5, 0}, {-3.5, -68}, {0, -80}, {3.5, -68}, {3.5, 0}}, s);
  cairo_move_to(c.cr(), 0, -4 * s);
  cairo_line_to(c.cr(), 0, -64 * s);
  strokeLine(c, 1.2 * s, palette::kWhite, 0.7);
  // The grip runs from 2 to 18 below the origin. The crossguard spans -3 to 2, and the pommel is
  // centred at 20, so the whole sword is about 104 units long.
  rod(c, 2 * s, 18 * s, 5 * s, palette::kWoodDark);
  c.roundedRect(-14 * s, -3 * s, 28 * s, 5 * s, 2 * s);
  shadeFill(c, palette::kGold, -14 * s, -3 * s, 28 * s, 5 * s, 0.6);
  disc(c, 0, 20 * s, 3.8 * s, palette::kGold);
  cairo_restore(c.cr());
}

void sceptre(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  // The shaft runs from -64 to 20, with light gold bands at -44 and 16.
  rod(c, -64 * s, 20 * s, 5 * s, palette::kGold);
  for (double band : {-44.0, 16.0}) {
    c.roundedRect(-4.5 * s, band * s, 9 * s, 4 * s, 1.5 * s);
    shadeFill(c, palette::kGoldLight, -4.5 * s, band * s, 9 * s, 4 * s, 0.5);
  }
  // A small cross over a jewelled knop.
  c.roundedRect(-1.8 * s, -96 * s, 3.6 * s, 16 * s, 1 * s);
  c.roundedRect(-6 * s, -91 * s, 12 * s, 3.6 * s, 1 * s);
  shadeFill(c, palette::kGold, -6 * s, -96 * s, 12 * s, 16 * s, 0.5);
  // The knop at -71 has radius 9. It covers the top of the shaft and the foot of the cross, and
  // holds a red jewel with a white glint above and to the left of its centre.
  disc(c, 0, -71 * s, 9 * s, palette::kGold);
  disc(c, 0, -71 * s, 4 * s, palette::kRedSuit, 0);
  disc(c, -1.5 * s, -72.5 * s, 1.3 * s, palette::kWhite, 0);
  cairo_restore(c.cr());
}

void axe(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  // The haft is drawn first so the blade covers its top. It runs from -80 to 20.
  rod(c, -80 * s, 20 * s, 5 * s, palette::kWoodLight);
  cairo_t* cr = c.cr();
  // A bearded blade on the right, a spike behind it.
  cairo_move_to(cr, 2 * s, -58 * s);
  cairo_line_to(cr, 2 * s, -76 * s);
  cairo_curve_to(cr, 10 * s, -78 * s, 20 * s, -86 * s, 26 * s, -92 * s);
  cairo_curve_to(cr, 33 * s, -76 * s, 33 * s, -52 * s, 26 * s, -40 * s);
  cairo_curve_to(cr, 20 * s, -48 * s, 10 * s, -56 * s, 2 * s, -58 * s);
  cairo_close_path(cr);
  shadeFill(c, kSteelColour, 2 * s, -92 * s, 31 * s, 52 * s, 0.7);
  cairo_move_to(cr, 27 * s, -88 * s);
  cairo_curve_to(cr, 32 * s, -74 * s, 32 * s, -56 * s, 26 * s, -44 * s);
  strokeLine(c, 1.6 * s, palette::kWhite, 0.8);
  // The spike points left, 12 units out from the haft at -68.
  steel(c, {{-2, -74}, {-14, -68}, {-2, -62}}, s);
  cairo_restore(cr);
}

void halberd(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  // The thinner shaft runs to -80. The point rises from there to -100, the blade sits on the right
  // and the hook on the left. A gold collar at -80 is drawn last to cover where they meet.
  rod(c, -80 * s, 20 * s, 4 * s, palette::kWood);
  steel(c, {{-3.5, -78}, {0, -100}, {3.5, -78}}, s);
  steel(c, {{2, -76}, {20, -82}, {24, -66}, {20, -54}, {2, -60}}, s);
  steel(c, {{-2, -74}, {-12, -80}, {-8, -70}, {-2, -64}}, s);
  c.roundedRect(-3.5 * s, -80 * s, 7 * s, 4 * s, 1 * s);
  shadeFill(c, palette::kGold, -3.5 * s, -80 * s, 7 * s, 4 * s, 0.5);
  cairo_restore(c.cr());
}

void pennant(Canvas& c, double x, double y, double size, double angle, const Rgb& flag) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  // The pole top is at -88 and the gold knob at -90 sits over it. The flag hangs from x = 1.5
  // between -86 and -62 and flies out to x = 44 with a forked end.
  rod(c, -88 * s, 20 * s, 3.5 * s, palette::kWood);
  disc(c, 0, -90 * s, 3.5 * s, palette::kGold);
  // A swallow-tailed flag in the wind.
  cairo_move_to(cr, 1.5 * s, -86 * s);
  cairo_curve_to(cr, 14 * s, -92 * s, 26 * s, -80 * s, 44 * s, -84 * s);
  cairo_line_to(cr, 32 * s, -74 * s);
  cairo_line_to(cr, 42 * s, -62 * s);
  cairo_curve_to(cr, 26 * s, -60 * s, 14 * s, -70 * s, 1.5 * s, -62 * s);
  cairo_close_path(cr);
  // The path is copied first because shadeFill clears it. Adding the copy back lets the same shape
  // be stroked again with a gold border, at least 0.6 wide, over shadeFill's dark outline. Copy
  // and append happen under the same transform, so the two shapes line up.
  cairo_path_t* shape = cairo_copy_path(cr);
  shadeFill(c, flag, 0, -90 * s, 44 * s, 30 * s, 0.7);
  cairo_append_path(cr, shape);
  cairo_path_destroy(shape);
  c.setColor(palette::kGold);
  cairo_set_line_width(cr, std::max(0.6, 1.6 * s));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void torch(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  // The handle narrows from 8 units wide at the head, at -44, to 5 at its foot, at 22.
  cairo_move_to(cr, -4 * s, -44 * s);
  cairo_line_to(cr, 4 * s, -44 * s);
  cairo_line_to(cr, 2.5 * s, 22 * s);
  cairo_line_to(cr, -2.5 * s, 22 * s);
  cairo_close_path(cr);
  shadeFill(c, palette::kWood, -4 * s, -44 * s, 8 * s, 66 * s, 0.6);
  c.roundedRect(-6 * s, -56 * s, 12 * s, 14 * s, 2 * s);
  shadeFill(c, palette::kWoodDark, -6 * s, -56 * s, 12 * s, 14 * s, 0.6);
  // Two bindings across the head, each falling 2 units across its width, are stroked together.
  for (double band : {-52.0, -47.0}) {
    cairo_move_to(cr, -6 * s, band * s);
    cairo_line_to(cr, 6 * s, (band + 2) * s);
  }
  strokeLine(c, 1.2 * s, palette::kParchmentDark);
  // flame takes its foot and height already scaled, so the flame rises from -54 and is 44 units
  // tall.
  flame(c, -54 * s, 44 * s);
  cairo_restore(cr);
}

void oar(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  // The loom runs from -50 to 20. The blade widens from 5 units at -48 to 18 at its widest and
  // ends rounded at -101.
  rod(c, -50 * s, 20 * s, 5 * s, palette::kWoodLight);
  cairo_move_to(cr, -2.5 * s, -48 * s);
  cairo_curve_to(cr, -9 * s, -58 * s, -9 * s, -90 * s, -7 * s, -96 * s);
  cairo_curve_to(cr, -4 * s, -101 * s, 4 * s, -101 * s, 7 * s, -96 * s);
  cairo_curve_to(cr, 9 * s, -90 * s, 9 * s, -58 * s, 2.5 * s, -48 * s);
  cairo_close_path(cr);
  shadeFill(c, palette::kWoodLight, -9 * s, -101 * s, 18 * s, 53 * s, 0.7);
  // A painted band across the blade.
  cairo_rectangle(cr, -8.5 * s, -70 * s, 17 * s, 7 * s);
  c.setColor(palette::kCardFace, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void spyglass(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  // Draw tubes from the eyepiece up to the wide objective end.
  struct Tube {
    double top, foot, width;
    Rgb colour;
  };
  // From the eyepiece up, the tubes are 7, 9.5 and 12.5 units wide. Each overlaps the next by 2
  // units (-8 against -6, and -38 against -36), so no gap shows at a join.
  const Tube tubes[] = {{-8, 22, 7, kBrass}, {-38, -6, 9.5, palette::kWoodDark}, {-80, -36, 12.5, kBrass}};
  for (const Tube& t : tubes) {
    c.roundedRect(-t.width / 2 * s, t.top * s, t.width * s, (t.foot - t.top) * s, 1.5 * s);
    shadeFill(c, t.colour, -t.width / 2 * s, t.top * s, t.width * s, (t.foot - t.top) * s, 0.6);
  }
  for (double ring : {-82.0, -38.0, -8.0}) {
    // Only the ring at -82, over the objective end, is 15 wide; the rings at -38 and -8 are 11.5.
    // The white glint near -83 marks the lens.
    const double w = ring < -60 ? 15 : 11.5;
    c.roundedRect(-w / 2 * s, ring * s, w * s, 4.5 * s, 1.5 * s);
    shadeFill(c, palette::kGold, -w / 2 * s, ring * s, w * s, 4.5 * s, 0.5);
  }
  disc(c, -2 * s, -83 * s, 2 * s, palette::kWhite, 0);
  cairo_restore(cr);
}

void parasol(Canvas& c, double x, double y, double size, double angle, const Rgb& cloth) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  // The thin shaft runs to -70 and is hidden under the canopy, whose rim is at -62.
  rod(c, -70 * s, 20 * s, 2.6 * s, palette::kWoodDark);
  // The canopy: a dome over six scallops, its panels in two shades.
  const double top = -96 * s, rim = -62 * s, half = 46 * s;
  const int panels = 6;
  for (int i = 0; i < panels; ++i) {
    // The canopy is 92 units across, from -46 to 46, cut into six panels. Panel 0 spans x0 = -46 s
    // to x1 = -46 s + 92 s / 6, about -30.7 s. Each panel runs from the peak at -96 down to its
    // own dipping scallop along the rim.
    const double x0 = -half + 2 * half * i / panels, x1 = -half + 2 * half * (i + 1) / panels;
    cairo_move_to(cr, 0, top);
    cairo_curve_to(cr, x0 * 0.6, top + 4 * s, x0 * 0.95, rim - 16 * s, x0, rim);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, rim - 6 * s, x0 + (x1 - x0) * 0.75, rim - 6 * s, x1, rim);
    cairo_curve_to(cr, x1 * 0.95, rim - 16 * s, x1 * 0.6, top + 4 * s, 0, top);
    cairo_close_path(cr);
    // Even panels use the cloth lightened by 0.55 and odd ones the cloth itself. The 0.6 outline
    // is a fixed width that does not grow with size.
    c.setColor(i % 2 ? cloth : cloth.lighter(0.55));
    cairo_fill_preserve(cr);
    c.setColor(cloth.darker(0.5));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  disc(c, 0, top - 2 * s, 3 * s, palette::kGold);
  cairo_restore(cr);
}

void rose(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  // The stem runs to -70. Each leaf is filled as soon as it is built, since shadeFill clears the
  // path before the other side starts.
  rod(c, -70 * s, 20 * s, 3.5 * s, kLeaf);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, -36 * s);
    cairo_curve_to(cr, side * 8 * s, -46 * s, side * 20 * s, -46 * s, side * 24 * s, -40 * s);
    cairo_curve_to(cr, side * 18 * s, -32 * s, side * 6 * s, -32 * s, 0, -36 * s);
    shadeFill(c, kLeaf, -24 * s, -46 * s, 48 * s, 14 * s, 0.5);
  }
  // The bud is a red disc of radius 15 centred at -82.
  disc(c, 0, -82 * s, 15 * s, palette::kRedSuit);
  // The petals wind in to the bud's heart.
  cairo_new_path(cr);
  // The angle steps by 0.15 from 0 to just under 4.2 pi, which makes 88 points. The radius falls
  // linearly from 12.5 s to about 1.1 s at the end, since 1 - 4.2/4.6 is about 0.087. That gives a
  // little over two turns winding inward.
  for (double t = 0; t < 4.2 * kPi; t += 0.15) {
    const double r = 12.5 * s * (1 - t / (4.6 * kPi));
    cairo_line_to(cr, std::cos(t) * r, -82 * s + std::sin(t) * r);
  }
  strokeLine(c, 1.6 * s, palette::kRedSuit.darker(0.45));
  cairo_restore(cr);
}

void tulip(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  rod(c, -66 * s, 20 * s, 3.5 * s, kLeaf);
  // The single leaf rises on the left from just below the origin to -50, and is filled before the
  // cup.
  cairo_move_to(cr, 0, 4 * s);
  cairo_curve_to(cr, -12 * s, -12 * s, -16 * s, -34 * s, -10 * s, -50 * s);
  cairo_curve_to(cr, -6 * s, -32 * s, -3 * s, -16 * s, 0, -8 * s);
  shadeFill(c, kLeaf, -16 * s, -50 * s, 16 * s, 54 * s, 0.5);
  // A cup of three petals, the middle one in front.
  cairo_move_to(cr, -13 * s, -90 * s);
  cairo_curve_to(cr, -6 * s, -84 * s, -4 * s, -84 * s, 0, -94 * s);
  cairo_curve_to(cr, 4 * s, -84 * s, 6 * s, -84 * s, 13 * s, -90 * s);
  cairo_curve_to(cr, 15 * s, -74 * s, 10 * s, -62 * s, 0, -62 * s);
  cairo_curve_to(cr, -10 * s, -62 * s, -15 * s, -74 * s, -13 * s, -90 * s);
  cairo_close_path(cr);
  shadeFill(c, palette::kGold, -15 * s, -94 * s, 30 * s, 32 * s, 0.7);
  cairo_move_to(cr, 0, -90 * s);
  cairo_curve_to(cr, -5 * s, -80 * s, -5 * s, -70 * s, 0, -64 * s);
  strokeLine(c, 1.8 * s, palette::kDanger, 0.8);
  cairo_restore(cr);
}

void fan(Canvas& c, double x, double y, double size, double angle, const Rgb& paper) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  // The fan opens 1.05 rad to each side of straight up, about 120 degrees in all. Its paper runs
  // from radius 22 to radius 100 from the pivot at the origin.
  const double inner = 22 * s, outer = 100 * s, spread = 1.05;
  const double a0 = -kPi / 2 - spread, a1 = -kPi / 2 + spread;
  const int folds = 8;
  // Folds in two shades, a scalloped edge, a band in gold.
  for (int i = 0; i < folds; ++i) {
    // Each of the eight folds spans 2.1 / 8 = 0.2625 rad. The outer edge bulges between the fold
    // lines through control points at 1.04 of the outer radius. Odd folds are in the paper colour
    // and even folds a little darker, with no outline of their own.
    const double f0 = a0 + (a1 - a0) * i / folds, f1 = a0 + (a1 - a0) * (i + 1) / folds;
    cairo_move_to(cr, std::cos(f0) * inner, std::sin(f0) * inner);
    cairo_line_to(cr, std::cos(f0) * outer, std::sin(f0) * outer);
    const double fm = (f0 + f1) / 2;
    cairo_curve_to(cr, std::cos(fm) * outer * 1.04, std::sin(fm) * outer * 1.04, std::cos(fm) * outer * 1.04,
                   std::sin(fm) * outer * 1.04, std::cos(f1) * outer, std::sin(f1) * outer);
    cairo_line_to(cr, std::cos(f1) * inner, std::sin(f1) * inner);
    cairo_close_path(cr);
    c.setColor(i % 2 ? paper : paper.darker(0.12));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // The gold band is an arc at 0.78 of the outer radius, 5 units wide.
  cairo_arc(cr, 0, 0, outer * 0.78, a0, a1);
  strokeLine(c, 5 * s, palette::kGold);
  // The stroke before this left no current point, so the outer arc starts without a joining line.
  // cairo_arc_negative then adds a straight edge to the inner arc and runs back along it, and the
  // closed path outlines the whole paper in one stroke.
  cairo_arc(cr, 0, 0, outer * 1.01, a0, a1);
  cairo_arc_negative(cr, 0, 0, inner, a1, a0);
  cairo_close_path(cr);
  c.setColor(paper.darker(0.55));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // The nine sticks, one on each fold line including both edges, run from the pivot to the paper's
  // inner edge and are stroked together.
  for (int i = 0; i <= folds; ++i) {
    const double f = a0 + (a1 - a0) * i / folds;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(f) * inner, std::sin(f) * inner);
  }
  strokeLine(c, 2.4 * s, palette::kWoodDark);
  cairo_restore(cr);
}

void orb(Canvas& c, double x, double y, double size) {
  cairo_t* cr = c.cr();
  // size is the diameter of the ball. The equator and the half meridian from just below the centre
  // up to the top are stroked together in one darker gold stroke.
  const double r = size / 2;
  disc(c, x, y, r, palette::kGold, 0.7);
  cairo_move_to(cr, x - r, y);
  cairo_curve_to(cr, x - r * 0.6, y + r * 0.35, x + r * 0.6, y + r * 0.35, x + r, y);
  cairo_move_to(cr, x, y + r * 0.22);
  cairo_line_to(cr, x, y - r);
  strokeLine(c, r * 0.16, palette::kGold.darker(0.45));
  disc(c, x, y + r * 0.24, r * 0.2, palette::kRedSuit, 0);
  // The cross on top.
  c.roundedRect(x - r * 0.12, y - r * 1.7, r * 0.24, r * 0.75, r * 0.06);
  c.roundedRect(x - r * 0.32, y - r * 1.5, r * 0.64, r * 0.22, r * 0.06);
  shadeFill(c, palette::kGold, x - r * 0.32, y - r * 1.7, r * 0.64, r * 0.75, 0.5);
}

void lantern(Canvas& c, double x, double y, double size) {
  cairo_t* cr = c.cr();
  const double s = size / 100.0;  // 100 units tall, hanging from its ring at (x, y)
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_new_sub_path(cr);
  // The ring is a stroked circle around (0, 4), so the lantern hangs below (x, y).
  cairo_arc(cr, 0, 4 * s, 7 * s, 0, 2 * kPi);
  strokeLine(c, 3 * s, palette::kInk);
  softGlow(c, 0, 52 * s, 42 * s, palette::kGoldLight, 0.6);
  // The glass panel is filled with no outline. The flame, with its foot at 66 and 26 tall, goes
  // inside it, and the frame is drawn over both so it covers the edges of the glass.
  c.roundedRect(-18 * s, 28 * s, 36 * s, 50 * s, 4 * s);
  shadeFill(c, palette::kGoldLight, -18 * s, 28 * s, 36 * s, 50 * s, 0);
  flame(c, 66 * s, 26 * s);
  // The frame: cap, base and bars.
  polygonPath(c, {{-22, 28}, {-10, 12}, {10, 12}, {22, 28}}, s);
  shadeFill(c, palette::kDeepSea2, -22 * s, 12 * s, 44 * s, 16 * s, 0.6);
  c.roundedRect(-22 * s, 76 * s, 44 * s, 9 * s, 2 * s);
  shadeFill(c, palette::kDeepSea2, -22 * s, 76 * s, 44 * s, 9 * s, 0.6);
  for (double bx : {-18.0, 0.0, 18.0}) {
    cairo_move_to(cr, bx * s, 28 * s);
    cairo_line_to(cr, bx * s, 76 * s);
  }
  strokeLine(c, 3.5 * s, palette::kDeepSea2);
  cairo_restore(cr);
}

void conch(Canvas& c, double x, double y, double size) {
  cairo_t* cr = c.cr();
  const double s = size / 100.0;  // 100 units long, its spire to the upper left
  const Rgb shell = mix(palette::kSand, palette::kRedSuit, 0.18), lip = mix(palette::kSand, palette::kRedSuit, 0.45);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The body runs from the spire at (-48, -30) round to about x = 50. Its gradient box spans 98 by
  // 78 units.
  cairo_move_to(cr, -48 * s, -30 * s);
  cairo_curve_to(cr, -30 * s, -34 * s, 10 * s, -40 * s, 34 * s, -26 * s);
  cairo_curve_to(cr, 52 * s, -14 * s, 50 * s, 18 * s, 30 * s, 30 * s);
  cairo_curve_to(cr, 10 * s, 38 * s, -10 * s, 22 * s, -20 * s, 6 * s);
  cairo_curve_to(cr, -30 * s, -8 * s, -40 * s, -20 * s, -48 * s, -30 * s);
  cairo_close_path(cr);
  shadeFill(c, shell, -48 * s, -40 * s, 98 * s, 78 * s, 0.7);
  // The pink mouth and the whorls of the spire.
  cairo_move_to(cr, 8 * s, -14 * s);
  cairo_curve_to(cr, 30 * s, -18 * s, 40 * s, 8 * s, 26 * s, 22 * s);
  cairo_curve_to(cr, 14 * s, 26 * s, 4 * s, 10 * s, 8 * s, -14 * s);
  cairo_close_path(cr);
  shadeFill(c, lip, 4 * s, -18 * s, 36 * s, 44 * s, 0.5);
  // Three whorls start at x = -36, -24 and -12, each ending 12 units to the right. All three are
  // stroked together in a darker shade of the shell.
  for (double k : {-36.0, -24.0, -12.0}) {
    cairo_move_to(cr, k * s, (-34 - k * 0.1) * s);
    cairo_curve_to(cr, (k + 4) * s, -24 * s, (k + 8) * s, -18 * s, (k + 12) * s, (-14 - k * 0.2) * s);
  }
  strokeLine(c, 1.6 * s, shell.darker(0.45));
  cairo_restore(cr);
}

void chartScroll(Canvas& c, double x, double y, double size, double angle) {
  const double s = alongAxis(c, x, y, size, angle);
  cairo_t* cr = c.cr();
  // A rolled chart held at its middle, its axis along `angle`.
  c.roundedRect(-9 * s, -50 * s, 18 * s, 100 * s, 3 * s);
  shadeFill(c, palette::kParchment, -9 * s, -50 * s, 18 * s, 100 * s, 0.7);
  // The path is empty here, cleared by shadeFill before the first pass and again at the end of
  // each pass, so each end's ellipse needs no new subpath. Each ellipse has radii 9 by 3.5 and is
  // drawn over the end of the roll.
  for (double end : {-50.0, 50.0}) {
    cairo_save(cr);
    cairo_translate(cr, 0, end * s);
    cairo_scale(cr, 9 * s, 3.5 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    shadeFill(c, palette::kParchmentDark, -9 * s, (end - 3.5) * s, 18 * s, 7 * s, 0.6);
  }
  // The red band ties the roll across its middle, from -6 to 2, and is slightly wider than the
  // roll.
  cairo_rectangle(cr, -9.5 * s, -6 * s, 19 * s, 8 * s);
  shadeFill(c, palette::kRedSuit, -9.5 * s, -6 * s, 19 * s, 8 * s, 0.5);
  cairo_restore(cr);
}

void ropeCoil(Canvas& c, double x, double y, double size) {
  // Three turns, the lowest one in front.
  const double r = size * 0.36, thick = size * 0.13;
  // turn - 1 runs -1, 0, 1, moving each turn 0.05 size to the right and 0.07 size down from the
  // last. The lowest turn is drawn last, so it lies in front.
  for (int turn = 0; turn < 3; ++turn) ropeRing(c, x + (turn - 1) * size * 0.05, y + (turn - 1) * size * 0.07, r, thick);
}

void parrot(Canvas& c, double x, double y, double size, double facing) {
  cairo_t* cr = c.cr();
  const double s = size / 100.0;  // 100 units tall, its feet at (x, y)
  // Only the sign of facing counts, and 0 counts as facing right. A negative facing mirrors
  // everything that follows about the feet.
  const double f = facing < 0 ? -1 : 1;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, f, 1);
  // The long tail down behind the perch, then body, wing, head and beak.
  polygonPath(c, {{-6, -14}, {-22, 34}, {-12, 36}, {4, -8}}, s);
  shadeFill(c, palette::kShallowSea, -22 * s, -14 * s, 26 * s, 50 * s, 0.6);
  cairo_save(cr);
  cairo_translate(cr, 0, -34 * s);
  cairo_rotate(cr, -0.35);
  cairo_scale(cr, 15 * s, 28 * s);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  shadeFill(c, palette::kRedSuit, -15 * s, -62 * s, 30 * s, 56 * s, 0.7);
  cairo_move_to(cr, -12 * s, -46 * s);
  cairo_curve_to(cr, -20 * s, -30 * s, -16 * s, -10 * s, -6 * s, -4 * s);
  cairo_curve_to(cr, -2 * s, -20 * s, 2 * s, -36 * s, -12 * s, -46 * s);
  cairo_close_path(cr);
  shadeFill(c, palette::kGold, -20 * s, -46 * s, 22 * s, 42 * s, 0.6);
  cairo_move_to(cr, -14 * s, -26 * s);
  cairo_curve_to(cr, -14 * s, -16 * s, -10 * s, -8 * s, -6 * s, -4 * s);
  c.setColor(palette::kShallowSea);
  cairo_set_line_width(cr, 4 * s);
  cairo_stroke(cr);
  // The head disc at (6, -66) has radius 14. The eye, a white of radius 6 with a dark centre, sits
  // toward the beak side, and the beak is drawn last.
  disc(c, 6 * s, -66 * s, 14 * s, palette::kRedSuit, 0.7);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 10 * s, -67 * s, 6 * s, 0, 2 * kPi);
  c.setColor(palette::kCardFace);
  cairo_fill(cr);
  disc(c, 11 * s, -67 * s, 2.4 * s, palette::kInk, 0);
  cairo_move_to(cr, 16 * s, -70 * s);
  cairo_curve_to(cr, 28 * s, -72 * s, 30 * s, -58 * s, 24 * s, -52 * s);
  cairo_curve_to(cr, 22 * s, -58 * s, 18 * s, -60 * s, 16 * s, -60 * s);
  cairo_close_path(cr);
  shadeFill(c, palette::kInk.lighter(0.3), 16 * s, -72 * s, 14 * s, 20 * s, 0.5);
  // Feet gripping the perch.
  for (double fx : {-4.0, 4.0}) disc(c, fx * s, 0, 2.6 * s, palette::kInk.lighter(0.3), 0);
  cairo_restore(cr);
}

void plumedCap(Canvas& c, double x, double y, double size, const Rgb& cloth, const Rgb& plume, double facing) {
  cairo_t* cr = c.cr();
  // s is the head size. back is the side away from the way the face turns: left for facing 0 or
  // more, right for facing below 0.
  const double s = size, back = facing >= 0 ? -1 : 1;
  // A soft flat cap tipped over the brow toward the way the face turns.
  const double top = y - 0.66 * s, band = y - 0.34 * s;
  // The cap runs from its band at y - 0.34 s up to about y - 0.74 s. Its peak is moved by 0.1 s *
  // facing, and a gold band covers its lower edge.
  cairo_move_to(cr, x - 0.5 * s, band);
  cairo_curve_to(cr, x - 0.62 * s, top, x - 0.1 * s, top - 0.1 * s, x + 0.1 * s * facing, top - 0.08 * s);
  cairo_curve_to(cr, x + 0.45 * s, top - 0.04 * s, x + 0.66 * s, top + 0.12 * s, x + 0.5 * s, band);
  cairo_close_path(cr);
  shadeFill(c, cloth, x - 0.62 * s, top - 0.1 * s, 1.28 * s, band - top + 0.1 * s, 0.7);
  c.roundedRect(x - 0.47 * s, band - 0.1 * s, 0.94 * s, 0.14 * s, 0.05 * s);
  shadeFill(c, palette::kGold, x - 0.47 * s, band - 0.1 * s, 0.94 * s, 0.14 * s, 0.5);
  // The feather sweeps up and back from a jewel on the band.
  const double fx = x + back * 0.3 * s, fy = band - 0.05 * s;
  cairo_move_to(cr, fx, fy);
  cairo_curve_to(cr, fx + back * 0.2 * s, fy - 0.5 * s, fx + back * 0.6 * s, fy - 0.75 * s, fx + back * 0.95 * s,
                 fy - 0.6 * s);
  cairo_curve_to(cr, fx + back * 0.6 * s, fy - 0.5 * s, fx + back * 0.3 * s, fy - 0.3 * s, fx, fy);
  cairo_close_path(cr);
  shadeFill(c, plume, fx - 0.95 * s, fy - 0.75 * s, 1.9 * s, 0.75 * s, 0.6);
  disc(c, fx, fy, 0.08 * s, palette::kRedSuit, 0.5);
}

void captainsHat(Canvas& c, double x, double y, double size, const Rgb& felt, const Rgb& braid) {
  cairo_t* cr = c.cr();
  const double s = size;
  // Worn athwart: a broad half-moon with a point over each ear.
  auto crownEdge = [&] {
    cairo_move_to(cr, x - 0.95 * s, y - 0.34 * s);
    cairo_curve_to(cr, x - 0.7 * s, y - 1.2 * s, x + 0.7 * s, y - 1.2 * s, x + 0.95 * s, y - 0.34 * s);
  };
  crownEdge();
  // The underside curves through y - 0.5 s between the two points at y - 0.34 s, closing the
  // half-moon.
  cairo_curve_to(cr, x + 0.5 * s, y - 0.5 * s, x - 0.5 * s, y - 0.5 * s, x - 0.95 * s, y - 0.34 * s);
  cairo_close_path(cr);
  shadeFill(c, felt, x - 0.95 * s, y - 1.2 * s, 1.9 * s, 0.86 * s, 0.8);
  // Ostrich trim along the top, gold lace inside it, a cockade and its loop.
  crownEdge();
  c.setColor(palette::kCardFace);
  // The trim is at least 1 wide. Its round cap stays set for the strokes that follow.
  cairo_set_line_width(cr, std::max(1.0, 0.12 * s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_save(cr);
  // The translate is active only while the edge is added to the path, which puts the braid 0.11 s
  // under the trim. The stroke after the restore keeps that position.
  cairo_translate(cr, 0, 0.11 * s);
  crownEdge();
  cairo_restore(cr);
  strokeLine(c, 0.08 * s, braid);
  // The cockade is centred at y - 0.66 s. The loop over it runs from y - 0.81 s to y - 0.47 s in
  // the braid colour.
  disc(c, x, y - 0.66 * s, 0.15 * s, palette::kCardFace, 0.6);
  disc(c, x, y - 0.66 * s, 0.07 * s, palette::kRedSuit, 0);
  cairo_move_to(cr, x, y - 0.81 * s);
  cairo_line_to(cr, x, y - 0.47 * s);
  strokeLine(c, 0.07 * s, braid);
}

void ladysHat(Canvas& c, double x, double y, double size, const Rgb& straw, const Rgb& ribbon, double facing) {
  cairo_t* cr = c.cr();
  // The whole hat turns about a point 0.42 s above the head centre, by 0.12 rad * facing, so it
  // tips toward the way the face turns.
  const double s = size, tilt = 0.12 * facing;
  cairo_save(cr);
  cairo_translate(cr, x, y - 0.42 * s);
  cairo_rotate(cr, tilt);
  // A wide brim under a low crown, a ribbon band, its bow and a flower.
  cairo_save(cr);
  // The brim is a flat ellipse, 1.9 s across and 0.4 s deep. The crown, drawn over it, rises 0.5 s
  // above the centre.
  cairo_scale(cr, 0.95 * s, 0.2 * s);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  shadeFill(c, straw, -0.95 * s, -0.2 * s, 1.9 * s, 0.4 * s, 0.7);
  cairo_move_to(cr, -0.42 * s, -0.02 * s);
  cairo_curve_to(cr, -0.44 * s, -0.5 * s, 0.44 * s, -0.5 * s, 0.42 * s, -0.02 * s);
  cairo_close_path(cr);
  shadeFill(c, straw, -0.44 * s, -0.5 * s, 0.88 * s, 0.5 * s, 0.7);
  cairo_rectangle(cr, -0.43 * s, -0.16 * s, 0.86 * s, 0.12 * s);
  shadeFill(c, ribbon, -0.43 * s, -0.16 * s, 0.86 * s, 0.12 * s, 0.5);
  // The bow sits 0.3 s out on the side away from the face: left for facing 0 or more. Its tail
  // hangs down and outward from there.
  const double side = facing >= 0 ? -1 : 1;
  disc(c, side * 0.3 * s, -0.16 * s, 0.13 * s, palette::kCardFace, 0.5);
  disc(c, side * 0.3 * s, -0.16 * s, 0.06 * s, palette::kGold, 0);
  polygonPath(c, {{side * 0.38, -0.1}, {side * 0.7, 0.28}, {side * 0.52, 0.3}, {side * 0.34, -0.04}}, s);
  shadeFill(c, ribbon, -0.7 * s, -0.1 * s, 1.4 * s, 0.4 * s, 0.5);
  cairo_restore(cr);
}

void knitCap(Canvas& c, double x, double y, double size, const Rgb& wool) {
  cairo_t* cr = c.cr();
  const double s = size;
  // The crown rises from y - 0.28 s toward y - 0.95 s, and the brim covers its lower edge from y -
  // 0.4 s to y - 0.2 s.
  cairo_move_to(cr, x - 0.46 * s, y - 0.28 * s);
  cairo_curve_to(cr, x - 0.5 * s, y - 0.95 * s, x + 0.5 * s, y - 0.95 * s, x + 0.46 * s, y - 0.28 * s);
  cairo_close_path(cr);
  shadeFill(c, wool, x - 0.5 * s, y - 0.95 * s, s, 0.67 * s, 0.7);
  // The rolled brim with its ribs.
  c.roundedRect(x - 0.49 * s, y - 0.4 * s, 0.98 * s, 0.2 * s, 0.08 * s);
  shadeFill(c, wool.darker(0.12), x - 0.49 * s, y - 0.4 * s, 0.98 * s, 0.2 * s, 0.6);
  // Seven ribs divide the brim's 0.98 s width into eight equal parts, 0.98 / 8 = 0.1225 s apart.
  // For i = 1 the rib is at x - 0.3675 s. All seven are stroked together at 0.7 opacity.
  for (int i = 1; i < 8; ++i) {
    cairo_move_to(cr, x + (-0.49 + 0.1225 * i) * s, y - 0.38 * s);
    cairo_line_to(cr, x + (-0.49 + 0.1225 * i) * s, y - 0.22 * s);
  }
  strokeLine(c, 0.03 * s, wool.darker(0.4), 0.7);
}

void bandana(Canvas& c, double x, double y, double size, const Rgb& cloth, double facing) {
  cairo_t* cr = c.cr();
  const double s = size, knot = facing >= 0 ? -1 : 1;
  // The cloth covers the crown of the head from y - 0.8 s down to y - 0.16 s. Its lower edge
  // curves up through y - 0.3 s over the brow.
  cairo_move_to(cr, x - 0.45 * s, y - 0.16 * s);
  cairo_curve_to(cr, x - 0.52 * s, y - 0.8 * s, x + 0.52 * s, y - 0.8 * s, x + 0.45 * s, y - 0.16 * s);
  cairo_curve_to(cr, x + 0.2 * s, y - 0.3 * s, x - 0.2 * s, y - 0.3 * s, x - 0.45 * s, y - 0.16 * s);
  cairo_close_path(cr);
  shadeFill(c, cloth, x - 0.52 * s, y - 0.8 * s, 1.04 * s, 0.64 * s, 0.7);
  // White spots, then the knot and its two tails behind the ear.
  const double spots[][2] = {{-0.25, -0.5}, {0.05, -0.6}, {0.3, -0.45}, {-0.05, -0.38}};
  // Each spot is its own subpath, and all four are filled at once with no outline.
  for (const auto& p : spots) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + p[0] * s, y + p[1] * s, 0.045 * s, 0, 2 * kPi);
  }
  c.setColor(palette::kCardFace, 0.9);
  cairo_fill(cr);
  // The knot sits 0.46 s out on the side away from the face, and 0.22 s above the head centre.
  const double kx = x + knot * 0.46 * s, ky = y - 0.22 * s;
  cairo_save(cr);
  cairo_translate(cr, kx, ky);
  // Both tails are built from the knot under the translate and shaded as one shape. The gradient
  // box is set relative to the knot and spans both sides, so either value of knot is covered. The
  // knot disc is drawn after the restore, in the head's own coordinates, over where the tails
  // meet.
  polygonPath(c, {{0, 0}, {knot * 0.3, 0.3}, {knot * 0.16, 0.36}}, s);
  polygonPath(c, {{0, 0}, {knot * 0.36, 0.08}, {knot * 0.3, 0.2}}, s);
  shadeFill(c, cloth, -0.36 * s, 0, 0.72 * s, 0.36 * s, 0.6);
  cairo_restore(cr);
  disc(c, kx, ky, 0.09 * s, cloth.darker(0.1), 0.6);
}

}  // namespace cardart::props
