// The options and what opens from them: the options' scroll, the grooved
// panel of the two sliders, the bar (exactly 192 pixels long: the value under
// the pointer is (x - 451) / 192) and its brass knob, the "+" and "-" buttons,
// the lit and unlit switch plates; the tick that marks a chosen card set or
// back (one picture, shared with the base's shop); the board the card-set
// selection slides up; and the backdrop of the game information page.
#include <cmath>
#include <string>

#include "Generator.h"
#include "Materials.h"

using namespace palette;

namespace {

void optionsScroll(Output& out) {
  const std::string path = "gfx/gui/options/back.png";
  Canvas c = out.canvas(path);
  drawScroll(c, 4, 2, c.width() - 8, c.height() - 6, 40, 251);
  cairo_t* cr = c.cr();
  // A faint compass star under the switches, and two rules between the groups.
  cairo_push_group(cr);
  drawCompassStar(c, c.width() / 2.0, 400, 150, 0.1);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.08);
  for (const double y : {300.0, 470.0}) {
    cairo_pattern_t* p = cairo_pattern_create_linear(60, 0, c.width() - 60, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kWoodDark.r, kWoodDark.g, kWoodDark.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, kWoodDark.r, kWoodDark.g, kWoodDark.b, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, kWoodDark.r, kWoodDark.g, kWoodDark.b, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 60, y, c.width() - 120, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  out.png(path, c);
}

// Two grooves cut into the parchment for the bars, with a scale under each.
// The rest of the picture is clear: the labels and buttons beside it show through.
void sliderPanel(Output& out) {
  const std::string path = "gfx/gui/options/opcje.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  // The bars lie at (55, 22) and (55, 87) of the panel, 192 x 9.
  for (const double y : {22.0, 87.0}) {
    c.roundedRect(49, y - 5, 204, 19, 9);
    c.setColor(kWoodDark.darker(0.35), 0.85);
    cairo_fill_preserve(cr);
    c.setColor(kParchmentDark.darker(0.2), 1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Inner shadow along the top of the groove.
    c.roundedRect(51, y - 3, 200, 5, 3);
    c.setColor(hex(0x000000), 0.35);
    cairo_fill(cr);
    for (int i = 0; i <= 4; ++i) {
      const double x = 55 + 48 * i;
      cairo_move_to(cr, x + 0.5, y + 17);
      cairo_line_to(cr, x + 0.5, y + (i % 2 == 0 ? 25 : 22));
    }
    c.setColor(kWoodDark, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  out.png(path, c);
}

// The filled part of a slider: a gold bar, brighter at its top edge.
void sliderBar(Output& out) {
  const std::string path = "gfx/gui/options/pasek.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  c.roundedRect(0, 0, w, h, h / 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kGold.darker(0.35).r, kGold.darker(0.35).g, kGold.darker(0.35).b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  out.png(path, c);
}

// A brass knob, lit from the upper left. The screen greys it toward 150 at 0.
void sliderKnob(Output& out) {
  const std::string path = "gfx/gui/options/punkt.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0 - 2, cx = c.width() / 2.0, cy = c.height() / 2.0;
  cairo_arc(cr, cx + 1, cy + 2, r, 0, 2 * kPi);
  c.setColor(hex(0x000000), 0.35);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.97, 0.85);
  cairo_pattern_add_color_stop_rgb(p, 0.45, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kWood.r, kWood.g, kWood.b);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(kWoodDark, 1);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  out.png(path, c);
}

// A round button with a plus or a minus.
void stepButton(Output& out, const std::string& name, bool plus) {
  const std::string path = "gfx/gui/options/" + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 3;
  drawRoundPlate(c, cx, cy, r, PlateState::Normal, plus ? 261 : 262);
  const double arm = r * 0.5;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& [colour, width] : {std::pair{kWoodDark.darker(0.4), 6.0}, std::pair{kGoldLight, 3.5}}) {
    cairo_move_to(cr, cx - arm, cy);
    cairo_line_to(cr, cx + arm, cy);
    if (plus) {
      cairo_move_to(cr, cx, cy - arm);
      cairo_line_to(cr, cx, cy + arm);
    }
    c.setColor(colour, 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  out.png(path, c);
}

// A switch plate with a lamp on its left: green and glowing when on, dark when off.
void switchPlate(Output& out, const std::string& name, bool on) {
  const std::string path = "gfx/gui/options/" + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  drawPlate(c, 4, 4, w - 8, h - 8, on ? PlateKind::Wood : PlateKind::Parchment, PlateState::Normal, on ? 263 : 264);
  const double lx = 24, ly = h / 2, lr = 8;
  if (on) ellipseGlow(c, lx, ly, lr * 2.2, lr * 2.2, kCalm.lighter(0.4), 0.8);
  cairo_arc(cr, lx, ly, lr, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(lx - 3, ly - 3, 1, lx, ly, lr);
  const Rgb lit = on ? kCalm.lighter(0.5) : hex(0x6A6A6A);
  const Rgb base = on ? kCalm.darker(0.2) : hex(0x2A2A2A);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, base.r, base.g, base.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(kGold.darker(0.3), 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  out.png(path, c);
}

// A bold green tick on a gold-ringed parchment disc.
void tick(Output& out) {
  const std::string path = "gfx/gui/base/buttons/tick.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_arc(cr, w / 2 + 1, h / 2 + 2, w / 2 - 5, 0, 2 * kPi);
  c.setColor(hex(0x000000), 0.35);
  cairo_fill(cr);
  cairo_arc(cr, w / 2, h / 2, w / 2 - 5, 0, 2 * kPi);
  c.setColor(kSand, 1);
  cairo_fill_preserve(cr);
  c.setColor(kGold.darker(0.15), 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& [colour, width] : {std::pair{kCalm.darker(0.45), 8.0}, std::pair{kCalm, 5.0}}) {
    cairo_move_to(cr, w * 0.27, h * 0.52);
    cairo_line_to(cr, w * 0.44, h * 0.70);
    cairo_line_to(cr, w * 0.75, h * 0.30);
    c.setColor(colour, 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  out.png(path, c);
}

// The card-set board: dark planks lashed with rope, a gold edge along its top.
void cardBoard(Output& out) {
  const std::string path = "gfx/gui/cardSelection/panel.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  fillWood(c, 0, 8, w, h - 8, kWoodDark, 265, 60);
  fillGold(c, 0, 0, w, 10);
  c.setColor(kWoodDark.darker(0.5), 0.6);
  cairo_rectangle(cr, 0, 10, w, 3);
  cairo_fill(cr);
  // Two recessed trays, one for the faces and one for the backs.
  for (const auto& [x, tw] : {std::pair{36.0, 236.0}, std::pair{526.0, 330.0}}) {
    c.roundedRect(x, 150, tw, 146, 10);
    c.setColor(hex(0x000000), 0.3);
    cairo_fill_preserve(cr);
    c.setColor(kGold.darker(0.35), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  drawRope(c, 0, 100, w, 100, 7);
  out.png(path, c);
}

// The information page: a night chart under lamplight, darker in the middle
// where the white text lies.
void infoBack(Output& out) {
  const std::string path = "gfx/gui/gameInfo/back.jpg";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  fillParchment(c, 0, 0, w, h, 266);
  cairo_push_group(cr);
  drawCompassStar(c, w / 2, h / 2 + 60, 300, 0.12);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.25);
  c.setColor(kDeepSea.darker(0.3), 0.62);
  cairo_paint(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 120, w / 2, h / 2, w * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.7);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  c.roundedRect(24, 24, w - 48, h - 48, 12);
  c.setColor(kGold.darker(0.2), 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  out.jpeg(path, c, 90);
}

GeneratorRegistration optionsPictures("options-screens", [](Output& out) {
  optionsScroll(out);
  sliderPanel(out);
  sliderBar(out);
  sliderKnob(out);
  stepButton(out, "plus.png", true);
  stepButton(out, "minus.png", false);
  switchPlate(out, "on.png", true);
  switchPlate(out, "off.png", false);
  tick(out);
  cardBoard(out);
  infoBack(out);
});

}  // namespace
