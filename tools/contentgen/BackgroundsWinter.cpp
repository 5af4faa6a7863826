// The winter backdrops: the frozen sound in the far north: a bright day among
// the floes, the northern lights over the icebergs, a ship frozen in during a
// snowfall, and the wide panorama of the sound that the extras screen scrolls
// across (two screens wide, its two halves different shores).
#include <vector>

#include "Backgrounds.h"

namespace {

using namespace palette;

struct Floe {
  double x, y, w, h;
};

struct Berg {
  double x, w, h;
};

struct Fir {
  double x, baseY, height;
};

struct WinterView {
  int id;
  bool night;
  double horizon;
  uint32_t seed;
  std::vector<Berg> bergs;
  std::vector<Floe> floes;
  std::vector<Fir> firs;
  int snow;                 // flakes falling
  double bankLeft, bankRight;  // how far the snow banks reach in (0: none)
  bool frozenShip;
};

std::vector<WinterView> views() {
  return {
      {31, false, 236, 311,
       {{130, 220, 70}, {430, 110, 30}, {860, 260, 90}},
       {{110, 560, 240, 50}, {880, 600, 260, 56}, {860, 380, 120, 22}, {230, 300, 90, 16}, {560, 282, 60, 10},
        {950, 470, 80, 14}, {70, 430, 110, 22}},
       {{40, 700, 200}, {110, 720, 150}},
       140, 260, 0, false},
      {32, true, 262, 321,
       {{220, 300, 110}, {700, 180, 60}, {940, 240, 80}},
       {{160, 600, 260, 56}, {900, 560, 220, 48}, {330, 310, 90, 16}, {800, 330, 100, 18}},
       {{960, 700, 190}, {1010, 720, 140}},
       60, 0, 240, false},
      {33, false, 222, 331,
       {{520, 140, 40}},
       {{120, 640, 300, 60}, {90, 420, 110, 20}, {640, 270, 80, 12}, {200, 320, 90, 16}},
       {},
       900, 280, 300, true},
      {34, false, 240, 341,
       {{150, 260, 80}, {620, 120, 36}, {1180, 200, 60}, {1560, 380, 130}, {1930, 180, 70}},
       {{100, 590, 240, 52}, {420, 300, 100, 16}, {760, 290, 90, 14}, {980, 620, 260, 54}, {1250, 300, 110, 18},
        {1500, 640, 200, 40}, {1800, 600, 280, 58}, {1950, 320, 110, 18}, {1120, 280, 70, 12}},
       {{30, 690, 220}, {100, 710, 170}, {160, 700, 120}, {880, 690, 150}, {930, 700, 110}},
       300, 300, 360, false},
  };
}

void drawFrozenShip(Canvas& c, const Daylight& d) {
  cairo_t* cr = c.cr();
  Ship ship{890, 520, 1.35, true};
  ship.reflection = false;
  ship.heel = 0.06;
  drawShip(c, d, ship);
  // Snow on the yards and deck, icicles along the hull, ice packed around it.
  Rng rng(333);
  for (int i = 0; i < 12; ++i) {
    const double x = 800 + rng.uniform(0, 200), y = 520 - rng.uniform(20, 40) * 1.35;
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, x + k * 6 - 2, y);
      cairo_line_to(cr, x + k * 6 + 2, y);
      cairo_line_to(cr, x + k * 6, y + rng.uniform(6, 16));
      cairo_close_path(cr);
    }
    c.setColor(kIce, 0.9);
    cairo_fill(cr);
  }
  drawIceFloe(c, d, 880, 540, 360, 60, 334);
}

void drawWinterView(Output& out, const WinterView& v) {
  Canvas c = backdropCanvas(out, v.id);
  const double screens = c.width() * 0.75 / c.height();  // 4:3 screens side by side
  Daylight d = v.night ? daylight::night() : daylight::arctic();
  if (!v.night && v.id == 33) {
    // Snow weather: a greyer, softer light.
    d.skyTop = mix(kIceBlue, kInk, 0.3);
    d.skyMid = mix(kIceBlue, kSkyPale, 0.4);
    d.sunStrength = 0.2;
  }
  paintSky(c, d, v.horizon);
  if (v.night) {
    drawStars(c, v.horizon, static_cast<int>(160 * screens), v.seed);
    drawAurora(c, v.horizon - 40, 200, v.seed);
  } else {
    cloudLayer(c, d, -20, v.horizon, static_cast<int>(4 * screens), v.seed, 0.9);
  }
  paintSea(c, d, v.horizon, c.height());
  seaRipples(c, d, v.horizon, c.height(), v.seed, 0.7);
  if (v.id == 34) drawMountains(c, d, -20, 980, v.horizon + 2, 120, 3402);
  if (v.id == 32) drawMountains(c, d, 380, 860, v.horizon + 2, 70, 3202);
  for (const Berg& b : v.bergs) drawIceberg(c, d, b.x, v.horizon + 3, b.w, b.h, v.seed + static_cast<uint32_t>(b.x));
  for (const Floe& f : v.floes) drawIceFloe(c, d, f.x, f.y, f.w, f.h, v.seed + static_cast<uint32_t>(f.x + f.y));
  if (v.id == 34) {
    // The right-hand shore of the panorama: an arch carved through a great berg.
    drawIceberg(c, d, 1700, v.horizon + 20, 420, 210, 3401);
    cairo_t* cr = c.cr();
    const auto arch = [&] {
      cairo_save(cr);
      cairo_translate(cr, 1700, v.horizon + 20);
      cairo_scale(cr, 70, 86);
      cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
      cairo_close_path(cr);
      cairo_restore(cr);
    };
    // Through the arch: the sky and the sea beyond it, and its shaded rim.
    arch();
    cairo_save(cr);
    cairo_clip(cr);
    c.verticalGradient(1600, v.horizon - 80, 200, 80, d.skyMid, d.skyHorizon);
    c.verticalGradient(1600, v.horizon, 200, 30, d.seaFar, d.seaFar.darker(0.1));
    cairo_restore(cr);
    arch();
    c.setColor(mix(kIceBlue, kDeepSea2, 0.35), 0.8);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Ship far{1420, v.horizon + 8, 0.3, true};
    far.haze = 0.3;
    drawShip(c, d, far);
  }
  if (v.frozenShip) drawFrozenShip(c, d);
  if (v.bankLeft > 0) drawSnowBank(c, -20, v.bankLeft, 600, c.height(), v.seed + 1);
  if (v.bankRight > 0) drawSnowBank(c, c.width() - v.bankRight, c.width() + 20, 610, c.height(), v.seed + 2);
  if (v.id == 34) drawSnowBank(c, 760, 1120, 640, c.height(), v.seed + 4);  // a spit mid-panorama
  if (v.night) pushDim(c);
  for (const Fir& f : v.firs) drawFir(c, d, f.x, f.baseY, f.height, 1, v.seed + static_cast<uint32_t>(f.x));
  if (v.night) popDim(c, d, -0.2);
  drawSnowfall(c, v.snow, v.id == 33 ? 4.5 : 3, v.night ? 0.6 : 0.85, v.seed + 3);
  calmTheTable(c, kDeepSea, 0.32);
  saveBackdrop(out, c, v.id);
}

GeneratorRegistration winter("backgrounds-winter", [](Output& out) {
  for (const WinterView& v : views()) drawWinterView(out, v);
});

}  // namespace
