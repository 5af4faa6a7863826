/*
 * Defines an RGB colour whose channels run from 0 to 1, a compile-time converter from packed
 * 0xRRGGBB integers, pi, and the named palette built with that converter. The lighter and darker
 * helpers move a colour toward white or black by a fraction.
 */
#pragma once
// The colours every picture of the game is drawn with.
#include <cstdint>

struct Rgb {
  double r, g, b;
  constexpr Rgb lighter(double amount) const {
    // Each channel moves toward 1 by the given fraction of its remaining gap, so 0 keeps the
    // colour and 1 gives white. For example, r 0.2 with amount 0.5 becomes 0.2 + 0.8 × 0.5 = 0.6.
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount};
  }
  constexpr Rgb darker(double amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount)}; }
};

constexpr Rgb hex(uint32_t v) {
  // Each byte is divided by 255, so a byte of 0xFF maps to exactly 1.0 and 0 maps to 0.
  return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

constexpr double kPi = 3.14159265358979323846;

namespace palette {
constexpr Rgb kDeepSea = hex(0x0B2E4A);
constexpr Rgb kDeepSea2 = hex(0x14507A);
constexpr Rgb kShallowSea = hex(0x2E86AB);
constexpr Rgb kSky = hex(0x7CC6E0);
constexpr Rgb kSkyPale = hex(0xD8F1F7);
constexpr Rgb kSand = hex(0xF2E2B6);
constexpr Rgb kParchment = hex(0xE6CC8F);
constexpr Rgb kParchmentDark = hex(0xC9A86A);
constexpr Rgb kWoodDark = hex(0x6B4226);
constexpr Rgb kWood = hex(0x8B5A2B);
constexpr Rgb kWoodLight = hex(0xA8713B);
constexpr Rgb kGold = hex(0xF2B632);
constexpr Rgb kGoldLight = hex(0xFFD86B);
constexpr Rgb kCardFace = hex(0xFFFDF6);
constexpr Rgb kInk = hex(0x2A2A2A);
constexpr Rgb kRedSuit = hex(0xC62828);
constexpr Rgb kBlackSuit = hex(0x1E1E24);
constexpr Rgb kDanger = hex(0xE53935);
constexpr Rgb kCalm = hex(0x43A047);
constexpr Rgb kIce = hex(0xE3F4FF);
constexpr Rgb kIceBlue = hex(0x9BD3F2);
constexpr Rgb kWhite = {1, 1, 1};
}  // namespace palette
