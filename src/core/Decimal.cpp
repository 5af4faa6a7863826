/*
 * Implements the truncating helpers. Each one bounds the value to ±1e9 and scales it by a power of
 * ten. A result within a millionth of a whole number, relative to its size, is snapped onto that
 * number, and then it is truncated toward zero.
 */
#include "core/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kBound = 1e9;

// A float carries about seven significant digits: anything closer than this
// share of the value to the next whole number is rounding noise.
constexpr double kNoise = 1e-6;

double withoutNoise(double value) {
  const double nearest = std::round(value);
  // The tolerance scales with the value but is never below 1e-6. For example, 1299.99995 lies 5e-5
  // from 1300, well within 1.3e-3, so it becomes 1300.
  if (std::fabs(value - nearest) <= kNoise * std::max(1.0, std::fabs(value))) return nearest;
  return value;
}

double pow10(int places) {
  double scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  return scale;
}

}  // namespace

int wholePart(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::trunc(withoutNoise(std::clamp(value, -kBound, kBound))));
}

double truncatedTo(double value, int places) {
  if (std::isnan(value)) return 0;
  const double scale = pow10(std::clamp(places, 0, 6));
  return std::trunc(withoutNoise(std::clamp(value, -kBound, kBound) * scale)) / scale;
}

std::string truncatedText(double value, int places) {
  if (std::isnan(value)) value = 0;
  places = std::clamp(places, 0, 6);
  const double scale = pow10(places);
  // The sign is written apart from the magnitude. So -0.5 at one place gives scaled −5, whole 0
  // and fraction 5, which reads "-0.5".
  const long long scaled = static_cast<long long>(std::trunc(withoutNoise(std::clamp(value, -kBound, kBound) * scale)));
  const long long whole = std::llabs(scaled) / static_cast<long long>(scale);
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(whole);
  if (places == 0) return text;
  std::string fraction = std::to_string(std::llabs(scaled) % static_cast<long long>(scale));
  // Leading zeros are restored. 1.05 at two places scales to 105, giving fraction "5" and then
  // "05".
  fraction.insert(0, static_cast<size_t>(places) - fraction.size(), '0');
  return text + "." + fraction;
}
