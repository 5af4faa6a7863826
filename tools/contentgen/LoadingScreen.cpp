// The loading screen's pictures: its backdrop
// (gfx/gui/screen-loading/background.jpg) and the progress bar
// (gfx/gui/screen-loading/loading.png).
//
// The screen draws the logo centred on (512, 100), the bar centred on
// (512, 630) (first whole at alpha 0.3, then its filled part at full alpha)
// and "Loading..." in white centred at y 720, so the backdrop keeps a calm
// sky behind the logo and darkens toward the bottom behind the bar and text.
#include "Generator.h"
#include "Scenery.h"

using namespace palette;

namespace {

void background(Output& out) {
  const std::string path = "gfx/gui/screen-loading/background.jpg";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  Daylight d = daylight::morning();
  d.sunX = 140, d.sunY = 330;
  const double horizon = 400;
  paintSky(c, d, horizon);
  // Clouds keep to the sides of the logo.
  drawCloud(c, d, 130, 230, 260, 95, 901);
  drawCloud(c, d, 900, 200, 300, 110, 902);
  drawCloud(c, d, 760, 330, 160, 50, 903, 0.9);
  drawCloud(c, d, 300, 350, 140, 40, 904, 0.85);
  paintSea(c, d, horizon, c.height());
  seaRipples(c, d, horizon, c.height(), 905, 0.8);
  sunGlitter(c, d, d.sunX, horizon, c.height(), 170, 906);
  drawIsland(c, d, {860, horizon + 2, 360, 110, 0.45, 5, true, 202});
  drawIsland(c, d, {120, horizon + 2, 300, 44, 0.7, 3, true, 303});
  // The ship setting out, the heart of the picture.
  Ship ship{560, 500, 1.25, false};
  drawShip(c, d, ship);
  drawGulls(c, 380, 250, 760, 330, 4, 907, kCardFace);
  // Deepen the bottom so the faint bar and the white text read over it.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 540, 0, c.height());
  cairo_pattern_add_color_stop_rgba(p, 0, kDeepSea.r, kDeepSea.g, kDeepSea.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.45, kDeepSea.r, kDeepSea.g, kDeepSea.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, kDeepSea.r, kDeepSea.g, kDeepSea.b, 0.8);
  cairo_rectangle(cr, 0, 540, c.width(), c.height() - 540);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  out.jpeg(path, c, 92);
}

// A wooden rail holding a bright gold fill, studded along its length: faint
// it reads as the empty track, at full strength as the loaded part.
void bar(Output& out) {
  const std::string path = "gfx/gui/screen-loading/loading.png";
  Canvas c = out.canvas(path);
  const double w = c.width(), h = c.height();
  cairo_t* cr = c.cr();
  c.roundedRect(1, 1, w - 2, h - 2, 12);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fillWood(c, 0, 0, w, h, kWood, 77, 10);
  cairo_restore(cr);
  c.setColor(kWoodDark.darker(0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  c.roundedRect(6, 6, w - 12, h - 12, 7);
  fillGold(c, 6, 6, w - 12, h - 12);
  cairo_new_path(cr);
  // A glossy highlight along the top of the fill and a darker lower edge.
  c.roundedRect(10, 8, w - 20, 6, 3);
  c.setColor(kWhite, 0.45);
  cairo_fill(cr);
  c.roundedRect(6, 6, w - 12, h - 12, 7);
  c.setColor(kWoodDark.darker(0.4), 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double x = 40; x < w - 20; x += 40) {
    cairo_arc(cr, x, h / 2, 2.6, 0, 2 * kPi);
    c.setColor(kGoldLight.lighter(0.4), 0.9);
    cairo_fill(cr);
  }
  out.png(path, c);
}

GeneratorRegistration loading("loading-screen", [](Output& out) {
  background(out);
  bar(out);
});

}  // namespace
