// The main menu's dialogs and the game's features screen: the scroll of the
// continue-or-new question, the scroll of the "more" pop-up, the features
// screen's backdrop (a captain's table under lamplight) and one framed
// picture for each feature it shows (listed in content/data/MORE_GAMES.dat).
#include <cmath>
#include <string>

#include "Generator.h"
#include "Scenery.h"

using namespace palette;

namespace {

// Insets the sheet 4 px at the sides, 2 px at the top and 4 px at the bottom (y 2 plus height h -
// 6), so a 400 x 300 canvas gets a 392 x 294 scroll at (4, 2) with 36 px rolls; the caller's seed
// keeps the two scrolls' fibres apart.
void scroll(Output& out, const std::string& path, uint32_t seed) {
  Canvas c = out.canvas(path);
  drawScroll(c, 4, 2, c.width() - 8, c.height() - 6, 36, seed);
  out.png(path, c);
}

// A dark wooden table lit from above, a faded chart on it and a compass star.
void tableBack(Output& out) {
  const std::string path = "gfx/gui/more/back.jpg";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // Planks 96 px tall cover the whole backdrop before anything else, so every later layer lies on
  // wood.
  fillWood(c, 0, 0, w, h, kWoodDark, 101, 96);
  // The chart, faint, under the pictures.
  c.roundedRect(90, 110, w - 180, 390, 10);
  // cairo_clip uses up the rounded path, which is why the same rectangle is built again before the
  // outline is stroked.
  cairo_save(cr);
  cairo_clip(cr);
  // The clip keeps the rectangular parchment fill inside the chart's rounded corners; the restore
  // lifts the clip again.
  fillParchment(c, 90, 110, w - 180, 390, 102);
  cairo_restore(cr);
  // Drawn after the restore, so the star is not clipped; its centre y of 305 is the chart's middle
  // (110 + 390 / 2).
  drawCompassStar(c, w / 2, 305, 180, 0.12);
  // Clears whatever path the star leaves, so only the chart's outline is stroked.
  cairo_new_path(cr);
  c.roundedRect(90, 110, w - 180, 390, 10);
  c.setColor(kWoodDark.darker(0.4), 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Lamplight: bright in the middle, deep shadow at the edges.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.42, 80, w / 2, h * 0.45, w * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.15);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.85);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  out.jpeg(path, c, 90);
}

// A picture for a feature: a scene within a gold frame.
template <class Scene>
void feature(Output& out, const std::string& name, Scene&& scene) {
  const std::string path = "gfx/gui/more/" + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  // The scene gets the picture less 12 px on each side: a 300 x 200 picture gives it 276 x 176.
  const double w = c.width(), h = c.height(), border = 12;
  softShadow(c, 6, 6, w - 12, h - 12, 10, 5, 0.5);
  c.roundedRect(border, border, w - 2 * border, h - 2 * border, 6);
  cairo_save(cr);
  cairo_clip(cr);
  // After the clip, the translation lets each scene draw from (0, 0) in its own coordinates, and
  // nothing it draws spills onto the frame.
  cairo_translate(cr, border, border);
  scene(c, w - 2 * border, h - 2 * border);
  cairo_restore(cr);
  // The restore does not reset the path, so anything the scene left open is cleared before the
  // frame is built.
  cairo_new_path(cr);
  // The 7 px edge is centred 4 px outside the clip, covering 4.5 to 11.5 px from the picture's
  // edge, just outside the scene.
  c.roundedRect(border - 4, border - 4, w - 2 * border + 8, h - 2 * border + 8, 9);
  strokeGoldEdge(c, 7);
  // strokeGoldEdge keeps its path; clearing it leaves nothing behind.
  cairo_new_path(cr);
  out.png(path, c);
}

void voyage(Canvas& c, double w, double h) {
  const Daylight d = daylight::morning();
  // Each layer is painted over the one before, so the sky and sea come first and the ship and
  // gulls last.
  const double horizon = h * 0.45;
  paintSky(c, d, horizon);
  cloudLayer(c, d, 20, horizon, 3, 111);
  paintSea(c, d, horizon, h);
  seaRipples(c, d, horizon, h, 112, 0.8);
  drawIsland(c, d, {w * 0.8, horizon + 1, 180, 60, 0.4, 3, true, 113});
  drawIsland(c, d, {w * 0.15, horizon + 1, 120, 30, 0.7, 1, true, 114});
  drawShip(c, d, {w * 0.42, h * 0.78, 1.05, false});
  drawGulls(c, w * 0.3, 40, w * 0.7, 90, 3, 115, kCardFace);
}

// A small card lying on the table, turned by `angle`.
void card(Canvas& c, double x, double y, double angle, const std::string& rank, const std::string& suit, bool red) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // Moving and turning the context lets the card be drawn centred on the origin, 62 x 88, with its
  // shadow turning with it; the restore undoes both.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  softShadow(c, -31, -44, 62, 88, 6, 3, 0.4);
  c.roundedRect(-31, -44, 62, 88, 6);
  c.setColor(kCardFace);
  cairo_fill_preserve(cr);
  c.setColor(hex(0x8A8070));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const Rgb ink = red ? kRedSuit : kBlackSuit;
  // The rank is drawn small at the upper left and the suit large in the middle, both in the card's
  // ink.
  c.outlinedText(rank, -18, -30, 18, ink, kCardFace, 0.5);
  c.outlinedText(suit, 0, 8, 34, ink, kCardFace, 0.5);
  cairo_restore(cr);
}

void freePlay(Canvas& c, double w, double h) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 20, w / 2, h / 2, w * 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0, kShallowSea.r, kShallowSea.g, kShallowSea.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kDeepSea.r, kDeepSea.g, kDeepSea.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  drawCaustics(c, 0, 0, w, h, 70, kSkyPale, 0.15, 121);
  // A little peak of cards, and the pile with a run going onto it.
  const char* ranks[] = {"7", "8", "9", "10", "J"};
  const char* suits[] = {"\u2665", "\u2660", "\u2666", "\u2663", "\u2665"};
  // Cards are 46 px apart, so each overlaps the next by 16 px; y is h * 0.42 + |i - 2| * 14, which
  // puts the middle card highest and the outer two 28 px lower; the turns run from -0.1 to 0.1.
  for (int i = 0; i < 5; ++i)
    card(c, w * 0.2 + i * 46, h * 0.42 - std::abs(i - 2) * -14, (i - 2) * 0.05, ranks[i], suits[i], i % 2 == 0);
  // The king is drawn after the queen, so it lies on top of her.
  card(c, w * 0.78, h * 0.62, 0.08, "Q", "\u2666", true);
  card(c, w * 0.8, h * 0.6, -0.12, "K", "\u2660", false);
  drawGlint(c, w * 0.85, h * 0.4, 14, kGoldLight, 0.9);
  drawGlint(c, w * 0.7, h * 0.3, 9, kWhite, 0.8);
}

void island(Canvas& c, double w, double h) {
  const Daylight d = daylight::afternoon();
  const double horizon = h * 0.4;
  paintSky(c, d, horizon);
  paintSea(c, d, horizon, h);
  drawShore(c, d, {{-10, h * 0.7}, {w * 0.3, h * 0.6}, {w * 0.6, h * 0.75}, {w + 10, h * 0.65}, {{w + 10, h + 10}, {-10, h + 10}}, 131});
  drawPier(c, w * 0.55, w + 10, h * 0.66, 10, 26, 132);
  drawHouse(c, {w * 0.08, h * 0.66, 90, 70, hex(0xE8D8B0), hex(0xB04A2A), false, 133});
  drawHouse(c, {w * 0.28, h * 0.68, 70, 56, hex(0xD8E4E8), hex(0x2E6A8A), false, 134});
  drawPalm(c, d, {w * 0.48, h * 0.8, 150, 0.15, 135});
  drawTreasure(c, w * 0.22, h * 0.95, 120, 136, true);
  drawShip(c, d, {w * 0.8, h * 0.6, 0.6, true});
}

void adventures(Canvas& c, double w, double h) {
  const Daylight d = daylight::battle();
  const double horizon = h * 0.5;
  paintSky(c, d, horizon);
  paintSea(c, d, horizon, h);
  seaRipples(c, d, horizon, h, 141, 0.8);
  Ship left{w * 0.25, h * 0.72, 0.75, false};
  Ship right{w * 0.78, h * 0.66, 0.6, true};
  right.flag = hex(0x1E1E24);
  // The right ship is smaller and higher, so it is drawn first and the nearer left ship covers it.
  drawShip(c, d, right);
  drawShip(c, d, left);
  const Point port = gunPort(left, 6);
  // The flash and smoke are placed 6 and 24 px to the right of the gun port that gunPort gives for
  // the left ship.
  drawCannonFlash(c, port.x + 6, port.y, 30, false);
  drawSmoke(c, port.x + 24, port.y - 8, 22, hex(0xD0D0D0), 0.7, 142);
  drawSplash(c, d, w * 0.62, h * 0.68, 40, 143);
}

void obstacles(Canvas& c, double w, double h) {
  const Daylight d = daylight::storm();
  const double horizon = h * 0.45;
  paintSky(c, d, horizon);
  cloudLayer(c, d, 0, horizon, 4, 151);
  paintSea(c, d, horizon, h);
  seaRipples(c, d, horizon, h, 152, 1.0);
  drawWhitecaps(c, d, horizon, h, 18, 155);
  drawLightning(c, w * 0.7, 0, w * 0.62, horizon, 153);
  drawRain(c, 90, 0.25, kSkyPale, 0.35, 154);
  drawShip(c, d, {w * 0.35, h * 0.66, 0.7, false, 3, 0, false, hex(0xC62828), 0.3, -0.12});
}

// Registered as "menu-panels"; each call writes its own file, the five features all going under
// gfx/gui/more/.
GeneratorRegistration menuPanels("menu-panels", [](Output& out) {
  scroll(out, "gfx/gui/continueQuest/scroll.png", 161);
  scroll(out, "gfx/gui/morePopUp/scroll.png", 162);
  tableBack(out);
  feature(out, "voyage.png", voyage);
  feature(out, "freeplay.png", freePlay);
  feature(out, "island.png", island);
  feature(out, "adventures.png", adventures);
  feature(out, "obstacles.png", obstacles);
});

}  // namespace
