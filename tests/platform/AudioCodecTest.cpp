// The sound decoders: our WAV reader in every format it takes and every way
// a file can be broken, vorbisfile on the game's own files, and the scan that
// tells whether a looping sound clicks where it joins.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/AudioCodec.h"
#include "platform/Files.h"
#include "support/TestSounds.h"

namespace {

using audiocodec::decode;

// The same four samples as the WAV reader must give them, in each encoding.
struct WavCase {
  const char* name;
  uint16_t encoding, bits;
  std::string samples;  // 0, +half, -half, nearly full, as stored
};

std::string le(uint64_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

std::string floatBytes(float f) {
  uint32_t raw;
  std::memcpy(&raw, &f, 4);
  return le(raw, 4);
}

std::string wavFile(uint16_t encoding, uint16_t bits, uint16_t channels, const std::string& data,
                    bool extensible = false) {
  std::string fmt = le(extensible ? 0xFFFE : encoding, 2) + le(channels, 2) + le(22050, 4) +
                    le(22050u * channels * bits / 8, 4) + le(channels * bits / 8u, 2) + le(bits, 2);
  if (extensible) fmt += le(22, 2) + le(bits, 2) + le(0, 4) + le(encoding, 2) + std::string(14, '\x01');
  const std::string body = "WAVEfmt " + le(static_cast<uint32_t>(fmt.size()), 4) + fmt + "data" +
                           le(static_cast<uint32_t>(data.size()), 4) + data;
  return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST(WavReader, ReadsEveryEncodingItTakesToTheSameSamples) {
  const WavCase cases[] = {
      {"8-bit", 1, 8, std::string("\x80\xC0\x40\xFF", 4)},
      {"16-bit", 1, 16, le(0, 2) + le(0x4000, 2) + le(0xC000, 2) + le(0x7FFF, 2)},
      {"24-bit", 1, 24, le(0, 3) + le(0x400000, 3) + le(0xC00000, 3) + le(0x7FFFFF, 3)},
      {"32-bit", 1, 32, le(0, 4) + le(0x40000000, 4) + le(0xC0000000, 4) + le(0x7FFFFFFF, 4)},
      {"float", 3, 32, floatBytes(0) + floatBytes(0.5f) + floatBytes(-0.5f) + floatBytes(1.0f)},
  };
  for (const WavCase& c : cases)
    for (bool extensible : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (extensible ? " extensible" : ""));
      const audiocodec::Decoded d = decode(wavFile(c.encoding, c.bits, 1, c.samples, extensible));
      ASSERT_TRUE(d.pcm) << d.error;
      EXPECT_EQ(d.pcm->channels, 1);
      EXPECT_EQ(d.pcm->rate, 22050);
      ASSERT_EQ(d.pcm->samples.size(), 4u);
      EXPECT_EQ(d.pcm->samples[0], 0);
      EXPECT_NEAR(d.pcm->samples[1], 16384, 2);
      EXPECT_NEAR(d.pcm->samples[2], -16384, 2);
      EXPECT_GE(d.pcm->samples[3], 32510);
    }
}

TEST(WavReader, KeepsStereoInterleavedAndPlaysWhatArrivedOfACutFile) {
  const std::string data = le(100, 2) + le(static_cast<uint16_t>(-100), 2) + le(200, 2) + le(static_cast<uint16_t>(-200), 2);
  audiocodec::Decoded d = decode(wavFile(1, 16, 2, data));
  ASSERT_TRUE(d.pcm);
  EXPECT_EQ(d.pcm->frames(), 2u);
  EXPECT_EQ(d.pcm->samples, (std::vector<int16_t>{100, -100, 200, -200}));
  // A download cut short: the data chunk claims more than the file holds.
  std::string cut = wavFile(1, 16, 2, data);
  cut.resize(cut.size() - 3);
  d = decode(cut);
  ASSERT_TRUE(d.pcm) << d.error;
  EXPECT_EQ(d.pcm->samples, (std::vector<int16_t>{100, -100}));
}

TEST(WavReader, RefusesBrokenFilesWithAReason) {
  const std::string good = wavFile(1, 16, 1, le(1, 2));
  std::string hugeChunk = good;
  std::memcpy(&hugeChunk[16], "\xF8\xFF\xFF\xFF", 4);  // a format chunk size that wraps around
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"three channels", wavFile(1, 16, 3, le(1, 6))},
      {"twelve bits", wavFile(1, 12, 1, le(1, 2))},
      {"A-law", wavFile(6, 8, 1, le(1, 1))},
      {"64-bit float", wavFile(3, 64, 1, le(1, 8))},
      {"no data chunk", good.substr(0, 36)},
      {"header only", good.substr(0, 20)},
      {"wrapping chunk size", hugeChunk},
  };
  for (const auto& [name, bytes] : cases) {
    const audiocodec::Decoded d = decode(bytes);
    EXPECT_FALSE(d.pcm) << name;
    EXPECT_FALSE(d.error.empty()) << name;
  }
}

TEST(OggReader, DecodesTheGamesOwnSoundsAndRefusesDamagedOnes) {
  auto bytes = files::readAll("sfx/click.ogg");
  ASSERT_TRUE(bytes) << "the game folder has no sfx/click.ogg";
  const audiocodec::Decoded d = decode(*bytes);
  ASSERT_TRUE(d.pcm) << d.error;
  EXPECT_EQ(d.pcm->rate, 44100);
  EXPECT_GT(d.pcm->frames(), 1000u);
  const audiocodec::Probed probed = audiocodec::probe(*bytes);
  ASSERT_TRUE(probed.format);
  EXPECT_EQ(probed.format->frames, static_cast<long long>(d.pcm->frames()));

  std::string damaged = *bytes;
  for (size_t i = 40; i < 200 && i < damaged.size(); ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
  EXPECT_FALSE(decode(damaged).pcm);
  EXPECT_FALSE(decode(bytes->substr(0, 30)).pcm);
}

TEST(LoopSeam, HearsAJumpWhereASoundJoinsItself) {
  // 100 whole periods of 441 Hz join smoothly; a quarter period more jumps
  // from the crest back to zero.
  const audiocodec::Scanned whole = audiocodec::scan(testsounds::wav(testsounds::sine(100.0 / 441)));
  ASSERT_TRUE(whole.seam);
  EXPECT_FALSE(whole.seam->clicks()) << whole.seam->jump << " against " << whole.seam->largestStep;
  const audiocodec::Scanned cut = audiocodec::scan(testsounds::wav(testsounds::sine(100.25 / 441)));
  ASSERT_TRUE(cut.seam);
  EXPECT_TRUE(cut.seam->clicks()) << cut.seam->jump << " against " << cut.seam->largestStep;
  EXPECT_FALSE(audiocodec::scan("no sound at all").format);
}

}  // namespace
