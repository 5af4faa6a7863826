#pragma once
// A sound being made: float samples from -1 to 1, interleaved, at one rate.
#include <cstddef>
#include <vector>

struct AudioClip {
  static constexpr int kRate = 44100;
  int rate = kRate;
  int channels = 1;
  std::vector<float> samples;

  AudioClip() = default;
  AudioClip(int channelCount, size_t frames) : channels(channelCount), samples(frames * channelCount, 0.0f) {}
  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return static_cast<double>(frames()) / rate; }
  float peak() const;
  double rms() const;
  // Scales the clip so that its loudest sample reaches `level`.
  void normalise(float level);
};

// The clip as an OGG Vorbis file, at a quality from 0 to 1. The same samples
// always give the same bytes.
std::vector<unsigned char> encodeOgg(const AudioClip& clip, float quality);
