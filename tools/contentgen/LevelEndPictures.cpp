// The level-end summary and the awards: the summary's parchment panels (the
// quest's tall one, free play's shorter one), the cells of the stage's level
// table with its end cap, the objective ticks, the badges of 0, 1 and 2 cards
// left (three, two and one gold stars), the rule between its sections, and
// the awards screen's backdrop: a captain's cabin wall with a pennant board.
#include <cmath>
#include <string>

#include "Generator.h"
#include "Scenery.h"

using namespace palette;

namespace {

const std::string kFolder = "gfx/gui/screen-endLevel/";

void panel(Output& out, const std::string& name, uint32_t seed) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  drawScroll(c, 6, 2, c.width() - 12, c.height() - 6, 40, seed);
  out.png(path, c);
}

// A five-pointed star centred on (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void goldStar(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  starPath(cr, cx + 1.5, cy + 2, r, r * 0.45);
  c.setColor(kBlackSuit, 0.35);
  cairo_fill(cr);
  starPath(cr, cx, cy, r, r * 0.45);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
  cairo_pattern_add_color_stop_rgb(p, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kGold.darker(0.25).r, kGold.darker(0.25).g, kGold.darker(0.25).b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(kWoodDark, 1);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The badge of a level: a round seal with `stars` stars (3, 2 or 1).
void badge(Output& out, const std::string& name, int stars) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
  c.setColor(kRedSuit.darker(0.1), 0.95);
  cairo_fill_preserve(cr);
  c.setColor(kGold, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double r = stars == 1 ? w * 0.3 : w * 0.19;
  for (int i = 0; i < stars; ++i) {
    const double x = w / 2 + (i - (stars - 1) / 2.0) * r * 1.55;
    const double y = h / 2 + (stars == 3 && i == 1 ? -r * 0.35 : r * 0.1);
    goldStar(c, x, y, r);
  }
  out.png(path, c);
}

// A cell of the level table: a small parchment plate in a wooden frame.
void cell(Output& out, const std::string& name, bool cap) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  const double w = c.width(), h = c.height();
  fillWood(c, 0, 0, w, h, kWood, cap ? 211 : 212, 40);
  if (!cap) {
    c.roundedRect(4, 4, w - 8, h - 8, 4);
    cairo_save(c.cr());
    cairo_clip(c.cr());
    fillParchment(c, 4, 4, w - 8, h - 8, 213);
    cairo_restore(c.cr());
  }
  out.png(path, c);
}

// An objective's tick: a green check on parchment, or an empty ring.
void tick(Output& out, const std::string& name, bool on) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_arc(cr, w / 2, h / 2, w / 2 - 3, 0, 2 * M_PI);
  c.setColor(kSand, 1);
  cairo_fill_preserve(cr);
  c.setColor(kWoodDark, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (on) {
    cairo_move_to(cr, w * 0.25, h * 0.52);
    cairo_line_to(cr, w * 0.43, h * 0.72);
    cairo_line_to(cr, w * 0.78, h * 0.28);
    c.setColor(kCalm, 1);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  out.png(path, c);
}

void rule(Output& out) {
  const std::string path = kFolder + "line.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, kWoodDark.r, kWoodDark.g, kWoodDark.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, kWoodDark.r, kWoodDark.g, kWoodDark.b, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, kWoodDark.r, kWoodDark.g, kWoodDark.b, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, h / 2 - 1, w, 2);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  out.png(path, c);
}

// The awards screen: dark planks, a parchment board for the two columns.
void awardsBack(Output& out) {
  const std::string path = "gfx/gui/screen-awards/back.jpg";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  fillWood(c, 0, 0, w, h, kWoodDark, 221, 80);
  softShadow(c, 60, 60, w - 120, h - 130, 14, 10, 0.6);
  c.roundedRect(60, 60, w - 120, h - 130, 14);
  cairo_save(cr);
  cairo_clip(cr);
  fillParchment(c, 60, 60, w - 120, h - 130, 222);
  // A faint compass rose under the lists.
  cairo_push_group(cr);
  drawCompassStar(c, w / 2, h / 2 + 20, 200, 0.08);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.13);
  cairo_restore(cr);
  c.roundedRect(60, 60, w - 120, h - 130, 14);
  c.setColor(kGold.darker(0.2), 1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A divider between the two columns.
  cairo_move_to(cr, w / 2, 150);
  cairo_line_to(cr, w / 2, h - 110);
  c.setColor(kWoodDark, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (const double x : {70.0, w - 70})
    for (const double y : {70.0, h - 80}) goldStar(c, x, y, 14);
  out.jpeg(path, c, 90);
}

GeneratorRegistration levelEndPictures("level-end", [](Output& out) {
  panel(out, "panel.png", 201);
  panel(out, "panel2.png", 202);
  cell(out, "cell.png", false);
  cell(out, "cell2.png", true);
  tick(out, "on.png", true);
  tick(out, "off.png", false);
  badge(out, "stars0.png", 3);
  badge(out, "stars1.png", 2);
  badge(out, "stars2.png", 1);
  rule(out);
  awardsBack(out);
});

}  // namespace
