// The main menu's props: the signpost and its boards (the menu's buttons),
// the skull that hangs on the post by a cord with its jaw and glowing eyes,
// the treasure chest with its lid apart, the glow behind the logo, the crab's
// nine walking frames and the cannon ball.
//
// The menu (src/screens/TitleScene.cpp) hangs the skull by the top middle of
// its picture, the jaw by its top middle 6 pixels down, turns the lid about
// its right end 8 pixels in from the corner, and draws the eyes at the
// sockets, 58 pixels below the cord and 15 to each side.
#include <cmath>

#include "Generator.h"
#include "Scenery.h"

using namespace palette;

namespace {

const std::string kFolder = "gfx/gui/screen-title/";
const Rgb kBone = hex(0xEFE6CF), kBoneShade = hex(0xB8A98A), kSocket = hex(0x2A1E16);

// A weathered wooden plank with a dark edge, clipped to a rounded shape.
void plank(Canvas& c, double x, double y, double w, double h, uint32_t seed, double radius = 6) {
  cairo_t* cr = c.cr();
  softShadow(c, x, y, w, h, radius, 4, 0.45);
  c.roundedRect(x, y, w, h, radius);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fillWood(c, x, y, w, h, kWood, seed, h);
  // Sun-bleached on top, darker toward the bottom.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.8, 0.18);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.25);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  c.setColor(kWoodDark.darker(0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void nail(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  cairo_arc(cr, x, y, 3.2, 0, 2 * kPi);
  c.setColor(hex(0x3A3A40));
  cairo_fill(cr);
  cairo_arc(cr, x - 0.8, y - 0.8, 1.3, 0, 2 * kPi);
  c.setColor(hex(0xB0B0B8));
  cairo_fill(cr);
}

// The post the boards are nailed to, lashed with rope, on a little mound of sand.
void planks(Output& out) {
  const std::string path = kFolder + "planks.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height(), mid = w / 2;
  ellipseShadow(c, mid + 14, h - 22, 70, 12, 0.45);
  cairo_move_to(cr, mid - 60, h - 14);
  cairo_curve_to(cr, mid - 30, h - 44, mid + 30, h - 44, mid + 60, h - 14);
  cairo_close_path(cr);
  c.setColor(kSand.darker(0.08));
  cairo_fill(cr);
  // The post, a rough round trunk lit from the left.
  const double pw = 30;
  cairo_rectangle(cr, mid - pw / 2, 4, pw, h - 30);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, mid - pw / 2, 4, pw, h - 30, kWoodDark, 81, 0);
  cairo_pattern_t* p = cairo_pattern_create_linear(mid - pw / 2, 0, mid + pw / 2, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.9, 0.7, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // A rounded top and rope lashings where the boards hang.
  cairo_arc(cr, mid, 8, pw / 2, kPi, 2 * kPi);
  c.setColor(kWoodDark.lighter(0.1));
  cairo_fill(cr);
  for (const double y : {150.0, 224.0, 298.0, 372.0}) drawRope(c, mid - pw / 2 - 3, y, mid + pw / 2 + 3, y + 6, 6);
  nail(c, mid, 14);
  out.png(path, c);
}

// A board of the signpost, the menu's button: a plank with a nail at each end.
void board(Output& out) {
  const std::string path = kFolder + "board.png";
  Canvas c = out.canvas(path);
  plank(c, 6, 5, c.width() - 12, c.height() - 13, 82, 8);
  nail(c, 20, c.height() / 2.0 - 3);
  nail(c, c.width() - 20, c.height() / 2.0 - 3);
  out.png(path, c);
}

// A row of seven teeth centred on mid, their tops at y.
void teeth(Canvas& c, double mid, double y, double h) {
  cairo_t* cr = c.cr();
  for (int i = -3; i <= 3; ++i) {
    c.roundedRect(mid + i * 7.4 - 3.2, y, 6.4, h, 2);
    c.setColor(kBone.lighter(0.2));
    cairo_fill_preserve(cr);
    c.setColor(hex(0x4A3A2A), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// Fills the current path as bone, lit to shaded along `shading` (which this
// takes over), and outlines it.
void fillBone(Canvas& c, cairo_pattern_t* shading, const Rgb& lit, const Rgb& shade) {
  cairo_t* cr = c.cr();
  cairo_pattern_add_color_stop_rgb(shading, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(shading, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, shading);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shading);
  c.setColor(hex(0x4A3A2A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The skull, hanging by its cord from the top middle. `glowing`: the same
// skull lit red from inside, for the menu to fade in over the plain one.
void skull(Output& out, const std::string& name, bool glowing) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double mid = c.width() / 2.0;
  if (!glowing) {
    cairo_move_to(cr, mid, 0);
    cairo_line_to(cr, mid, 22);
    c.setColor(hex(0x5A3A20));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The cranium and the cheekbones: the sockets sit 58 below the cord's top.
  const auto cranium = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, mid - 40, 86);
    cairo_curve_to(cr, mid - 58, 60, mid - 50, 16, mid, 16);
    cairo_curve_to(cr, mid + 50, 16, mid + 58, 60, mid + 40, 86);
    cairo_curve_to(cr, mid + 36, 98, mid + 26, 104, mid, 104);
    cairo_curve_to(cr, mid - 26, 104, mid - 36, 98, mid - 40, 86);
    cairo_close_path(cr);
  };
  cranium();
  const Rgb lit = glowing ? mix(kBone, kGoldLight, 0.4) : kBone;
  const Rgb shade = glowing ? mix(kBoneShade, kDanger, 0.45) : kBoneShade;
  fillBone(c, cairo_pattern_create_radial(mid - 16, 38, 6, mid, 60, 62), lit, shade);
  // A crack on the brow.
  cairo_move_to(cr, mid + 12, 22);
  cairo_line_to(cr, mid + 18, 34);
  cairo_line_to(cr, mid + 14, 42);
  c.setColor(hex(0x6A5A48), 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Eye sockets and the nose.
  for (const double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, mid + side * 15, 60);
    cairo_scale(cr, 1, 0.9);
    cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
    cairo_restore(cr);
    c.setColor(glowing ? hex(0x5A1010) : kSocket);
    cairo_fill(cr);
    if (glowing) softGlow(c, mid + side * 15, 60, 14, kDanger, 0.7, true);
  }
  cairo_move_to(cr, mid, 72);
  cairo_line_to(cr, mid - 6, 84);
  cairo_line_to(cr, mid + 6, 84);
  cairo_close_path(cr);
  c.setColor(kSocket);
  cairo_fill(cr);
  teeth(c, mid, 92, 10);
  out.png(path, c);
}

// The jaw, hanging by its top middle, with the lower teeth.
void jaw(Output& out) {
  const std::string path = kFolder + "szczeka.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double mid = c.width() / 2.0;
  cairo_move_to(cr, mid - 34, 8);
  cairo_curve_to(cr, mid - 34, 30, mid - 20, 40, mid, 40);
  cairo_curve_to(cr, mid + 20, 40, mid + 34, 30, mid + 34, 8);
  cairo_close_path(cr);
  fillBone(c, cairo_pattern_create_linear(0, 6, 0, 40), kBone, kBoneShade);
  teeth(c, mid, 2, 9);
  out.png(path, c);
}

void eye(Output& out) {
  const std::string path = kFolder + "oczy.png";
  Canvas c = out.canvas(path);
  const double mid = c.width() / 2.0;
  softGlow(c, mid, mid, mid, kDanger, 0.8);
  softGlow(c, mid, mid, mid * 0.55, kGold, 0.9);
  softGlow(c, mid, mid, mid * 0.22, kGoldLight.lighter(0.6), 1);
  out.png(path, c);
}

// The warm light that rises behind the logo while the pointer is on it.
void logoGlow(Output& out) {
  const std::string path = kFolder + "podklad.png";
  Canvas c = out.canvas(path);
  ellipseGlow(c, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 4, c.height() / 2.0 - 4, kGoldLight, 0.75);
  ellipseGlow(c, c.width() / 2.0, c.height() / 2.0, c.width() / 3.0, c.height() / 3.5, kGold, 0.5);
  out.png(path, c);
}

// The chest seen from its side, its front to the left: an open chest full of
// gold with coins spilled on the sand and a cutlass stuck in the heap. The
// lid is a picture of its own (wieko.png) that the menu turns on the hinge
// at the back of the rim (kHinge), 96 right of and 26 above the middle.
constexpr double kRimY = 59, kBackX = 216;

void chest(Output& out) {
  const std::string path = kFolder + "tresure.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  ellipseShadow(c, 124, 158, 110, 10, 0.5);
  // Spilled coins first, the body over them.
  Rng rng(91);
  for (int i = 0; i < 16; ++i) {
    const double x = i < 10 ? rng.uniform(8, 70) : rng.uniform(170, 232), y = rng.uniform(146, 164);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
    cairo_restore(cr);
    fillGold(c, x - 8, y - 4, 16, 8);
    cairo_new_path(cr);
  }
  // The gold heap above the rim, and the cutlass stuck into it.
  cairo_move_to(cr, 34, kRimY + 4);
  cairo_curve_to(cr, 60, 24, 170, 20, kBackX - 6, kRimY + 4);
  cairo_close_path(cr);
  fillGold(c, 34, 20, 180, 44);
  cairo_new_path(cr);
  for (int i = 0; i < 26; ++i) {
    const double x = rng.uniform(50, 200), y = rng.uniform(34, kRimY);
    cairo_arc(cr, x, y, 4.5, 0, 2 * kPi);
    c.setColor(kGoldLight.lighter(0.3), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  drawGlint(c, 90, 32, 9, kWhite, 0.9);
  drawGlint(c, 150, 38, 7, kWhite, 0.8);
  // The cutlass: blade down into the gold, hilt up (the menu flashes it).
  cairo_move_to(cr, 164, 14);
  cairo_line_to(cr, 170, 14);
  cairo_curve_to(cr, 176, 30, 176, 44, 170, 56);
  cairo_line_to(cr, 164, 56);
  cairo_close_path(cr);
  c.setColor(hex(0xC8D2DC));
  cairo_fill(cr);
  c.roundedRect(154, 8, 26, 6, 3);
  fillGold(c, 154, 8, 26, 6);
  cairo_new_path(cr);
  c.roundedRect(163, -2, 8, 12, 3);
  c.setColor(kWoodDark);
  cairo_fill(cr);
  // The body: planks, iron bands and a lock on the front.
  cairo_rectangle(cr, 24, kRimY, kBackX - 24, 92);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 24, kRimY, kBackX - 24, 92, kWood, 92, 23);
  cairo_pattern_t* p = cairo_pattern_create_linear(24, 0, kBackX, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0.2);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  for (const double x : {40.0, 118.0, 196.0}) {
    cairo_rectangle(cr, x - 6, kRimY, 12, 92);
    fillGold(c, x - 6, kRimY, 12, 92);
    cairo_new_path(cr);
  }
  cairo_rectangle(cr, 24, kRimY, kBackX - 24, 92);
  c.setColor(kWoodDark.darker(0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  c.roundedRect(16, kRimY + 18, 18, 26, 4);
  fillGold(c, 16, kRimY + 18, 18, 26);
  cairo_new_path(cr);
  cairo_arc(cr, 25, kRimY + 31, 3, 0, 2 * kPi);
  c.setColor(kSocket);
  cairo_fill(cr);
  out.png(path, c);
}

// The lid shut, seen from the side: a quarter round from the front edge (left)
// to the hinge at its right end.
void lid(Output& out) {
  const std::string path = kFolder + "wieko.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double right = c.width() - 8, bottom = c.height() - 8, left = right - (kBackX - 24) - 4;
  const auto shape = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, left, bottom);
    cairo_curve_to(cr, left, bottom - 70, right - 40, bottom - 78, right, bottom - 40);
    cairo_line_to(cr, right, bottom);
    cairo_close_path(cr);
  };
  shape();
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 0, 0, c.width(), c.height(), kWoodLight, 93, 18);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, bottom - 78, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.8, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.3);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  for (const double x : {left + 16, left + 94, left + 172}) {
    cairo_rectangle(cr, x - 6, 0, 12, c.height());
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    cairo_rectangle(cr, x - 6, 0, 12, c.height());
    fillGold(c, x - 6, 0, 12, c.height());
    cairo_restore(cr);
    cairo_new_path(cr);
  }
  shape();
  c.setColor(kWoodDark.darker(0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  out.png(path, c);
}

// One frame of the crab's walk: its legs step in turn and its claws wave.
void crab(Output& out, int frame) {
  const std::string path = kFolder + "crab/crab" + std::to_string(frame) + ".png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double phase = frame / 9.0 * 2 * kPi;
  const double cx = 48, cy = 38;
  const Rgb shell = hex(0xE0552B), shellLit = hex(0xFF8A4C), shellDark = hex(0x9A2E14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Three legs a side, lifting in turn.
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) {
      const double lift = std::sin(phase + i * 2.1 + (side > 0 ? kPi : 0)) * 4;
      const double kx = cx + side * (22 + i * 5), ky = cy - 4 + i * 3 - std::max(0.0, lift);
      const double fx = cx + side * (30 + i * 6), fy = 60 - std::max(0.0, lift) * 0.8;
      cairo_move_to(cr, cx + side * (12 + i * 3), cy + 2 + i * 2);
      cairo_line_to(cr, kx, ky);
      cairo_line_to(cr, fx, fy);
      c.setColor(shellDark);
      cairo_set_line_width(cr, 4.5);
      cairo_stroke_preserve(cr);
      c.setColor(shell);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
  // The claws, waving up and down.
  for (const double side : {-1.0, 1.0}) {
    const double wave = std::sin(phase * 2 + (side > 0 ? 1.3 : 0)) * 3;
    const double ax = cx + side * 30, ay = cy - 18 + wave;
    cairo_move_to(cr, cx + side * 14, cy - 4);
    cairo_line_to(cr, ax, ay + 6);
    c.setColor(shellDark);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, ax, ay);
    cairo_rotate(cr, side * 0.5);
    cairo_scale(cr, 1, 0.8);
    cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
    cairo_restore(cr);
    c.setColor(shell);
    cairo_fill_preserve(cr);
    c.setColor(shellDark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The pincer's notch.
    cairo_move_to(cr, ax, ay - 2);
    cairo_line_to(cr, ax + side * 9, ay - 6 - wave * 0.5);
    c.setColor(shellDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The shell, wide and lit from the upper left.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 2);
  cairo_scale(cr, 1, 0.62);
  cairo_arc(cr, 0, 0, 22, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 8, cy - 6, 2, cx, cy + 2, 24);
  cairo_pattern_add_color_stop_rgb(p, 0, shellLit.r, shellLit.g, shellLit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, shell.r, shell.g, shell.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(shellDark);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Eyes on stalks.
  for (const double side : {-1.0, 1.0}) {
    const double ex = cx + side * 7, ey = cy - 15 + std::sin(phase + side) * 0.8;
    cairo_move_to(cr, cx + side * 5, cy - 6);
    cairo_line_to(cr, ex, ey);
    c.setColor(shellDark);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_arc(cr, ex, ey, 3.6, 0, 2 * kPi);
    c.setColor(kWhite);
    cairo_fill(cr);
    cairo_arc(cr, ex + 0.8, ey + 0.4, 1.8, 0, 2 * kPi);
    c.setColor(kInk);
    cairo_fill(cr);
  }
  out.png(path, c);
}

void ball(Output& out) {
  const std::string path = "gfx/gui/miniGame_cannonFire/ball.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double mid = c.width() / 2.0;
  cairo_arc(cr, mid, mid, mid - 2, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(mid - 5, mid - 5, 1, mid, mid, mid - 2);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.56, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.2, 0.2, 0.23);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.06, 0.08);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  out.png(path, c);
}

GeneratorRegistration titleProps("title-props", [](Output& out) {
  logoGlow(out);
  planks(out);
  board(out);
  skull(out, "skull.png", false);
  skull(out, "skull2.png", true);
  jaw(out);
  eye(out);
  chest(out);
  lid(out);
  for (int frame = 0; frame < 9; ++frame) crab(out, frame);
  ball(out);
});

}  // namespace
