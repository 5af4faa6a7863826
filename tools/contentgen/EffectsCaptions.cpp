// The word captions shown over the card table, in gfx/captions/en/: title
// lettering in bold serif italics, gold (ice for the ice), each in a soft dark
// halo so it reads over every backdrop, with a few glints.
//
//   perfect.png        "Perfect!" over a cleared table
//   combo.png          "Combo!" when a drive grows long
//   hammer-found.png   "Hammer found!"
//   ice-cleared.png    "Ice cleared!" in ice
//   magic-card.png     "Magic card!" when a magic card is first collected
//   multiplier.png     "Multiplier", risen under the 5x and 7x notices
//   5x.png, 7x.png     the numbers in a gold burst of rays
//
// And the digit strip of the table's counters, gfx/cyfry.png: eleven frames
// of 30 x 34, the digits 0 to 9 and a point, each standing centred on its
// frame with its top near the frame's top, in cream with a dark outline.
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Fonts.h"
#include "Generator.h"
#include "Lettering.h"
#include "Materials.h"

using namespace palette;

namespace {

// A burst of gold rays behind the middle of the picture.
void rayBurst(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  ellipseGlow(c, cx, cy, r, r * 0.8, kGoldLight, 0.55);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  for (int i = 0; i < 16; ++i) {
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, r, i * 2 * kPi / 16 - 0.07, i * 2 * kPi / 16 + 0.07);
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, r * 0.2, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(p, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, kGold.r, kGold.g, kGold.b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

struct Caption {
  const char* file;
  const char* text;
  bool ice;
  bool rays;
  int glints;
};

void caption(Output& out, const Caption& look) {
  const std::string path = std::string("gfx/captions/en/") + look.file;
  Canvas c = out.canvas(path);
  const double w = c.width(), h = c.height();
  if (look.rays) rayBurst(c, w / 2, h / 2, std::min(w, h) * 0.5);
  const double halo = h * 0.1;
  const double textH = drawLettering(c, look.text, w / 2, h / 2, w - 2 * halo - 8, h * 0.62, CAIRO_FONT_SLANT_ITALIC,
                                     look.ice ? iceLettering() : goldLettering(), halo);
  const Rgb glint = look.ice ? kWhite : kGoldLight;
  Rng rng(static_cast<uint32_t>(std::hash<std::string>{}(look.file) & 0xFFFF));
  for (int i = 0; i < look.glints; ++i)
    drawGlint(c, w * rng.uniform(0.15, 0.85), h / 2 + textH * rng.uniform(-0.55, -0.2), h * rng.uniform(0.06, 0.1),
              glint, 0.95);
  out.png(path, c);
}

void digits(Output& out) {
  const std::string path = "gfx/cyfry.png";
  const ManifestPicture& strip = out.picture(path);
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  selectFont(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 30);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const char* glyphs = "0123456789.";
  for (int i = 0; i < strip.frames; ++i) {
    const char text[2] = {glyphs[i], 0};
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Narrowed to stand within the glyph's advance (16 to 18 pixels).
    const double squeeze = 0.72;
    const double x = (i + 0.5) * strip.frameWidth - (ext.width / 2 + ext.x_bearing) * squeeze;
    const double baseline = 3 + 23;
    cairo_save(cr);
    cairo_translate(cr, x, baseline);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text);
    cairo_restore(cr);
    c.setColor(kWoodDark.darker(0.6));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 3, 0, baseline);
    cairo_pattern_add_color_stop_rgb(p, 0, kWhite.r, kWhite.g, kWhite.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, kSand.r, kSand.g, kSand.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  out.png(path, c);
}

GeneratorRegistration captions("effects-captions", [](Output& out) {
  const Caption all[] = {
      {"perfect.png", "Perfect!", false, false, 3},   {"combo.png", "Combo!", false, false, 2},
      {"hammer-found.png", "Hammer found!", false, false, 2}, {"ice-cleared.png", "Ice cleared!", true, false, 3},
      {"magic-card.png", "Magic card!", false, false, 3},    {"multiplier.png", "Multiplier", false, false, 1},
      {"5x.png", "5x", false, true, 2},                {"7x.png", "7x", false, true, 2},
  };
  for (const Caption& look : all) caption(out, look);
  digits(out);
});

}  // namespace
