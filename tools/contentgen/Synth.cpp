/*
 * Generates short sound effects sample by sample and adds them into AudioClip buffers. tone, noise
 * and the helpers built on them (ping, crackle, bubbles) first grow the clip, then add each
 * frame's value to every channel, so overlapping calls sum rather than overwrite. Each frame is an
 * oscillator or a seeded noise source, shaped by envelope, with pitch or filter corner moved by
 * glide. mix adds whole clips together, and finishEffect is meant to run last: it filters out the
 * offset, fades the end and sets one loudness for the whole clip.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A repeatable white-noise source.
class Random {
 public:
  // The seed is scrambled before use so that neighbouring seeds such as 1 and 2 start from
  // far-apart states.
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // Three shift-xor steps of a 32-bit xorshift; each call advances the state once, so the order of
  // calls fixes the sequence.
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Only the low 24 bits are used, so every result is exactly representable in a float and lies in
  // [0, 1), never reaching 1.
  float uniform() { return static_cast<float>(next() & 0xFFFFFF) / static_cast<float>(0x1000000); }  // 0..1
  float white() { return uniform() * 2 - 1; }

 private:
  uint32_t state_;
};

// A biquad after the well-known cookbook, its corner set per sample.
class Biquad {
 public:
  // The corner is clamped to 10 Hz up to 45% of the rate, keeping w below pi. Any pass other than
  // low or high gets the band-pass numerators. All coefficients are divided by a0, so process
  // never divides.
  void set(Pass pass, double f, double q, double rate) {
    f = std::clamp(f, 10.0, rate * 0.45);
    const double w = kTwoPi * f / rate, c = std::cos(w), a = std::sin(w) / (2 * q);
    double b0, b1, b2;
    switch (pass) {
      case Pass::kLow: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
      case Pass::kHigh: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
      default: b0 = a, b1 = 0, b2 = -a; break;
    }
    const double a0 = 1 + a;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - a) / a0;
  }
  // Direct form I: the last two inputs and outputs live in the object, so one Biquad must be fed
  // one signal in order. Calling set again changes only the coefficients, not this history.
  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  // The default coefficients pass the input through unchanged until set is called.
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double envelope(double t, double length, double attack, double decay) {
  if (t < 0 || t >= length) return 0;
  double e = t < attack ? t / attack : std::exp(-(t - attack) / decay);
  const double tail = 0.005;  // never stop on a sample that is not near zero
  if (length - t < tail) e *= (length - t) / tail;
  return e;
}

// Moves from one value to the other at a fixed ratio per second. For example, 440 to 880 over 1 s
// gives 440 * 2^0.5, about 622, at t 0.5. A zero or negative length holds the start value.
double glide(double from, double to, double t, double length) {
  return length > 0 ? from * std::pow(to / from, std::clamp(t / length, 0.0, 1.0)) : from;
}

// The phase counts cycles, and only its fractional part is used. Every shape runs from -1 to 1;
// the triangle is -1 at p 0 and 1 at p 0.5.
double waveAt(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::kTriangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::kSaw: return 2 * p - 1;
    case Wave::kSquare: return p < 0.5 ? 1 : -1;
    default: return std::sin(kTwoPi * p);
  }
}

// Grows a mono clip to hold `at + length` seconds.
void reserve(AudioClip& clip, double end) {
  // The clip only ever grows, and new frames are zero. Rounding the end up makes floor(at*rate) +
  // floor(length*rate) stay below the frame count, which is what lets addAt skip bounds checks.
  const size_t frames = static_cast<size_t>(std::ceil(end * clip.rate));
  if (clip.frames() < frames) clip.samples.resize(frames * clip.channels, 0.0f);
}

// The same value goes into every channel, so a synthesised sound is centred in a stereo clip.
void addAt(AudioClip& clip, size_t frame, float value) {
  for (int c = 0; c < clip.channels; ++c) clip.samples[frame * clip.channels + c] += value;
}

}  // namespace

AudioClip silence(double seconds) { return AudioClip(1, static_cast<size_t>(seconds * AudioClip::kRate)); }

void tone(AudioClip& clip, double at, double length, double f0, double f1, float amp, double attack, double decay,
          Wave wave) {
  reserve(clip, at + length);
  const size_t first = static_cast<size_t>(at * clip.rate);
  const size_t n = static_cast<size_t>(length * clip.rate);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / clip.rate;
    // The phase advances by the current frequency each sample, so a glide changes pitch with no
    // jump in the waveform.
    phase += glide(f0, f1, t, length) / clip.rate;
    addAt(clip, first + i, static_cast<float>(amp * envelope(t, length, attack, decay) * waveAt(wave, phase)));
  }
}

void noise(AudioClip& clip, double at, double length, float amp, double attack, double decay, Filter filter,
           uint32_t seed) {
  reserve(clip, at + length);
  Random random(seed);
  // Both stages get the same settings each time, so the response of one is applied twice.
  Biquad first, second;  // two in a row: a steeper slope
  const size_t start = static_cast<size_t>(at * clip.rate);
  const size_t n = static_cast<size_t>(length * clip.rate);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / clip.rate;
    // Coefficients are refreshed every 16 samples, not every sample, which limits the cos and sin
    // calls while the corner still moves smoothly.
    if (i % 16 == 0) {
      const double f = glide(filter.from, filter.to, t, length);
      first.set(filter.pass, f, filter.q, clip.rate);
      second.set(filter.pass, f, filter.q, clip.rate);
    }
    const double v = second.process(first.process(random.white()));
    addAt(clip, start + i, static_cast<float>(amp * envelope(t, length, attack, decay) * v));
  }
}

void ping(AudioClip& clip, double at, double f, float amp, double decay) {
  // The partials of a small struck disc, each quieter and shorter than the last.
  static const double kRatios[] = {1.0, 2.32, 4.25, 6.63, 9.38};
  for (size_t k = 0; k < std::size(kRatios); ++k) {
    // Partial k decays 1 + 0.8k times faster and is 1 + 0.9k times quieter. With decay 0.5,
    // partial 0 lasts min(3, 2) = 2 s, and partial 4 has d ≈ 0.119, lasts ≈ 0.71 s and has
    // amp/4.6.
    const double d = decay / (1 + 0.8 * static_cast<double>(k));
    tone(clip, at, std::min(6 * d, 2.0), f * kRatios[k], f * kRatios[k], amp / (1.0f + 0.9f * k), 0.0015, d);
  }
}

void crackle(AudioClip& clip, double at, double length, int count, float amp, Filter filter, uint32_t seed) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    // Click times are spread uniformly over [at, at + length). Each click is 12 ms long and gets
    // its own seed, so no two share a noise pattern.
    const double when = at + length * random.uniform();
    const float loud = amp * (0.3f + 0.7f * random.uniform());
    noise(clip, when, 0.012, loud, 0.0008, 0.003, filter, seed + 7919u * static_cast<uint32_t>(i + 1));
  }
}

void bubbles(AudioClip& clip, double at, double length, int count, double f0, double f1, float amp, uint32_t seed) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    // Three draws per bubble (time, pitch, loudness), taken in this order. Reordering them changes
    // every sound made from the same seed.
    const double when = at + length * random.uniform();
    const double f = f0 + (f1 - f0) * random.uniform();
    tone(clip, when, 0.05, f, f * 1.6, amp * (0.4f + 0.6f * random.uniform()), 0.002, 0.015);
  }
}

// Frames are copied one to one, with no rate conversion, starting at the clip's frame for `at`.
// The clip grows to fit the source.
void mix(AudioClip& clip, const AudioClip& source, double at, float gain) {
  const size_t start = static_cast<size_t>(at * clip.rate);
  const size_t frames = start + source.frames();
  if (clip.frames() < frames) clip.samples.resize(frames * clip.channels, 0.0f);
  for (size_t i = 0; i < source.frames(); ++i)
    for (int c = 0; c < clip.channels; ++c) {
      // A mono source feeds every channel from its only channel, and a stereo source into stereo
      // maps channel to channel.
      const int from = std::min(c, source.channels - 1);
      float v = source.samples[i * source.channels + from];
      // Stereo into mono takes the average of left and right instead of the left channel alone.
      if (clip.channels == 1 && source.channels == 2) v = (v + source.samples[i * 2 + 1]) / 2;
      clip.samples[(start + i) * clip.channels + c] += v * gain;
    }
}

void finishEffect(AudioClip& clip) {
  // No offset: a gentle high-pass at 25 Hz, channel by channel.
  for (int c = 0; c < clip.channels; ++c) {
    // Each channel gets a fresh filter, so one channel's history never carries into the next.
    Biquad dc;
    dc.set(Pass::kHigh, 25, 0.707, clip.rate);
    for (size_t i = 0; i < clip.frames(); ++i) {
      float& s = clip.samples[i * clip.channels + c];
      s = static_cast<float>(dc.process(s));
    }
  }
  // The fade covers rate/100 frames (10 ms), or the whole clip if it is shorter. The final frame
  // is multiplied by 0.
  const size_t fade = std::min<size_t>(clip.frames(), clip.rate / 100);
  for (size_t i = 0; i < fade; ++i)
    for (int c = 0; c < clip.channels; ++c)
      clip.samples[(clip.frames() - 1 - i) * clip.channels + c] *= static_cast<float>(i) / fade;
  // The loudest tenth of a second sets the loudness.
  const size_t window = static_cast<size_t>(clip.rate / 10) * clip.channels;
  // The running sum of squares spans one tenth of a second of interleaved samples. Dividing by
  // min(i + 1, window) keeps the first, partial windows from reading as quieter than they are.
  double loudest = 0, sum = 0;
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    if (i >= window) sum -= static_cast<double>(clip.samples[i - window]) * clip.samples[i - window];
    loudest = std::max(loudest, sum / static_cast<double>(std::min(i + 1, window)));
  }
  const float peak = clip.peak();
  if (peak <= 0) return;
  // The gain is the smaller of the two limits. With peak 0.5 and a loudest RMS of 0.1 it is
  // min(1.6, 2.0) = 1.6, so here the peak sets the level.
  const float gain = std::min(0.8f / peak, static_cast<float>(0.2 / std::sqrt(loudest)));
  for (float& s : clip.samples) s *= gain;
}

}  // namespace synth
