// The ship's log's pictures, in gfx/gui/log/:
//   logBack.jpg                 the captain's desk the book lies on (when no
//                               screen lies under it)
//   logLeft.png, logRight.png   the open book's two pages: ruled paper in a
//                               leather cover, the spine at the inner edge
//   logFeatherUp.png            the quill while it writes, its nib at (50, 54)
//   logFeatherUpShadow.png      its shadow on the page
//   logFeather.png              the quill at rest, its nib at (408, 90)
//   left-4.png, right-4.png     the page buttons, four cells each (normal,
//                               over, pressed, inactive)
#include <cmath>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"
#include "Palette.h"

namespace {

const Rgb kLeather = hex(0x5A2E1C);
const Rgb kInkBrown = hex(0x3A2818);

void desk(Output& out) {
  const std::string path = "gfx/gui/log/logBack.jpg";
  Canvas c = out.canvas(path);
  fillWood(c, 0, 0, c.width(), c.height(), palette::kWoodDark, 501, 96);
  // A lamp's warm pool of light on the middle of the desk.
  softGlow(c, 512, 360, 520, palette::kGoldLight, 0.25);
  out.jpeg(path, c, 90);
}

// One page: the leather cover showing round it, the paper, faint rules and
// the shade of the spine on the inner edge (`spineRight` for the left page).
void page(Output& out, const std::string& path, bool spineRight, uint32_t seed) {
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const double coverX = spineRight ? 0 : -20;
  c.roundedRect(coverX, 0, w + 20, h, 14);
  c.setColor(kLeather);
  cairo_fill_preserve(cr);
  fillNoiseTexture(c, kLeather.darker(0.3), kLeather.lighter(0.1), 10, seed, 0.5);
  cairo_new_path(cr);
  const double px = spineRight ? 14 : 0, pw = w - 14;
  c.roundedRect(px, 12, pw, h - 24, 4);
  cairo_save(cr);
  cairo_clip(cr);
  fillParchment(c, px, 12, pw, h - 24, seed + 1);
  // Faint ruled lines at the text's line spacing.
  for (double y = 100; y < h - 40; y += 21) {
    cairo_move_to(cr, px + 24, y);
    cairo_line_to(cr, px + pw - 24, y);
  }
  c.setColor(hex(0x7A9CB8), 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The spine's shade.
  const double sx = spineRight ? w : 0;
  cairo_pattern_t* p = cairo_pattern_create_linear(sx, 0, spineRight ? sx - 60 : 60, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.12, 0.05, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.12, 0.05, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  out.png(path, c);
}

// A quill from its nib at (nx, ny) to the tip of its feather at (tx, ty).
void quill(Canvas& c, double nx, double ny, double tx, double ty, bool shadow) {
  cairo_t* cr = c.cr();
  const double len = std::hypot(tx - nx, ty - ny);
  const double ux = (tx - nx) / len, uy = (ty - ny) / len;  // along the quill
  const double vx = -uy, vy = ux;                          // across it
  const Rgb vane = shadow ? hex(0x000000) : palette::kCardFace;
  const double opacity = shadow ? 0.5 : 1;
  // The vane: widest two thirds along, on both sides of the shaft.
  cairo_new_path(cr);
  const double start = len * 0.22;
  cairo_move_to(cr, nx + ux * start, ny + uy * start);
  cairo_curve_to(cr, nx + ux * len * 0.5 + vx * 16, ny + uy * len * 0.5 + vy * 16, nx + ux * len * 0.85 + vx * 14,
                 ny + uy * len * 0.85 + vy * 14, tx, ty);
  cairo_curve_to(cr, nx + ux * len * 0.8 - vx * 9, ny + uy * len * 0.8 - vy * 9, nx + ux * len * 0.45 - vx * 10,
                 ny + uy * len * 0.45 - vy * 10, nx + ux * start, ny + uy * start);
  cairo_close_path(cr);
  c.setColor(vane, opacity);
  cairo_fill_preserve(cr);
  if (!shadow) {
    c.setColor(hex(0xB9AE98));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Barbs.
    for (double t = 0.3; t < 0.95; t += 0.06) {
      const double bx = nx + ux * len * t, by = ny + uy * len * t;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + vx * 11 + ux * 8, by + vy * 11 + uy * 8);
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx - vx * 8 + ux * 7, by - vy * 8 + uy * 7);
    }
    c.setColor(hex(0xC9BFA8), 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // The shaft and the inked nib.
  cairo_move_to(cr, nx, ny);
  cairo_line_to(cr, tx, ty);
  c.setColor(shadow ? vane : hex(0xE8DCC0), opacity);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_move_to(cr, nx, ny);
  cairo_line_to(cr, nx + ux * 14, ny + uy * 14);
  c.setColor(shadow ? vane : kInkBrown, opacity);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
}

void quills(Output& out) {
  {
    const std::string path = "gfx/gui/log/logFeatherUp.png";
    Canvas c = out.canvas(path);
    quill(c, 50, 54, 236, 4, false);
    out.png(path, c);
  }
  {
    const std::string path = "gfx/gui/log/logFeatherUpShadow.png";
    Canvas c = out.canvas(path);
    quill(c, 50, 54, 236, 4, true);
    out.png(path, c);
  }
  {
    const std::string path = "gfx/gui/log/logFeather.png";
    Canvas c = out.canvas(path);
    ellipseShadow(c, 220, 96, 200, 8, 0.35);
    quill(c, 408, 90, 6, 30, false);
    out.png(path, c);
  }
}

// A round button with an arrow pointing left (-1) or right (1), in its four states.
void pageButton(Output& out, const std::string& path, int direction) {
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const PlateState states[] = {PlateState::Normal, PlateState::Over, PlateState::Pressed, PlateState::Inactive};
  for (int k = 0; k < 4; ++k) {
    const double cx = 32 + 64 * k, cy = 32 + (states[k] == PlateState::Pressed ? 1 : 0);
    drawRoundPlate(c, cx, cy, 26, states[k], 510 + k);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 10 * direction, cy);
    cairo_line_to(cr, cx - 6 * direction, cy - 11);
    cairo_line_to(cr, cx - 6 * direction, cy + 11);
    cairo_close_path(cr);
    c.setColor(states[k] == PlateState::Inactive ? hex(0x9A9A9A) : palette::kGoldLight);
    cairo_fill_preserve(cr);
    c.setColor(kInkBrown);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  out.png(path, c);
}

void shipLog(Output& out) {
  desk(out);
  page(out, "gfx/gui/log/logLeft.png", true, 502);
  page(out, "gfx/gui/log/logRight.png", false, 504);
  quills(out);
  pageButton(out, "gfx/gui/log/left-4.png", -1);
  pageButton(out, "gfx/gui/log/right-4.png", 1);
}

GeneratorRegistration shipLogStep("ship-log", shipLog);

}  // namespace
