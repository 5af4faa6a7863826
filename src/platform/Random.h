#pragma once
// The game's one seedable random generator: a seeded run deals the same cards,
// rolls the same events and places the same particles every time.
#include <cstdint>
#include <random>

class Random {
 public:
  void seed(uint64_t value);
  uint64_t seedValue() const { return seed_; }

  // A whole number from lo to hi, both included (the bounds may come in either order).
  int rand(int lo, int hi);
  // A real number uniform in [lo, hi).
  double rnd(double lo, double hi);
  // A real number uniform in [0, 1).
  double rnd() { return rnd(0.0, 1.0); }

 private:
  std::mt19937_64 engine_{1};
  uint64_t seed_ = 1;
};

Random& gameRandom();
