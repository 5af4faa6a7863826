/*
 * Both functions round the multiplier to tenths, so the text and the score agree. For example,
 * 2.46 gives 25 tenths, shown as "2.5", and 7 points score 7*25/10 = 17.
 */
#include "table/TableFigures.h"

#include <cmath>

namespace {
long long tenths(float multiplier) { return std::llround(static_cast<double>(multiplier) * 10); }
}  // namespace

std::string formatMultiplier(float multiplier) {
  const long long t = tenths(multiplier);
  return std::to_string(t / 10) + "." + std::to_string(std::llabs(t % 10));
}

int multipliedScore(int points, float multiplier) {
  return static_cast<int>(static_cast<long long>(points) * tenths(multiplier) / 10);
}
