/*
 * Decodes Ogg Vorbis held in memory through libvorbisfile, which pulls bytes through three
 * callbacks that move a cursor kept in State. open() accepts only one or two channels at a
 * plausible rate and records the format. read() fills an interleaved 16-bit buffer, skipping holes
 * and going back to frame 0 when looping. The destructor frees the decoder only if opening got
 * that far.
 */
#include "platform/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

// The shared pointer keeps the bytes alive while the decoder reads them; position is the
// callbacks' cursor into them.
struct OggStream::State {
  std::shared_ptr<const std::string> bytes;
  size_t position = 0;
  OggVorbis_File file{};
  // Set only after ov_open_callbacks succeeds, and the destructor checks it before calling
  // ov_clear.
  bool opened = false;
};

namespace {

size_t readBytes(void* out, size_t size, size_t count, void* source) {
  auto* s = static_cast<OggStream::State*>(source);
  const size_t wanted = size * count;
  const size_t left = s->bytes->size() - s->position;
  const size_t n = std::min(wanted, left);
  std::memcpy(out, s->bytes->data() + s->position, n);
  s->position += n;
  // Returns whole items, as fread does; a size of 0 gives 0 instead of dividing by it.
  return size ? n / size : 0;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<OggStream::State*>(source);
  const long long size = static_cast<long long>(s->bytes->size());
  long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(s->position) : size;
  const long long target = base + offset;
  // A target before the start or past the end fails with -1 and leaves the position as it was.
  if (target < 0 || target > size) return -1;
  s->position = static_cast<size_t>(target);
  return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<OggStream::State*>(source)->position); }

const char* vorbisError(int code) {
  switch (code) {
    case OV_ENOTVORBIS: return "not Vorbis";
    case OV_EBADHEADER: return "a damaged Vorbis header";
    case OV_EVERSION: return "an unknown Vorbis version";
    case OV_EREAD: return "a read error";
    default: return "a damaged Vorbis stream";
  }
}

}  // namespace

std::unique_ptr<OggStream> OggStream::open(std::shared_ptr<const std::string> bytes, std::string& error) {
  std::unique_ptr<OggStream> stream(new OggStream);
  stream->state_ = std::make_unique<State>();
  State& s = *stream->state_;
  s.bytes = std::move(bytes);
  const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
  if (const int code = ov_open_callbacks(&s, &s.file, nullptr, 0, callbacks); code != 0) {
    error = std::string("OGG file holds ") + vorbisError(code);
    return nullptr;
  }
  s.opened = true;
  const vorbis_info* info = ov_info(&s.file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1000 || info->rate > 192000) {
    error = "OGG file is not Vorbis of one or two channels at a usable rate";
    return nullptr;
  }
  stream->channels_ = info->channels;
  stream->rate_ = static_cast<int>(info->rate);
  const ogg_int64_t total = ov_pcm_total(&s.file, -1);
  stream->frames_ = total >= 0 ? static_cast<long long>(total) : -1;
  return stream;
}

OggStream::~OggStream() {
  if (state_ && state_->opened) ov_clear(&state_->file);
}

size_t OggStream::read(int16_t* out, size_t maxFrames, bool loop) {
  const size_t frameBytes = static_cast<size_t>(channels_) * sizeof(int16_t);
  size_t done = 0;
  int restarts = 0;
  int failures = 0;
  while (done < maxFrames) {
    int section = 0;
    const long want = static_cast<long>(std::min<size_t>((maxFrames - done) * frameBytes, 1 << 16));
    // Each call asks for at most 64 KiB and ov_read may return less, so the loop repeats. The
    // arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples, written after the frames
    // already done.
    const long got = ov_read(&state_->file, reinterpret_cast<char*>(out + done * channels_), want, 0, 2, 1, &section);
    if (got > 0) {
      done += static_cast<size_t>(got) / frameBytes;
      // Any data resets the restart count, so two ends in a row with nothing in between stop the
      // read instead of looping forever.
      restarts = 0;
      continue;
    }
    if (got == OV_HOLE && ++failures < 64) continue;  // a damaged page: skip it
    // The end (or a stream that cannot go on): with looping, from the start,
    // unless the start itself gives nothing.
    if (!loop || ++restarts > 1 || !seek(0)) break;
  }
  return done;
}

bool OggStream::seek(long long frame) { return ov_pcm_seek(&state_->file, frame) == 0; }
