// The card table's own pictures, in gfx/gui/mainGame/ and gfx/resources/:
//   figures.png       the plaque at the top of the table: a dark wooden field
//                     in a gold frame, on which the table writes the drive
//                     (its middle) and the multiplier (its right part)
//   chest.png         the cash chest the coins drop into, at the bottom left
//   deck-holder.png   the wooden tray the deck lies in, its slot on the left
//   pile.png          a rope ring on a sand-coloured patch where the pile lies
//   undo-4.png, menu-4.png, cancel-4.png, cannon-4.png
//                     the table's buttons, four cells each (normal, over,
//                     pressed, inactive): round plates with an emblem (a
//                     curved arrow, three bars, a cross, a small cannon)
//   gfx/resources/res-1.png .. res-4.png
//                     the column treasures: a gold coin (kind 1, the coin of
//                     drives and bonuses), a pearl, a ruby and an emerald
#include <cmath>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"

namespace {

const PlateState kFourStates[] = {PlateState::Normal, PlateState::Over, PlateState::Pressed, PlateState::Inactive};

void framedWood(Canvas& c, double x, double y, double w, double h, double radius, uint32_t seed) {
  cairo_t* cr = c.cr();
  softShadow(c, x + 1, y + 2, w - 2, h - 1, radius, 4, 0.45);
  c.roundedRect(x, y, w, h, radius);
  fillGold(c, x, y, w, h);
  cairo_new_path(cr);
  const double in = 5;
  cairo_save(cr);
  c.roundedRect(x + in, y + in, w - 2 * in, h - 2 * in, radius - 3);
  cairo_clip(cr);
  fillWood(c, x + in, y + in, w - 2 * in, h - 2 * in, palette::kWoodDark.darker(0.45), seed, h / 3);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y + in, 0, y + in + 10);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  c.roundedRect(x + 0.5, y + 0.5, w - 1, h - 1, radius);
  c.setColor(palette::kWoodDark.darker(0.4), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void figures(Output& out) {
  const std::string path = "gfx/gui/mainGame/figures.png";
  Canvas c = out.canvas(path);
  framedWood(c, 4, -20, c.width() - 8, c.height() + 14, 16, 301);
  // A gold divider between the drive and the multiplier.
  cairo_t* cr = c.cr();
  for (double x : {c.width() * 0.34, c.width() * 0.70}) {
    cairo_move_to(cr, x, 10);
    cairo_line_to(cr, x, c.height() - 14);
    c.setColor(palette::kGold, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  drawGlint(c, c.width() * 0.17, c.height() * 0.45, 9, palette::kGoldLight, 0.5);
  out.png(path, c);
}

void chest(Output& out) {
  const std::string path = "gfx/gui/mainGame/chest.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  ellipseShadow(c, w / 2, h - 8, w * 0.42, 7, 0.5);
  // The body, then the domed lid, with gold bands and a lock.
  c.roundedRect(10, h * 0.42, w - 20, h * 0.5, 6);
  fillGold(c, 10, h * 0.42, w - 20, h * 0.5);
  cairo_new_path(cr);
  cairo_save(cr);
  c.roundedRect(14, h * 0.42 + 4, w - 28, h * 0.5 - 8, 4);
  cairo_clip(cr);
  fillWood(c, 14, h * 0.42, w - 28, h * 0.5, palette::kWood, 302, 12);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 10, h * 0.44);
  cairo_curve_to(cr, 10, h * 0.05, w - 10, h * 0.05, w - 10, h * 0.44);
  cairo_close_path(cr);
  fillGold(c, 10, h * 0.05, w - 20, h * 0.4);
  cairo_new_path(cr);
  cairo_move_to(cr, 15, h * 0.42);
  cairo_curve_to(cr, 15, h * 0.12, w - 15, h * 0.12, w - 15, h * 0.42);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, 10, 0, w - 20, h * 0.45, palette::kWoodLight, 303, 10);
  cairo_restore(cr);
  // Coins spilling over the rim.
  for (int i = 0; i < 5; ++i) {
    const double cx = w * 0.3 + i * w * 0.1, cy = h * 0.42 - (i % 2) * 4;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 6, 0, 2 * kPi);
    fillGold(c, cx - 6, cy - 6, 12, 12);
    cairo_new_path(cr);
  }
  c.roundedRect(w / 2 - 7, h * 0.45, 14, 16, 3);
  fillGold(c, w / 2 - 7, h * 0.45, 14, 16);
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, h * 0.45 + 7, 2.5, 0, 2 * kPi);
  c.setColor(palette::kWoodDark.darker(0.5));
  cairo_fill(cr);
  drawGlint(c, w * 0.72, h * 0.3, 7, palette::kGoldLight, 0.8);
  out.png(path, c);
}

void deckHolder(Output& out) {
  const std::string path = "gfx/gui/mainGame/deck-holder.png";
  Canvas c = out.canvas(path);
  framedWood(c, 4, 4, c.width() - 8, c.height() - 8, 14, 304);
  // Rope lashings at both ends.
  drawRope(c, 22, 10, 22, c.height() - 10, 5);
  drawRope(c, c.width() - 22, 10, c.width() - 22, c.height() - 10, 5);
  out.png(path, c);
}

void pile(Output& out) {
  const std::string path = "gfx/gui/mainGame/pile.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  softShadow(c, 10, 10, w - 20, h - 20, 14, 5, 0.4);
  c.roundedRect(8, 8, w - 16, h - 16, 14);
  c.setColor(palette::kSand, 0.35);
  cairo_fill(cr);
  // A rope laid round the place of the pile.
  const double x0 = 10, y0 = 10, x1 = w - 10, y1 = h - 10;
  drawRope(c, x0 + 12, y0, x1 - 12, y0, 4);
  drawRope(c, x1, y0 + 12, x1, y1 - 12, 4);
  drawRope(c, x1 - 12, y1, x0 + 12, y1, 4);
  drawRope(c, x0, y1 - 12, x0, y0 + 12, 4);
  out.png(path, c);
}

// The emblem of a button, in gold with a dark outline, centred on (cx, cy).
void emblem(Canvas& c, const std::string& kind, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto path = [&] {
    cairo_new_path(cr);
    if (kind == "undo") {
      cairo_arc_negative(cr, cx + s * 0.05, cy + s * 0.1, s * 0.55, 0.15 * kPi, -1.05 * kPi);
      cairo_move_to(cr, cx - s * 0.85, cy - s * 0.35);
      cairo_line_to(cr, cx - s * 0.5, cy + s * 0.05);
      cairo_line_to(cr, cx - s * 0.15, cy - s * 0.35);
    } else if (kind == "menu") {
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx - s * 0.55, cy + i * s * 0.4);
        cairo_line_to(cr, cx + s * 0.55, cy + i * s * 0.4);
      }
    } else if (kind == "cancel") {
      cairo_move_to(cr, cx - s * 0.5, cy - s * 0.5);
      cairo_line_to(cr, cx + s * 0.5, cy + s * 0.5);
      cairo_move_to(cr, cx + s * 0.5, cy - s * 0.5);
      cairo_line_to(cr, cx - s * 0.5, cy + s * 0.5);
    } else {
      // A small cannon on its carriage.
      cairo_move_to(cr, cx - s * 0.7, cy + s * 0.05);
      cairo_line_to(cr, cx + s * 0.7, cy - s * 0.4);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx - s * 0.25, cy + s * 0.45, s * 0.28, 0, 2 * kPi);
    }
  };
  path();
  c.setColor(palette::kWoodDark.darker(0.4));
  cairo_set_line_width(cr, s * (kind == "cannon" ? 0.5 : 0.36));
  cairo_stroke(cr);
  path();
  c.setColor(palette::kGoldLight);
  cairo_set_line_width(cr, s * (kind == "cannon" ? 0.32 : 0.2));
  cairo_stroke(cr);
}

void button(Output& out, const std::string& kind) {
  const std::string path = "gfx/gui/mainGame/" + kind + "-4.png";
  const ManifestPicture& p = out.picture(path);
  Canvas c = out.canvas(path);
  for (int cell = 0; cell < 4; ++cell) {
    const PlateState state = kFourStates[cell];
    const double cx = (cell + 0.5) * p.frameWidth, cy = p.frameHeight / 2.0, r = p.frameHeight / 2.0 - 6;
    drawRoundPlate(c, cx, cy, r, state, 305);
    emblem(c, kind, cx, cy + (state == PlateState::Pressed ? 1 : 0), r * 0.55);
    if (state == PlateState::Over) ellipseGlow(c, cx, cy, r * 0.7, r * 0.7, palette::kGoldLight, 0.3);
    if (state == PlateState::Inactive) desaturate(c, cell * p.frameWidth, 0, p.frameWidth, p.frameHeight, 0.85);
  }
  out.png(path, c);
}

// A treasure: a gold coin, or a gem of the given colour in a gold setting.
void treasure(Output& out, int kind) {
  const std::string path = "gfx/resources/res-" + std::to_string(kind) + ".png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 4;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillGold(c, cx - r, cy - r, 2 * r, 2 * r);
  c.setColor(palette::kWoodDark, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const Rgb stones[] = {palette::kGold, palette::kIce, palette::kRedSuit, palette::kCalm};
  const Rgb stone = stones[(kind - 1) % 4];
  if (kind == 1) {
    cairo_arc(cr, cx, cy, r * 0.68, 0, 2 * kPi);
    c.setColor(palette::kGold.darker(0.25), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawCompassStar(c, cx, cy, r * 0.55, 0);
  } else {
    cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * kPi);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, 1, cx, cy, r * 0.62);
    const Rgb light = stone.lighter(0.6), dark = stone.darker(0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  drawGlint(c, cx - r * 0.3, cy - r * 0.35, r * 0.35, palette::kWhite, 0.8);
  out.png(path, c);
}

GeneratorRegistration tablePictures("table-gui", [](Output& out) {
  figures(out);
  chest(out);
  deckHolder(out);
  pile(out);
  for (const char* kind : {"undo", "menu", "cancel", "cannon"}) button(out, kind);
  for (int kind = 1; kind <= 4; ++kind) treasure(out, kind);
});

}  // namespace
