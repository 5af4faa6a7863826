// The battle backdrops: a sea fight seen from the edge of the line: ships
// trading broadsides in their own smoke, splashes, and a burning hulk at dusk.
#include <vector>

#include "Backgrounds.h"

namespace {

using namespace palette;

struct Combatant {
  Ship ship;
  std::vector<int> firing;  // gun ports with a flash
};

struct Splash {
  double x, height;
};

struct BattleView {
  int id;
  Daylight (*light)();
  double horizon;
  uint32_t seed;
  std::vector<Combatant> ships;  // back to front
  std::vector<Splash> splashes;  // on the near water
  double fireX;                  // a burning ship's position; negative: none
};

Ship ship(double x, double waterY, double scale, bool left, double haze, double tattered) {
  Ship s{x, waterY, scale, left};
  s.haze = haze;
  s.tattered = tattered;
  s.flag = left ? kBlackSuit : kRedSuit;
  return s;
}

std::vector<BattleView> views() {
  return {
      {14, daylight::battle, 262, 71,
       {{ship(560, 266, 0.22, true, 0.55, 0), {}},
        {ship(860, 300, 0.7, true, 0.25, 0.3), {2, 5, 7}},
        {ship(150, 540, 1.5, false, 0, 0.15), {1, 3, 4, 6, 8}}},
       {{700, 70}, {620, 44}, {330, 60}},
       -1},
      {15, daylight::battle, 236, 72,
       {{ship(180, 240, 0.2, false, 0.6, 0), {}},
        {ship(300, 244, 0.26, false, 0.55, 0), {4}},
        {ship(640, 242, 0.24, true, 0.55, 0), {3}},
        {ship(760, 246, 0.28, true, 0.5, 0.2), {}},
        {ship(880, 560, 1.6, true, 0, 0.45), {0, 2, 5, 7}}},
       {{150, 80}, {260, 50}, {520, 36}},
       -1},
      {20, daylight::evening, 290, 73,
       {{ship(470, 296, 0.25, false, 0.4, 0), {4}},
        {ship(130, 360, 0.9, false, 0.1, 0.9), {}},
        {ship(900, 540, 1.45, true, 0, 0.2), {1, 4, 7}}},
       {{300, 60}, {640, 48}},
       150},
  };
}

void drawBattleView(Output& out, const BattleView& v) {
  Canvas c = backdropCanvas(out, v.id);
  const Daylight d = v.light();
  paintSeascape(c, {d, v.horizon, 3, 0.8, 0.8, v.seed});
  Rng rng(v.seed);
  // Old smoke hanging over the whole fight, heaviest up high and at the sides.
  const Rgb smoke = mix(d.cloudLit, d.cloudShade, 0.35);
  for (int i = 0; i < 10; ++i) {
    const double x = (i % 2 ? 0.85 : 0.15) * c.width() + rng.uniform(-200, 200);
    drawSmoke(c, x, rng.uniform(40, v.horizon - 30), rng.uniform(70, 130), smoke, 0.3, rng.next());
  }
  for (const Combatant& cb : v.ships) {
    const Ship& s = cb.ship;
    drawShip(c, d, s);
    // Each gun that fires throws out a flash and a billow of smoke.
    for (int n : cb.firing) {
      const Point p = gunPort(s, n);
      const bool left = s.x > c.width() / 2;  // guns fire across the picture
      drawSmoke(c, p.x + (left ? -1 : 1) * 44 * s.scale, p.y - 10 * s.scale, 26 * s.scale + 5, smoke.lighter(0.2),
                0.75, rng.next());
      drawCannonFlash(c, p.x, p.y, 9 * s.scale + 3, left);
    }
  }
  if (v.fireX >= 0) {
    drawSmokePlume(c, v.fireX, 320, 160, -300, 90, mix(kInk, d.cloudShade, 0.3), 0.8, v.seed + 3);
    drawFire(c, v.fireX - 20, 350, 40, v.seed);
    drawFire(c, v.fireX + 30, 340, 28, v.seed + 1);
    softGlow(c, v.fireX, 400, 220, kGold, 0.2, true);
  }
  for (const Splash& sp : v.splashes) {
    const double waterY = v.horizon + (c.height() - v.horizon) * 0.45 + sp.height * 0.6;
    drawSplash(c, d, sp.x, waterY, sp.height, rng.next());
  }
  // Drifting smoke low over the water at the near edges.
  drawSmoke(c, -40, 470, 170, smoke, 0.45, v.seed + 5);
  drawSmoke(c, c.width() + 40, 420, 150, smoke, 0.4, v.seed + 6);
  calmTheTable(c, kDeepSea, 0.3);
  saveBackdrop(out, c, v.id);
}

GeneratorRegistration battle("backgrounds-battle", [](Output& out) {
  for (const BattleView& v : views()) drawBattleView(out, v);
});

}  // namespace
