// The card table's panels, gauges and cannon, in gfx/gui/mainGame/:
//   panel.png          the top panel: a framed wooden board round the drive
//                      counter's socket, with dark sockets for the four
//                      multiplier bulbs and the twenty small lights
//   Dol.png            the bottom rail the deck, chest and ball rack sit on
//   bulb-1..4.png      the multiplier bulbs lit: amber, orange, red, violet
//   bulb.png           the drive counter's green light
//   points.png         one small amber light
//   ball.png, ball_shadow.png, kule.png
//                      an iron cannon ball, its shadow, a stack of three balls
//   dzialo.png         the cannon on its carriage, muzzle to the upper left
//   x1.png .. x3.png   the undo counter's badges
//   end-hand.png       the parchment ribbon of the spent deck's notice
//   end-combo.png      the red ribbon that marks the end of a drive
//   licznik.png        the deck counter's plate
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"

namespace {

// Points on the screen that the table draws the top panel's lights at.
const double kBulbX[] = {420, 468, 584, 636}, kBulbY[] = {34, 52, 51, 33};
// Twenty entries, read by index together with kLightY. topPanel's loop runs to 20, so both arrays
// must keep that count.
const double kLightX[] = {394, 398, 406, 419, 432, 443, 452, 461, 475, 487,
                          567, 578, 593, 604, 612, 623, 636, 657, 662, 663};
const double kLightY[] = {41, 52, 62, 65, 59, 49, 35, 27, 26, 33, 33, 25, 27, 36, 47, 58, 64, 58, 46, 34};
// The base for the balls and the barrel; their highlights and outlines are lighter and darker
// shades of it.
const Rgb kIron = hex(0x3A3D42);

// Starts a new path so nothing drawn before joins the circle. The path is left for the caller to
// fill or stroke.
void circle(Canvas& c, double x, double y, double r) {
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), x, y, r, 0, 2 * kPi);
}

// A dark glass socket with a gold rim.
void socket(Canvas& c, double x, double y, double r) {
  // The rim circle is 1.5 px larger than the glass. The box handed to fillGold reaches 2 px beyond
  // r on each side, enough to cover it.
  circle(c, x, y, r + 1.5);
  fillGold(c, x - r - 2, y - r - 2, 2 * r + 4, 2 * r + 4);
  circle(c, x, y, r);
  // The gradient's centre sits up and left of the socket's by 0.3 r, so the glass looks lit from
  // the upper left.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0.5, x, y, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.28, 0.24, 0.2);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.06, 0.05);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
}

void topPanel(Output& out) {
  const std::string path = "gfx/gui/mainGame/panel.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  // The board: two wings round the bulbs and a round boss for the counter.
  auto board = [&](double grow) {
    cairo_new_path(cr);
    cairo_move_to(cr, 374 - grow, -2);
    cairo_line_to(cr, 686 + grow, -2);
    cairo_curve_to(cr, 690 + grow, 40, 684 + grow, 78 + grow, 640, 80 + grow);
    cairo_curve_to(cr, 600, 82 + grow, 572, 70 + grow, 560, 76 + grow);
    cairo_arc(cr, 530, 54, 38 + grow, 0.2 * kPi, 0.8 * kPi);
    cairo_curve_to(cr, 488, 70 + grow, 460, 82 + grow, 420, 80 + grow);
    cairo_curve_to(cr, 376 - grow, 78 + grow, 370 - grow, 40, 374 - grow, -2);
    cairo_close_path(cr);
  };
  // The shadow is shifted 3 px down inside save and restore, so the translation does not move
  // anything drawn after it.
  cairo_save(cr);
  board(4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_translate(cr, 0, 3);
  cairo_fill(cr);
  cairo_restore(cr);
  board(3);
  fillGold(c, 360, 0, 340, 96);
  board(-2);
  // The wood fills a whole rectangle, clipped to the inner board outline; the restore lifts the
  // clip before the boss and sockets are drawn.
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 360, 0, 340, 96, palette::kWoodDark.darker(0.35), 311, 24);
  cairo_restore(cr);
  // The boss of the drive counter.
  circle(c, 530, 54, 33);
  fillGold(c, 497, 21, 66, 66);
  circle(c, 530, 54, 29);
  cairo_pattern_t* p = cairo_pattern_create_radial(522, 46, 2, 530, 54, 29);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.22, 0.14);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.03, 0.06, 0.04);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 4; ++i) socket(c, kBulbX[i], kBulbY[i], 13);
  for (int k = 0; k < 20; ++k) socket(c, kLightX[k], kLightY[k], 3.2);
  drawGlint(c, 548, 30, 6, palette::kGoldLight, 0.6);
  out.png(path, c);
}

// Gold runs from y 12, wood from y 16, so a 4 px gold edge shows along the top, and the rope is
// laid on it at y 14.
void bottomPanel(Output& out) {
  const std::string path = "gfx/gui/mainGame/Dol.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  softShadow(c, 0, 14, w, h, 4, 6, 0.45);
  cairo_rectangle(cr, 0, 12, w, h - 12);
  fillGold(c, 0, 12, w, h - 12);
  // Drops the rectangle path so fillWood starts with no leftover path.
  cairo_new_path(cr);
  fillWood(c, 0, 16, w, h - 16, palette::kWoodDark, 312, 14);
  drawRope(c, 0, 14, w, 14, 5);
  // The rack the balls rest in, at the right.
  for (double x : {765.0, 815.0}) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, h - 12);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, 24, 0, 2 * kPi);
    cairo_restore(cr);
    c.setColor(palette::kWoodDark.darker(0.6), 0.8);
    cairo_fill(cr);
  }
  out.png(path, c);
}

void lamp(Output& out, const std::string& path, const Rgb& colour) {
  Canvas c = out.canvas(path);
  // The glow fills the whole canvas width, and the lit glass takes the inner half of that radius.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0;
  ellipseGlow(c, cx, cy, r, r, colour, 0.7);
  circle(c, cx, cy, r * 0.5);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.15, cy - r * 0.15, 0.5, cx, cy, r * 0.5);
  const Rgb light = colour.lighter(0.7);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, colour.r, colour.g, colour.b);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
  drawGlint(c, cx - r * 0.15, cy - r * 0.18, r * 0.25, palette::kWhite, 0.8);
  out.png(path, c);
}

void ball(Canvas& c, double cx, double cy, double r) {
  circle(c, cx, cy, r);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  const Rgb light = kIron.lighter(0.45), dark = kIron.darker(0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, kIron.r, kIron.g, kIron.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(c.cr(), p);
  // Keeps the path so the same circle is stroked as a dark outline.
  cairo_fill_preserve(c.cr());
  cairo_pattern_destroy(p);
  c.setColor(kIron.darker(0.75), 0.9);
  cairo_set_line_width(c.cr(), 1);
  cairo_stroke(c.cr());
  drawGlint(c, cx - r * 0.4, cy - r * 0.45, r * 0.3, palette::kWhite, 0.5);
}

void balls(Output& out) {
  {
    const std::string path = "gfx/gui/mainGame/ball.png";
    Canvas c = out.canvas(path);
    ball(c, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 2);
    out.png(path, c);
  }
  {
    const std::string path = "gfx/gui/mainGame/ball_shadow.png";
    Canvas c = out.canvas(path);
    ellipseShadow(c, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 2, c.height() / 2.0 - 2, 0.55);
    out.png(path, c);
  }
  {
    const std::string path = "gfx/gui/mainGame/kule.png";
    Canvas c = out.canvas(path);
    const double r = 10;
    ellipseShadow(c, c.width() / 2.0, c.height() - 5, 24, 4, 0.5);
    // Two balls sit side by side on the bottom, and the third is drawn last, on top. With r 10 its
    // centre is 17 px above theirs, less than 2r, so it settles 3 px into the gap between them.
    ball(c, c.width() / 2.0 - r, c.height() - r - 4, r);
    ball(c, c.width() / 2.0 + r, c.height() - r - 4, r);
    ball(c, c.width() / 2.0, c.height() - 3 * r - 1, r);
    out.png(path, c);
  }
}

void cannon(Output& out) {
  const std::string path = "gfx/gui/mainGame/dzialo.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  ellipseShadow(c, 100, 112, 62, 7, 0.5);
  // The carriage: a wooden wedge with iron-bound wheels.
  auto carriage = [cr] {
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 96);
    cairo_line_to(cr, 150, 96);
    cairo_line_to(cr, 160, 76);
    cairo_line_to(cr, 98, 66);
    cairo_close_path(cr);
  };
  carriage();
  fillWood(c, 50, 64, 112, 34, palette::kWood, 313, 8);
  // The carriage path is built again for the outline, after the wood fill.
  carriage();
  c.setColor(palette::kWoodDark.darker(0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The barrel, from the breech at the lower right to the muzzle at the upper left.
  cairo_save(cr);
  cairo_translate(cr, 138, 74);
  // Turns the x axis from the breech at (138, 74) toward the muzzle at (12, 25), so the barrel can
  // be drawn along x. Its length is about 135 px.
  cairo_rotate(cr, std::atan2(25.0 - 74.0, 12.0 - 138.0));
  const double len = std::hypot(138.0 - 12.0, 74.0 - 25.0);
  cairo_new_path(cr);
  // The barrel narrows from a half-width of 17 at the breech to 11 at the muzzle. The half circle
  // behind the breech rounds off its back end.
  cairo_move_to(cr, -8, -17);
  cairo_line_to(cr, len - 4, -11);
  cairo_line_to(cr, len - 4, 11);
  cairo_line_to(cr, -8, 17);
  cairo_arc(cr, -8, 0, 17, 0.5 * kPi, 1.5 * kPi);
  cairo_close_path(cr);
  // The gradient runs across the barrel's width in the turned frame, so its highlight follows the
  // barrel's slope.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -17, 0, 17);
  const Rgb light = kIron.lighter(0.45), dark = kIron.darker(0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Gold bands and the muzzle's lip.
  for (double at : {len * 0.15, len * 0.5, len - 6}) {
    cairo_rectangle(cr, at - 2.5, -15, 5, 30);
    fillGold(c, at - 3, -16, 6, 32);
    cairo_new_path(cr);
  }
  cairo_restore(cr);
  // Wheels centred at y 98 with radius 13, each with an iron rim and a 3 px gold hub, drawn after
  // the restore and so left unrotated.
  for (double x : {74.0, 136.0}) {
    circle(c, x, 98, 13);
    fillWood(c, x - 13, 85, 26, 26, palette::kWoodDark, 314, 6);
    circle(c, x, 98, 13);
    c.setColor(kIron.darker(0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circle(c, x, 98, 3);
    fillGold(c, x - 3, 95, 6, 6);
  }
  out.png(path, c);
}

void undoCounts(Output& out) {
  for (int n = 1; n <= 3; ++n) {
    const std::string path = "gfx/gui/mainGame/x" + std::to_string(n) + ".png";
    Canvas c = out.canvas(path);
    const double w = c.width(), h = c.height();
    // The corner radius is half the height, so the badge ends are fully round.
    c.roundedRect(1, 1, w - 2, h - 2, h / 2 - 1);
    fillGold(c, 1, 1, w - 2, h - 2);
    c.roundedRect(3, 3, w - 6, h - 6, h / 2 - 3);
    c.setColor(palette::kWoodDark.darker(0.4));
    cairo_fill(c.cr());
    c.outlinedText("x" + std::to_string(n), w / 2, h / 2, h * 0.55, palette::kGoldLight, palette::kWoodDark, 1);
    out.png(path, c);
  }
}

void ribbon(Output& out, const std::string& path, const Rgb& colour, bool parchment) {
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  // Both short ends are cut into by a notch of 35% of the height toward the middle, giving a
  // forked end on either side.
  const double w = c.width(), h = c.height(), notch = h * 0.35;
  auto shape = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 2);
    cairo_line_to(cr, w, 2);
    cairo_line_to(cr, w - notch, h / 2);
    cairo_line_to(cr, w, h - 2);
    cairo_line_to(cr, 0, h - 2);
    cairo_line_to(cr, notch, h / 2);
    cairo_close_path(cr);
  };
  shape();
  // Parchment is clipped to the ribbon's shape. Other ribbons get a vertical gradient between a
  // lighter and a darker shade of `colour`.
  if (parchment) {
    cairo_save(cr);
    cairo_clip(cr);
    fillParchment(c, 0, 0, w, h, 315);
    cairo_restore(cr);
  } else {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb light = colour.lighter(0.3), dark = colour.darker(0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  shape();
  c.setColor(parchment ? palette::kWoodDark : palette::kGold, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  out.png(path, c);
}

void counter(Output& out) {
  const std::string path = "gfx/gui/mainGame/licznik.png";
  Canvas c = out.canvas(path);
  const double w = c.width(), h = c.height();
  c.roundedRect(1, 1, w - 2, h - 2, 8);
  fillGold(c, 1, 1, w - 2, h - 2);
  c.roundedRect(4, 4, w - 8, h - 8, 6);
  c.setColor(palette::kWoodDark.darker(0.45));
  cairo_fill(c.cr());
  // A small stack of card backs.
  for (int i = 0; i < 3; ++i) {
    // Each card back is 3 px further right and 1.5 px lower than the one before, and later ones
    // cover earlier ones.
    c.roundedRect(10 + i * 3, 8 + i * 1.5, 16, h - 19, 2);
    c.setColor(palette::kIce, 1);
    cairo_fill_preserve(c.cr());
    c.setColor(palette::kWoodDark, 1);
    cairo_set_line_width(c.cr(), 1);
    cairo_stroke(c.cr());
  }
  out.png(path, c);
}

GeneratorRegistration tableCannonPictures("table-cannon", [](Output& out) {
  topPanel(out);
  bottomPanel(out);
  // Listed in the order of bulb-1 to bulb-4.
  const Rgb bulbColours[] = {hex(0xFFC233), hex(0xFF8A1E), hex(0xFF3B2E), hex(0xD04BFF)};
  for (int i = 0; i < 4; ++i) lamp(out, "gfx/gui/mainGame/bulb-" + std::to_string(i + 1) + ".png", bulbColours[i]);
  lamp(out, "gfx/gui/mainGame/bulb.png", hex(0x4CFF6A));
  lamp(out, "gfx/gui/mainGame/points.png", hex(0xFFC233));
  balls(out);
  cannon(out);
  undoCounts(out);
  ribbon(out, "gfx/gui/mainGame/end-hand.png", palette::kParchment, true);
  ribbon(out, "gfx/gui/mainGame/end-combo.png", hex(0xB3261E), false);
  counter(out);
});

}  // namespace
