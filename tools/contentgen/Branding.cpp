// The emblem, the logo (gfx/gui/screen-title/en/logo.png) and the partner
// splash shown before loading (gfx/branding/partnerscreen-1.jpg).
#include "Branding.h"

#include <cmath>

#include "Fonts.h"
#include "Generator.h"
#include "Lettering.h"
#include "Materials.h"

using namespace palette;

namespace {

// The quill: a feather with a gold nib, drawn along +x from the nib's tip at
// the origin, `length` long.
void drawQuill(Canvas& c, double length) {
  cairo_t* cr = c.cr();
  // L sets the overall length, and w (12% of it) is the half-width unit that every vane, barb and
  // nib coordinate scales by. At radius 66 the emblem passes 138.6, giving w ≈ 16.6.
  const double L = length, w = L * 0.12;
  // The vane: wider on one side, with a notch or two, lit along its upper edge.
  cairo_move_to(cr, L * 0.2, 0);
  cairo_curve_to(cr, L * 0.4, -w * 1.1, L * 0.75, -w * 1.4, L, -w * 0.3);
  cairo_curve_to(cr, L * 0.9, -w * 0.1, L * 0.85, w * 0.2, L * 0.72, w * 0.5);
  cairo_line_to(cr, L * 0.66, w * 0.35);
  cairo_curve_to(cr, L * 0.55, w * 0.8, L * 0.35, w * 0.6, L * 0.2, 0);
  cairo_close_path(cr);
  // The gradient runs across the vane's width in the quill's own coordinates, so it turns with
  // whatever rotation the caller has set.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -w, 0, w);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.6, kCardFace.r, kCardFace.g, kCardFace.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kParchment.r, kParchment.g, kParchment.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(kInk, 0.9);
  // Line widths here have floors (1, 0.6, 0.8), so a small quill still shows its edges.
  cairo_set_line_width(cr, std::max(1.0, L * 0.012));
  cairo_stroke(cr);
  // Barbs and the shaft.
  for (double t = 0.3; t < 0.95; t += 0.06) {
    cairo_move_to(cr, L * t, 0);
    cairo_line_to(cr, L * (t + 0.07), -w * 0.9 * std::sin(kPi * t));
    cairo_move_to(cr, L * t, 0);
    cairo_line_to(cr, L * (t + 0.05), w * 0.45 * std::sin(kPi * t));
  }
  c.setColor(kParchmentDark, 0.8);
  cairo_set_line_width(cr, std::max(0.6, L * 0.006));
  cairo_stroke(cr);
  // The shaft runs from 0.12L, inside the nib, to 1.02L, just past the vane's tip, rising to
  // −0.28w.
  cairo_move_to(cr, L * 0.12, 0);
  cairo_line_to(cr, L * 1.02, -w * 0.28);
  c.setColor(kParchmentDark.darker(0.3));
  cairo_set_line_width(cr, std::max(1.0, L * 0.014));
  cairo_stroke(cr);
  // The nib.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, L * 0.22, -w * 0.32);
  cairo_line_to(cr, L * 0.22, w * 0.32);
  cairo_close_path(cr);
  fillGold(c, 0, -w * 0.4, L * 0.22, w * 0.8);
  c.setColor(kWoodDark.darker(0.4));
  cairo_set_line_width(cr, std::max(0.8, L * 0.01));
  cairo_stroke(cr);
}

}  // namespace

// R is measured to the handle tips: the disc reaches 0.72R, the rim spans 0.64R to 0.78R, and the
// handles run from 0.78R out to R. Everything is drawn translated to (cx, cy) inside one
// save/restore pair.
void drawEmblem(Canvas& c, double cx, double cy, double R) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A deep-sea disc behind the wheel.
  cairo_arc(cr, 0, 0, R * 0.72, 0, 2 * kPi);
  // The gradient's inner circle sits up and to the left of centre, so the disc is lightest there
  // and darkens to deep sea at its edge.
  cairo_pattern_t* sea = cairo_pattern_create_radial(-R * 0.25, -R * 0.3, R * 0.1, 0, 0, R * 0.75);
  cairo_pattern_add_color_stop_rgb(sea, 0, kShallowSea.r, kShallowSea.g, kShallowSea.b);
  cairo_pattern_add_color_stop_rgb(sea, 1, kDeepSea.r, kDeepSea.g, kDeepSea.b);
  cairo_set_source(cr, sea);
  cairo_fill(cr);
  cairo_pattern_destroy(sea);
  // A compass star on the disc.
  for (int i = 0; i < 8; ++i) {
    // Eight points alternate between long (0.62R, paler) and short (0.4R). Each is a thin triangle
    // from its tip to a base 0.5 radians wide at 0.12R.
    const double a = i * kPi / 4, len = (i % 2 == 0 ? 0.62 : 0.4) * R;
    cairo_move_to(cr, std::cos(a) * len, std::sin(a) * len);
    cairo_line_to(cr, std::cos(a + 0.25) * R * 0.12, std::sin(a + 0.25) * R * 0.12);
    cairo_line_to(cr, std::cos(a - 0.25) * R * 0.12, std::sin(a - 0.25) * R * 0.12);
    cairo_close_path(cr);
    c.setColor(i % 2 == 0 ? kSkyPale : kSky, 0.55);
    cairo_fill(cr);
  }
  // Spokes with turned handles, then the rim and the hub.
  for (int i = 0; i < 8; ++i) {
    // Spokes are offset by π/8 so each lies between two star points. Each is drawn in a rotated
    // frame, so the rectangle and handle are written only along +x.
    const double a = i * kPi / 4 + kPi / 8;
    cairo_save(cr);
    cairo_rotate(cr, a);
    // The spoke runs from 0.1R to 0.72R, under the rim drawn afterwards. The path is cleared after
    // fillGold so the handle starts a fresh shape.
    cairo_rectangle(cr, R * 0.1, -R * 0.035, R * 0.62, R * 0.07);
    fillGold(c, R * 0.1, -R * 0.04, R * 0.62, R * 0.08);
    cairo_new_path(cr);
    cairo_move_to(cr, R * 0.78, -R * 0.045);
    cairo_curve_to(cr, R * 0.86, -R * 0.09, R * 0.94, -R * 0.07, R, -R * 0.035);
    cairo_line_to(cr, R, R * 0.035);
    cairo_curve_to(cr, R * 0.94, R * 0.07, R * 0.86, R * 0.09, R * 0.78, R * 0.045);
    cairo_close_path(cr);
    cairo_pattern_t* h = cairo_pattern_create_linear(0, -R * 0.08, 0, R * 0.08);
    const Rgb hl = kWoodLight.lighter(0.25), hd = kWoodDark;
    cairo_pattern_add_color_stop_rgb(h, 0, hl.r, hl.g, hl.b);
    cairo_pattern_add_color_stop_rgb(h, 1, hd.r, hd.g, hd.b);
    cairo_set_source(cr, h);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(h);
    c.setColor(kWoodDark.darker(0.5));
    cairo_set_line_width(cr, std::max(1.0, R * 0.015));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The outer arc and an inner arc traced the other way make a ring under Cairo's default nonzero
  // fill rule, so the disc and spokes show through its hole.
  cairo_arc(cr, 0, 0, R * 0.78, 0, 2 * kPi);
  cairo_arc_negative(cr, 0, 0, R * 0.64, 2 * kPi, 0);
  cairo_pattern_t* rim = cairo_pattern_create_linear(-R, -R, R, R);
  const Rgb rl = kWoodLight.lighter(0.2), rd = kWoodDark.darker(0.2);
  cairo_pattern_add_color_stop_rgb(rim, 0, rl.r, rl.g, rl.b);
  cairo_pattern_add_color_stop_rgb(rim, 1, rd.r, rd.g, rd.b);
  cairo_set_source(cr, rim);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rim);
  c.setColor(kWoodDark.darker(0.5));
  cairo_set_line_width(cr, std::max(1.0, R * 0.02));
  cairo_stroke(cr);
  // A gold line at 0.71R runs between the rim's two edges.
  cairo_arc(cr, 0, 0, R * 0.71, 0, 2 * kPi);
  c.setColor(kGold, 0.9);
  cairo_set_line_width(cr, std::max(1.0, R * 0.025));
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, R * 0.14, 0, 2 * kPi);
  fillGold(c, -R * 0.14, -R * 0.14, R * 0.28, R * 0.28);
  c.setColor(kWoodDark.darker(0.5));
  cairo_set_line_width(cr, std::max(1.0, R * 0.02));
  cairo_stroke(cr);
  // The quill across the wheel, nib down to the left.
  cairo_save(cr);
  // The quill is anchored at the wheel's lower left and turned 0.72 radians counter-clockwise. At
  // length 2.1R it crosses the whole wheel toward the upper right.
  cairo_translate(cr, -R * 0.82, R * 0.7);
  cairo_rotate(cr, -0.72);
  // The shadow is the quill drawn into a group offset by (2, 3) in the rotated frame and painted
  // at a quarter opacity. The offset is then undone and the quill is drawn again on top.
  cairo_translate(cr, 2, 3);
  cairo_push_group(cr);
  drawQuill(c, R * 2.1);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.25);  // its shadow on the wheel
  cairo_translate(cr, -2, -3);
  drawQuill(c, R * 2.1);
  cairo_restore(cr);
  cairo_restore(cr);
}

double drawTitleLettering(Canvas& c, double cx, double cy, double width, double maxSize) {
  // Only delegates with the game's name; the returned height lets callers place things beneath the
  // lettering.
  return drawGoldLettering(c, "Quillmere", cx, cy, width, maxSize);
}

namespace {

// The title logo: the emblem on the left, the lettering beside it, a gold
// flourish beneath; transparent all around.
void logo(Output& out) {
  const std::string path = "gfx/gui/screen-title/en/logo.png";
  Canvas c = out.canvas(path);
  // At radius 66 the emblem's handles span x 8 to 140, and the lettering is given the 356-wide
  // band from 154 to 510 beside it.
  drawEmblem(c, 74, 80, 66);
  const double h = drawTitleLettering(c, 332, 72, 356, 90);
  cairo_t* cr = c.cr();
  // The flourish sits 16 px below the lettering's lower edge: with a lettering height of 60, y is
  // 72 + 30 + 16 = 118.
  const double y = 72 + h / 2 + 16;
  cairo_move_to(cr, 170, y);
  cairo_curve_to(cr, 250, y - 8, 410, y + 8, 496, y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  c.setColor(kWoodDark.darker(0.5), 0.8);
  cairo_set_line_width(cr, 5);
  // The dark stroke is preserved so strokeGoldEdge works on the same curve. The path is then
  // cleared before the glint marks the flourish's right end.
  cairo_stroke_preserve(cr);
  strokeGoldEdge(c, 2.5);
  cairo_new_path(cr);
  drawGlint(c, 496, y, 7, kGoldLight, 0.9);
  out.png(path, c);
}

// The splash before loading: the emblem on a sea chart.
void partnerScreen(Output& out) {
  const std::string path = "gfx/branding/partnerscreen-1.jpg";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  // A JPEG keeps no alpha, so the parchment covers the whole canvas first.
  fillParchment(c, 0, 0, c.width(), c.height(), 4242);
  // Faint chart lines: a compass's rhumb lines radiating from the middle.
  for (int i = 0; i < 32; ++i) {
    const double a = i * kPi / 16;
    cairo_move_to(cr, 512, 330);
    cairo_line_to(cr, 512 + std::cos(a) * 900, 330 + std::sin(a) * 900);
  }
  c.setColor(kWoodDark, 0.12);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A thin ring at 190 and a heavier one at 200 frame the emblem, whose handles reach 165.
  for (double r : {190.0, 200.0}) {
    cairo_arc(cr, 512, 330, r, 0, 2 * kPi);
    c.setColor(kWoodDark, 0.35);
    cairo_set_line_width(cr, r < 195 ? 1 : 3);
    cairo_stroke(cr);
  }
  drawEmblem(c, 512, 330, 165);
  const double h = drawTitleLettering(c, 512, 590, 520, 96);
  selectFont(cr, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 30);
  const char* line = "a voyage across the card table";
  cairo_text_extents_t ext;
  cairo_text_extents(cr, line, &ext);
  // The tagline's ink is centred on x 512 by subtracting half its width and its x bearing. Its
  // baseline sits 52 px below the lettering's lower edge.
  cairo_move_to(cr, 512 - ext.width / 2 - ext.x_bearing, 590 + h / 2 + 52);
  c.setColor(kInk, 0.85);
  cairo_show_text(cr, line);
  out.jpeg(path, c, 92);
}

GeneratorRegistration branding("branding", [](Output& out) {
  logo(out);
  partnerScreen(out);
});

}  // namespace
