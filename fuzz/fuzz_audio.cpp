// Feeds arbitrary bytes to the sound decoders (our WAV reader, vorbisfile
// through OggStream) and to the loop-seam scan: any file gives a sound or a
// reason, and a looping stream read past its end neither hangs nor overruns.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioCodec.h"
#include "platform/OggStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const audiocodec::Decoded decoded = audiocodec::decode(bytes);
  if (decoded.pcm && (decoded.pcm->channels < 1 || decoded.pcm->channels > 2 ||
                      decoded.pcm->samples.size() % static_cast<size_t>(decoded.pcm->channels) != 0))
    std::abort();
  if (!decoded.pcm && decoded.error.empty()) std::abort();
  audiocodec::probe(bytes);
  audiocodec::scan(bytes);
  std::string error;
  if (auto stream = OggStream::open(std::make_shared<const std::string>(bytes), error)) {
    std::vector<int16_t> out(512 * static_cast<size_t>(stream->channels()));
    for (int i = 0; i < 8; ++i)
      if (stream->read(out.data(), 512, true) > 512) std::abort();
  }
  return 0;
}
