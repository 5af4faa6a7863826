/*
 * Flies one cannon ball of the title salvo: boomFrom sets its launch point, speed and water line,
 * update moves it each frame once the game clock passes startTime, and draw shows it at half
 * scale. The first update past startTime plays the shot and makes the muzzle flash. After that the
 * ball trails a smoke puff every 50 ms and falls under gravity capped at kFastestFall. Crossing
 * startY clamps it there, splashes it and zeroes dAlpha, so alpha moves toward zero until
 * finished() holds.
 */
#include "screens/MMCBall.h"

#include <algorithm>
#include <cmath>

#include "audio/GlobalSnd.h"
#include "core/RunSlot.h"
#include "core/Timing.h"
#include "effects/ParticleEffects.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr float kWaterLine = 545;
constexpr float kSpeed = 3;
constexpr float kGravity = 0.02f, kFastestFall = 5;
constexpr int64_t kSmokeEveryMs = 50;
constexpr int kFlashParticles = 31, kSprayParticles = 16;

int rand(int lo, int hi) { return gameRandom().rand(lo, hi); }
float rf(int lo, int hi) { return static_cast<float>(rand(lo, hi)); }

void playSound(const char* id) {
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->playMySound(id);
}

}  // namespace

void TMMCBall::boomFrom(float fromX, float fromY) {
  x = fromX;
  y = fromY;
  // On screen y grows downward, so a negative angle points up: 35 degrees gives ax about 2.46 and
  // ay about -1.72.
  const float theta = -rf(30, 40) * kDegrees;
  ax = kSpeed * std::cos(theta);
  ay = kSpeed * std::sin(theta);
  startY = kWaterLine + rf(-5, 10);
}

void TMMCBall::shiftTimes(int64_t ms) {
  startTime += ms;
  partTime += ms;
}

void TMMCBall::_muzzleFlash(TParticleList& particles) const {
  for (int i = 0; i < kFlashParticles; ++i) {
    const TRGB colour =
        rand(0, 10) == 0 ? TRGB{rand(150, 255), 0, 0} : TRGB{rand(150, 255), rand(150, 255), 0};
    const float toX = x + rf(-10, 10), toY = y + rf(-10, 10);
    createParticle(rand(1, 2), x, y, toX, toY, (x + toX) / 2, (y + toY) / 2, colour, 1, 0, 0.5f, 0, 0, 0,
                   BlendMode::Alpha, 0, 500, &particles);
  }
}

void TMMCBall::_flush(TParticleList& particles) {
  dAlpha = 0;
  // The flag limits the splash sound to the first call; every call still makes spray.
  if (!byloFlush) playSound("plusk");
  byloFlush = 1;
  for (const float side : {1.0f, -1.0f}) {
    for (int i = 0; i < kSprayParticles; ++i) {
      const int c = rand(150, 255);
      const TRGB colour = rand(0, 3) == 0 ? TRGB{rand(150, 255), rand(150, 255), rand(150, 255)} : TRGB{0, c, c};
      const float toX = x + side * rf(10, 25), toY = y - rf(15, 35);
      // Bent upward first, so the drops rise and fall back.
      createParticle(3, x, y, toX, y, (x + toX) / 2, toY, colour, 1, 0, 0.1f, 0.5f, 0, 0, BlendMode::Light,
                     rand(0, 300), 500, &particles);
    }
  }
}

void TMMCBall::update(TParticleList& particles) {
  const int64_t now = gameClock().millisecs();
  // Before its start time a ball neither moves nor makes anything; shiftTimes moves startTime on
  // after a pause.
  if (now < startTime) return;
  if (!byloBoom) {
    playSound("cannon-fire");
    _muzzleFlash(particles);
    byloBoom = 1;
    partTime = now;
  }
  approach(alpha, dAlpha, 0.05f);
  x += ax * delta;
  y += ay * delta;
  if (now - partTime >= kSmokeEveryMs) {
    createSmallSmokePuff(x, y, &particles);
    partTime = now;
  }
  // Gravity is added after the move, so it bends the next frame's step, and the fall speed never
  // passes kFastestFall.
  ay = std::min(ay + kGravity * delta, kFastestFall);
  if (y > startY) {
    y = startY;
    _flush(particles);
    ax = 0;
    ay = 0;
  }
}

void TMMCBall::draw(const ImagePtr& ball) const {
  if (!ball || gameClock().millisecs() < startTime) return;
  Graphics& g = graphics();
  g.setColor(255, 255, 255);
  g.setBlend(BlendMode::Alpha);
  g.setScale(0.5f, 0.5f);
  g.setRotation(0);
  g.setAlpha(alpha);
  g.drawImage(*ball, x, y);
  g.resetState();
}
