/*
 * Draws a line of text in the title style. The text is measured once at the largest size and
 * shrunk to fit the width, then painted in layers, each over the last: an optional halo, an offset
 * shadow, a dark outline, a vertical metal gradient, and a thin white rim. The colour sets fill
 * LetteringColours from the top of the letters down to the outline. The cairo state is saved and
 * restored, so the caller's font, source and line settings come back unchanged.
 */
#include "Lettering.h"

#include <algorithm>

#include "Fonts.h"
#include "Materials.h"

using namespace palette;

LetteringColours goldLettering() {
  return {kGoldLight.lighter(0.35), kGoldLight, kGold, kGold.darker(0.3), kWoodDark.darker(0.55)};
}

LetteringColours iceLettering() { return {kWhite, kIce, kIceBlue, kShallowSea, kDeepSea.darker(0.3)}; }

double drawLettering(Canvas& c, const std::string& text, double cx, double cy, double width, double maxSize,
                     cairo_font_slant_t slant, const LetteringColours& colours, double halo) {
  cairo_t* cr = c.cr();
  const char* title = text.c_str();
  cairo_save(cr);
  selectFont(cr, "DejaVu Serif", slant, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, maxSize);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, title, &ext);
  // Text width scales with font size, so one measurement is enough: at maxSize 60 a text 300 wide
  // fitted to 240 gets 60 × 240 / 300 = 48. Narrower text keeps maxSize.
  const double size = std::min(maxSize, maxSize * width / ext.width);
  cairo_set_font_size(cr, size);
  // Measured again at the chosen size, so the centring uses the real ink box.
  cairo_text_extents(cr, title, &ext);
  // Subtracting the bearings centres the inked box, not the text origin, on (cx, cy).
  const double x = cx - ext.width / 2 - ext.x_bearing, y = cy - ext.height / 2 - ext.y_bearing;
  const double outline = size * 0.06;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The halo: wide soft strokes, each narrower one a little darker.
  for (int ring = 4; ring >= 1 && halo > 0; --ring) {
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, title);
    c.setColor(kDeepSea.darker(0.6), 0.16);
    cairo_set_line_width(cr, outline * 2 + halo * 2 * ring / 4);
    cairo_stroke(cr);
  }
  // Shadow, dark outline, the metal lit from above, a bright rim on top.
  cairo_move_to(cr, x + size * 0.04, y + size * 0.05);
  cairo_text_path(cr, title);
  c.setColor(kBlackSuit, 0.45);
  cairo_set_line_width(cr, outline * 2.4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, title);
  c.setColor(colours.outline);
  cairo_set_line_width(cr, outline * 2);
  // Keeps the path so the gradient fill below covers the inner half of the outline stroke.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ext.height / 2, 0, cy + ext.height / 2);
  cairo_pattern_add_color_stop_rgb(p, 0, colours.top.r, colours.top.g, colours.top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, colours.upper.r, colours.upper.g, colours.upper.b);
  // The stops at 0.45 and 0.55 make a sharp band between the upper and lower colours across the
  // middle of the letters.
  cairo_pattern_add_color_stop_rgb(p, 0.55, colours.lower.r, colours.lower.g, colours.lower.b);
  cairo_pattern_add_color_stop_rgb(p, 1, colours.bottom.r, colours.bottom.g, colours.bottom.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, title);
  c.setColor(kWhite, 0.35);
  // The rim never goes thinner than 0.8 pixels, even on small text.
  cairo_set_line_width(cr, std::max(0.8, size * 0.012));
  cairo_stroke(cr);
  cairo_restore(cr);
  return ext.height;
}

double drawGoldLettering(Canvas& c, const std::string& text, double cx, double cy, double width, double maxSize,
                         cairo_font_slant_t slant) {
  return drawLettering(c, text, cx, cy, width, maxSize, slant, goldLettering());
}
