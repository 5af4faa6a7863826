/*
 * Builds and moves three kinds of cannon ball along a quadratic curve from (x1, y1) through the
 * pull of (mx, my) to (x2, y2). The factories shot, salvo and dropped each set the curve, the
 * flags iAmSpec and iAmGoingDown, and a startTime that may lie in the future. update does nothing
 * until that time, then advances per toward 1, places the ball and leaves a throttled trail. It
 * returns true once the ball is done, after the ending effect: a flash for a shot, a firework or
 * burst for a salvo ball, a splash for a dropped ball.
 */
#include "table/CannonBall.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Timing.h"
#include "effects/FireWork.h"
#include "effects/ParticleEffects.h"
#include "effects/Particles.h"
#include "effects/Trails.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

int64_t now() { return gameClock().millisecs(); }
float rf(int lo, int hi) { return static_cast<float>(gameRandom().rand(lo, hi)); }

constexpr float kSplashLine = 750;
constexpr int kDropsPerSpray = 61;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// A bursting ball throws five arcs of fire, the first three straight, the
// last two bowed.
struct Arc {
  float angle;
  bool bowed;
};
// Angles are in degrees; blowMe adds ±10 degrees of jitter to each.
constexpr std::array<Arc, 5> kBurstArcs = {{{35, false}, {-220, false}, {80, false}, {-160, true}, {-30, true}}};
// How far a bowed arc's control point is turned away from the straight way.
constexpr float kBow = 45;

}  // namespace

TCannonBallPtr TCannonBall::shot(const TCardPtr& target) {
  auto ball = std::make_shared<TCannonBall>();
  ball->x1 = ball->x = kMuzzleX;
  ball->y1 = ball->y = kMuzzleY;
  // A null target makes the curve end at the muzzle.
  ball->x2 = target ? target->x : kMuzzleX;
  ball->y2 = target ? target->y : kMuzzleY;
  ball->mx = kShotBendX;
  ball->my = kShotBendY;
  ball->c = target;
  ball->startTime = now();
  return ball;
}

TCannonBallPtr TCannonBall::salvo(float x1, float y1, float x2, float y2, int delay, bool burst) {
  auto ball = std::make_shared<TCannonBall>();
  ball->x1 = ball->x = x1;
  ball->y1 = ball->y = y1;
  ball->x2 = x2;
  ball->y2 = y2;
  ball->mx = x1;
  // The control point sits above the start at a random height of 10 to 100, so the ball rises and
  // then falls toward (x2, y2).
  ball->my = rf(10, 100);
  ball->iAmSpec = 1;
  ball->blow = burst ? 1 : 0;
  ball->startTime = now() + delay;
  return ball;
}

TCannonBallPtr TCannonBall::dropped(float x, float y, int delay) {
  auto ball = std::make_shared<TCannonBall>();
  ball->x1 = ball->x = x;
  ball->y1 = ball->y = y;
  ball->x2 = x + rf(-15, 15);
  ball->y2 = 840;
  ball->mx = ball->x2;
  // The control point is 60 px above the start, so the ball hops up and then falls to y 840, below
  // kSplashLine.
  ball->my = y - 60;
  ball->iAmGoingDown = 1;
  ball->startTime = now() + delay;
  return ball;
}

ImagePtr& TCannonBall::ballImage() {
  // One image shared by every ball and by the panel.
  static ImagePtr image;
  return image;
}

bool TCannonBall::started() const { return now() >= startTime; }

void TCannonBall::_place() {
  // Expanded form of (1-t)²·P1 + 2t(1-t)·M + t²·P2. At per 0.5, for example, x is (x1 + 2·mx + x2)
  // / 4.
  x = (x2 - 2 * mx + x1) * per * per + 2 * (mx - x1) * per + x1;
  y = (y2 - 2 * my + y1) * per * per + 2 * (my - y1) * per + y1;
}

void TCannonBall::_trail() {
  const int64_t t = now();
  // Effects are made at most every 5 ms, however often update is called.
  if (t < partTime) return;
  partTime = t + 5;
  createSmokePuff(x + rf(-5, 5), y + rf(-5, 5));
  if (blow) {
    createFireFlicker(x + rf(-10, 10), y + rf(-10, 10));
  } else {
    // A salvo ball's glow keeps close to it; a shot's spreads wider.
    const int spread = iAmSpec ? 5 : 15;
    createGlowPuff(x + rf(-spread, spread), y + rf(-spread, spread));
  }
}

bool TCannonBall::update() {
  if (!started()) return false;
  if (iAmGoingDown) return updateDying();
  // With delta 1, a shot lands in 50 frames and a salvo ball in about 143.
  per = std::min(1.0f, per + (iAmSpec ? 0.007f : 0.02f) * delta);
  _place();
  _trail();
  if (per < 1) return false;
  if (iAmSpec) generateBoom1();
  else generateBoom();
  return true;
}

bool TCannonBall::updateDying() {
  byloStart = 1;
  per = std::min(1.0f, per + 0.02f * delta);
  _place();
  // The splash is made once, on the first frame the ball is below y 750.
  if (!bylEfekt && y > kSplashLine) {
    bylEfekt = 1;
    generateFlush();
  }
  // A dropped ball leaves no trail and ends silently when per reaches 1.
  return per >= 1;
}

void TCannonBall::generateFlush() const {
  // Two sprays of sea water, one to each side of the ball.
  for (int side : {1, -1})
    for (int i = 0; i < kDropsPerSpray; ++i)
      createFallingPiece(x, kSplashLine - rf(10, 70), side * rf(5, 60), gameRandom().rand(0, 500), 0, side * 180.0f,
                         &panelParticleList());
}

void TCannonBall::generateBoom() const {
  // A bluish-white flash.
  createBoomFlash(TRGB{gameRandom().rand(200, 255), gameRandom().rand(200, 255), 255}, x, y, 4, 100);
}

void TCannonBall::generateBoom1() const {
  // A warm flash, larger for a bursting ball.
  createBoomFlash(TRGB{255, gameRandom().rand(150, 220), 80}, x, y, blow ? 4 : 2, 0);
  if (blow) blowMe();
  else createFireWorkBurst(x, y);
}

TDim TCannonBall::bowByRot(float ex, float ey, float rot) const {
  // The middle of the way, turned about the burst point.
  const float hx = (ex - x) / 2, hy = (ey - y) / 2;
  // Turns the half-way vector by rot about the ball; with rot 0 the control point is the plain
  // midpoint, which gives a straight arc.
  const float c = std::cos(rot * kDegrees), s = std::sin(rot * kDegrees);
  TDim control;
  control.x = x + hx * c - hy * s;
  control.y = y + hx * s + hy * c;
  return control;
}

void TCannonBall::blowMe() const {
  for (const Arc& arc : kBurstArcs) {
    const float a = (arc.angle + rf(-10, 10)) * kDegrees;
    // Each arc ends kBurstRadius, 180 px, from the ball.
    const float ex = x + kBurstRadius * std::cos(a), ey = y + kBurstRadius * std::sin(a);
    const TDim control = bowByRot(ex, ey, arc.bowed ? kBow : 0);
    createCannonTrail(x, y, ex, ey, control.x, control.y, kBurstStep);
  }
}

void TCannonBall::draw(const Image* ballImage) const {
  if (!ballImage || !started()) return;
  Graphics& g = graphics();
  g.resetState();
  const float scale = iAmSpec ? 0.5f : 1.0f;
  g.setScale(scale, scale);
  g.setRotation(per * 1440);
  g.drawImage(*ballImage, x, y);
  g.resetState();
}
