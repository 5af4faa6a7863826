// The open-sea backdrops: one stretch of water around the same few islands
// (the twin-peaked isle, the long palm key and the lighthouse rock), seen on
// different days, at different hours and from different places on board.
#include <algorithm>

#include "Backgrounds.h"

namespace {

enum class Corner { None, RocksLeft, RocksRight, RiggingLeft, RiggingRight, Rowboat, Barrel };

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

const SeaView kViews[] = {
    {1, daylight::noon, 250, 5, 11, 780, 0.9, 150, 0.8, 0, 0, 560, 0.32, false, 6, -1, Corner::RocksRight},
    {3, daylight::morning, 232, 4, 12, 170, 1.1, 870, 0.6, 0, 0, 640, 0.28, true, 7, 120, Corner::None},
    {5, daylight::afternoon, 214, 6, 13, 900, 0.7, 620, 0.55, 0, 0, 420, 0.22, false, 4, -1, Corner::RiggingLeft},
    {8, daylight::evening, 262, 5, 14, 840, 1.0, 0, 0, 0, 0, 330, 0.3, true, 5, 170, Corner::None},
    {12, daylight::hazy, 240, 7, 15, 0, 0, 300, 0.7, 905, 150, 520, 0.26, true, 5, -1, Corner::Barrel},
    {13, daylight::noon, 300, 4, 16, 520, 0.6, 0, 0, 0, 0, 0, 0, false, 8, -1, Corner::RocksLeft},
    {16, daylight::morning, 246, 6, 17, 420, 0.75, 0, 0, 0, 0, 210, 0.24, false, 5, 60, Corner::RocksRight},
    {17, daylight::afternoon, 226, 5, 18, 0, 0, 110, 1.6, 0, 0, 760, 0.3, true, 6, -1, Corner::Rowboat},
    {18, daylight::night, 244, 4, 19, 300, 0.8, 0, 0, 860, 120, 600, 0.3, true, 0, 840, Corner::None},
    {21, daylight::noon, 236, 6, 20, 830, 1.2, 0, 0, 120, 95, 0, 0, false, 6, -1, Corner::Rowboat},
    {22, daylight::afternoon, 256, 4, 21, 140, 0.8, 480, 0.5, 0, 0, 260, 0.36, false, 5, -1, Corner::RiggingRight},
    {28, daylight::hazy, 196, 8, 22, 700, 0.55, 360, 0.45, 0, 0, 0, 0, false, 10, -1, Corner::RocksLeft},
};

void drawTwins(Canvas& c, const Daylight& d, double x, double horizon, double scale) {
  const double distance = std::clamp(1.0 - scale * 0.55, 0.1, 0.9);
  drawIsland(c, d, {x + 90 * scale, horizon + 1, 210 * scale, 92 * scale, distance, 2, true, 202});
  drawIsland(c, d, {x - 40 * scale, horizon + 2, 250 * scale, 74 * scale, distance * 0.9, 3, true, 101});
}

void drawKey(Canvas& c, const Daylight& d, double x, double horizon, double scale) {
  const double distance = std::clamp(1.0 - scale * 0.5, 0.05, 0.9);
  drawIsland(c, d, {x, horizon + 2 + 4 * std::max(0.0, scale - 1), 380 * scale, 34 * scale, distance,
                    static_cast<int>(3 + 3 * scale), true, 303});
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
    case Corner::Barrel:
      drawBarrel(c, 90, h - 230, 54, 64, 0.2);
      drawCrate(c, w - 160, h - 210, 62, v.seed, 0.2);
      break;
  }
}

void drawSeaView(Output& out, const SeaView& v) {
  Canvas c(kBackdropWidth, kBackdropHeight);
  const Daylight d = v.light();
  paintSeascape(c, {d, v.horizon, v.clouds, 1, 1, v.seed});
  if (v.glitterX >= 0) sunGlitter(c, d, v.glitterX, v.horizon, c.height(), 160, v.seed + 5);
  if (v.twinsScale > 0) drawTwins(c, d, v.twinsX, v.horizon, v.twinsScale);
  if (v.keyScale > 0) drawKey(c, d, v.keyX, v.horizon, v.keyScale);
  if (v.lighthouseH > 0) drawLighthouse(c, d, v.lighthouseX, v.horizon + 6, v.lighthouseH, d.sunStrength < 0.4);
  if (v.shipScale > 0) {
    Ship ship{v.shipX, v.horizon + 4 + v.shipScale * 20, v.shipScale, v.shipLeft};
    ship.haze = std::clamp(0.6 - v.shipScale, 0.0, 0.6);
    ship.lanterns = d.sunStrength < 0.4;
    drawShip(c, d, ship);
  }
  drawGulls(c, 0, 40, c.width(), v.horizon + 60, v.gulls, v.seed * 3,
            d.sunStrength < 0.4 ? palette::kSkyPale.darker(0.3) : palette::kCardFace);
  drawCorner(c, d, v);
  calmTheTable(c, palette::kDeepSea, 0.32);
  saveBackdrop(out, c, v.id);
}

GeneratorRegistration sea("backgrounds-sea", [](Output& out) {
  for (const SeaView& v : kViews) drawSeaView(out, v);
});

}  // namespace
