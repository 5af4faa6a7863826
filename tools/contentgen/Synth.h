#pragma once
// Small sound synthesis for the effects: tones, filtered noise, metallic
// pings and crackle, each added into a clip at a time with a clean start (a
// short attack) and an exponential decay. Noise comes from fixed seeds: the
// same call always makes the same sound.
#include <cstdint>

#include "AudioClip.h"

namespace synth {

enum class Wave { kSine, kTriangle, kSaw, kSquare };
enum class Pass { kLow, kHigh, kBand };

// A filter whose corner moves from `from` to `to` (Hz, exponentially) over the sound.
struct Filter {
  Pass pass = Pass::kLow;
  double from = 20000, to = 20000, q = 0.707;
};

// A clip of silence, mono.
AudioClip silence(double seconds);

// A tone gliding from f0 to f1 Hz, reaching `amp` after `attack` s and then
// falling by e every `decay` s, for `length` s at most.
void tone(AudioClip& clip, double at, double length, double f0, double f1, float amp, double attack, double decay,
          Wave wave = Wave::kSine);
// White noise through a moving filter, shaped like a tone.
void noise(AudioClip& clip, double at, double length, float amp, double attack, double decay, Filter filter,
           uint32_t seed);
// A struck piece of metal (a coin, a bell): inharmonic partials above f,
// the higher ones dying sooner.
void ping(AudioClip& clip, double at, double f, float amp, double decay);
// `count` short noise clicks scattered over `length` s (gravel, splinters, bubbles' pops).
void crackle(AudioClip& clip, double at, double length, int count, float amp, Filter filter, uint32_t seed);
// Rising pings of water: `count` short sine chirps between f0 and f1 Hz.
void bubbles(AudioClip& clip, double at, double length, int count, double f0, double f1, float amp, uint32_t seed);

// Adds `source` (mono or stereo) into `clip` (mono or stereo) at a time.
void mix(AudioClip& clip, const AudioClip& source, double at, float gain = 1);
// Ends an effect: no offset, the last 10 ms faded out, and one loudness for
// every effect (the loudest tenth of a second at one level, the peak below
// full scale).
void finishEffect(AudioClip& clip);

}  // namespace synth
