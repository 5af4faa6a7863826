// Gold and its trappings: the coins of the coin fireworks, the story's
// confetti, and the level-end rewards (a treasure chest, a bag of coins, a
// map, and the stars that rate the level).
//
//   gfx/particles/coin.png      a gold coin face on, with a compass rose struck on it;
//   coin2.png, coin3.png        the same coin turned away and edge on;
//   coin4.png                   a silver coin.
//   gfx/particles/storypart-1.png  a red streamer with gold edges;
//   storypart-3.png             a plain white paper piece, tinted by the story;
//   storypart-4.png             a gold star.
//   gfx/effects/treasure.png    an open chest brimming with coins (a cleared table);
//   worek.png                   a tied bag of coins (one card left);
//   mapa.png                    a treasure map (two cards left);
//   star.png, starSmall.png     the big middle star and the side stars; the game
//                               darkens them to show a star not won.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"

using namespace palette;

namespace {

const Rgb kSilver = kSkyPale.darker(0.15);

// Paints `fill` inside the current path and keeps the path (for its outline).
void fillInside(Canvas& c, const std::function<void()>& fill) {
  cairo_t* cr = c.cr();
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  fill();
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

// A coin of radius r at (x, y), its face narrowed to `squash` of its width as
// it turns away; gold or silver.
void drawCoin(Canvas& c, double x, double y, double r, double squash, bool silver = false) {
  cairo_t* cr = c.cr();
  const Rgb light = silver ? kWhite : kGoldLight, mid = silver ? kSilver : kGold;
  const Rgb dark = silver ? kSilver.darker(0.45) : kGold.darker(0.45);
  // The rim seen beside the face as it turns.
  cairo_save(cr);
  cairo_translate(cr, x + r * (1 - squash) * 0.25, y);
  cairo_scale(cr, std::max(squash, 0.08), 1);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  c.setColor(dark);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, std::max(squash, 0.08), 1);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_linear(-r, -r, r, r);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(kWoodDark.darker(0.4), 0.9);
  cairo_set_line_width(cr, std::max(0.8, r * 0.08) / std::max(squash, 0.3));
  cairo_stroke(cr);
  // The raised ring inside the rim.
  cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * kPi);
  c.setColor(light, 0.7);
  cairo_set_line_width(cr, std::max(0.6, r * 0.06));
  cairo_stroke(cr);
  cairo_restore(cr);
  if (squash > 0.4) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, squash, 1);
    drawCompassStar(c, 0, 0, r * 0.55, 0);
    cairo_restore(cr);
  }
  drawGlint(c, x - r * 0.35 * squash, y - r * 0.4, r * 0.35, kWhite, 0.9);
}

// A five-pointed star with bevelled arms (a light and a dark half each),
// a dark outline and a glint.
void drawStar(Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr();
  const double inner = r * 0.45;
  auto corner = [&](int i, double d) {
    const double a = -kPi / 2 + i * kPi / 5;
    return std::pair<double, double>{x + d * std::cos(a), y + d * std::sin(a)};
  };
  softGlow(c, x, y, r * 1.05, kGoldLight, 0.55);
  // Outline first, wide, so the bevelled faces sit inside it.
  for (int i = 0; i < 10; ++i) {
    const auto [px, py] = corner(i, i % 2 == 0 ? r : inner);
    if (i == 0) cairo_move_to(cr, px, py);
    else cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  c.setColor(kWoodDark.darker(0.5));
  cairo_set_line_width(cr, std::max(2.0, r * 0.09));
  cairo_stroke(cr);
  for (int arm = 0; arm < 5; ++arm) {
    const auto tip = corner(arm * 2, r);
    for (int side = -1; side <= 1; side += 2) {
      const auto valley = corner(arm * 2 + side, inner);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, tip.first, tip.second);
      cairo_line_to(cr, valley.first, valley.second);
      cairo_close_path(cr);
      // Light from the upper left: the faces turned that way are bright.
      const double facing = std::cos(std::atan2(valley.second - y, valley.first - x) + 3 * kPi / 4);
      const Rgb face = facing > 0 ? kGoldLight.lighter(0.25 * facing) : kGold.darker(-0.3 * facing);
      c.setColor(face);
      cairo_fill_preserve(cr);
      c.setColor(face.darker(0.15));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
  drawGlint(c, x - r * 0.28, y - r * 0.3, r * 0.3, kWhite, 0.9);
}

void coins(Output& out) {
  const struct {
    const char* name;
    double squash;
    bool silver;
  } kinds[] = {{"coin", 1.0, false}, {"coin2", 0.55, false}, {"coin3", 0.18, false}, {"coin4", 1.0, true}};
  for (const auto& kind : kinds) {
    const std::string path = std::string("gfx/particles/") + kind.name + ".png";
    Canvas c = out.canvas(path);
    drawCoin(c, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 2, kind.squash, kind.silver);
    out.png(path, c);
  }
}

void confetti(Output& out) {
  {
    const std::string path = "gfx/particles/storypart-1.png";
    Canvas c = out.canvas(path);
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, 1, h * 0.3);
    cairo_curve_to(cr, w * 0.35, 0, w * 0.6, h * 0.75, w - 1, h * 0.25);
    cairo_line_to(cr, w - 1, h * 0.7);
    cairo_curve_to(cr, w * 0.6, h * 1.15, w * 0.35, h * 0.45, 1, h * 0.78);
    cairo_close_path(cr);
    c.setColor(kRedSuit);
    cairo_fill_preserve(cr);
    c.setColor(kGold);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    out.png(path, c);
  }
  {
    const std::string path = "gfx/particles/storypart-3.png";
    Canvas c = out.canvas(path);
    c.roundedRect(1, 1, c.width() - 2, c.height() - 2, 1.5);
    fillInside(c, [&] { c.verticalGradient(1, 1, c.width() - 2, c.height() - 2, kWhite, kIce.darker(0.12)); });
    out.png(path, c);
  }
  {
    const std::string path = "gfx/particles/storypart-4.png";
    Canvas c = out.canvas(path);
    drawStar(c, c.width() / 2.0, c.height() / 2.0 + 1, c.width() / 2.0 - 2);
    out.png(path, c);
  }
}

// A heap of coins lying in a band from (x0, y) to (x1, y), rising to `height` in the middle.
void coinHeap(Canvas& c, double x0, double x1, double y, double height, double r, uint32_t seed) {
  Rng rng(seed);
  const int rows = 4;
  for (int row = 0; row < rows; ++row) {
    const double t = static_cast<double>(row) / rows;
    const double half = (x1 - x0) / 2 * (1 - t * 0.7), mid = (x0 + x1) / 2;
    for (double x = mid - half; x <= mid + half; x += r * 1.3) {
      const double rise = height * t + rng.uniform(-2, 2);
      drawCoin(c, x + rng.uniform(-3, 3), y - rise, r, rng.uniform(0.85, 1.0));
    }
  }
}

void treasure(Output& out) {
  const std::string path = "gfx/effects/treasure.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const double left = w * 0.14, right = w * 0.86, top = h * 0.5, bottom = h * 0.94;
  ellipseGlow(c, w / 2, h * 0.45, w * 0.5, h * 0.45, kGoldLight, 0.7);
  ellipseShadow(c, w / 2, bottom, w * 0.4, h * 0.05, 0.5);
  // The lid, thrown open behind the heap.
  cairo_move_to(cr, left + 6, top);
  cairo_line_to(cr, left - 4, h * 0.14);
  cairo_curve_to(cr, w * 0.35, h * 0.02, w * 0.65, h * 0.02, right + 4, h * 0.14);
  cairo_line_to(cr, right - 6, top);
  cairo_close_path(cr);
  fillInside(c, [&] { fillWood(c, 0, 0, w, top, kWood, 611, 16); });
  c.setColor(kWoodDark.darker(0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Its dark inside, and the gold piled up to the brim.
  cairo_rectangle(cr, left + 8, h * 0.2, right - left - 16, top - h * 0.2);
  c.setColor(kWoodDark.darker(0.6), 0.85);
  cairo_fill(cr);
  coinHeap(c, left + 4, right - 4, top + 8, h * 0.2, w * 0.055, 612);
  softGlow(c, w * 0.3, top - h * 0.02, 10, kRedSuit.lighter(0.2), 0.9);
  drawGlint(c, w * 0.3, top - h * 0.03, 7, kWhite, 1);
  softGlow(c, w * 0.66, top - h * 0.08, 9, kShallowSea.lighter(0.3), 0.9);
  drawGlint(c, w * 0.66, top - h * 0.09, 6, kWhite, 1);
  // The body: planks, two gold bands and the lock.
  c.roundedRect(left, top, right - left, bottom - top, 6);
  fillInside(c, [&] { fillWood(c, left, top, right - left, bottom - top, kWoodLight, 613, 18); });
  c.setColor(kWoodDark.darker(0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double bx : {left + (right - left) * 0.2, right - (right - left) * 0.2 - 12}) {
    cairo_rectangle(cr, bx, top, 12, bottom - top);
    fillGold(c, bx, top, 12, bottom - top);
    c.setColor(kWoodDark, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  c.roundedRect(w / 2 - 13, top + 10, 26, 30, 4);
  fillGold(c, w / 2 - 13, top + 10, 26, 30);
  c.setColor(kWoodDark.darker(0.4));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, w / 2, top + 22, 3.5, 0, 2 * kPi);
  cairo_rectangle(cr, w / 2 - 1.5, top + 22, 3, 10);
  c.setColor(kBlackSuit);
  cairo_fill(cr);
  // Coins spilled at its foot.
  drawCoin(c, left + 2, bottom - 6, w * 0.05, 0.5);
  drawCoin(c, right - 8, bottom - 4, w * 0.05, 0.9);
  drawGlint(c, w * 0.78, h * 0.2, 9, kGoldLight, 1);
  drawGlint(c, w * 0.2, h * 0.28, 7, kGoldLight, 0.9);
  out.png(path, c);
}

void bag(Output& out) {
  const std::string path = "gfx/effects/worek.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  ellipseGlow(c, w / 2, h * 0.55, w * 0.5, h * 0.45, kGoldLight, 0.5);
  ellipseShadow(c, w / 2, h * 0.93, w * 0.36, h * 0.05, 0.5);
  // The sack: a round belly narrowing to a gathered neck with a frilled top.
  cairo_move_to(cr, w * 0.42, h * 0.3);
  cairo_curve_to(cr, w * 0.1, h * 0.42, w * 0.02, h * 0.92, w * 0.5, h * 0.93);
  cairo_curve_to(cr, w * 0.98, h * 0.92, w * 0.9, h * 0.42, w * 0.58, h * 0.3);
  cairo_close_path(cr);
  fillInside(c, [&] { c.verticalGradient(0, h * 0.3, w, h * 0.65, kParchment, kParchmentDark.darker(0.35)); });
  fillNoiseTexture(c, kParchmentDark.darker(0.3), kSand, 6, 521, 0.35);
  c.setColor(kWoodDark.darker(0.3));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Folds of the cloth.
  for (double fx : {0.38, 0.5, 0.62}) {
    cairo_move_to(cr, w * (0.5 + (fx - 0.5) * 0.4), h * 0.36);
    cairo_curve_to(cr, w * fx, h * 0.55, w * (0.5 + (fx - 0.5) * 1.6), h * 0.7, w * (0.5 + (fx - 0.5) * 1.4),
                   h * 0.86);
  }
  c.setColor(kWoodDark, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The frill above the tie, and the rope.
  cairo_move_to(cr, w * 0.4, h * 0.3);
  cairo_curve_to(cr, w * 0.3, h * 0.18, w * 0.36, h * 0.1, w * 0.44, h * 0.16);
  cairo_curve_to(cr, w * 0.48, h * 0.08, w * 0.54, h * 0.08, w * 0.56, h * 0.16);
  cairo_curve_to(cr, w * 0.64, h * 0.1, w * 0.72, h * 0.18, w * 0.6, h * 0.3);
  cairo_close_path(cr);
  c.setColor(kParchment);
  cairo_fill_preserve(cr);
  c.setColor(kWoodDark.darker(0.3));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  drawRope(c, w * 0.36, h * 0.3, w * 0.64, h * 0.3, 7);
  drawRope(c, w * 0.6, h * 0.31, w * 0.7, h * 0.42, 5);
  // A gold coin stamped on the cloth, and coins spilling at its foot.
  drawCoin(c, w / 2, h * 0.62, w * 0.14, 1.0);
  drawCoin(c, w * 0.18, h * 0.88, w * 0.08, 0.6);
  drawCoin(c, w * 0.82, h * 0.86, w * 0.08, 0.95);
  drawCoin(c, w * 0.7, h * 0.92, w * 0.07, 0.8);
  drawGlint(c, w * 0.78, h * 0.3, 8, kGoldLight, 1);
  out.png(path, c);
}

void map(Output& out) {
  const std::string path = "gfx/effects/mapa.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, -0.08);
  cairo_translate(cr, -w / 2, -h / 2);
  softShadow(c, w * 0.1, h * 0.08, w * 0.8, h * 0.84, 6, 8, 0.5);
  drawScroll(c, w * 0.1, h * 0.06, w * 0.8, h * 0.86, 16, 531);
  // Two islands, the dotted course between them and the cross that marks the gold.
  const double ix = w * 0.34, iy = h * 0.56, jx = w * 0.64, jy = h * 0.38;
  // Each island a cluster of round lumps: a sandy shore, green inland, an inked coast.
  Rng rng(532);
  for (auto [x, y, r] : {std::tuple{ix, iy, 20.0}, std::tuple{jx, jy, 16.0}}) {
    double lumps[5][3];
    for (auto& lump : lumps) {
      lump[0] = x + rng.uniform(-r * 0.8, r * 0.8);
      lump[1] = y + rng.uniform(-r * 0.3, r * 0.3);
      lump[2] = r * rng.uniform(0.45, 0.7);
    }
    for (const auto& lump : lumps) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, lump[0], lump[1], lump[2] + 2.5, 0, 2 * kPi);
    }
    c.setColor(kWoodDark, 0.8);
    cairo_fill(cr);
    for (const auto& lump : lumps) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, lump[0], lump[1], lump[2] + 1.5, 0, 2 * kPi);
    }
    c.setColor(kSand);
    cairo_fill(cr);
    for (const auto& lump : lumps) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, lump[0], lump[1], lump[2] - 1.5, 0, 2 * kPi);
    }
    c.setColor(kCalm.lighter(0.15));
    cairo_fill(cr);
  }
  cairo_move_to(cr, w * 0.2, h * 0.75);
  cairo_curve_to(cr, w * 0.3, h * 0.72, w * 0.45, h * 0.3, jx, jy);
  const double dash[] = {5, 4};
  cairo_set_dash(cr, dash, 2, 0);
  c.setColor(kDanger.darker(0.2));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, jx - 8, jy - 8 * s);
    cairo_line_to(cr, jx + 8, jy + 8 * s);
  }
  c.setColor(kDanger);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  drawCompassStar(c, w * 0.76, h * 0.68, 16, 0.2);
  cairo_restore(cr);
  out.png(path, c);
}

void stars(Output& out) {
  for (const char* path : {"gfx/effects/star.png", "gfx/effects/starSmall.png"}) {
    Canvas c = out.canvas(path);
    drawStar(c, c.width() / 2.0, c.height() / 2.0 + c.height() * 0.03, c.width() / 2.0 - 4);
    out.png(path, c);
  }
}

GeneratorRegistration treasureStep("effects-treasure", [](Output& out) {
  coins(out);
  confetti(out);
  treasure(out);
  bag(out);
  map(out);
  stars(out);
});

}  // namespace
