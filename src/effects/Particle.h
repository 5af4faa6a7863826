#pragma once
// One sparkle, puff, spark or piece: a picture of the particle table that
// travels along a quadratic curve while its alpha, scale and rotation move
// linearly from a start value to an end value over a life measured on the
// wall clock, so an effect lasts as long at any frame rate.
//
// A particle is dormant until its start time, is born at its first update
// after that, and leaves its list at the first update at which more than its
// life has passed since birth. Nothing but its list holds it.
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/EffectList.h"
#include "gui/Dim.h"
#include "platform/Graphics.h"

class TParticle;
using TParticlePtr = std::shared_ptr<TParticle>;
using TParticleList = TEffectList<TParticle>;

class TParticle {
 public:
  // The pause screen: particles of the default list keep their place in
  // their lives across a pause (their start and birth move on by its length).
  static void pauseAll();
  static void resumeAll();
  // Loads the particle picture table.
  static void setup();

  void _updateTime(int64_t now);
  void _updateAlpha();
  void _updateScale();
  // Despite its name, the rotation.
  void _updatePosition();
  // The position on the path at the life fraction reached.
  void _updateMove();
  void update();
  void update(int64_t now);
  // Moves the particle and its whole path.
  void Move(float dx, float dy);
  void draw() const;
  // Draws with pictures from `images` (the particle table).
  void draw(int64_t now, const std::vector<ImagePtr>& images) const;
  // Leaves its list.
  void destroy();

  float startA = 1, startS = 1, startR = 0;
  float a = 1, da = 0;
  float s = 1, ds = 1;
  float r = 0, dr = 0;
  int n = 0;  // index into the particle picture table
  TRGB rgb;
  float x = 0, y = 0;
  BlendMode blend = BlendMode::Light;
  int64_t startTime = 0;
  int64_t bornTime = 0;  // 0: not born yet
  int lifeTime = 1;      // milliseconds
  float lifePer = 0;     // 0 at birth, 1 at the end of life
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float per = 0;
  float mx = 0, my = 0;
  TParticleList* list = nullptr;
};

// A point of the quadratic Bezier curve from (x1, y1) to (x2, y2) with the
// control point (mx, my), at t from 0 to 1; one coordinate at a time.
inline float bezierPoint(float from, float control, float to, float t) {
  return from + 2 * t * (control - from) + t * t * (to - 2 * control + from);
}

// A particle of picture `image` flying from (x1, y1) to (x2, y2) bent toward
// (mx, my), with its colour, alpha, scale and rotation from start to end, its
// blending, a delay before birth and its life in milliseconds, appended to
// `list` (the default particle list when none). A particle asked for at
// exactly (0, 0) is not made: nothing is returned.
TParticlePtr createParticle(int image, float x1, float y1, float x2, float y2, float mx, float my, TRGB rgb,
                            float startA, float endA, float startS, float endS, float startR, float endR,
                            BlendMode blend, int delay, int lifeTime, TParticleList* list = nullptr);

// Updates every particle of the list (the default list when none), in order.
void updateParticles(TParticleList* list = nullptr);
// Draws every particle of the list (the default list when none), oldest
// first, and leaves the drawing state plain (white, alpha 1, alpha blending,
// scale 1, no rotation).
void drawParticles(TParticleList* list = nullptr);
// Ends every particle of the list (the default list when none).
void clearParticles(TParticleList* list = nullptr);
