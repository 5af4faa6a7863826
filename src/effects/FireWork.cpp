/*
 * Gold coins are launched in a ring of twelve by createFireWorkBurst and live in the run's
 * firework list, which updateAll and drawAll walk. Each update moves a coin by its velocity, adds
 * its acceleration to that velocity and spins it, all scaled by delta. A coin drops one gold
 * sparkle at most every 15 ms. Once its time has passed, it fades and leaves the list when its
 * alpha falls below zero.
 */
#include "effects/FireWork.h"

#include <algorithm>
#include <cmath>

#include "core/Timing.h"
#include "effects/FireWorks.h"
#include "effects/ParticleEffects.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
int64_t now() { return gameClock().millisecs(); }
}  // namespace

void TFireWork::clearMe() { fireworkList().clear(); }

void TFireWork::updateAll() {
  fireworkList().forEach([](TFireWork& coin) { coin.update(); });
}

void TFireWork::drawAll() {
  fireworkList().forEach([](const TFireWork& coin) { coin.draw(); });
  graphics().resetState();
}

void TFireWork::update() {
  x += ax * delta;
  y += ay * delta;
  // The shadow's offset grows with each update until it reaches 32.
  sh = std::min(32.0f, sh + 0.05f * delta);
  ax += adx * delta;
  ay += ady * delta;
  rot += 3 * delta;
  const int64_t clockNow = now();
  if (clockNow > partTime) {
    partTime = clockNow + 15;
    Random& random = gameRandom();
    const int sparkX = static_cast<int>(x + static_cast<float>(random.rand(-5, 5)));
    const int sparkY = static_cast<int>(y + static_cast<float>(random.rand(-5, 5)));
    createGoldSparkle(static_cast<float>(sparkX), static_cast<float>(sparkY));
  }
  // time is 1 to 2 s after creation. From then on, alpha falls by 0.002 per unit of delta until
  // the coin is removed.
  if (clockNow > time) {
    a -= 0.002f * delta;
    if (a < 0) {
      a = 0;
      destroy();
    }
  }
}

void TFireWork::draw() const {
  const auto& images = fireworks().images;
  // An out-of-range or missing picture draws nothing.
  if (n < 0 || n >= static_cast<int>(images.size()) || !images[static_cast<size_t>(n)]) return;
  const Image& coin = *images[static_cast<size_t>(n)];
  Graphics& g = graphics();
  // Scale and rotation stay set for all three draws; drawAll resets the state after the walk.
  g.setScale(0.7f, 0.7f);
  g.setRotation(rot);
  // The shadow, the coin, and its glint.
  g.setBlend(BlendMode::Alpha);
  g.setColor(0, 0, 0);
  g.setAlpha(0.3f * a);
  g.drawImage(coin, x + sh, y + sh);
  g.setColor(255, 255, 255);
  g.setAlpha(a);
  g.drawImage(coin, x, y);
  g.setBlend(BlendMode::Light);
  g.setAlpha(0.3f * a);
  g.drawImage(coin, x, y);
}

void TFireWork::destroy() {
  if (list) list->remove(this);
}

// The colour argument is not used, and every coin uses picture 0. ady adds 0.03 to 0.05 to ay on
// each update, bending the path toward larger y.
TFireWorkPtr createFireWork(float x, float y, float ax, float ay, TRGB) {
  auto coin = std::make_shared<TFireWork>();
  Random& random = gameRandom();
  coin->x = x;
  coin->y = y;
  coin->ax = ax;
  coin->ay = ay;
  coin->time = now() + random.rand(1000, 2000);
  coin->ady = static_cast<float>(random.rnd(0.03, 0.05));
  coin->adx = 0;
  coin->n = 0;
  fireworkList().add(coin);
  return coin;
}

void createFireWorkBurst(float x, float y) {
  Random& random = gameRandom();
  // Angles 1, 31, … up to 331 give twelve coins, each with a speed of 2 to 3 and a start within 5
  // px of the point.
  for (int angle = 1; angle < 360; angle += 30) {
    const float speed = static_cast<float>(random.rnd(2, 3));
    const TRGB colour = random.rand(0, 1) ? TRGB{255, 220, 0} : TRGB{255, 60, 0};
    const float rad = static_cast<float>(angle) * kDegrees;
    createFireWork(x + static_cast<float>(random.rand(-5, 5)), y + static_cast<float>(random.rand(-5, 5)),
                   speed * std::cos(rad), speed * std::sin(rad), colour);
  }
}
