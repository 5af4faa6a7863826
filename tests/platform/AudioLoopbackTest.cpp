// The audio output as a player hears it, rendered in memory through OpenAL
// Soft's loopback device (no sound card): a played sound reaches the output
// at the loudness its volume asks for, pausing and stopping silence it, a
// loop joins without a click, and with no output at all every call is safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"
#include "support/TestSounds.h"

namespace {

using testsounds::rms;

class Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(audio().open(AudioOutput::kLoopback)) << "OpenAL Soft has no loopback device";
    ASSERT_EQ(audio().rate(), 44100);
    ASSERT_TRUE(files::writeAtomic(folder_ / "tone.wav", testsounds::wav(testsounds::sine(0.5))));
  }
  void TearDown() override { audio().close(); }
  SoundPtr tone(bool loop = false) { return audio().load(folder_ / "tone.wav", loop); }
  TempFolder folder_;
};

TEST_F(Loopback, APlayedSoundReachesTheOutputAtItsVolumeUntilItEnds) {
  SoundPtr sound = tone();
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->streamed());
  EXPECT_NEAR(sound->seconds(), 0.5, 0.001);
  EXPECT_EQ(rms(audio().render(4410), 0, 4410), 0.0) << "nothing plays before anything is started";

  ChannelPtr loud = audio().cue(sound);
  ASSERT_TRUE(loud);
  EXPECT_FALSE(loud->playing()) << "a cued channel waits to be started";
  loud->play();
  EXPECT_TRUE(loud->playing());
  const std::vector<float> full = audio().render(11025);
  // A centred mono sine of amplitude 0.5: about 0.5 / sqrt(2) in each channel, less the panning law.
  const double fullLevel = rms(full, 1000, 11025);
  EXPECT_GT(fullLevel, 0.2);
  EXPECT_LT(fullLevel, 0.4);

  ChannelPtr half = audio().cue(sound);
  half->setVolume(0.5f);
  loud->stop();
  half->play();
  const double halfLevel = rms(audio().render(11025), 1000, 11025);
  EXPECT_NEAR(halfLevel / fullLevel, 0.5, 0.02);
  EXPECT_FALSE(loud->playing());

  // The sound is half a second long: after it, silence and no longer playing.
  audio().render(22050);
  EXPECT_FALSE(half->playing());
  EXPECT_EQ(rms(audio().render(4410), 0, 4410), 0.0);
}

TEST_F(Loopback, PauseSilencesAChannelAndResumeGoesOnWhereItStopped) {
  ChannelPtr channel = audio().cue(tone(true));
  channel->play();
  audio().render(4410);
  channel->pause();
  audio().render(441);  // the output ramps the channel out
  EXPECT_EQ(rms(audio().render(4410), 0, 4410), 0.0);
  EXPECT_TRUE(channel->playing()) << "a paused channel still holds its place";
  channel->play();
  EXPECT_GT(rms(audio().render(4410), 441, 4410), 0.2);
  channel->stop();
  audio().render(441);
  EXPECT_EQ(rms(audio().render(4410), 0, 4410), 0.0);
  channel->play();
  EXPECT_EQ(rms(audio().render(4410), 0, 4410), 0.0) << "a stopped channel stays stopped";
}

// The largest step between neighbouring output samples of one side.
double largestStep(const std::vector<float>& out, size_t from, size_t to) {
  double step = 0;
  for (size_t f = from + 1; f < to; ++f)
    for (int c = 0; c < 2; ++c) step = std::max(step, static_cast<double>(std::fabs(out[f * 2 + c] - out[(f - 1) * 2 + c])));
  return step;
}

TEST_F(Loopback, AMusicTrackLoopsOnWithoutAClickAtItsLoopPoint) {
  SoundPtr music = audio().load("music/title.ogg", true);
  ASSERT_TRUE(music) << "the game folder has no music/title.ogg";
  EXPECT_TRUE(music->streamed());
  const size_t length = static_cast<size_t>(music->format().frames);
  ChannelPtr channel = audio().cue(music);
  channel->play();
  // Up to a tenth of a second before the loop point, then across it.
  const size_t before = length - 4410;
  audio().render(static_cast<int>(before));
  const std::vector<float> seam = audio().render(8820);
  const double jump = largestStep(seam, 4405, 4415);
  const double around = std::max(largestStep(seam, 0, 4400), largestStep(seam, 4420, 8820));
  EXPECT_GT(around, 0.001) << "the track is heard on both sides of its loop point";
  EXPECT_LE(jump, around * 1.5 + 0.002) << "a click where the track starts again";
  EXPECT_TRUE(channel->playing());
  EXPECT_GT(rms(audio().render(44100), 0, 44100), 0.01) << "it goes on after the loop point";
}

TEST(NoAudioOutput, EveryCallIsSafeAndOneLineSaysWhy) {
  TempFolder folder;
  ASSERT_TRUE(files::writeAtomic(folder / "tone.wav", testsounds::wav(testsounds::sine(0.1))));
  LogCapture log;
  EXPECT_FALSE(audio().open(AudioOutput::kOff));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(audio().silent());
  // Sounds still load, so that a broken file is still found ...
  SoundPtr sound = audio().load(folder / "tone.wav", false);
  ASSERT_TRUE(sound);
  std::string why;
  EXPECT_FALSE(audio().load(folder / "missing.wav", false, &why));
  EXPECT_FALSE(why.empty());
  // ... but nothing plays.
  EXPECT_FALSE(audio().cue(sound));
  EXPECT_FALSE(audio().cue(nullptr));
  audio().update();
  EXPECT_TRUE(audio().render(100).empty());
  audio().close();
}

TEST(NoAudioOutput, ChannelsOfAClosedOutputDoNothing) {
  TempFolder folder;
  ASSERT_TRUE(files::writeAtomic(folder / "tone.wav", testsounds::wav(testsounds::sine(0.1))));
  ASSERT_TRUE(audio().open(AudioOutput::kLoopback));
  SoundPtr sound = audio().load(folder / "tone.wav", true);
  ChannelPtr channel = audio().cue(sound);
  channel->play();
  audio().close();
  EXPECT_FALSE(channel->playing());
  channel->setVolume(0.3f);
  channel->play();
  channel->pause();
  channel->stop();
  // A new output does not take the old channels over.
  ASSERT_TRUE(audio().open(AudioOutput::kLoopback));
  EXPECT_EQ(rms(audio().render(4410), 0, 4410), 0.0);
  EXPECT_FALSE(audio().cue(sound)) << "a sound loaded for the old output is gone with it";
  audio().close();
}

}  // namespace
