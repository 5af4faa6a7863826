// Panels of the GUI toolkit: the message pop-up's scroll, the small gold
// panel that shows an amount of gold, and the frame pictures of the default
// window theme "temat1" (gfx/gui/window/temat1.txt names them and says where
// each is cut; keep the two in step). Sizes and frames are the picture
// manifest's (content/gfx/pictures.manifest).
//
//   gfx/gui/popUp/scroll.png        parchment scroll, rolls at top and bottom
//   gfx/gui/mainGame/panelik.png    gold-edged panel with a dark field for digits
//   gfx/gui/window/window.png       window frame: wood border 18 wide, a
//                                   44-pixel title board at the top, parchment inside
//   gfx/gui/window/panel.png        parchment panel with a 12-pixel wooden rim
//   gfx/gui/window/bar.png          wooden board, rope lashed 24 pixels from each end
//   gfx/gui/window/control.png      four plates one above the other: normal,
//                                   over, pressed, inactive; ends 14 wide
//   gfx/gui/window/check.png        two boxes side by side: empty, ticked
//   gfx/gui/window/track.png        two grooves one above the other: empty,
//                                   filled with gold; ends 6 wide
//   gfx/gui/window/knob.png         wooden knob with a gold cap
#include <cmath>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"

namespace {

void scroll(Output& out) {
  const std::string path = "gfx/gui/popUp/scroll.png";  // read as "gfx/gui/popup/scroll.png": paths ignore case
  Canvas c = out.canvas(path);
  drawScroll(c, 4, 2, c.width() - 8, c.height() - 6, 34, 77);
  out.png(path, c);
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
  const std::string path = "gfx/gui/mainGame/panelik.png";
  Canvas c = out.canvas(path);
  goldField(c, 2, 1, c.width() - 4, c.height() - 4, 91);
  out.png(path, c);
}

void windowFrame(Output& out) {
  constexpr int kBorder = 18, kTitle = 44;
  const std::string path = "gfx/gui/window/window.png";
  Canvas c = out.canvas(path);
  const int w = c.width(), h = c.height();
  cairo_t* cr = c.cr();
  c.roundedRect(1, 1, w - 2, h - 2, 10);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 0, 0, w, h, palette::kWood, 51, 20);
  cairo_restore(cr);
  c.roundedRect(1, 1, w - 2, h - 2, 10);
  strokeGoldEdge(c, 2);
  cairo_new_path(cr);
  // The title board: a darker plank across the top with a gold line under it.
  cairo_rectangle(cr, 4, 4, w - 8, kTitle - 10);
  c.setColor(palette::kWoodDark, 0.55);
  cairo_fill(cr);
  cairo_move_to(cr, 4, kTitle - 5.5);
  cairo_line_to(cr, w - 4, kTitle - 5.5);
  strokeGoldEdge(c, 1.5);
  cairo_new_path(cr);
  // The parchment inside, sunk into the wood.
  const double ix = kBorder - 6, iy = kTitle - 2, iw = w - 2 * (kBorder - 6), ih = h - iy - (kBorder - 6);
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
  out.png(path, c);
}

void panel(Output& out) {
  const std::string path = "gfx/gui/window/panel.png";
  Canvas c = out.canvas(path);
  const int w = c.width(), h = c.height();
  cairo_t* cr = c.cr();
  c.roundedRect(1, 1, w - 2, h - 2, 8);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 0, 0, w, h, palette::kWood, 61, h);
  cairo_restore(cr);
  c.roundedRect(1, 1, w - 2, h - 2, 8);
  strokeGoldEdge(c, 1.6);
  cairo_new_path(cr);
  cairo_rectangle(cr, 6, 6, w - 12, h - 12);
  cairo_save(cr);
  cairo_clip(cr);
  c.verticalGradient(6, 6, w - 12, h - 12, palette::kSand, palette::kSand.darker(0.04));
  speckle(c, 6, 6, w - 12, h - 12, palette::kParchmentDark, 0.15, 15, 62);
  cairo_restore(cr);
  cairo_rectangle(cr, 6.5, 6.5, w - 13, h - 13);
  c.setColor(palette::kWoodDark.darker(0.3), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  out.png(path, c);
}

void bar(Output& out) {
  const std::string path = "gfx/gui/window/bar.png";
  Canvas c = out.canvas(path);
  const int w = c.width(), h = c.height();
  cairo_t* cr = c.cr();
  softShadow(c, 2, 4, w - 4, h - 7, 3, 3, 0.35);
  fillWood(c, 2, 2, w - 4, h - 6, palette::kWoodLight, 71, (h - 6) / 2.0);
  cairo_rectangle(cr, 2.5, 2.5, w - 5, h - 7);
  c.setColor(palette::kWoodDark.darker(0.3), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Rope lashings round the board near each end.
  for (double x : {14.0, w - 18.0})
    for (int turn = 0; turn < 3; ++turn) drawRope(c, x + turn * 2.2, 0, x + turn * 2.2 + 3, h - 3, 3.2);
  out.png(path, c);
}

void controls(Output& out) {
  const std::string path = "gfx/gui/window/control.png";
  const ManifestPicture& strip = out.picture(path);
  const int w = strip.frameWidth, h = strip.frameHeight;
  const PlateState states[] = {PlateState::Normal, PlateState::Over, PlateState::Pressed, PlateState::Inactive};
  Canvas c = out.canvas(path);
  for (int i = 0; i < 4; ++i) drawPlate(c, 3, i * h + 3, w - 6, h - 8, PlateKind::Parchment, states[i], 81);
  out.png(path, c);
}

void check(Output& out) {
  const std::string path = "gfx/gui/window/check.png";
  const ManifestPicture& boxes = out.picture(path);
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    const double x = i * boxes.frameWidth + 2, y = 2;
    c.roundedRect(x, y, boxes.frameWidth - 4, boxes.frameHeight - 4, 4);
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
  out.png(path, c);
}

void track(Output& out) {
  const std::string path = "gfx/gui/window/track.png";
  const ManifestPicture& grooves = out.picture(path);
  const int w = grooves.frameWidth, h = grooves.frameHeight;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    c.roundedRect(1, i * h + 2, w - 2, h - 4, 4);
    if (i == 0) {
      c.setColor(palette::kWoodDark.darker(0.2));
      cairo_fill_preserve(cr);
    } else {
      fillGold(c, 1, i * h + 2, w - 2, h - 4);
    }
    c.setColor(palette::kWoodDark.darker(0.4), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  out.png(path, c);
}

void knob(Output& out) {
  const std::string path = "gfx/gui/window/knob.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  // The knob's body leaves room for its shadow on the right and below.
  const double w = c.width() - 6, h = c.height() - 6, cx = 3 + w / 2, cy = 2 + h / 2;
  softShadow(c, 4, 5, w - 2, h - 2, 5, 2, 0.35);
  c.roundedRect(3, 2, w, h, 5);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 3, 2, w, h, palette::kWood, 91, h);
  cairo_restore(cr);
  c.roundedRect(3, 2, w, h, 5);
  strokeGoldEdge(c, 2);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 3.2, 0, 2 * kPi);
  fillGold(c, cx - 4, cy - 4, 8, 8);
  out.png(path, c);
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
