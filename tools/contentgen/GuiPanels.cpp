// Panels of the GUI toolkit: the message pop-up's scroll, the small gold
// panel that shows an amount of gold, and the frame pictures of the default
// window theme "temat1" (gfx/gui/window/temat1.txt names them and says where
// each is cut; keep the two in step).
//
//   gfx/gui/popUp/scroll.png        460x400 parchment scroll, rolls at top and bottom
//   gfx/gui/mainGame/panelik.png    180x46 gold-edged panel with a dark field for digits
//   gfx/gui/window/window.png       120x120 window frame: wood border 18 wide, a
//                                   44-pixel title board at the top, parchment inside
//   gfx/gui/window/panel.png        64x64 parchment panel with a 12-pixel wooden rim
//   gfx/gui/window/bar.png          128x40 wooden board, rope lashed 24 pixels from each end
//   gfx/gui/window/control.png      four 120x36 plates one above the other: normal,
//                                   over, pressed, inactive; ends 14 wide
//   gfx/gui/window/check.png        two 24x24 boxes side by side: empty, ticked
//   gfx/gui/window/track.png        two 120x12 grooves one above the other: empty,
//                                   filled with gold; ends 6 wide
//   gfx/gui/window/knob.png         22x28 wooden knob with a gold cap
#include <cmath>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"

namespace {

void scroll(Output& out) {
  Canvas c(460, 400);
  drawScroll(c, 4, 2, 452, 394, 34, 77);
  out.png("gfx/gui/popUp/scroll.png", c);  // read as "gfx/gui/popup/scroll.png": paths ignore case
}

// A gold frame around a dark wooden field: the shape of every gold display.
void goldField(Canvas& c, double x, double y, double w, double h, uint32_t seed) {
  cairo_t* cr = c.cr();
  softShadow(c, x + 1, y + 2, w - 2, h - 1, 9, 3, 0.35);
  c.roundedRect(x, y, w, h, 9);
  fillGold(c, x, y, w, h);
  cairo_new_path(cr);
  c.roundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 9);
  c.setColor(palette::kWoodDark.darker(0.3), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double in = 5;
  cairo_save(cr);
  c.roundedRect(x + in, y + in, w - 2 * in, h - 2 * in, 5);
  cairo_clip(cr);
  fillWood(c, x + in, y + in, w - 2 * in, h - 2 * in, palette::kWoodDark.darker(0.35), seed, h);
  // The field sits below the gold: shade under its top edge.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y + in, 0, y + in + 8);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // Rivets at the ends.
  for (double rx : {x + 2.5 + in / 2, x + w - 2.5 - in / 2}) {
    cairo_arc(cr, rx, y + h / 2, 1.8, 0, 2 * kPi);
    c.setColor(palette::kGoldLight);
    cairo_fill(cr);
  }
}

void panelik(Output& out) {
  Canvas c(180, 46);
  goldField(c, 2, 1, 176, 42, 91);
  out.png("gfx/gui/mainGame/panelik.png", c);
}

void windowFrame(Output& out) {
  constexpr int kSize = 120, kBorder = 18, kTitle = 44;
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  c.roundedRect(1, 1, kSize - 2, kSize - 2, 10);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 0, 0, kSize, kSize, palette::kWood, 51, 20);
  cairo_restore(cr);
  c.roundedRect(1, 1, kSize - 2, kSize - 2, 10);
  strokeGoldEdge(c, 2);
  cairo_new_path(cr);
  // The title board: a darker plank across the top with a gold line under it.
  cairo_rectangle(cr, 4, 4, kSize - 8, kTitle - 10);
  c.setColor(palette::kWoodDark, 0.55);
  cairo_fill(cr);
  cairo_move_to(cr, 4, kTitle - 5.5);
  cairo_line_to(cr, kSize - 4, kTitle - 5.5);
  strokeGoldEdge(c, 1.5);
  cairo_new_path(cr);
  // The parchment inside, sunk into the wood.
  const double ix = kBorder - 6, iy = kTitle - 2, iw = kSize - 2 * (kBorder - 6), ih = kSize - iy - (kBorder - 6);
  cairo_rectangle(cr, ix, iy, iw, ih);
  cairo_save(cr);
  cairo_clip(cr);
  c.verticalGradient(ix, iy, iw, ih, palette::kSand, palette::kSand.darker(0.04));
  speckle(c, ix, iy, iw, ih, palette::kParchmentDark, 0.15, 40, 52);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, iy, 0, iy + 6);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  cairo_rectangle(cr, ix + 0.5, iy + 0.5, iw - 1, ih - 1);
  c.setColor(palette::kWoodDark.darker(0.3), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  out.png("gfx/gui/window/window.png", c);
}

void panel(Output& out) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  c.roundedRect(1, 1, 62, 62, 8);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 0, 0, 64, 64, palette::kWood, 61, 64);
  cairo_restore(cr);
  c.roundedRect(1, 1, 62, 62, 8);
  strokeGoldEdge(c, 1.6);
  cairo_new_path(cr);
  cairo_rectangle(cr, 6, 6, 52, 52);
  cairo_save(cr);
  cairo_clip(cr);
  c.verticalGradient(6, 6, 52, 52, palette::kSand, palette::kSand.darker(0.04));
  speckle(c, 6, 6, 52, 52, palette::kParchmentDark, 0.15, 15, 62);
  cairo_restore(cr);
  cairo_rectangle(cr, 6.5, 6.5, 51, 51);
  c.setColor(palette::kWoodDark.darker(0.3), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  out.png("gfx/gui/window/panel.png", c);
}

void bar(Output& out) {
  constexpr int kW = 128, kH = 40;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  softShadow(c, 2, 4, kW - 4, kH - 7, 3, 3, 0.35);
  fillWood(c, 2, 2, kW - 4, kH - 6, palette::kWoodLight, 71, (kH - 6) / 2.0);
  cairo_rectangle(cr, 2.5, 2.5, kW - 5, kH - 7);
  c.setColor(palette::kWoodDark.darker(0.3), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Rope lashings round the board near each end.
  for (double x : {14.0, kW - 18.0})
    for (int turn = 0; turn < 3; ++turn) drawRope(c, x + turn * 2.2, 0, x + turn * 2.2 + 3, kH - 3, 3.2);
  out.png("gfx/gui/window/bar.png", c);
}

void controls(Output& out) {
  constexpr int kW = 120, kH = 36;
  const PlateState states[] = {PlateState::Normal, PlateState::Over, PlateState::Pressed, PlateState::Inactive};
  Canvas c(kW, kH * 4);
  for (int i = 0; i < 4; ++i) drawPlate(c, 3, i * kH + 3, kW - 6, kH - 8, PlateKind::Parchment, states[i], 81);
  out.png("gfx/gui/window/control.png", c);
}

void check(Output& out) {
  Canvas c(48, 24);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    const double x = i * 24 + 2, y = 2;
    c.roundedRect(x, y, 20, 20, 4);
    c.setColor(palette::kSand);
    cairo_fill_preserve(cr);
    c.setColor(palette::kWoodDark, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (i == 1) {
      cairo_move_to(cr, x + 4, y + 10);
      cairo_line_to(cr, x + 9, y + 15);
      cairo_line_to(cr, x + 17, y + 4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      c.setColor(palette::kWoodDark.darker(0.3));
      cairo_set_line_width(cr, 4.5);
      cairo_stroke_preserve(cr);
      c.setColor(palette::kGold);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
  out.png("gfx/gui/window/check.png", c);
}

void track(Output& out) {
  constexpr int kW = 120, kH = 12;
  Canvas c(kW, kH * 2);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    c.roundedRect(1, i * kH + 2, kW - 2, kH - 4, 4);
    if (i == 0) {
      c.setColor(palette::kWoodDark.darker(0.2));
      cairo_fill_preserve(cr);
    } else {
      fillGold(c, 1, i * kH + 2, kW - 2, kH - 4);
    }
    c.setColor(palette::kWoodDark.darker(0.4), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  out.png("gfx/gui/window/track.png", c);
}

void knob(Output& out) {
  Canvas c(22, 28);
  cairo_t* cr = c.cr();
  softShadow(c, 4, 5, 14, 20, 5, 2, 0.35);
  c.roundedRect(3, 2, 16, 22, 5);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 3, 2, 16, 22, palette::kWood, 91, 22);
  cairo_restore(cr);
  c.roundedRect(3, 2, 16, 22, 5);
  strokeGoldEdge(c, 2);
  cairo_new_path(cr);
  cairo_arc(cr, 11, 13, 3.2, 0, 2 * kPi);
  fillGold(c, 7, 9, 8, 8);
  out.png("gfx/gui/window/knob.png", c);
}

GeneratorRegistration panels("gui-panels", [](Output& out) {
  scroll(out);
  panelik(out);
  windowFrame(out);
  panel(out);
  bar(out);
  controls(out);
  check(out);
  track(out);
  knob(out);
});

}  // namespace
