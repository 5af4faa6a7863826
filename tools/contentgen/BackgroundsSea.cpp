// The open-sea backdrops: one stretch of water around the same few islands
// (the twin-peaked isle, the long palm key and the lighthouse rock), seen on
// different days, at different hours and from different places on board.
#include <algorithm>
#include <cmath>

#include "Backgrounds.h"

namespace {

// What gives each view its own character at its edges.
enum class Corner {
  None,
  RocksLeft,
  RocksRight,
  RiggingLeft,
  RiggingRight,
  Rowboat,
  Mist,         // morning mist lying on the water
  PassingShip,  // a ship sailing close by, cut by the right edge
  Dolphins,
  Reef,         // sunlit shallows over a reef, rocks in both near corners
  Rainbow,      // a shower passing off to the right
  CloseGulls,   // gulls wheeling close overhead
};

// One row of kViews per backdrop, filled positionally by the aggregate initialisers below, so a
// new field needs a value in every row. Islands, lighthouse and distant ship are switched off by a
// zero scale or height, and the sun glitter by a negative x.
struct SeaView {
  int id;
  Daylight (*light)();
  double horizon;
  int clouds;
  uint32_t seed;
  double twinsX, twinsScale;  // scale 0: out of sight
  double keyX, keyScale;
  double lighthouseX, lighthouseH;  // height 0: out of sight
  double shipX, shipScale;
  bool shipLeft;
  int gulls;
  double glitterX;  // below the sun; negative: none
  Corner corner;
};

// For example, view 12 has twinsScale 0 and a lighthouse 150 high at x 905. View 13 has shipScale
// 0, so its only ship is the PassingShip corner.
const SeaView kViews[] = {
    {1, daylight::noon, 250, 5, 11, 780, 0.9, 150, 0.8, 0, 0, 560, 0.32, false, 6, -1, Corner::RocksRight},
    {3, daylight::morning, 232, 4, 12, 170, 1.1, 870, 0.6, 0, 0, 640, 0.28, true, 7, 120, Corner::None},
    {5, daylight::afternoon, 214, 6, 13, 900, 0.7, 620, 0.55, 0, 0, 420, 0.22, false, 4, -1, Corner::RiggingLeft},
    {8, daylight::evening, 262, 5, 14, 840, 1.0, 0, 0, 0, 0, 330, 0.3, true, 5, 170, Corner::None},
    {12, daylight::hazy, 240, 7, 15, 0, 0, 300, 0.7, 905, 150, 520, 0.26, true, 3, -1, Corner::Mist},
    {13, daylight::noon, 300, 4, 16, 300, 0.6, 0, 0, 0, 0, 0, 0, false, 6, -1, Corner::PassingShip},
    {16, daylight::morning, 246, 6, 17, 420, 0.75, 0, 0, 0, 0, 210, 0.24, false, 5, 60, Corner::Dolphins},
    {17, daylight::afternoon, 226, 5, 18, 0, 0, 110, 1.6, 0, 0, 760, 0.3, true, 3, -1, Corner::CloseGulls},
    {18, daylight::night, 244, 4, 19, 560, 0.8, 0, 0, 130, 120, 330, 0.3, false, 0, 840, Corner::None},
    {21, daylight::noon, 236, 6, 20, 830, 1.2, 0, 0, 120, 95, 0, 0, false, 6, -1, Corner::Reef},
    {22, daylight::afternoon, 256, 4, 21, 140, 0.8, 480, 0.5, 0, 0, 260, 0.36, false, 5, -1, Corner::RiggingRight},
    {28, daylight::hazy, 196, 8, 22, 700, 0.55, 360, 0.45, 0, 0, 0, 0, false, 8, -1, Corner::Rainbow},
};

void drawTwins(Canvas& c, const Daylight& d, double x, double horizon, double scale) {
  // Bigger means nearer. Scale 0.9 gives 1 - 0.495 = 0.505, and 1.2 gives 0.34, clamped into [0.1,
  // 0.9]. The fixed seeds 202 and 101 give the twin peaks the same shape in every view, and the
  // second peak sits a little nearer (distance * 0.9).
  const double distance = std::clamp(1.0 - scale * 0.55, 0.1, 0.9);
  drawIsland(c, d, {x + 90 * scale, horizon + 1, 210 * scale, 92 * scale, distance, 2, true, 202});
  drawIsland(c, d, {x - 40 * scale, horizon + 2, 250 * scale, 74 * scale, distance * 0.9, 3, true, 101});
}

void drawKey(Canvas& c, const Daylight& d, double x, double horizon, double scale) {
  // Scale 1.6 gives distance 0.2, and 4 * 0.6 = 2.4 px is added to its base. Scales at or below 1
  // add nothing. The integer argument grows with scale: 0.8 gives int(5.4) = 5, and 1.6 gives 7.
  // Seed 303 keeps the key's outline the same across views.
  const double distance = std::clamp(1.0 - scale * 0.5, 0.05, 0.9);
  drawIsland(c, d, {x, horizon + 2 + 4 * std::max(0.0, scale - 1), 380 * scale, 34 * scale, distance,
                    static_cast<int>(3 + 3 * scale), true, 303});
}

void drawReef(Canvas& c, const Daylight& d, const SeaView& v) {
  cairo_t* cr = c.cr();
  Rng rng(v.seed);
  // Turquoise where the reef lies close under the surface, brightest at the sides.
  for (int i = 0; i < 24; ++i) {
    // Odd i puts the patch on the left (-60..260) and even i on the right (760..1084), so each
    // side gets 12. The conditional draws only one x, so the random sequence stays fixed for a
    // given v.seed.
    const double x = i % 2 ? rng.uniform(-60, 260) : rng.uniform(760, 1084), y = rng.uniform(420, 760);
    const double rx = rng.uniform(90, 200), ry = rx * 0.22;
    // Translating and scaling makes the unit circle and the unit radial pattern an rx by ry
    // ellipse that fades to nothing at its rim. The restore undoes the transform before the next
    // patch.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Rgb t = mix(palette::kShallowSea, palette::kSky, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0, t.r, t.g, t.b, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, t.r, t.g, t.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  // Different seed multipliers (7 and 11) keep the two corner clusters from having the same shape.
  drawSeaRocks(c, d, 70, c.height() - 130, 200, 120, v.seed * 7);
  drawSeaRocks(c, d, c.width() - 60, c.height() - 160, 240, 170, v.seed * 11);
}

void drawCorner(Canvas& c, const Daylight& d, const SeaView& v) {
  const double w = c.width(), h = c.height();
  switch (v.corner) {
    case Corner::None: break;
    case Corner::RocksLeft: drawSeaRocks(c, d, 90, h - 150, 260, 230, v.seed * 7); break;
    case Corner::RocksRight: drawSeaRocks(c, d, w - 100, h - 140, 280, 210, v.seed * 7); break;
    case Corner::RiggingLeft: drawRigging(c, d, true, v.seed); break;
    case Corner::RiggingRight: drawRigging(c, d, false, v.seed); break;
    case Corner::Rowboat:
      drawRowboat(c, d, 110, h - 180, 1.5, false);
      drawGull(c, 70, h - 220, 26, 0.3, palette::kCardFace);
      break;
    case Corner::Mist:
      drawMist(c, d, v.horizon + 20, 60, 0.55, v.seed);
      drawMist(c, d, h - 120, 120, 0.35, v.seed + 1);
      break;
    case Corner::PassingShip: {
      // Its x of w - 40 at scale 2.6 leaves most of the hull beyond the right edge.
      Ship close{w - 40, h - 150, 2.6, true};
      close.reflection = true;
      drawShip(c, d, close);
      break;
    }
    case Corner::Dolphins:
      drawDolphin(c, d, 110, h - 210, 150, false);
      drawDolphin(c, d, 250, h - 170, 110, false);
      drawDolphin(c, d, w - 170, h - 250, 95, true);
      break;
    case Corner::Reef: drawReef(c, d, v); break;
    case Corner::Rainbow: drawRainbow(c, w - 90, v.horizon + 10, 300, 0.55); break;
    case Corner::CloseGulls:
      drawGull(c, 110, 150, 90, 0.9, palette::kCardFace);
      drawGull(c, 230, 90, 60, 1.2, palette::kCardFace);
      drawGull(c, w - 130, 120, 74, 0.6, palette::kCardFace);
      drawRowboat(c, d, 130, h - 170, 1.4, false);
      break;
  }
}

// Layers are painted back to front: sky, stars (night only), clouds, sea, ripples, glitter, then
// islands, lighthouse, distant ship and gulls. The corner comes last so it sits in front, except
// the Rainbow corner, which is drawn before the islands.
void drawSeaView(Output& out, const SeaView& v) {
  Canvas c = backdropCanvas(out, v.id);
  const Daylight d = v.light();
  paintSky(c, d, v.horizon);
  // This compares the function pointer itself, so only rows built with daylight::night get stars.
  if (v.light == daylight::night) drawStars(c, v.horizon - 20, 140, v.seed);
  cloudLayer(c, d, -20, v.horizon, v.clouds, v.seed * 31 + 7);
  paintSea(c, d, v.horizon, c.height());
  seaRipples(c, d, v.horizon, c.height(), v.seed * 17 + 3, 1);
  if (v.glitterX >= 0) sunGlitter(c, d, v.glitterX, v.horizon, c.height(), 160, v.seed + 5);
  if (v.corner == Corner::Rainbow) {
    // The shower under its cloud, and the bow in front of it, behind the islands.
    drawShower(c, 760, 1000, 70, v.horizon, -0.2, 0.5, v.seed);
    drawCloud(c, d, 900, 90, 300, 80, v.seed + 9);
    drawCorner(c, d, v);
  }
  if (v.twinsScale > 0) drawTwins(c, d, v.twinsX, v.horizon, v.twinsScale);
  if (v.keyScale > 0) drawKey(c, d, v.keyX, v.horizon, v.keyScale);
  // A sunStrength below 0.4 lights the lighthouse and the ship's lanterns and darkens the gulls.
  // The same threshold is used for all three.
  if (v.lighthouseH > 0) drawLighthouse(c, d, v.lighthouseX, v.horizon + 6, v.lighthouseH, d.sunStrength < 0.4);
  if (v.shipScale > 0) {
    // Nearer ships sit lower and clearer. View 1 (scale 0.32) lands at 250 + 4 + 6.4 = 260.4 with
    // haze 0.28, and any scale of 0.6 or more gets no haze.
    Ship ship{v.shipX, v.horizon + 4 + v.shipScale * 20, v.shipScale, v.shipLeft};
    ship.haze = std::clamp(0.6 - v.shipScale, 0.0, 0.6);
    ship.lanterns = d.sunStrength < 0.4;
    drawShip(c, d, ship);
  }
  drawGulls(c, 0, 40, c.width(), v.horizon + 60, v.gulls, v.seed * 3,
            d.sunStrength < 0.4 ? palette::kSkyPale.darker(0.3) : palette::kCardFace);
  // The Rainbow corner was already drawn behind the islands; skipping it here keeps it from being
  // painted twice, over them.
  if (v.corner != Corner::Rainbow) drawCorner(c, d, v);
  calmTheTable(c, palette::kDeepSea, 0.32);
  saveBackdrop(out, c, v.id);
}

GeneratorRegistration sea("backgrounds-sea", [](Output& out) {
  for (const SeaView& v : kViews) drawSeaView(out, v);
});

}  // namespace
