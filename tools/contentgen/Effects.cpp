// The sound effects: short, dry and soft-edged. Cards, wood, stone and snow
// are filtered noise and small tones; coins and bells metallic pings; water
// noise with a falling filter and bubbles; the cannon a low thump with noise.
// Every effect ends at one loudness (synth::finishEffect).
#include <cmath>
#include <functional>

#include "Generator.h"
#include "Synth.h"

using synth::Filter;
using synth::Pass;

namespace {

// Every effect starts from a short silent clip, and the lambda layers sounds onto it. finishEffect
// runs after every lambda, so no effect sets its own final level, and the result is saved as
// sfx/<id>.ogg.
void write(Output& out, const std::string& id, const std::function<void(AudioClip&)>& make) {
  AudioClip clip = synth::silence(0.05);
  make(clip);
  synth::finishEffect(clip);
  out.sound("sfx/" + id + ".ogg", clip, 0.5f);
}

// --- cards and the table ---------------------------------------------------

// A card's edge snapping against another: a short band of noise and a soft body.
void cardSnap(AudioClip& c, double at, double bright, uint32_t seed, float amp = 1) {
  // bright scales both ends of the noise band's sweep, so 1.2 moves it from 3200→1500 to
  // 3840→1800; amp scales both layers, keeping the low tone at a quarter of the noise.
  synth::noise(c, at, 0.06, amp, 0.001, 0.011, {Pass::kBand, 3200 * bright, 1500 * bright, 0.9}, seed);
  synth::tone(c, at, 0.04, 190, 150, 0.25f * amp, 0.001, 0.009);
}

// A card sliding or flying through the air.
void cardWhoosh(AudioClip& c, double at, double length, double from, double to, uint32_t seed) {
  // The two timing arguments are 0.35 and 0.3 of length, so a longer whoosh swells in and fades
  // out more slowly.
  synth::noise(c, at, length, 0.45f, length * 0.35, length * 0.3, {Pass::kBand, from, to, 1.2}, seed);
}

void riffle(AudioClip& c, double at, int cards, uint32_t seed) {
  double t = at;
  for (int i = 0; i < cards; ++i) {
    // Brightness cycles through five steps from 0.80 to 0.92 and loudness through four from 0.60
    // to 0.72, and each card gets its own seed, so neighbouring snaps differ.
    cardSnap(c, t, 0.8 + 0.03 * (i % 5), seed + static_cast<uint32_t>(i), 0.6f + 0.04f * (i % 4));
    // The gap shrinks by 0.002 per card, so the riffle speeds up: for 12 cards it runs 0.055,
    // 0.053, … 0.033, or 0.528 in all, and the closing snap lands at 0.558.
    t += 0.055 - 0.002 * i;
  }
  // seed + 99 keeps the closing snap's noise apart from the per-card seeds for the counts used
  // here, 12 and 8.
  cardSnap(c, t + 0.03, 0.7, seed + 99, 1.0f);
}

// A triangle tone falling by a tenth, an overtone at 2.7 times the pitch at 35% loudness, and a
// short band of noise; the noise seed is fixed at 11, so every knock has the same click.
void woodKnock(AudioClip& c, double at, double pitch, float amp) {
  synth::tone(c, at, 0.25, pitch, pitch * 0.9, amp, 0.001, 0.035, synth::Wave::kTriangle);
  synth::tone(c, at, 0.12, pitch * 2.7, pitch * 2.6, amp * 0.35f, 0.001, 0.015);
  synth::noise(c, at, 0.05, amp * 0.5f, 0.0008, 0.008, {Pass::kBand, 1400, 900, 1.0}, 11);
}

const GeneratorRegistration kCards("sounds-cards", [](Output& out) {
  write(out, "click", [](AudioClip& c) {
    synth::noise(c, 0, 0.03, 0.7f, 0.0008, 0.004, {Pass::kBand, 2600, 2200, 2.0}, 1);
    synth::tone(c, 0, 0.04, 1500, 1400, 0.35f, 0.001, 0.008);
  });
  write(out, "losowanie", [](AudioClip& c) {
    synth::noise(c, 0, 0.016, 0.6f, 0.0006, 0.003, {Pass::kBand, 4200, 3800, 1.5}, 2);
  });
  write(out, "test", [](AudioClip& c) {
    synth::tone(c, 0, 0.6, 880, 880, 0.6f, 0.003, 0.18);
    synth::tone(c, 0, 0.4, 1760, 1760, 0.2f, 0.003, 0.08);
  });
  write(out, "card-fly-0", [](AudioClip& c) {
    cardSnap(c, 0, 1.0, 3, 0.7f);
    cardWhoosh(c, 0.01, 0.18, 1200, 4200, 4);
  });
  write(out, "card-fly-1", [](AudioClip& c) {
    cardWhoosh(c, 0, 0.2, 900, 2800, 5);
    cardSnap(c, 0.16, 0.9, 6, 0.8f);
  });
  write(out, "deck-card", [](AudioClip& c) {
    cardSnap(c, 0, 1.0, 7);
    synth::noise(c, 0.02, 0.12, 0.25f, 0.01, 0.04, {Pass::kLow, 2500, 1200, 0.7}, 8);
  });
  write(out, "card-holder", [](AudioClip& c) {
    cardSnap(c, 0, 1.2, 9);
    woodKnock(c, 0.035, 420, 0.3f);
  });
  write(out, "cards-move", [](AudioClip& c) { riffle(c, 0, 12, 10); });
  write(out, "event-cards", [](AudioClip& c) { riffle(c, 0, 8, 12); });
  write(out, "event-card-out", [](AudioClip& c) {
    cardSnap(c, 0, 1.0, 13);
    cardWhoosh(c, 0.02, 0.35, 3000, 700, 14);
  });
  write(out, "bad", [](AudioClip& c) { woodKnock(c, 0, 165, 1.0f); });
  write(out, "stone", [](AudioClip& c) {
    synth::tone(c, 0, 0.2, 95, 80, 0.8f, 0.001, 0.04);
    synth::noise(c, 0, 0.08, 0.6f, 0.0008, 0.015, {Pass::kBand, 700, 500, 1.2}, 15);
    synth::crackle(c, 0.01, 0.08, 5, 0.25f, {Pass::kBand, 1800, 1800, 1.5}, 16);
  });
  write(out, "rocks-uncover", [](AudioClip& c) {
    synth::noise(c, 0, 0.7, 0.5f, 0.01, 0.2, {Pass::kLow, 260, 90, 0.9}, 17);
    synth::crackle(c, 0, 0.6, 45, 0.55f, {Pass::kBand, 1500, 900, 1.2}, 18);
    synth::tone(c, 0, 0.3, 70, 55, 0.5f, 0.002, 0.08);
  });
  write(out, "snow", [](AudioClip& c) {
    synth::crackle(c, 0, 0.32, 28, 0.5f, {Pass::kHigh, 3000, 3500, 0.8}, 19);
    synth::noise(c, 0, 0.45, 0.2f, 0.05, 0.12, {Pass::kBand, 5000, 3000, 0.8}, 20);
  });
  write(out, "building", [](AudioClip& c) {
    // Three knocks 0.22 apart, rising 210, 225, 240.
    for (int i = 0; i < 3; ++i) woodKnock(c, 0.22 * i, 210 + 15 * i, 0.9f);
  });
});

// --- coins, water, wind and the cannon ----------------------------------------

void coinShower(AudioClip& c, double at, int coins, double low, double high, double gap, uint32_t seed) {
  for (int i = 0; i < coins; ++i) {
    // k places each coin's pitch between low and high in a stepped order: with 10 coins and seed
    // 24 the steps are 4, 1, 8, 5, 2, 9, 6, 3, 0, 7 ninths of the range. A single coin takes k =
    // 0, which avoids dividing by zero.
    const double k = coins > 1 ? static_cast<double>((i * 7 + seed) % coins) / (coins - 1) : 0;
    synth::ping(c, at + gap * i, low + (high - low) * k, 0.5f, 0.09);
  }
}

void splash(AudioClip& c, double at, double size, uint32_t seed) {
  // size sets length, fade and bubble count: 0.2 gives 0.45 of noise and 12 bubbles, while 1.0
  // gives 0.85 and 28 bubbles.
  synth::noise(c, at, 0.35 + 0.5 * size, 0.8f, 0.003, 0.06 + 0.12 * size, {Pass::kLow, 7000, 450, 0.8}, seed);
  synth::bubbles(c, at + 0.04, 0.25 + 0.4 * size, static_cast<int>(8 + 20 * size), 380, 950, 0.25f, seed + 1);
  // Only splashes above size 0.5 get the low thump, so plusk and the kraken have it and the small
  // water splashes do not.
  if (size > 0.5) synth::tone(c, at, 0.25, 85, 60, 0.5f, 0.002, 0.05);
}

void cannon(AudioClip& c, double at, double distance, uint32_t seed) {
  // distance 0 is closest; at 0.8 the bright noise drops to 0.9 × 0.2 + 0.1 = 0.28 loudness and
  // its filter sweep starts at 3200 − 2080 = 1120 instead of 3200, while the timing terms grow
  // with distance.
  const double closeness = 1.0 - distance;
  synth::tone(c, at, 1.2, 72, 34, 1.0f, 0.002, 0.22 + 0.2 * distance);
  synth::noise(c, at, 1.1, 0.9f * static_cast<float>(closeness) + 0.1f, 0.001, 0.13 + 0.2 * distance,
               {Pass::kLow, 3200 - 2600 * distance, 180, 0.8}, seed);
  synth::noise(c, at + 0.02, 1.4, 0.35f, 0.05, 0.45, {Pass::kLow, 160, 70, 0.9}, seed + 1);
  // The crackle only plays closer than 0.5, so cannon-fire has it and event-cannon does not.
  if (distance < 0.5) synth::crackle(c, at + 0.01, 0.35, 25, 0.3f, {Pass::kLow, 2200, 900, 0.8}, seed + 2);
}

// splash uses seed and seed + 1, and cannon goes up to seed + 2, which is why the seeds passed to
// them step by 2 and 3.
const GeneratorRegistration kSea("sounds-sea", [](Output& out) {
  write(out, "coin-1", [](AudioClip& c) {
    synth::ping(c, 0, 2150, 0.7f, 0.12);
    synth::ping(c, 0.07, 3250, 0.35f, 0.07);
  });
  write(out, "coin-2", [](AudioClip& c) {
    synth::ping(c, 0, 2480, 0.7f, 0.11);
    synth::ping(c, 0.055, 1900, 0.4f, 0.08);
  });
  write(out, "kasa-gora", [](AudioClip& c) {
    // Six pings rising 12% each, from 1800 up to about 3172.
    for (int i = 0; i < 6; ++i) synth::ping(c, 0.045 * i, 1800 * std::pow(1.12, i), 0.5f, 0.09);
  });
  write(out, "kasa-dol", [](AudioClip& c) {
    // Five pings falling 12% each, from 2600 down to about 1559, then a low triangle thud at 0.3.
    for (int i = 0; i < 5; ++i) synth::ping(c, 0.06 * i, 2600 * std::pow(0.88, i), 0.45f, 0.05);
    synth::tone(c, 0.3, 0.3, 120, 90, 0.5f, 0.003, 0.06, synth::Wave::kTriangle);
  });
  write(out, "buy", [](AudioClip& c) {
    coinShower(c, 0, 7, 1900, 3300, 0.04, 21);
    synth::ping(c, 0.3, 1320, 0.6f, 0.35);
  });
  write(out, "event-gold", [](AudioClip& c) { coinShower(c, 0, 14, 1700, 3600, 0.05, 22); });
  write(out, "event-gold-lost", [](AudioClip& c) {
    // Six pings falling 10% each, from 2400 to about 1417, then a longer low triangle tone.
    for (int i = 0; i < 6; ++i) synth::ping(c, 0.08 * i, 2400 * std::pow(0.9, i), 0.4f, 0.05);
    synth::tone(c, 0.45, 0.6, 110, 82, 0.6f, 0.005, 0.18, synth::Wave::kTriangle);
  });
  write(out, "event-treasure", [](AudioClip& c) {
    synth::noise(c, 0, 0.6, 0.35f, 0.08, 0.25, {Pass::kBand, 300, 520, 9.0}, 23);  // the lid's creak
    coinShower(c, 0.45, 10, 1800, 3400, 0.045, 24);
  });
  write(out, "water-1", [](AudioClip& c) { splash(c, 0, 0.2, 25); });
  write(out, "water-2", [](AudioClip& c) { splash(c, 0, 0.3, 27); });
  write(out, "plusk", [](AudioClip& c) { splash(c, 0, 1.0, 29); });
  write(out, "shallow", [](AudioClip& c) {
    synth::noise(c, 0, 1.3, 0.5f, 0.18, 0.45, {Pass::kBand, 1600, 500, 0.9}, 31);
    synth::bubbles(c, 0.2, 0.8, 18, 450, 1100, 0.2f, 32);
  });
  write(out, "event-sword-lost", [](AudioClip& c) {
    synth::tone(c, 0, 0.15, 700, 160, 0.7f, 0.002, 0.05);
    splash(c, 0.05, 0.15, 33);
  });
  write(out, "storm-off", [](AudioClip& c) {
    synth::noise(c, 0, 1.0, 0.7f, 0.2, 0.3, {Pass::kBand, 950, 280, 3.0}, 34);
    synth::ping(c, 0.5, 2600, 0.25f, 0.25);
    synth::ping(c, 0.62, 3100, 0.2f, 0.2);
  });
  write(out, "cannon-fire", [](AudioClip& c) { cannon(c, 0, 0, 35); });
  write(out, "event-cannon", [](AudioClip& c) { cannon(c, 0, 0.8, 38); });
  write(out, "hit", [](AudioClip& c) {
    synth::noise(c, 0, 0.6, 0.9f, 0.001, 0.12, {Pass::kBand, 1300, 300, 0.8}, 41);
    synth::tone(c, 0, 0.5, 58, 40, 0.8f, 0.002, 0.15);
    synth::crackle(c, 0.01, 0.4, 40, 0.5f, {Pass::kBand, 2600, 1600, 1.0}, 42);  // splinters
  });
  write(out, "event-kraken", [](AudioClip& c) {
    synth::noise(c, 0, 1.6, 0.7f, 0.35, 0.6, {Pass::kBand, 90, 160, 6.0}, 43);  // a growl from below
    synth::tone(c, 0, 1.5, 52, 41, 0.6f, 0.3, 0.5, synth::Wave::kTriangle);
    splash(c, 0.9, 0.8, 44);
  });
  write(out, "use-wildcard", [](AudioClip& c) {
    static const double kScale[] = {1175, 1319, 1568, 1760, 2093, 2349, 2637, 3136};
    // Eight pings 0.045 apart, each one a step up the table.
    for (int i = 0; i < 8; ++i) synth::ping(c, 0.045 * i, kScale[i], 0.35f, 0.15);
    synth::noise(c, 0, 0.7, 0.12f, 0.1, 0.2, {Pass::kHigh, 6000, 8000, 0.7}, 45);
  });
  // Three staggered pings at the root and at 1.26 and 1.5 times it, over faint high noise; a root
  // of 1568 gives 1568, about 1976 and 2352.
  auto chime = [](AudioClip& c, double root, uint32_t seed) {
    synth::ping(c, 0, root, 0.4f, 0.35);
    synth::ping(c, 0.03, root * 1.26, 0.35f, 0.32);
    synth::ping(c, 0.06, root * 1.5, 0.35f, 0.3);
    synth::noise(c, 0, 0.6, 0.1f, 0.08, 0.18, {Pass::kHigh, 7000, 9000, 0.7}, seed);
  };
  // chime is captured by reference; write runs the lambda before returning, while chime still
  // exists.
  write(out, "spec-card-find", [&](AudioClip& c) { chime(c, 1568, 46); });
  write(out, "event-sword", [&](AudioClip& c) {
    synth::noise(c, 0, 0.3, 0.4f, 0.01, 0.08, {Pass::kHigh, 2500, 5000, 1.0}, 47);  // the blade drawn
    chime(c, 1760, 48);
  });
});

}  // namespace
