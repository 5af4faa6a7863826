// The pictures laid over cards: the highlight glow, the card outline used by
// the overlap test, and the obstacles (storm, snow, shallow water, rocks) with
// their animation strips. Each strip builds its obstacle up frame by frame;
// its last frame is what stays on the card.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CardArt.h"
#include "Generator.h"
#include "Materials.h"

using namespace cardart;

namespace {

// over.png: a warm glow around the card, the card's own area lightly lit.
void highlight(Output& out) {
  const std::string path = "gfx/cards/over.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double ox = (c.width() - cardSize().w) / 2.0, oy = (c.height() - cardSize().h) / 2.0;  // the glow's room
  for (int i = 8; i >= 1; --i) {
    bodyPath(c, ox, oy, -i * 0.9);
    c.setColor(palette::kGoldLight, 0.05 + 0.06 * (8 - i));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  bodyPath(c, ox, oy);
  c.setColor(palette::kGoldLight, 0.3);
  cairo_fill_preserve(cr);
  c.setColor(palette::kGoldLight);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  out.png(path, c);
}

// mask.png: exactly the card's outline, every pixel fully on or off.
void mask(Output& out) {
  Canvas c = cardCanvas(out, "gfx/cards/mask.png");
  cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
  bodyPath(c, 0, 0);
  c.setColor(palette::kWhite);
  cairo_fill(c.cr());
  out.png("gfx/cards/mask.png", c);
}

void cloud(Canvas& c, double x, double y, double scale, const Rgb& body, double alpha) {
  cairo_t* cr = c.cr();
  const double puffs[6][3] = {{0, 0, 11}, {13, -6, 13}, {27, -1, 11}, {37, 5, 9}, {-10, 6, 8}, {15, 8, 11}};
  for (const auto& p : puffs) {
    const double px = x + p[0] * scale, py = y + p[1] * scale, r = p[2] * scale;
    cairo_pattern_t* g = cairo_pattern_create_radial(px - r * 0.3, py - r * 0.5, r * 0.1, px, py, r);
    const Rgb top = body.lighter(0.35);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, body.r, body.g, body.b, alpha);
    cairo_set_source(cr, g);
    cairo_arc(cr, px, py, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// storm.png: a thundercloud over the card's upper right with rain and a bolt;
// the top-left corner stays clear so the rank can still be read.
void storm(Output& out) {
  Canvas c = out.canvas("gfx/cards/storm.png");
  cairo_t* cr = c.cr();
  // A dark swirl around the card's edge.
  cairo_save(cr);
  cairo_translate(cr, 0, (c.height() - cardSize().h) / 2.0);
  bodyPath(c, 0, 0);
  cairo_clip(cr);
  cairo_pattern_t* v = cairo_pattern_create_radial(40, 70, 30, 47, 67, 88);
  const Rgb dark = palette::kDeepSea;
  cairo_pattern_add_color_stop_rgba(v, 0, dark.r, dark.g, dark.b, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, dark.r, dark.g, dark.b, 0.55);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  // Rain.
  Rng rng(4747);
  for (int i = 0; i < 38; ++i) {
    const double x = rng.uniform(30, 100), y = rng.uniform(28, 134), l = rng.uniform(6, 13);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - l * 0.35, y + l);
  }
  c.setColor(palette::kSkyPale, 0.45);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The bolt, bright with a white core.
  const double bolt[][2] = {{68, 30}, {57, 62}, {66, 62}, {52, 104}, {76, 54}, {66, 54}, {76, 30}};
  cairo_move_to(cr, bolt[0][0], bolt[0][1]);
  for (const auto& p : bolt) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  c.setColor(palette::kGoldLight);
  cairo_fill_preserve(cr);
  c.setColor(palette::kGold.darker(0.3));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The cloud over the bolt's root.
  cloud(c, 46, 20, 1.05, {0.30, 0.34, 0.42}, 0.96);
  out.png("gfx/cards/storm.png", c);
}

// snow.png: snow settling on a face-down card, frame by frame.
void snow(Output& out) {
  const std::string path = "gfx/cards/snow.png";
  const ManifestPicture& strip = out.picture(path);
  const double w = cardSize().w, h = cardSize().h;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  for (int f = 0; f < strip.frames; ++f) {
    const double t = (f + 1) / static_cast<double>(strip.frames);
    // The card in the middle of the frame, with room for the snow around it.
    const double ox = f * strip.frameWidth + (strip.frameWidth - w) / 2, oy = (strip.frameHeight - h) / 2;
    cairo_save(cr);
    cairo_rectangle(cr, f * strip.frameWidth, 0, strip.frameWidth, strip.frameHeight);
    cairo_clip(cr);
    // Frost over the card.
    bodyPath(c, ox, oy);
    c.setColor(palette::kIce, 0.45 * t);
    cairo_fill(cr);
    // A cap of snow along the top edge, hanging over the sides, and a drift below.
    const double cap = 6 + 20 * t, drift = 6 + 26 * t;
    cairo_move_to(cr, ox - 3, oy + 4);
    cairo_curve_to(cr, ox + 10, oy - 5, ox + 80, oy - 6, ox + w + 3, oy + 3);
    for (int i = 6; i >= 0; --i) {
      const double x = ox + i * w / 6.0, sag = cap * (0.7 + 0.3 * std::sin(i * 1.7 + 0.4));
      cairo_line_to(cr, x, oy + sag);
    }
    cairo_close_path(cr);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(cr);
    c.setColor(palette::kIceBlue, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, ox - 3, oy + h);
    cairo_curve_to(cr, ox + 20, oy + h - drift, ox + 60, oy + h - drift * 0.5, ox + w + 3, oy + h - drift * 0.8);
    cairo_line_to(cr, ox + w + 3, oy + h + 3);
    cairo_line_to(cr, ox - 3, oy + h + 3);
    cairo_close_path(cr);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(cr);
    c.setColor(palette::kIceBlue, 0.8);
    cairo_stroke(cr);
    // Icicles under the cap and flakes in between.
    Rng rng(900);
    for (int i = 0; i < 7; ++i) {
      const double x = ox + 8 + i * 13 + rng.uniform(-2, 2), len = (4 + rng.uniform(0, 9)) * t;
      const double top = oy + cap * (0.7 + 0.3 * std::sin((x - ox) / w * 6 * 1.7 + 0.4)) - 1;
      cairo_move_to(cr, x - 2.5, top);
      cairo_line_to(cr, x, top + len);
      cairo_line_to(cr, x + 2.5, top);
      cairo_close_path(cr);
    }
    c.setColor(palette::kIce);
    cairo_fill(cr);
    const int flakes = static_cast<int>(40 * t);
    for (int i = 0; i < 40; ++i) {
      const double x = ox + rng.uniform(4, 90), y = oy + rng.uniform(18, 118), r = rng.uniform(0.8, 2.2);
      if (i >= flakes) continue;
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      c.setColor(palette::kWhite, 0.9);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  out.png(path, c);
}

// shallow-anim.png: shallow water rising over a card, face or back; the face
// stays readable under it.
void shallowWater(Output& out) {
  const std::string path = "gfx/cards/shallow-anim.png";
  const int frames = out.picture(path).frames;
  const int cardW = cardSize().w, cardH = cardSize().h;
  Canvas c = cardCanvas(out, path);
  cairo_t* cr = c.cr();
  for (int f = 0; f < frames; ++f) {
    const double t = (f + 1) / static_cast<double>(frames);
    const double ox = sheetX(c, f);
    clipToBody(c, ox, 0);
    const double level = cardH * (1 - t) - 4 * t;  // the waterline, rising to above the top
    auto surface = [&](double dy) {
      cairo_move_to(cr, ox, level + dy);
      for (int x = 0; x <= cardW; x += 2)
        cairo_line_to(cr, ox + x, level + dy + 2.2 * std::sin(x * 0.19 + f * 0.7));
    };
    surface(0);
    cairo_line_to(cr, ox + cardW, cardH);
    cairo_line_to(cr, ox, cardH);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, level, 0, cardH);
    const Rgb top = palette::kSky, deep = palette::kShallowSea;
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0.28);
    cairo_pattern_add_color_stop_rgba(g, 1, deep.r, deep.g, deep.b, 0.42);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Light rippling on the bottom of the water.
    Rng rng(2026);
    for (int i = 0; i < 14; ++i) {
      const double x = ox + rng.uniform(0, cardW), y = rng.uniform(10, cardH), w = rng.uniform(8, 18);
      if (y < level + 4) continue;
      cairo_move_to(cr, x - w / 2, y);
      cairo_curve_to(cr, x - w / 4, y - 2.5, x + w / 4, y + 2.5, x + w / 2, y);
    }
    c.setColor(palette::kSkyPale, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (level > 2) {
      surface(0);
      c.setColor(palette::kWhite, 0.85);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
    // A wet rim along the card's edge.
    bodyPath(c, ox, 0, 1.5);
    c.setColor(palette::kShallowSea, 0.6 * t);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  out.png(path, c);
}

struct Stone {
  double x, y, rx, ry, shade, tilt;
};

// card-rocks.png: rocks piling up on the card, deepest at its foot and right
// side, leaving the top-left corner (the rank of a card shown face up) clear.
void rocks(Output& out) {
  const std::string path = "gfx/cards/card-rocks.png";
  const ManifestPicture& strip = out.picture(path);
  const int frameW = strip.frameWidth, frameH = strip.frameHeight, frames = strip.frames;
  Rng rng(1010);
  std::vector<Stone> stones;
  while (stones.size() < 36) {
    // A heap over the card, deepest at its foot and right side; the corner
    // with the rank stays clear.
    const double x = rng.uniform(12, 100), y = rng.uniform(24, 138);
    if (x < 58 && y < 74 - 0.4 * x) continue;
    if (rng.uniform(0, 1) > 0.35 + 0.65 * ((y - 24) / 114 + (x - 12) / 88) / 2) continue;
    Stone s{x, y, rng.uniform(7, 13), 0, rng.uniform(-0.12, 0.12), rng.uniform(-0.6, 0.6)};
    s.rx *= 0.8 + 0.4 * (s.y - 24) / 114;  // bigger stones lower down
    s.ry = s.rx * rng.uniform(0.6, 0.85);
    s.x = std::clamp(s.x, s.rx + 2, frameW - s.rx - 2);
    stones.push_back(s);
  }
  // The lower stones first, so the upper ones lie on top of them.
  std::sort(stones.begin(), stones.end(), [](const Stone& a, const Stone& b) { return a.y > b.y; });

  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  for (int f = 0; f < frames; ++f) {
    const double ox = f * frameW;
    const size_t shown = stones.size() * (f + 1) / frames;
    cairo_save(cr);
    cairo_rectangle(cr, ox, 0, frameW, frameH);
    cairo_clip(cr);
    // Sand blown over the lower card.
    cairo_move_to(cr, ox + 4, frameH - 2);
    cairo_curve_to(cr, ox + 30, frameH - 10 - 3 * f, ox + 80, frameH - 30 - 4 * f, ox + 106, frameH - 24 - 3 * f);
    cairo_line_to(cr, ox + 106, frameH - 2);
    cairo_close_path(cr);
    c.setColor(palette::kParchmentDark, 0.85);
    cairo_fill(cr);
    for (size_t i = 0; i < shown; ++i) {
      const Stone& s = stones[i];
      cairo_save(cr);
      cairo_translate(cr, ox + s.x, s.y);
      cairo_rotate(cr, s.tilt);
      cairo_scale(cr, s.rx, s.ry);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      const Rgb base = Rgb{0.56, 0.52, 0.47}.lighter(std::max(0.0, s.shade)).darker(std::max(0.0, -s.shade));
      cairo_pattern_t* g = cairo_pattern_create_radial(ox + s.x - s.rx * 0.4, s.y - s.ry * 0.5, 1, ox + s.x, s.y, s.rx * 1.2);
      const Rgb lit = base.lighter(0.35), shade = base.darker(0.45);
      cairo_pattern_add_color_stop_rgb(g, 0, lit.r, lit.g, lit.b);
      cairo_pattern_add_color_stop_rgb(g, 1, shade.r, shade.g, shade.b);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      c.setColor(base.darker(0.6));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  out.png(path, c);
}

GeneratorRegistration overlays("cards-overlays", [](Output& out) {
  highlight(out);
  mask(out);
  storm(out);
  snow(out);
  shallowWater(out);
  rocks(out);
});

}  // namespace
