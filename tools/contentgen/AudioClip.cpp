/*
 * Measures and scales a clip's float samples and encodes a clip into an Ogg Vorbis byte buffer
 * held in memory. Samples are interleaved by channel, which is how encodeOgg reads them frame by
 * frame. For an empty clip peak and rms return 0, and normalise leaves a silent clip unchanged.
 * encodeOgg sets up libvorbis for variable bitrate at the given quality, puts the three header
 * packets on pages of their own, then feeds the samples in pieces until the end of the stream is
 * written and flushed.
 */
#include "AudioClip.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

float AudioClip::peak() const {
  float p = 0;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

double AudioClip::rms() const {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Scales every sample by level over the peak, so the loudest magnitude becomes level: a peak of
// 0.5 and a level of 0.9 give a gain of 1.8.
void AudioClip::normalise(float level) {
  const float p = peak();
  if (p <= 0) return;
  const float gain = level / p;
  for (float& s : samples) s *= gain;
}

namespace {

// An Ogg page is its header bytes followed by its body bytes, so both go onto the end of the
// buffer in that order.
void append(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<unsigned char> encodeOgg(const AudioClip& clip, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  // On refusal only info has been set up, so only info is cleared before the throw.
  if (vorbis_encode_init_vbr(&info, clip.channels, clip.rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(clip.channels) + " channels at " +
                             std::to_string(clip.rate));
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "Quillmere contentgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x51554C4C);  // a fixed serial number: the same file every time

  std::vector<unsigned char> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

  const size_t frames = clip.frames();
  constexpr size_t kPiece = 4096;
  bool ended = false;
  for (size_t at = 0; !ended;) {
    // n reaches 0 once at equals frames (on the first pass for an empty clip), and writing 0
    // frames then marks the end of the stream.
    const size_t n = std::min(kPiece, frames - at);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      // De-interleaves: channel c of frame at+i sits at (at+i)*channels+c in samples.
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < clip.channels; ++c) buffer[c][i] = clip.samples[(at + i) * clip.channels + c];
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      at += n;
    }
    // Drains every block the analysis can give, and every packet of each block, into pages; a page
    // carrying the end-of-stream flag stops the outer loop.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          append(out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // After the end has been written the loop stops even if no end-of-stream page came out in this
    // pass; the flush below writes whatever the stream still holds.
    if (n == 0) ended = true;
  }
  while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

  // Tears down in the reverse order of setup.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}
