#pragma once
// Decoding sound files into 16-bit samples: WAV with our own small reader
// (integer PCM of 8, 16, 24 or 32 bits or 32-bit float, mono or stereo) and
// OGG Vorbis through vorbisfile. These read files from outside the game: any
// bytes give a sound or the reason there is none, never a crash.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audiocodec {

struct Pcm {
  int channels = 0;              // 1 or 2
  int rate = 0;                  // frames a second
  std::vector<int16_t> samples;  // interleaved, channels per frame
  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

struct Decoded {
  std::optional<Pcm> pcm;
  std::string error;  // why decoding failed, when it did
};

// What a file holds, read from its headers only.
struct Format {
  int channels = 0, rate = 0;
  long long frames = 0;
};

struct Probed {
  std::optional<Format> format;
  std::string error;
};

// How a sound that loops joins its end to its start, in full scale (2 is
// the whole range): the jump from the last sample to the first, and the
// largest step between neighbouring samples in the stretch on either side of
// the seam, which is how much the sound itself moves there.
struct Seam {
  double jump = 0, largestStep = 0;
  // A jump well beyond what the sound does on its own is heard as a click.
  bool clicks() const { return jump > 2 * largestStep + 0.003; }
};

struct Scanned {
  std::optional<Format> format;
  std::optional<Seam> seam;
  std::string error;
};

// The file's format and its seam: a sound is decoded whole, a long OGG file
// (music) at its start and its end.
Scanned scan(std::string_view bytes);

// Picks the decoder from the file's signature ("RIFF" WAV, "OggS" Vorbis).
Decoded decode(std::string_view bytes);
Decoded decodeWav(std::string_view bytes);
Decoded decodeOgg(std::string_view bytes);
Probed probe(std::string_view bytes);

}  // namespace audiocodec
