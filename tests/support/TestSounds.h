#pragma once
// Sounds made in a test: 16-bit WAV files of tones, written by hand so that a
// test knows every sample it will hear.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace testsounds {

// A RIFF WAVE file of 16-bit samples (interleaved when stereo).
inline std::string wav(const std::vector<int16_t>& samples, int channels = 1, int rate = 44100) {
  auto le = [](std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  std::string fmt;
  le(fmt, 1, 2);
  le(fmt, static_cast<uint32_t>(channels), 2);
  le(fmt, static_cast<uint32_t>(rate), 4);
  le(fmt, static_cast<uint32_t>(rate * channels * 2), 4);
  le(fmt, static_cast<uint32_t>(channels * 2), 2);
  le(fmt, 16, 2);
  std::string data;
  for (int16_t s : samples) le(data, static_cast<uint16_t>(s), 2);
  std::string out = "RIFF";
  le(out, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
  out += "WAVEfmt ";
  le(out, static_cast<uint32_t>(fmt.size()), 4);
  out += fmt + "data";
  le(out, static_cast<uint32_t>(data.size()), 4);
  return out + data;
}

// A mono sine of `seconds` at `amplitude` (0 to 1) of full scale.
inline std::vector<int16_t> sine(double seconds, double hz = 441, double amplitude = 0.5, int rate = 44100) {
  std::vector<int16_t> out(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * hz * i / rate)));
  return out;
}

// Root mean square of interleaved stereo output over frames [from, to).
inline double rms(const std::vector<float>& out, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from * 2; i < to * 2 && i < out.size(); ++i) sum += static_cast<double>(out[i]) * out[i];
  return to > from ? std::sqrt(sum / static_cast<double>((to - from) * 2)) : 0;
}

}  // namespace testsounds
