#pragma once
// Shared procedural materials of the game's look: noise, wood, parchment,
// rope, gold edging and soft shadows. Every picture draws from these so that
// one change of style reaches them all. All of it is deterministic.
#include <cstdint>

#include "Canvas.h"

// Blends two colours: t = 0 gives a, t = 1 gives b. Gradients between palette
// colours are the only "new" shades a picture needs.
constexpr Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A small deterministic random generator for the generator's own use.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next();
  // Uniform in [lo, hi).
  double uniform(double lo, double hi);
  int between(int lo, int hi);  // lo..hi inclusive

 private:
  uint32_t state_;
};

// Smooth value noise in [0, 1] and its fractal sum (octaves of halving size).
double valueNoise(double x, double y, uint32_t seed);
double fractalNoise(double x, double y, uint32_t seed, int octaves = 4);

// Fills the rectangle with planks of wood: base colour, grain lines, knots.
void fillWood(Canvas& c, double x, double y, double w, double h, const Rgb& base, uint32_t seed,
              double plankHeight = 0);
// Fills the rectangle with parchment: warm paper, fibres, darker edges.
void fillParchment(Canvas& c, double x, double y, double w, double h, uint32_t seed);
// Fills the current path with a golden gradient (light upper left, dark lower right)
// and keeps the path.
void fillGold(Canvas& c, double x, double y, double w, double h);
// Strokes the current path as a gold edge of the given width, keeping the path.
void strokeGoldEdge(Canvas& c, double width);
// A twisted rope from (x0, y0) to (x1, y1).
void drawRope(Canvas& c, double x0, double y0, double x1, double y1, double thickness);
// A soft shadow under a rounded rectangle (drawn before the shape itself).
void softShadow(Canvas& c, double x, double y, double w, double h, double radius, double spread, double opacity);
// Sprinkles small translucent specks over the rectangle for texture.
void speckle(Canvas& c, double x, double y, double w, double h, const Rgb& colour, double opacity, int count,
             uint32_t seed);
// A soft round light: the colour at full opacity in the centre, fading to
// nothing at the radius. Additive glows brighten what lies beneath (flames, sun).
void softGlow(Canvas& c, double x, double y, double radius, const Rgb& colour, double opacity,
              bool additive = false);
// A four-pointed twinkle (gold, glass, ice) with a small halo; size is the arm length.
void drawGlint(Canvas& c, double x, double y, double size, const Rgb& colour, double opacity);
// Paints a mottled texture over the current path (kept): smooth noise blending
// dark into light, blobs about featureSize pixels across, at the given opacity.
// Cheap at any size: the noise is computed on a coarse grid and smoothly enlarged.
void fillNoiseTexture(Canvas& c, const Rgb& dark, const Rgb& light, double featureSize, uint32_t seed,
                      double opacity);
// Fills the rectangle with courses of dressed stone: blocks about blockW x
// blockH in offset rows, each a little different, with lit top-left edges and
// dark mortar joints.
void fillStoneBlocks(Canvas& c, double x, double y, double w, double h, double blockW, double blockH, const Rgb& base,
                     uint32_t seed);
// A soft shadow cast on the ground: an ellipse of radii rx, ry around (x, y),
// darkest in its middle.
void ellipseShadow(Canvas& c, double x, double y, double rx, double ry, double opacity);

// --- Button plates, glows and scrolls ---------------------------------------
// Buttons are wood or parchment plates with a gold edge; their states follow
// one rule everywhere: over brightens, pressed darkens and sits one pixel
// lower, inactive is desaturated.

enum class PlateState { Normal, Over, Pressed, Inactive };
enum class PlateKind { Wood, Parchment };

// A rounded plate filling (x, y, w, h) in the given state, with its soft shadow.
// Leave about 4 pixels of room around it for the shadow.
void drawPlate(Canvas& c, double x, double y, double w, double h, PlateKind kind, PlateState state, uint32_t seed);
// A round wooden button of radius r centred on (cx, cy), gold-ringed, in the given state.
void drawRoundPlate(Canvas& c, double cx, double cy, double r, PlateState state, uint32_t seed);
// Moves the pixels of the rectangle toward their grey (amount 1: fully grey).
void desaturate(Canvas& c, int x, int y, int w, int h, double amount);
// A soft elliptical glow of radii rx, ry, strongest at the centre and gone at the edge.
void ellipseGlow(Canvas& c, double cx, double cy, double rx, double ry, const Rgb& colour, double opacity);
// A parchment scroll filling (x, y, w, h): a sheet between two rolled ends,
// one at the top and one at the bottom, each `rollHeight` tall.
void drawScroll(Canvas& c, double x, double y, double w, double h, double rollHeight, uint32_t seed);
// A four-pointed compass star centred on (cx, cy), turned by `angle` radians, in gold.
void drawCompassStar(Canvas& c, double cx, double cy, double r, double angle);
