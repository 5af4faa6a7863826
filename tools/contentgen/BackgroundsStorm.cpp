// The storm backdrops: one gale seen three ways: lightning over a ship
// beating through it, driving rain on the open water, and the lighthouse
// on its rock with the waves breaking.
#include <vector>

#include "Backgrounds.h"

namespace {

using namespace palette;

struct Bolt {
  double x0, y0, x1, y1;
};

struct StormView {
  int id;
  double horizon;
  uint32_t seed;
  std::vector<Bolt> bolts;
  int rain;
  double slant;
  Ship ship;                // scale 0: none
  double lighthouseX;       // 0: none
  bool waveLeft, waveRight;  // big breakers in the near corners
};

Ship beating(double x, double waterY, double scale, bool left, double heel) {
  Ship s{x, waterY, scale, left};
  s.heel = heel;
  s.tattered = 0.35;
  s.lanterns = true;
  s.reflection = false;
  return s;
}

std::vector<StormView> views() {
  return {
      {23, 268, 81, {{840, 0, 790, 262}}, 900, -0.3, beating(270, 300, 0.55, false, -0.12), 0, false, true},
      {24, 240, 82, {}, 1700, -0.45, beating(900, 470, 1.2, true, 0.16), 0, true, false},
      {25, 256, 83, {{150, 0, 230, 250}, {520, 0, 470, 120}}, 1100, -0.35, {0, 0, 0}, 880, true, true},
  };
}

void drawStormView(Output& out, const StormView& v) {
  Canvas c = backdropCanvas(out, v.id);
  const Daylight d = daylight::storm();
  paintSky(c, d, v.horizon);
  // Low, heavy cloud in layers, lit faintly from behind where lightning strikes.
  // An overcast of streaming cloud, then heavier masses below it.
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_scale(cr, 1, 0.35);
  cairo_rectangle(cr, 0, 0, c.width(), v.horizon / 0.35);
  fillNoiseTexture(c, d.cloudShade, d.cloudLit, 160, v.seed, 0.75);
  cairo_new_path(cr);
  cairo_restore(cr);
  for (const Bolt& b : v.bolts) softGlow(c, b.x0, b.y1 * 0.4, 380, kIceBlue, 0.3, true);
  Rng clouds(v.seed + 2);
  for (int i = 0; i < 7; ++i) {
    const double x = (i + clouds.uniform(0.1, 0.9)) * c.width() / 7;
    const double base = clouds.uniform(0.1, 0.45) * v.horizon + (i % 2) * v.horizon * 0.35;
    const double width = clouds.uniform(260, 420);
    drawCloud(c, d, x, base, width, width * 0.4, clouds.next(), 0.7);
  }
  for (const Bolt& b : v.bolts) drawLightning(c, b.x0, b.y0, b.x1, b.y1, v.seed + static_cast<uint32_t>(b.x0), 3);
  paintSea(c, d, v.horizon, c.height());
  seaRipples(c, d, v.horizon, c.height(), v.seed, 1.2);
  // Rolling swells across the whole sea, whitecaps thickest at the edges.
  Rng rng(v.seed);
  for (int row = 0; row < 6; ++row) {
    const double y = v.horizon + 8 + row * row * 15.0;
    drawWave(c, d, -300, c.width() + 300, y, y + 14 + row * 9, mix(d.seaFar, d.seaNear, row / 6.0).lighter(0.03),
             140 + row * 60, rng.next(), 0);
  }
  drawWhitecaps(c, d, v.horizon, c.height(), 520, v.seed + 4);
  if (v.ship.scale > 0) drawShip(c, d, v.ship);
  if (v.lighthouseX > 0) drawLighthouse(c, d, v.lighthouseX, v.horizon + 150, 230, true);
  const Rgb breaker = mix(d.seaNear, kShallowSea, 0.25);
  if (v.waveLeft) drawBreaker(c, d, 60, 700, 230, true, breaker, v.seed + 7);
  if (v.waveRight) drawBreaker(c, d, c.width() - 60, 690, 240, false, breaker, v.seed + 8);
  drawRain(c, v.rain, v.slant, kSkyPale, 0.45, v.seed + 3);
  calmTheTable(c, kDeepSea.darker(0.3), 0.3);
  saveBackdrop(out, c, v.id);
}

GeneratorRegistration storm("backgrounds-storm", [](Output& out) {
  for (const StormView& v : views()) drawStormView(out, v);
});

}  // namespace
