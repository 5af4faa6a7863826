#pragma once
// An OGG Vorbis file decoded a piece at a time from bytes in memory: music is
// streamed instead of held decoded (a minute of it is 10 MiB of samples).
// Reading on past the end with looping starts again at the first sample, so a
// track that ends where it begins loops without a gap.
#include <cstdint>
#include <memory>
#include <string>

class OggStream {
 public:
  // Nothing, with the reason in `error`, when the bytes are not Vorbis of
  // one or two channels.
  static std::unique_ptr<OggStream> open(std::shared_ptr<const std::string> bytes, std::string& error);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  // Frames in the whole file; -1 when the file does not say.
  long long frames() const { return frames_; }

  // Reads up to `maxFrames` frames of interleaved samples into `out`; the
  // frames read. With `loop`, the end is followed by the start; without it,
  // 0 means the end. A damaged stretch of the file is skipped.
  size_t read(int16_t* out, size_t maxFrames, bool loop);
  // Goes to that frame; false when the file cannot seek there.
  bool seek(long long frame);

  struct State;

 private:
  OggStream() = default;
  std::unique_ptr<State> state_;
  int channels_ = 0, rate_ = 0;
  long long frames_ = -1;
};
