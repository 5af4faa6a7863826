/*
 * Makes the game's named particle effects. Each effect describes its particle with a Look and
 * picks a path helper. make passes everything to createParticle, and straight puts the control
 * point halfway for a straight path. radial aims straight at an angle and distance, still keeps
 * start, end and control at one point, and spark truncates the halfway control point to whole
 * pixels.
 */
#include "effects/ParticleEffects.h"

#include <cmath>

#include "effects/Particles.h"
#include "platform/Random.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

int rand(int lo, int hi) { return gameRandom().rand(lo, hi); }
bool coin() { return rand(0, 1) == 1; }
float rf(int lo, int hi) { return static_cast<float>(rand(lo, hi)); }
// One draw shared by the bright components of a colour.
int bright() { return rand(200, 255); }

// How a particle's picture, colour, alpha, scale, rotation, blending and life
// go, apart from its path.
struct Look {
  int image = 0;
  TRGB rgb;
  // By default a particle fades from alpha 1 to 0 over its life, keeping its scale and not
  // turning.
  float startA = 1, endA = 0;
  float startS = 1, endS = 1;
  float startR = 0, endR = 0;
  BlendMode blend = BlendMode::Light;
  int life = 500;
};

TParticlePtr make(const Look& l, float x1, float y1, float x2, float y2, float mx, float my, int delay,
                  TParticleList* list) {
  // The Look fields map one to one onto createParticle's arguments; the path and the delay come
  // separately.
  return createParticle(l.image, x1, y1, x2, y2, mx, my, l.rgb, l.startA, l.endA, l.startS, l.endS, l.startR,
                        l.endR, l.blend, delay, l.life, list);
}

// From (x1, y1) to (x2, y2) at a steady speed: the control point halfway.
TParticlePtr straight(const Look& l, float x1, float y1, float x2, float y2, int delay, TParticleList* list) {
  // With the control point at the midpoint the t squared term of bezierPoint is zero, so x = x1 +
  // t(x2 - x1) and the speed is even.
  return make(l, x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, delay, list);
}

// Straight out from (x, y) to `distance` in the direction of `degrees`.
TParticlePtr radial(const Look& l, float x, float y, float distance, float degrees, int delay, TParticleList* list) {
  // Example: distance 10 at 90 degrees ends at (x, y + 10); at 0 degrees it ends at (x + 10, y).
  return straight(l, x, y, x + distance * std::cos(degrees * kDegrees), y + distance * std::sin(degrees * kDegrees),
                  delay, list);
}

// Staying at (x, y).
TParticlePtr still(const Look& l, float x, float y, int delay, TParticleList* list) {
  return make(l, x, y, x, y, x, y, delay, list);
}

// Sparks between two points with the halfway point in whole pixels.
TParticlePtr spark(const Look& l, float x1, float y1, float x2, float y2, int delay) {
  // The cast truncates toward zero: a halfway point of 12.7 becomes 12, and -3.5 becomes -3.
  const float mx = static_cast<float>(static_cast<int>((x1 + x2) / 2));
  const float my = static_cast<float>(static_cast<int>((y1 + y2) / 2));
  return make(l, x1, y1, x2, y2, mx, my, delay, nullptr);
}

// Within k of v on one axis, in whole pixels.
float near(float v, int k) { return static_cast<float>(static_cast<int>(v + rf(-k, k))); }

// A puff of the cannon ball's flight: smoke pictures, turning a little.
TParticlePtr puff(TRGB rgb, float startS, float endS, float x, float y, TParticleList* list) {
  Look l;
  l.rgb = rgb;
  l.startS = startS;
  l.endS = endS;
  l.image = rand(15, 16);
  l.startR = rf(-10, 0);
  l.endR = rf(0, 10);
  l.blend = BlendMode::Alpha;
  l.life = 700;
  // The end lies within 5 pixels of the start on each axis, in whole pixels, so a puff drifts only
  // slightly while it turns.
  return straight(l, x, y, near(x, 5), near(y, 5), 0, list);
}

}  // namespace

TParticlePtr createSparkleBurst(TSparkle kind, float x, float y, float distance, int delay) {
  const int v = bright();
  Look l;
  l.startS = 0.5f;
  l.endS = 2;
  l.life = 200;
  switch (kind) {
    case TSparkle::Cyan:
      l.image = 4;
      l.rgb = {0, v, v};
      // Cyan and SmallWhite replace the caller's distance with their own random one; the other
      // kinds keep the one passed in.
      distance = rf(5, 10);
      l.life = 300;
      break;
    case TSparkle::SmallWhite:
      l.image = 3;
      l.rgb = {v, v, v};
      distance = rf(3, 6);
      break;
    case TSparkle::Orange:
      l.image = 4;
      // Green is half the red, truncated: v 240 gives {240, 120, 0}.
      l.rgb = {v, static_cast<int>(v * 0.5), 0};
      l.startA = 0.5f;
      break;
    case TSparkle::Red:
      l.image = 4;
      l.rgb = {v, 0, 0};
      l.startA = 0.5f;
      break;
    case TSparkle::White:
      l.image = 3;
      l.rgb = {v, v, v};
      break;
  }
  // The direction is drawn over the whole circle, from 0 to 360 degrees.
  return radial(l, x, y, distance, rf(0, 360), delay, nullptr);
}

TParticlePtr createFireSpark(float x1, float y1, float x2, float y2, int delay) {
  const int b = rand(100, 150);
  const int v = bright();
  Look l;
  l.image = 2;
  switch (rand(0, 2)) {
    // b also sets blue at a tenth, truncated: b 120 gives green 120 and blue 12 under a fresh red.
    case 0: l.rgb = {rand(200, 255), b, static_cast<int>(b * 0.1)}; break;
    case 1: l.rgb = {v, 0, 0}; break;
    default: l.rgb = {v, v, 0}; break;
  }
  l.startS = 0.6f;
  l.endS = 1.2f;
  return spark(l, x1, y1, x2, y2, delay);
}

namespace {

// A spark of pictures 0 to 2 in one of three colours made of b = Rand(150, 250).
TParticlePtr brightSpark(float x1, float y1, float x2, float y2, int delay, TRGB (*colour)(int b, int which)) {
  const int b = rand(150, 250);
  Look l;
  l.image = rand(0, 2);
  // The colour function gets b and a draw from 0 to 2; both callers map 0, 1 and any other value
  // to their three colours.
  l.rgb = colour(b, rand(0, 2));
  l.startS = 0.6f;
  l.endS = 1.2f;
  l.life = 800;
  return spark(l, x1, y1, x2, y2, delay);
}

}  // namespace

TParticlePtr createStageRevealSpark(float x1, float y1, float x2, float y2, int delay) {
  return brightSpark(x1, y1, x2, y2, delay, [](int b, int which) {
    return which == 0 ? TRGB{0, b, b} : which == 1 ? TRGB{0, 0, b} : TRGB{b, b, b};
  });
}

TParticlePtr createConfettiSpark(float x1, float y1, float x2, float y2, int delay) {
  return brightSpark(x1, y1, x2, y2, delay, [](int b, int which) {
    // With integer halving b 200 gives the third colour {200, 100, 50}.
    return which == 0 ? TRGB{b, 0, 0} : which == 1 ? TRGB{b, b, 0} : TRGB{b, b / 2, b / 4};
  });
}

TParticlePtr createBuildingDust(float x, float y, TParticleList* list) {
  Look l;
  l.image = rand(15, 19);
  l.startA = 0.8f;
  l.startS = 0;
  l.endS = 1;
  l.blend = BlendMode::Alpha;
  l.life = 2000;
  const float ex = x + rf(-15, 15), ey = y + rf(-25, 25);
  const bool downFirst = coin();
  // The path starts out toward its control point: with (x, ey) it leaves along the y axis and
  // bends toward the end, and with (ex, y) it leaves along the x axis.
  return make(l, x, y, ex, ey, downFirst ? x : ex, downFirst ? ey : y, 0, list);
}

TParticlePtr createFallingPiece(float x, float y, float dx, int delay, float startR, float endR, TParticleList* list,
                                int image) {
  Look l;
  l.image = image;
  l.startR = startR;
  l.endR = endR;
  l.blend = BlendMode::Alpha;
  l.life = 800;
  // The control point (x + dx, y) starts the piece moving sideways; it then curves to an end 150
  // to 250 further along y and dx along x.
  return make(l, x, y, x + dx, y + rf(150, 250), x + dx, y, delay, list);
}

namespace {

TParticlePtr snowChunk(float x, float y, int side, int delay, TParticleList* list) {
  Look l;
  l.image = rand(26, 28);
  l.endS = 1.5f;
  l.endR = 360;
  l.blend = BlendMode::Alpha;
  l.life = 500;
  // side is 1 or -1 and sets which way x goes, by 50 to 100 pixels.
  const float ex = x + static_cast<float>(side) * rf(50, 100);
  // The path is the same arc shape as a falling piece, with a full 360-degree turn and growth to
  // scale 1.5.
  return make(l, x, y, ex, y + rf(150, 250), ex, y, delay, list);
}

}  // namespace

TParticlePtr createSnowChunk(float x, float y, int delay, TParticleList* list) {
  return snowChunk(x, y, coin() ? 1 : -1, delay, list);
}

TParticlePtr createSnowChunkRight(float x, float y, int delay, TParticleList* list) {
  return snowChunk(x, y, 1, delay, list);
}

void createComboSparks(float x, float y, int delay, TParticleList* list) {
  Look l;
  l.rgb = coin() ? TRGB{255, 255, 0} : TRGB{255, 0, 0};
  l.startS = 0.5f;
  l.endR = 360;
  l.life = 800;
  for (BlendMode blend : {BlendMode::Light, BlendMode::Alpha}) {
    // Each of the two sparks draws its own picture, 0 or 1, while sharing colour, path and life.
    l.image = rand(0, 1);
    l.blend = blend;
    // The end is the fixed point (512, 80) whatever the start; the control point (512, y) sends
    // the spark along x first.
    make(l, x, y, 512, 80, 512, y, delay, list);
  }
}

TParticlePtr createSwordSparkle(float x, float y, int delay) {
  Look l;
  l.image = 2;
  l.rgb = coin() ? TRGB{255, 255, 255} : TRGB{0, 255, 255};
  l.startS = 0.5f;
  return radial(l, x, y, rf(15, 30), rf(0, 360), delay, nullptr);
}

TParticlePtr createGoldSparkle(float x, float y, int delay) {
  const int v = bright();
  Look l;
  l.image = 0;
  // Draws below 2 give white, the rest gold with red and green from one brightness.
  l.rgb = rand(0, 10) < 2 ? TRGB{255, 255, 255} : TRGB{v, v, 0};
  l.startS = 0.5f;
  // The added draw of 1 to 300 ms staggers the ends of sparkles made together.
  l.life = 500 + rand(1, 300);
  // Angles from 70 to 110 stay within 20 degrees of 90: at 90 degrees with distance 50 the sparkle
  // ends at (x, y + 50).
  return radial(l, x, y, rf(30, 70), rf(70, 110), delay, nullptr);
}

TParticlePtr createMenuFlash(float x, float y, int delay) {
  Look l;
  l.image = 34;
  l.startA = 0.5f;
  // The scale goes from 1 to 0, so the flash shrinks while it fades from half alpha.
  l.endS = 0;
  l.life = 1500;
  return still(l, x, y, delay, nullptr);
}

TParticlePtr createMenuGlint(float x, float y, int delay) {
  const int v = bright();
  Look l;
  l.image = 0;
  l.rgb = coin() ? TRGB{255, 255, 255} : TRGB{v, v, 0};
  l.startS = 0.5f;
  return still(l, x, y, delay, nullptr);
}

TParticlePtr createCannonSmoke(float x, float y) {
  Look l;
  l.image = 38;
  l.startS = 0.3f;
  l.endS = 2;
  l.endR = 20;
  l.blend = BlendMode::Alpha;
  // This particle goes to the panel's own list rather than the default one.
  return still(l, x, y, 0, &panelParticleList());
}

void createBoomFlash(TRGB rgb, float x, float y, float size, int delay) {
  Look l;
  l.image = 7;
  l.rgb = rgb;
  l.startS = 0.1f;
  // The end scale grows with size: size 2 ends at scale 3.
  l.endS = 1.5f * size;
  l.blend = BlendMode::Alpha;
  l.life = 1000;
  still(l, x, y, delay, nullptr);
  // The second flash reuses the look, with the same picture, colour, growth and life, but starts
  // at alpha 0.3 and is blended as light over the first.
  l.startA = 0.3f;
  l.blend = BlendMode::Light;
  still(l, x, y, delay, nullptr);
}

TParticlePtr createSmokePuff(float x, float y, TParticleList* list) { return puff({0, 0, 0}, 0.1f, 0.2f, x, y, list); }

TParticlePtr createGlowPuff(float x, float y, TParticleList* list) {
  // Green and blue share one draw from 200 to 250, so the glow stays an even cyan.
  const int v = rand(200, 250);
  return puff({0, v, v}, 0.1f, 0.2f, x, y, list);
}

TParticlePtr createSmallSmokePuff(float x, float y, TParticleList* list) {
  return puff({0, 0, 0}, 0.05f, 0.1f, x, y, list);
}

TParticlePtr createFireFlicker(float x, float y, TParticleList* list) {
  Look l;
  l.image = rand(35, 36);
  l.startS = 0.5f;
  // In its 200 ms life the flame turns from 0 to somewhere between 180 and 360 degrees.
  l.endR = rf(180, 360);
  l.life = 200;
  return straight(l, x, y, near(x, 5), near(y, 5), 0, list);
}
