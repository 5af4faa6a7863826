/*
 * Wraps one mt19937_64 engine. seed() records the value and reseeds, so the same seed replays the
 * same draws.
 */
#include "platform/Random.h"

#include <utility>

void Random::seed(uint64_t value) {
  seed_ = value;
  engine_.seed(value);
}

int Random::rand(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  std::uniform_int_distribution<int> dist(lo, hi);
  return dist(engine_);
}

double Random::rnd(double lo, double hi) {
  // Equal bounds return lo without drawing from the engine.
  if (lo == hi) return lo;
  if (lo > hi) std::swap(lo, hi);
  std::uniform_real_distribution<double> dist(lo, hi);
  return dist(engine_);
}

Random& gameRandom() {
  static Random random;
  return random;
}
