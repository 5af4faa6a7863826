// The thirteen award badges, one picture each, drawn at the pop-up's size
// (the awards screen shows them at half size, so every motif is a bold
// silhouette that still reads at 56 pixels). Each family has its own medal:
// - the voyage ranks: a navy medal in a gold rim, one to three rank stars
//   beneath an anchor, a compass rose and a crown;
// - the drive lengths: a sea disc in a rope ring, from a calm sunny swell to
//   a storm wave under lightning, with one to four pips of foam;
// - the perfect clears: a red wax seal holding one, three or five cards;
// - the rest (the gunner, the flagship, the quartermaster): a gold sunburst
//   behind a parchment disc with a cannon, a ship or a treasure chest.
#include <cmath>
#include <string>
#include <utility>

#include "CardArt.h"
#include "Generator.h"
#include "Scenery.h"

using namespace palette;

namespace {

const std::string kFolder = "gfx/gui/screen-awards/";

void fillRadial(Canvas& c, double cx, double cy, double r, const Rgb& inner, const Rgb& outer) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r * 1.1);
  cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// A soft drop shadow under a round badge, toward the lower right.
void dropShadow(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  for (int i = 4; i >= 1; --i) {
    cairo_arc(cr, cx + 2.5, cy + 3.5, r + i * 0.8, 0, 2 * kPi);
    c.setColor(kBlackSuit, 0.08);
    cairo_fill(cr);
  }
}

void goldRim(Canvas& c, double cx, double cy, double r, double width) {
  cairo_t* cr = c.cr();
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  cairo_pattern_add_color_stop_rgb(p, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kGold.darker(0.4).r, kGold.darker(0.4).g, kGold.darker(0.4).b);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  for (const double edge : {r - width / 2, r + width / 2}) {
    cairo_arc(cr, cx, cy, edge, 0, 2 * kPi);
    c.setColor(kWoodDark, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void goldFill(Canvas& c, const Rgb& edge, double lineWidth) {
  cairo_t* cr = c.cr();
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kGold.darker(0.3).r, kGold.darker(0.3).g, kGold.darker(0.3).b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(edge);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void smallStar(Canvas& c, double x, double y, double r) {
  cardart::star(c, x, y, r, r * 0.45, 5);
  goldFill(c, kWoodDark, 1.1);
}

// --- the voyage ranks ----------------------------------------------------------------------

void rankMedal(Canvas& c, int rank) {
  const double cx = 56, cy = 56, r = 50;
  cairo_t* cr = c.cr();
  dropShadow(c, cx, cy, r);
  cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
  fillRadial(c, cx, cy, r, kDeepSea2.lighter(0.15), kDeepSea);
  cairo_new_path(cr);
  goldRim(c, cx, cy, r - 4, 8);
  // The motif sits high; the rank stars along the lower arc.
  const double my = cy - 6;
  if (rank == 1) {
    cardart::anchor(c, cx + 1.5, my + 2, 58, kBlackSuit.lighter(0.1));
    cardart::anchor(c, cx, my, 58, kGoldLight);
  } else if (rank == 2) {
    cardart::compassRose(c, cx, my, 30, kGoldLight, kGold.darker(0.35));
  } else {
    cardart::crown(c, cx, my + 2, 68, kGold, kWoodDark);
  }
  for (int i = 0; i < rank; ++i) {
    const double a = kPi / 2 + (i - (rank - 1) / 2.0) * 0.42;
    smallStar(c, cx + std::cos(a) * 31, cy + std::sin(a) * 31, 7.5);
  }
}

// --- the drive lengths ----------------------------------------------------------------------

// A wave crest across the disc at y: a sine stroked in foam over a darker body below.
void waveBand(Canvas& c, double x0, double x1, double y, double amplitude, double wavelength, const Rgb& body) {
  cairo_t* cr = c.cr();
  auto crest = [&] {
    cairo_move_to(cr, x0, y);
    for (double x = x0; x <= x1; x += 1) cairo_line_to(cr, x, y - amplitude * std::sin((x - x0) / wavelength * 2 * kPi));
  };
  crest();
  cairo_line_to(cr, x1, 112);
  cairo_line_to(cr, x0, 112);
  cairo_close_path(cr);
  c.setColor(body);
  cairo_fill(cr);
  crest();
  c.setColor(kSkyPale);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void sail(Canvas& c, double cx, double cy) {
  cairo_t* cr = c.cr();
  // The mast, then one billowing square sail with a pennant above.
  cairo_move_to(cr, cx, cy - 32);
  cairo_line_to(cr, cx, cy + 22);
  c.setColor(kWoodDark);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 22, cy - 22);
  cairo_line_to(cr, cx + 22, cy - 22);
  cairo_curve_to(cr, cx + 30, cy - 4, cx + 30, cy + 6, cx + 22, cy + 14);
  cairo_line_to(cr, cx - 22, cy + 14);
  cairo_curve_to(cr, cx - 14, cy + 6, cx - 14, cy - 4, cx - 22, cy - 22);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 22, 0, cx + 28, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kCardFace.r, kCardFace.g, kCardFace.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kParchment.r, kParchment.g, kParchment.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(kWoodDark);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy - 32);
  cairo_line_to(cr, cx + 16, cy - 28);
  cairo_line_to(cr, cx, cy - 24);
  cairo_close_path(cr);
  c.setColor(kRedSuit);
  cairo_fill(cr);
}

void lightningBolt(Canvas& c, double cx, double cy) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, cx + 6, cy - 30);
  cairo_line_to(cr, cx - 12, cy + 2);
  cairo_line_to(cr, cx - 1, cy + 2);
  cairo_line_to(cr, cx - 8, cy + 26);
  cairo_line_to(cr, cx + 14, cy - 8);
  cairo_line_to(cr, cx + 3, cy - 8);
  cairo_line_to(cr, cx + 12, cy - 30);
  cairo_close_path(cr);
  goldFill(c, kWoodDark, 1.4);
}

void driveMedal(Canvas& c, int step) {
  const double cx = 56, cy = 56, r = 50;
  cairo_t* cr = c.cr();
  dropShadow(c, cx, cy, r);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * kPi);
  const Rgb sky = step == 3 ? kDeepSea2.lighter(0.1) : kSky;
  fillRadial(c, cx, cy, r, sky.lighter(0.3), step == 3 ? kDeepSea : kShallowSea);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * kPi);
  cairo_clip(cr);
  // Calm water rises into bigger seas with each step.
  if (step == 0) {
    // A calm day: the sun over gentle swell.
    cairo_arc(cr, cx - 14, cy - 14, 14, 0, 2 * kPi);
    goldFill(c, kGold.darker(0.3), 1.2);
    waveBand(c, 0, 112, 66, 3, 40, kShallowSea);
    waveBand(c, 0, 112, 80, 3, 34, kDeepSea2);
  } else if (step == 1) {
    waveBand(c, 0, 112, 52, 7, 30, kShallowSea);
    waveBand(c, 0, 112, 68, 7, 30, kDeepSea2);
    waveBand(c, 0, 112, 84, 6, 30, kDeepSea);
  } else if (step == 2) {
    sail(c, cx, cy - 4);
    waveBand(c, 0, 112, 76, 5, 28, kDeepSea2);
  } else {
    lightningBolt(c, cx + 10, cy - 12);
    waveBand(c, 0, 112, 68, 12, 56, kDeepSea2);
    waveBand(c, 0, 112, 84, 8, 36, kDeepSea);
  }
  cairo_restore(cr);
  cardart::ropeRing(c, cx, cy, r - 4, 8);
  // Foam pips on the top of the ring: one for each step of the drive.
  for (int i = 0; i <= step; ++i) {
    const double a = -kPi / 2 + (i - step / 2.0) * 0.3;
    cairo_arc(cr, cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4), 5, 0, 2 * kPi);
    c.setColor(kCardFace);
    cairo_fill_preserve(cr);
    c.setColor(kDeepSea);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// --- the perfect clears ---------------------------------------------------------------------

void waxSeal(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  dropShadow(c, cx, cy, r - 2);
  const int lobes = 14;
  for (int i = 0; i <= 200; ++i) {
    const double a = 2 * kPi * i / 200;
    const double rr = r - 2.2 * (1 - std::cos(a * lobes));
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  fillRadial(c, cx, cy, r, kRedSuit.lighter(0.2), kRedSuit.darker(0.45));
  c.setColor(kRedSuit.darker(0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The pressed ring inside the wax.
  cairo_arc(cr, cx, cy, r - 10, 0, 2 * kPi);
  c.setColor(kRedSuit.darker(0.5), 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_arc(cr, cx - 0.8, cy - 0.8, r - 10, kPi, 1.5 * kPi);
  c.setColor(kRedSuit.lighter(0.35), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void heart(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y + s * 0.9);
  cairo_curve_to(cr, x - s * 1.2, y + s * 0.1, x - s * 0.9, y - s * 0.9, x, y - s * 0.3);
  cairo_curve_to(cr, x + s * 0.9, y - s * 0.9, x + s * 1.2, y + s * 0.1, x, y + s * 0.9);
  cairo_close_path(cr);
}

// A small card standing on its bottom middle (x, y), turned by angle.
void miniCard(Canvas& c, double x, double y, double angle, bool showHeart) {
  cairo_t* cr = c.cr();
  const double w = 24, h = 34;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  c.roundedRect(-w / 2, -h, w, h, 3);
  c.setColor(kCardFace);
  cairo_fill_preserve(cr);
  c.setColor(kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  if (showHeart) {
    heart(cr, 0, -h / 2, 7);
    c.setColor(kRedSuit);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void perfectSeal(Canvas& c, int step) {
  const double cx = 56, cy = 56;
  waxSeal(c, cx, cy, 50);
  if (step == 0) {
    // One card and its star.
    miniCard(c, cx, cy + 20, 0, true);
    smallStar(c, cx + 17, cy - 14, 8);
  } else if (step == 1) {
    // A hand of three under a star.
    for (int i = 0; i < 3; ++i) miniCard(c, cx + (i - 1) * 6, cy + 20, (i - 1) * 0.45, i == 1);
    smallStar(c, cx, cy - 28, 8);
  } else {
    // A full open fan of five under three stars.
    for (int i = 0; i < 5; ++i) miniCard(c, cx, cy + 24, (i - 2) * 0.5, i == 2);
    for (int i = -1; i <= 1; ++i) smallStar(c, cx + i * 16, cy - 30 + std::abs(i) * 5, 7);
  }
}

// --- the gunner, the flagship, the quartermaster ------------------------------------------

void sunburst(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  const int rays = 16;
  for (int i = 0; i < rays * 2; ++i) {
    const double a = -kPi / 2 + i * kPi / rays;
    const double rr = i % 2 == 0 ? r : r * 0.78;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  goldFill(c, kWoodDark, 1.2);
}

void emblemDisc(Canvas& c) {
  const double cx = 56, cy = 56;
  cairo_t* cr = c.cr();
  dropShadow(c, cx, cy, 46);
  sunburst(c, cx, cy, 54);
  cairo_arc(cr, cx, cy, 40, 0, 2 * kPi);
  fillRadial(c, cx, cy, 40, kSand, kParchmentDark);
  c.setColor(kWoodDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void cannonEmblem(Canvas& c) {
  emblemDisc(c);
  cairo_t* cr = c.cr();
  const double cx = 56, cy = 56;
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 39, 0, 2 * kPi);
  cairo_clip(cr);
  drawCannonFlash(c, cx + 25, cy - 19, 9, false);
  // The barrel aims up to the right from its carriage.
  cairo_save(cr);
  cairo_translate(cr, cx - 6, cy + 8);
  cairo_rotate(cr, -0.6);
  cairo_move_to(cr, -22, -9);
  cairo_line_to(cr, 26, -6);
  cairo_line_to(cr, 26, 6);
  cairo_line_to(cr, -22, 9);
  cairo_close_path(cr);
  cairo_pattern_t* iron = cairo_pattern_create_linear(0, -9, 0, 9);
  cairo_pattern_add_color_stop_rgb(iron, 0, 0.55, 0.58, 0.64);
  cairo_pattern_add_color_stop_rgb(iron, 0.4, 0.3, 0.32, 0.37);
  cairo_pattern_add_color_stop_rgb(iron, 1, 0.12, 0.13, 0.16);
  cairo_set_source(cr, iron);
  cairo_fill(cr);
  cairo_pattern_destroy(iron);
  cairo_arc(cr, -24, 0, 7, 0, 2 * kPi);
  c.setColor({0.2, 0.21, 0.25});
  cairo_fill(cr);
  for (const double x : {-10.0, 22.0}) {
    cairo_rectangle(cr, x, -9, 3.5, 18);
    c.setColor(kGold.darker(0.15));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The carriage and its wheel.
  cairo_save(cr);
  c.roundedRect(cx - 26, cy + 10, 34, 10, 2);
  cairo_clip(cr);
  fillWood(c, cx - 26, cy + 10, 34, 10, kWood, 451, 10);
  cairo_restore(cr);
  c.roundedRect(cx - 26, cy + 10, 34, 10, 2);
  c.setColor(kWoodDark);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_arc(cr, cx - 5, cy + 22, 8, 0, 2 * kPi);
  c.setColor(kWood);
  cairo_fill_preserve(cr);
  c.setColor(kWoodDark);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // A few balls stacked beside it.
  for (const auto& [bx, by] : {std::pair{cx + 14.0, cy + 26.0}, {cx + 24.0, cy + 26.0}, {cx + 19.0, cy + 18.0}}) {
    cairo_arc(cr, bx, by, 5, 0, 2 * kPi);
    c.setColor(kBlackSuit);
    cairo_fill(cr);
    cairo_arc(cr, bx - 1.5, by - 1.5, 1.5, 0, 2 * kPi);
    c.setColor(kWhite, 0.5);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void shipEmblem(Canvas& c) {
  emblemDisc(c);
  cairo_t* cr = c.cr();
  const double cx = 56, cy = 56;
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 39, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 112, cy + 18);
  fillRadial(c, cx, cy - 10, 40, kSkyPale, kSky);
  cairo_new_path(cr);
  Ship ship;
  ship.x = cx;
  ship.waterY = cy + 18;
  ship.scale = 0.5;
  ship.masts = 3;
  ship.reflection = false;
  ship.flag = kGold;
  drawShip(c, daylight::noon(), ship);
  waveBand(c, 0, 112, cy + 18, 2, 22, kShallowSea);
  waveBand(c, 0, 112, cy + 28, 2, 18, kDeepSea2);
  cairo_restore(cr);
  // The admiral's star over the masts.
  smallStar(c, cx, cy - 44, 9);
}

void chestEmblem(Canvas& c) {
  emblemDisc(c);
  cairo_t* cr = c.cr();
  const double cx = 56, cy = 56;
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 39, 0, 2 * kPi);
  cairo_clip(cr);
  drawTreasure(c, cx, cy + 26, 66, 461, true);
  cairo_restore(cr);
}

void badge(Output& out, int id, void (*draw)(Canvas&, int), int step) {
  const std::string path = kFolder + "award-" + std::to_string(id) + ".png";
  Canvas c = out.canvas(path);
  draw(c, step);
  out.png(path, c);
}

GeneratorRegistration awardPictures("award-badges", [](Output& out) {
  for (int rank = 1; rank <= 3; ++rank) badge(out, rank, rankMedal, rank);
  for (int step = 0; step < 4; ++step) badge(out, 4 + step, driveMedal, step);
  for (int step = 0; step < 3; ++step) badge(out, 8 + step, perfectSeal, step);
  badge(out, 11, [](Canvas& c, int) { cannonEmblem(c); }, 0);
  badge(out, 12, [](Canvas& c, int) { shipEmblem(c); }, 0);
  badge(out, 13, [](Canvas& c, int) { chestEmblem(c); }, 0);
});

}  // namespace
