// The profile manager's scroll, with the ship's roll of ten rows the screen
// writes the players' names into, and the name entry's smaller scroll with
// the field the name is typed into. Where the rows and the field lie is fixed
// by the screens (ProfileManagerScreen.h, EnterText.cpp): each picture is
// drawn centred on its screen position, so picture coordinates are screen
// coordinates less the picture's top-left corner.
#include <string>

#include "Generator.h"
#include "Materials.h"
#include "Palette.h"

using namespace palette;

namespace {

// A sunken parchment box: a little darker than the sheet, with an inner
// shadow along its top and left and a thin wooden edge.
void inset(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  c.roundedRect(x, y, w, h, 6);
  c.setColor(kParchmentDark, 0.3);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 10);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.15, 0.05, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.25, 0.15, 0.05, 0);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  c.setColor(kWoodDark, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A thin gold rule with a small diamond in its middle.
void rule(Canvas& c, double x0, double x1, double y) {
  cairo_t* cr = c.cr();
  const double mid = (x0 + x1) / 2;
  c.setColor(kWoodDark, 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, mid - 9, y);
  cairo_move_to(cr, mid + 9, y);
  cairo_line_to(cr, x1, y);
  cairo_stroke(cr);
  cairo_move_to(cr, mid, y - 6);
  cairo_line_to(cr, mid + 6, y);
  cairo_line_to(cr, mid, y + 6);
  cairo_line_to(cr, mid - 6, y);
  cairo_close_path(cr);
  fillGold(c, mid - 6, y - 6, 12, 12);
  c.setColor(kWoodDark, 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Centred on (512, 384): rows of 260 x 24 from (380, 247), 26 apart.
void managerPanel(Output& out) {
  const std::string path = "gfx/gui/profileManager/panel.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double left = 512 - c.width() / 2.0, top = 384 - c.height() / 2.0;
  drawScroll(c, 4, 2, c.width() - 8, c.height() - 6, 40, 281);
  rule(c, 200, c.width() - 200.0, 164 - top);
  // A faint compass star under the roll, as a watermark.
  cairo_push_group(cr);
  drawCompassStar(c, c.width() / 2.0, 312 - top + 64, 150, 0.2);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.1);
  const double rowX = 380 - left, rowY = 247 - top;
  inset(c, rowX - 10, rowY - 8, 280, 26 * 10 + 14);
  // Ruled lines between the rows, like a ship's roll.
  c.setColor(kWoodDark, 0.22);
  cairo_set_line_width(cr, 1);
  for (int r = 1; r < 10; ++r) {
    const double y = rowY + 26 * r - 1.5;
    cairo_move_to(cr, rowX + 4, y);
    cairo_line_to(cr, rowX + 256, y);
  }
  cairo_stroke(cr);
  out.png(path, c);
}

// Centred on (512, 465): the prompt at y 360, the name at y 440 centred on
// x 500, the "name taken" line at y 490, the buttons at y 566.
void entryPanel(Output& out) {
  const std::string path = "gfx/gui/enterText/panel.png";
  Canvas c = out.canvas(path);
  const double left = 512 - c.width() / 2.0, top = 465 - c.height() / 2.0;
  drawScroll(c, 4, 2, c.width() - 8, c.height() - 6, 36, 282);
  rule(c, 150, c.width() - 150.0, 408 - top);
  inset(c, 350 - left, 426 - top, 300, 50);
  out.png(path, c);
}

GeneratorRegistration profilePanels("profile-panels", [](Output& out) {
  managerPanel(out);
  entryPanel(out);
});

}  // namespace
