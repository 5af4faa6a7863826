#pragma once
// Shared scenery for the backdrops and the start-up pictures: skies, clouds,
// sea, land, weather and the props (ships, gulls, palms, crates, torches,
// treasure) that every backdrop family composes. Light falls from the upper
// left everywhere; each scene takes its colours from one Daylight.
#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Materials.h"

// The colours of one moment of one day. Every element of a scene reads its
// light from here, so a whole picture changes its hour by changing this.
struct Daylight {
  Rgb skyTop, skyMid, skyHorizon;
  Rgb sun;  // the sun's glow (and its glitter on the water)
  double sunX, sunY, sunRadius, sunStrength;
  Rgb seaFar, seaNear;
  Rgb cloudLit, cloudShade;
  Rgb haze;     // what distant things fade toward
  Rgb foliage;  // leaves and hills before the haze
  Rgb waveLight;
  // How far lit objects (ships, buildings) sink toward dimColour at this hour.
  double dim = 0;
  Rgb dimColour = {0, 0, 0};
};
// Tints everything drawn since pushDim() toward the hour's dim colour.
void pushDim(Canvas& c);
void popDim(Canvas& c, const Daylight& d, double extra = 0);

namespace daylight {
Daylight morning();
Daylight noon();
Daylight afternoon();
Daylight evening();
Daylight hazy();
Daylight storm();
Daylight battle();
Daylight arctic();
Daylight night();
}  // namespace daylight

struct Point {
  double x, y;
};

// A lit colour sunk toward the deep-sea shadow by `shade` (0 none, 1 full).
inline Rgb inShade(const Rgb& c, double shade) { return mix(c, palette::kDeepSea.darker(0.3), shade * 0.75); }

// --- Where the cards lie -------------------------------------------------
// How much a spot of the picture may draw the eye: about 0.2 in the middle,
// where the cards lie, rising to 1 toward the edges and corners. A picture
// wider than the screen scrolls sideways, so there the middle rows stay calm
// along the whole width.
double edgeInterest(const Canvas& c, double x, double y);
// Darkens the middle of a backdrop (the same oval or band) toward `shade`, so
// near-white cards stand out from it.
void calmTheTable(Canvas& c, const Rgb& shade, double strength);

// --- Sky (ScenerySky.cpp), sea (ScenerySea.cpp), land (SceneryLand.cpp) ----
void paintSky(Canvas& c, const Daylight& d, double horizonY);
// A flat-bottomed cumulus cloud lit from the upper left, its base on baseY.
void drawCloud(Canvas& c, const Daylight& d, double cx, double baseY, double width, double height, uint32_t seed,
               double opacity = 1);
// Clouds across a band of sky, smaller and flatter toward the horizon.
void cloudLayer(Canvas& c, const Daylight& d, double yTop, double horizonY, int count, uint32_t seed,
                double opacity = 1);
void paintSea(Canvas& c, const Daylight& d, double horizonY, double bottomY);
// Ripples in perspective between the horizon and bottomY; stronger at the edges.
void seaRipples(Canvas& c, const Daylight& d, double horizonY, double bottomY, uint32_t seed, double strength);
// The sun's glitter on the water below (cx, horizonY).
void sunGlitter(Canvas& c, const Daylight& d, double cx, double horizonY, double bottomY, double spread,
                uint32_t seed);

struct Island {
  double cx, baseY, width, height;
  double distance;  // 0 near, 1 at the horizon's haze
  int palms = 0;
  bool beach = true;
  uint32_t seed = 1;
};
void drawIsland(Canvas& c, const Daylight& d, const Island& island);

// A closed outline of rock filled with a lit gradient, mottling and a light
// rim on the edges that face the upper left.
void drawRock(Canvas& c, const std::vector<Point>& outline, const Rgb& base, uint32_t seed, double light = 1);
// A rough outline around (cx, cy): radii rx, ry, roughened by noise.
std::vector<Point> roughOutline(double cx, double cy, double rx, double ry, double roughness, uint32_t seed,
                                int points = 48);

// A sandy shore: everything on the side of the shoreline `from` -> `to`
// (a cubic curve through c1, c2) that the closing points lie on becomes sand,
// with shallows, wet sand and lines of foam along the water's edge.
struct Shore {
  Point from, c1, c2, to;
  std::vector<Point> closeVia;  // corners of the picture that close the sand
  uint32_t seed = 1;
  double topLimit = 0;  // nothing is drawn above this line (the horizon)
};
void drawShore(Canvas& c, const Daylight& d, const Shore& shore);
// The rippling light on a shallow floor, over a rectangle.
void drawCaustics(Canvas& c, double x, double y, double w, double h, double cell, const Rgb& colour, double opacity,
                  uint32_t seed);

// A cluster of rocks standing in the sea with foam at their feet.
void drawSeaRocks(Canvas& c, const Daylight& d, double cx, double waterY, double width, double height,
                  uint32_t seed);

// A rolling swell across [x0, x1]: crests about `wavelength` apart reaching
// up to crestY from troughs near bottomY, foam on the crests (0: none). Its
// body fills down to the bottom of the picture.
void drawWave(Canvas& c, const Daylight& d, double x0, double x1, double crestY, double bottomY, const Rgb& body,
              double wavelength, uint32_t seed, double foam = 1);
// A big wave curling over, its foot on baseY; x is the crest's position.
void drawBreaker(Canvas& c, const Daylight& d, double x, double baseY, double height, bool curlRight, const Rgb& body,
                 uint32_t seed);
// Scattered whitecaps in perspective, few over the middle of the picture.
void drawWhitecaps(Canvas& c, const Daylight& d, double horizonY, double bottomY, int count, uint32_t seed);

// A rainbow: an arc of soft bands centred on (cx, cy), fading at its feet.
void drawRainbow(Canvas& c, double cx, double cy, double radius, double opacity);
// A low bank of mist lying on the water around y, thickest at the edges.
void drawMist(Canvas& c, const Daylight& d, double y, double height, double opacity, uint32_t seed);
// A shower falling from a cloud between x0 and x1 down to bottomY.
void drawShower(Canvas& c, double x0, double x1, double topY, double bottomY, double slant, double opacity,
                uint32_t seed);
// Rain, snow and lightning; the amounts thin out over the middle of the picture.
void drawRain(Canvas& c, int count, double slant, const Rgb& colour, double opacity, uint32_t seed);
void drawSnowfall(Canvas& c, int count, double maxSize, double opacity, uint32_t seed);
void drawLightning(Canvas& c, double x0, double y0, double x1, double y1, uint32_t seed, double width = 3);

// Ice: a floe seen in perspective, and an iceberg standing on the waterline.
void drawIceFloe(Canvas& c, const Daylight& d, double cx, double cy, double w, double h, uint32_t seed);
void drawIceberg(Canvas& c, const Daylight& d, double cx, double waterY, double w, double h, uint32_t seed);
// Curtains of northern lights hanging from a wavy line across the sky.
void drawAurora(Canvas& c, double baseY, double height, uint32_t seed);
// Stars over the upper part of a night sky.
void drawStars(Canvas& c, double bottomY, int count, uint32_t seed);
// A range of snow-capped mountains standing on baseY between x0 and x1.
void drawMountains(Canvas& c, const Daylight& d, double x0, double x1, double baseY, double height, uint32_t seed);
// A bank of snow rising from the bottom edge between x0 and x1.
void drawSnowBank(Canvas& c, double x0, double x1, double topY, double bottomY, uint32_t seed);

// --- Vessels, birds, smoke (SceneryVessels.cpp) ----------------------------
struct Ship {
  double x, waterY;  // the middle of the waterline
  double scale = 1;  // 1: about 150 wide and 140 tall
  bool facingLeft = false;
  int masts = 3;
  double haze = 0;  // 0 clear, 1 lost in the haze
  bool reflection = true;
  Rgb flag = hex(0xC62828);
  double tattered = 0;  // battle damage on the sails, 0 to 1
  double heel = 0;      // lean in radians (storm)
  bool lanterns = false;
};
void drawShip(Canvas& c, const Daylight& d, const Ship& ship);
void drawGull(Canvas& c, double x, double y, double span, double flap, const Rgb& colour);
void drawGulls(Canvas& c, double x0, double y0, double x1, double y1, int count, uint32_t seed, const Rgb& colour);
// A billow of smoke, cannon or fire, lit from the upper left.
void drawSmoke(Canvas& c, double cx, double cy, double radius, const Rgb& colour, double opacity, uint32_t seed);
// Smoke rising from (x, y) and drifting by (dx, dy), widening as it goes.
void drawSmokePlume(Canvas& c, double x, double y, double dx, double dy, double radius, const Rgb& colour,
                    double opacity, uint32_t seed);
void drawCannonFlash(Canvas& c, double x, double y, double size, bool towardLeft);
// Flames licking up from (x, baseY), with their glow.
void drawFire(Canvas& c, double x, double baseY, double size, uint32_t seed);
// A column of spray where a ball hits the water.
void drawSplash(Canvas& c, const Daylight& d, double x, double waterY, double height, uint32_t seed);
// Where a ship's gun port n (0 to 8, stern to bow) lies on the picture.
Point gunPort(const Ship& ship, int n);
// The view from a ship's deck: a mast, shrouds and ratlines and a sail's
// corner along the left or right edge of the picture.
void drawRigging(Canvas& c, const Daylight& d, bool leftEdge, uint32_t seed);
// A small rowing boat on the water (or beached), length about 90 * scale.
void drawRowboat(Canvas& c, const Daylight& d, double x, double waterY, double scale, bool facingLeft);

// --- Shore life (SceneryShore.cpp) and harbour props (SceneryProps.cpp) -----
struct Palm {
  double x, baseY, height;
  double lean = 0;  // top's sideways offset, in heights
  uint32_t seed = 1;
  double shade = 0;  // 0 sunlit, 1 in the dark
};
void drawPalm(Canvas& c, const Daylight& d, const Palm& palm);
// A palm's crown seen from straight above, with its shadow.
void drawPalmFromAbove(Canvas& c, const Daylight& d, double x, double y, double radius, uint32_t seed);
enum class ShellKind { Scallop, Conch, Starfish };
void drawShell(Canvas& c, double x, double y, double size, double angle, ShellKind kind);
void drawCrate(Canvas& c, double x, double y, double size, uint32_t seed, double shade = 0);
void drawBarrel(Canvas& c, double x, double y, double w, double h, double shade = 0);
struct House {
  double x, baseY, w, h;
  Rgb wall, roof;
  bool litWindows = false;
  uint32_t seed = 1;
  double shade = 0;
};
void drawHouse(Canvas& c, const House& house);
// A wooden pier from (x0, y) to (x1, y) with posts down to the water.
void drawPier(Canvas& c, double x0, double x1, double y, double depth, double postDepth, uint32_t seed,
              double shade = 0);
// A fir tree with snow on its boughs (snow 0: none).
void drawFir(Canvas& c, const Daylight& d, double x, double baseY, double height, double snow, uint32_t seed);
// A lighthouse on its rock; x is the middle of the tower's foot.
void drawLighthouse(Canvas& c, const Daylight& d, double x, double baseY, double height, bool lit);
void drawTorch(Canvas& c, double x, double y, double scale);
// A heap of coins with a chest and gems, glinting; baseY is the floor.
void drawTreasure(Canvas& c, double cx, double baseY, double width, uint32_t seed, bool chest = true);
// A strand of seaweed swaying up from (x, baseY).
void drawSeaweed(Canvas& c, double x, double baseY, double height, double sway, const Rgb& colour, uint32_t seed);
// A dolphin leaping in an arc from (x, waterY), `length` long.
void drawDolphin(Canvas& c, const Daylight& d, double x, double waterY, double length, bool facingLeft);
void drawFish(Canvas& c, double x, double y, double length, bool facingLeft, const Rgb& colour, double opacity);
