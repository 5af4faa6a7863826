// The pictures laid over cards: the highlight glow, the card outline used by
// the overlap test, and the obstacles (storm, snow, shallow water, rocks) with
// their animation strips. Each strip builds its obstacle up frame by frame;
// its last frame is what stays on the card.
//
// The game centres every overlay frame on the card it lies over (the storm by
// its own handle, the shallow water one pixel to the left), so the card's
// place in a frame follows from the frame's size. Everything an obstacle
// draws keeps within the card's outline: nothing may show past its rounded
// corners or below its foot on the table.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CardArt.h"
#include "Generator.h"
#include "Materials.h"

using namespace cardart;

namespace {

struct Place {
  double x, y;
};

// Where the card lies in a frame the game centres on the card's centre.
Place cardInFrame(double frameW, double frameH) {
  return {(frameW - cardSize().w) / 2, (frameH - cardSize().h) / 2};
}

// over.png: a warm glow around the card, the card's own area lightly lit.
void highlight(Output& out) {
  const std::string path = "gfx/cards/over.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const Place card = cardInFrame(c.width(), c.height());  // the glow's room around it
  const double ox = card.x, oy = card.y;
  for (int i = 8; i >= 1; --i) {
    bodyPath(c, ox, oy, -i * 0.9);
    c.setColor(palette::kGoldLight, 0.05 + 0.06 * (8 - i));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  // The bright rim straddles the outline; the light on the card keeps to it.
  bodyPath(c, ox, oy);
  c.setColor(palette::kGoldLight);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  clipToOutline(c, ox, oy);
  c.setColor(palette::kGoldLight, 0.3);
  cairo_paint(cr);
  cairo_restore(cr);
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

// storm.png: a thundercloud in the card's upper right with rain and a bolt,
// all on the card; the top-left corner stays clear so the rank can still be
// read. The storm's handle (47, 74) puts the card 7 pixels below the top.
void storm(Output& out) {
  Canvas c = out.canvas("gfx/cards/storm.png");
  cairo_t* cr = c.cr();
  constexpr double kHandleY = 74;
  const double oy = kHandleY - cardSize().h / 2.0;
  clipToOutline(c, 0, oy);
  cairo_translate(cr, 0, oy);
  // A dark swirl around the card's edge.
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
    const double x = rng.uniform(30, 100), y = rng.uniform(30, 134), l = rng.uniform(6, 13);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - l * 0.35, y + l);
  }
  c.setColor(palette::kSkyPale, 0.45);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // The bolt, bright with a dark edge, falling from under the cloud.
  const double bolt[][2] = {{66, 30}, {56, 62}, {65, 62}, {51, 104}, {75, 54}, {65, 54}, {74, 30}};
  cairo_move_to(cr, bolt[0][0], bolt[0][1]);
  for (const auto& p : bolt) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  c.setColor(palette::kGoldLight);
  cairo_fill_preserve(cr);
  c.setColor(palette::kGold.darker(0.3));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The cloud over the bolt's root, its top along the card's upper edge.
  cloud(c, 44, 21, 0.92, {0.30, 0.34, 0.42}, 0.96);
  cairo_restore(cr);
  out.png("gfx/cards/storm.png", c);
}

// snow.png: snow settling on a face-down card, frame by frame: frost, a cap
// along the top with icicles, a drift at the foot and flakes between.
void snow(Output& out) {
  const std::string path = "gfx/cards/snow.png";
  const ManifestPicture& strip = out.picture(path);
  const double w = cardSize().w, h = cardSize().h;
  const Place card = cardInFrame(strip.frameWidth, strip.frameHeight);
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  for (int f = 0; f < strip.frames; ++f) {
    const double t = (f + 1) / static_cast<double>(strip.frames);
    const double ox = f * strip.frameWidth + card.x, oy = card.y;
    clipToOutline(c, ox, oy);
    // Frost over the card.
    c.setColor(palette::kIce, 0.45 * t);
    cairo_paint(cr);
    // The cap's lower edge, sagging between seven points.
    const double cap = 6 + 20 * t, drift = 6 + 26 * t;
    auto capEdge = [&](double x) { return oy + cap * (0.7 + 0.3 * std::sin((x - ox) / w * 6 * 1.7 + 0.4)); };
    cairo_move_to(cr, ox, oy);
    cairo_line_to(cr, ox + w, oy);
    for (int i = 6; i >= 0; --i) cairo_line_to(cr, ox + i * w / 6.0, capEdge(ox + i * w / 6.0));
    cairo_close_path(cr);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(cr);
    c.setColor(palette::kIceBlue, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, ox, oy + h);
    cairo_curve_to(cr, ox + 20, oy + h - drift, ox + 60, oy + h - drift * 0.5, ox + w, oy + h - drift * 0.8);
    cairo_line_to(cr, ox + w, oy + h);
    cairo_close_path(cr);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(cr);
    c.setColor(palette::kIceBlue, 0.8);
    cairo_stroke(cr);
    // Icicles under the cap and flakes in between.
    Rng rng(900);
    for (int i = 0; i < 7; ++i) {
      const double x = ox + 8 + i * 13 + rng.uniform(-2, 2), len = (4 + rng.uniform(0, 9)) * t;
      const double top = capEdge(x) - 1;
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

// The light net that sunlight draws on the bottom of shallow water: bright
// borders between irregular cells, where the second nearest of a scatter of
// points is nearly as near as the nearest. The points drift with the frame.
void caustics(Canvas& c, double ox, int frame, double opacity) {
  const int w = cardSize().w, h = cardSize().h;
  constexpr double kCell = 15, kLine = 1.1;
  Rng rng(2026);
  std::vector<Place> points;
  for (double gy = -kCell; gy < h + kCell; gy += kCell)
    for (double gx = -kCell; gx < w + kCell; gx += kCell) {
      const double phase = rng.uniform(0, 2 * kPi);
      points.push_back({gx + rng.uniform(0, kCell) + 1.5 * std::sin(frame * 0.7 + phase),
                        gy + rng.uniform(0, kCell) + 1.5 * std::cos(frame * 0.5 + phase)});
    }
  cairo_surface_t* light = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* data = cairo_image_surface_get_data(light);
  const int stride = cairo_image_surface_get_stride(light);
  const Rgb pale = palette::kSkyPale;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // Warped, so that the cells' borders curve like light through waves.
      const double wx = x + 0.5 + 2.2 * std::sin(y * 0.23 + frame * 0.5), wy = y + 0.5 + 2.2 * std::sin(x * 0.21);
      double nearest = 1e9, second = 1e9;
      for (const Place& p : points) {
        const double d = std::hypot(p.x - wx, p.y - wy);
        if (d < nearest) {
          second = nearest;
          nearest = d;
        } else if (d < second) {
          second = d;
        }
      }
      const double gap = (second - nearest) / kLine;
      // Brighter in patches, as where the waves focus the light.
      const double focus = 0.35 + 0.65 * valueNoise(x / 24.0, y / 24.0 + frame * 0.08, 77);
      const double a = opacity * focus * std::exp(-gap * gap / 2);
      const auto ch = [a](double v) { return static_cast<uint32_t>(std::lround(v * a * 255)); };
      row[x] = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (ch(pale.r) << 16) | (ch(pale.g) << 8) | ch(pale.b);
    }
  }
  cairo_surface_mark_dirty(light);
  cairo_set_source_surface(c.cr(), light, ox, 0);
  cairo_paint(c.cr());
  cairo_surface_destroy(light);
}

// shallow-anim.png: shallow water rising over a card, face or back. The
// settled water tints the card only lightly, so that a red pip stays red and
// a rank stays dark on a light ground: the water shows in its darker rim, the
// light nets on the bottom, a few bubbles and glints on the surface. The game
// draws the water one pixel left of the card, so the card lies one pixel
// right in each frame.
void shallowWater(Output& out) {
  const std::string path = "gfx/cards/shallow-anim.png";
  const int frames = out.picture(path).frames;
  const int cardW = cardSize().w, cardH = cardSize().h;
  Canvas c = cardCanvas(out, path);
  cairo_t* cr = c.cr();
  for (int f = 0; f < frames; ++f) {
    const double t = (f + 1) / static_cast<double>(frames);
    const double ox = sheetX(c, f) + 1;
    clipToOutline(c, ox, 0);
    const double level = cardH * (1 - t) - 4 * t;  // the waterline, rising to above the top
    auto surface = [&](double dy) {
      cairo_move_to(cr, ox - 1, level + dy);
      for (int x = 0; x <= cardW; x += 2)
        cairo_line_to(cr, ox + x, level + dy + 2.2 * std::sin(x * 0.19 + f * 0.7));
    };
    surface(0);
    cairo_line_to(cr, ox + cardW, cardH);
    cairo_line_to(cr, ox - 1, cardH);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The water: a light tint, a little deeper toward the foot.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, cardH);
    const Rgb sea = palette::kShallowSea;
    cairo_pattern_add_color_stop_rgba(g, 0, sea.r, sea.g, sea.b, 0.1);
    cairo_pattern_add_color_stop_rgba(g, 1, sea.r, sea.g, sea.b, 0.16);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Deeper water along the card's edge, fading within the border.
    for (int i = 0; i < 5; ++i) {
      bodyPath(c, ox, 0, 1.0 + i);
      c.setColor(palette::kDeepSea2, 0.5 - 0.1 * i);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
    caustics(c, ox, f, 0.32);
    // A few bubbles rising where the index and the pips seldom are.
    const double bubbles[][3] = {{30, 118, 1.6}, {35, 112, 1.0}, {62, 20, 1.4}, {66, 26, 0.9}, {83, 64, 1.2}};
    for (const auto& b : bubbles) {
      if (b[1] < level + 6) continue;
      cairo_arc(cr, ox + b[0], b[1], b[2], 0, 2 * kPi);
      c.setColor(palette::kWhite, 0.7);
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
    }
    if (level > 2) {
      surface(0);
      c.setColor(palette::kWhite, 0.85);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    } else {
      // Settled: glints of light on the surface.
      const double glints[][2] = {{24, 58}, {70, 40}, {52, 92}, {20, 128}, {76, 110}};
      for (const auto& p : glints) {
        cairo_move_to(cr, ox + p[0] - 5, p[1]);
        cairo_curve_to(cr, ox + p[0] - 2, p[1] - 1.6, ox + p[0] + 2, p[1] + 1.6, ox + p[0] + 5, p[1]);
      }
      c.setColor(palette::kWhite, 0.6);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  out.png(path, c);
}

struct Stone {
  double x, y, rx, ry, shade, tilt;
};

// card-rocks.png: rocks piling up on the card, deepest at its foot and right
// side, leaving the top-left corner (the rank of a card shown face up) clear.
// The frame's handle falls on a half pixel, so the card lies 5.5 pixels below
// its top: the rocks keep within the card whichever way that is rounded.
void rocks(Output& out) {
  const std::string path = "gfx/cards/card-rocks.png";
  const ManifestPicture& strip = out.picture(path);
  const int frameW = strip.frameWidth, frameH = strip.frameHeight, frames = strip.frames;
  const Place card = cardInFrame(frameW, frameH);
  const double left = card.x + kBodyX, right = card.x + kBodyX + bodyW();
  const double top = card.y + kBodyY, foot = card.y + kBodyY + bodyH();
  Rng rng(1010);
  std::vector<Stone> stones;
  while (stones.size() < 36) {
    // A heap over the card, deepest at its foot and right side; the corner
    // with the rank stays clear. A stone may lie over the edge by a third.
    const double x = rng.uniform(left + 4, right - 2), y = rng.uniform(top + 18, foot);
    const double u = (x - left) / (right - left), v = (y - top) / (foot - top);
    if (u < 0.5 && v < 0.5 - 0.35 * u) continue;
    if (rng.uniform(0, 1) > 0.35 + 0.65 * (u + v) / 2) continue;
    Stone s{x, y, rng.uniform(7, 13), 0, rng.uniform(-0.12, 0.12), rng.uniform(-0.6, 0.6)};
    s.rx *= 0.8 + 0.4 * v;  // bigger stones lower down
    s.ry = s.rx * rng.uniform(0.6, 0.85);
    s.x = std::clamp(s.x, left + s.rx * 0.66, right - s.rx * 0.66);
    s.y = std::min(s.y, foot - s.ry * 0.66);
    stones.push_back(s);
  }
  // The lower stones first, so the upper ones lie on top of them.
  std::sort(stones.begin(), stones.end(), [](const Stone& a, const Stone& b) { return a.y > b.y; });

  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  for (int f = 0; f < frames; ++f) {
    const double ox = f * frameW;
    const size_t shown = stones.size() * (f + 1) / frames;
    clipToOutline(c, ox + card.x, std::floor(card.y));
    clipToOutline(c, ox + card.x, std::ceil(card.y));
    // Sand blown over the lower card.
    cairo_move_to(cr, ox + left, foot);
    cairo_curve_to(cr, ox + left + 26, foot - 8 - 3 * f, ox + left + 76, foot - 28 - 4 * f, ox + right,
                   foot - 22 - 3 * f);
    cairo_line_to(cr, ox + right, foot);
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
