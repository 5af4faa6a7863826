/*
 * Reads WAV and OGG bytes into 16-bit interleaved PCM, reports a file's format without decoding
 * it, and measures how a sound joins when it loops. WAV is parsed here chunk by chunk and
 * converted sample by sample, while OGG goes through OggStream for all three jobs. decode and
 * probe pick the reader by the first four bytes. scan reads 256 frames at each end, seeking in
 * long OGG files instead of decoding them whole, and seamBetween compares the step across that
 * join with every other step.
 */
#include "platform/AudioCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/OggStream.h"

namespace audiocodec {

namespace {

// Little-endian reads; the top byte is shifted as unsigned so bit 31 can be set.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kIntegerPcm = 1, kFloatPcm = 3, kExtensible = 0xFFFE;

// The "fmt " and "data" chunks of a RIFF WAVE file.
struct WavLayout {
  uint16_t encoding = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  std::string_view data;
  std::string error;
};

WavLayout readWavLayout(std::string_view bytes) {
  WavLayout w;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // RIFF, the size and WAVE fill the first 12 bytes; chunks start after them.
  if (bytes.size() < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    w.error = "not a RIFF WAVE file";
    return w;
  }
  bool haveFormat = false, haveData = false;
  size_t at = 12;
  // The scan stops at the data chunk, so a format chunk placed after the data is never seen and
  // the file is reported as having none.
  while (at + 8 <= bytes.size() && !haveData) {
    const uint32_t size = le32(b + at + 4);
    const size_t body = at + 8;
    // A chunk may claim more than the file holds; a cut-off data chunk still
    // plays what arrived.
    const size_t available = std::min<size_t>(size, bytes.size() - body);
    if (std::memcmp(b + at, "fmt ", 4) == 0) {
      // Sixteen bytes hold encoding, channels, rate, byte rate (skipped), block size and bits.
      if (available < 16) {
        w.error = "WAV format chunk is too short";
        return w;
      }
      w.encoding = le16(b + body);
      w.channels = le16(b + body + 2);
      w.rate = le32(b + body + 4);
      w.blockAlign = le16(b + body + 12);
      w.bits = le16(b + body + 14);
      if (w.encoding == kExtensible) {
        if (available < 26) {
          w.error = "WAV extensible format chunk is too short";
          return w;
        }
        w.encoding = le16(b + body + 24);  // the sub-format's first two bytes name the encoding
      }
      haveFormat = true;
    } else if (std::memcmp(b + at, "data", 4) == 0) {
      w.data = bytes.substr(body, available);
      haveData = true;
    }
    // Example: a 5-byte chunk at 12 puts the next chunk at 12 + 8 + 5 + 1 = 26.
    at = body + static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
    if (at < body) break;                                  // a size that wraps around
  }
  // Checks run in order and the first failure is reported; for example, 16-bit stereo must have a
  // block size of exactly 4.
  if (!haveFormat) w.error = "WAV file has no format chunk";
  else if (!haveData) w.error = "WAV file has no data chunk";
  else if (w.channels < 1 || w.channels > 2) w.error = "WAV file has " + std::to_string(w.channels) + " channels (1 or 2 play)";
  else if (w.rate < 1000 || w.rate > 192000) w.error = "WAV file has an unusable rate of " + std::to_string(w.rate);
  else if (!((w.encoding == kIntegerPcm && (w.bits == 8 || w.bits == 16 || w.bits == 24 || w.bits == 32)) ||
             (w.encoding == kFloatPcm && w.bits == 32)))
    w.error = "WAV encoding " + std::to_string(w.encoding) + " of " + std::to_string(w.bits) + " bits is not read";
  else if (w.blockAlign != w.channels * (w.bits / 8)) w.error = "WAV block size does not match its format";
  return w;
}

// Integer samples keep their top 16 bits: 24-bit drops the low byte and 32-bit the low two. 8-bit
// 255 gives 127 << 8 = 32512 and 0 gives -32768. Float is clamped to -1..1 and scaled by 32767,
// with NaN and infinities read as 0.
int16_t sampleAt(const unsigned char* p, const WavLayout& w) {
  switch (w.bits) {
    case 8: return static_cast<int16_t>((p[0] - 128) << 8);  // 8-bit WAV is unsigned
    case 16: return static_cast<int16_t>(le16(p));
    case 24: return static_cast<int16_t>(le16(p + 1));
    default:
      if (w.encoding == kIntegerPcm) return static_cast<int16_t>(le16(p + 2));
      float f;
      const uint32_t raw = le32(p);
      std::memcpy(&f, &raw, 4);
      if (!std::isfinite(f)) return 0;
      return static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
  }
}

bool isOgg(std::string_view bytes) { return bytes.size() >= 4 && bytes.substr(0, 4) == "OggS"; }
bool isWav(std::string_view bytes) { return bytes.size() >= 4 && bytes.substr(0, 4) == "RIFF"; }

}  // namespace

Decoded decodeWav(std::string_view bytes) {
  Decoded d;
  const WavLayout w = readWavLayout(bytes);
  if (!w.error.empty()) {
    d.error = w.error;
    return d;
  }
  Pcm pcm;
  pcm.channels = w.channels;
  pcm.rate = static_cast<int>(w.rate);
  // A partial trailing frame is dropped: 1003 data bytes of 16-bit stereo give 250 frames. The
  // checks above keep blockAlign nonzero.
  const size_t frames = w.data.size() / w.blockAlign;
  const size_t step = w.bits / 8;
  pcm.samples.resize(frames * w.channels);
  const auto* p = reinterpret_cast<const unsigned char*>(w.data.data());
  for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = sampleAt(p + i * step, w);
  d.pcm = std::move(pcm);
  return d;
}

Decoded decodeOgg(std::string_view bytes) {
  Decoded d;
  // The bytes are copied into a shared string, the form OggStream::open takes.
  auto stream = OggStream::open(std::make_shared<const std::string>(bytes), d.error);
  if (!stream) return d;
  Pcm pcm;
  pcm.channels = stream->channels();
  pcm.rate = stream->rate();
  if (stream->frames() > 0) pcm.samples.reserve(static_cast<size_t>(stream->frames()) * pcm.channels);
  std::vector<int16_t> piece(4096 * static_cast<size_t>(pcm.channels));
  // Reading ends when read returns 0 frames, and only n frames of each piece are kept, so a short
  // last piece adds no stale samples.
  while (const size_t n = stream->read(piece.data(), 4096, false))
    pcm.samples.insert(pcm.samples.end(), piece.begin(), piece.begin() + static_cast<long>(n * pcm.channels));
  if (pcm.samples.empty()) {
    d.error = "OGG file holds no sound";
    return d;
  }
  d.pcm = std::move(pcm);
  return d;
}

Decoded decode(std::string_view bytes) {
  if (isOgg(bytes)) return decodeOgg(bytes);
  if (isWav(bytes)) return decodeWav(bytes);
  return {std::nullopt, "neither a WAV nor an OGG file"};
}

Probed probe(std::string_view bytes) {
  Probed p;
  if (isWav(bytes)) {
    const WavLayout w = readWavLayout(bytes);
    if (!w.error.empty()) p.error = w.error;
    else p.format = Format{w.channels, static_cast<int>(w.rate), static_cast<long long>(w.data.size() / w.blockAlign)};
  } else if (isOgg(bytes)) {
    auto stream = OggStream::open(std::make_shared<const std::string>(bytes), p.error);
    if (stream) p.format = Format{stream->channels(), stream->rate(), stream->frames()};
  } else {
    p.error = "neither a WAV nor an OGG file";
  }
  return p;
}

namespace {

constexpr size_t kSeamFrames = 256;

// The seam between the last frames of a sound and its first ones, both
// `channels` wide and interleaved.
Seam seamBetween(const std::vector<int16_t>& end, const std::vector<int16_t>& start, int channels) {
  std::vector<int16_t> joined(end);
  joined.insert(joined.end(), start.begin(), start.end());
  // The step into this frame is the one that crosses the join.
  const size_t seamAt = end.size() / static_cast<size_t>(channels);  // the first frame of the start
  Seam seam;
  for (size_t f = 1; f < joined.size() / static_cast<size_t>(channels); ++f)
    for (int c = 0; c < channels; ++c) {
      const double step = std::abs(joined[f * channels + c] - joined[(f - 1) * channels + c]) / 32768.0;
      if (f == seamAt) seam.jump = std::max(seam.jump, step);
      else seam.largestStep = std::max(seam.largestStep, step);
    }
  return seam;
}

}  // namespace

Scanned scan(std::string_view bytes) {
  Scanned s;
  if (!isOgg(bytes) && !isWav(bytes)) {
    s.error = "neither a WAV nor an OGG file";
    return s;
  }
  std::vector<int16_t> start, end;
  int channels = 0;
  std::unique_ptr<OggStream> stream;
  if (isOgg(bytes)) {
    stream = OggStream::open(std::make_shared<const std::string>(bytes), s.error);
    if (!stream) return s;
  }
  // A long OGG file (music) is not decoded whole: its start and its end,
  // where it joins when it loops, are read. Anything shorter is decoded whole.
  if (stream && stream->frames() > 10LL * stream->rate()) {
    channels = stream->channels();
    const long long frames = stream->frames();
    auto readAt = [&](long long frame, std::vector<int16_t>& into) {
      into.resize(kSeamFrames * channels);
      // Reads until 256 frames arrive or the stream gives nothing; fewer counts as failure.
      if (!stream->seek(frame)) return false;
      size_t got = 0;
      while (got < kSeamFrames) {
        const size_t n = stream->read(into.data() + got * channels, kSeamFrames - got, false);
        if (n == 0) break;
        got += n;
      }
      into.resize(got * channels);
      return got == kSeamFrames;
    };
    if (!readAt(0, start) || !readAt(frames - static_cast<long long>(kSeamFrames), end)) {
      s.error = "the OGG file cannot be read to its end";
      return s;
    }
    s.format = Format{channels, stream->rate(), frames};
  } else {
    Decoded d = decode(bytes);
    if (!d.pcm) {
      s.error = d.error;
      return s;
    }
    channels = d.pcm->channels;
    // A short sound serves as both ends; it is trimmed to its first and last 256 frames below. A
    // 100-frame sound keeps all 100 frames in each, so its last frame is compared with its first.
    start = end = d.pcm->samples;
    s.format = Format{channels, d.pcm->rate, static_cast<long long>(d.pcm->frames())};
  }
  const size_t keep = kSeamFrames * channels;
  if (start.size() > keep) start.resize(keep);
  if (end.size() > keep) end.erase(end.begin(), end.end() - static_cast<long>(keep));
  // An empty sound has no seam, so its format is dropped too.
  if (start.empty()) {
    s.format.reset();
    s.error = "the file holds no sound";
    return s;
  }
  s.seam = seamBetween(end, start, channels);
  return s;
}

}  // namespace audiocodec
