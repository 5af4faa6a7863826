// The sound manager's rules, heard through OpenAL Soft's loopback output:
// six copies of an effect at most, the click guard, the volumes, the music's
// fades and cross-fades, the level music table and what playing nothing does.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "audio/GlobalSnd.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Timing.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "resources/Settings.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"
#include "support/TestSounds.h"

namespace fs = std::filesystem;

namespace {

using testsounds::rms;

// Five tracks and three effects. The "broken" track is written as bytes that are no sound, while
// "missing" and the "silent" effect point at files that are never written, for the tests of what
// cannot load.
const char* const kSoundList = R"(globalSnd {
	musics = 5
	sounds = 3
	music1 {
		id = "Storm"
		url = "music/storm.wav"
		loop = 1
	}
	music2 {
		id = "sea-1"
		url = "music/sea.wav"
		loop = 1
	}
	music3 {
		id = "title"
		url = "music/title.wav"
		loop = 1
	}
	music4 {
		id = "broken"
		url = "music/broken.wav"
		loop = 1
	}
	music5 {
		id = "missing"
		url = "music/missing.wav"
		loop = 1
	}
	snd1 {
		id = "ding"
		url = "sfx/ding.wav"
	}
	snd2 {
		id = "click"
		url = "sfx/click.wav"
	}
	snd3 {
		id = "silent"
		url = "sfx/missing.wav"
	}
}
)";

// 735 × 60 gives 44100 output frames a second.
constexpr int kFrame = 735;  // output frames in 1/60 s

class SoundManager : public ::testing::Test {
 protected:
  // The list and its sounds go into a temporary folder, which becomes the working folder because
  // the list's paths are relative. The clock is stepped, so each rendered frame moves it by
  // exactly 1/60 s. The volumes are set before setup, so every test starts at sound 0.5 and music
  // 0.8.
  void SetUp() override {
    auto write = [&](const std::string& path, const std::string& bytes) {
      fs::create_directories(fs::path(folder_ / path).parent_path());
      ASSERT_TRUE(files::writeAtomic(folder_ / path, bytes));
    };
    write("data/globalSnd.dat", kSoundList);
    write("music/storm.wav", testsounds::wav(testsounds::sine(2.0, 220)));
    write("music/sea.wav", testsounds::wav(testsounds::sine(2.0, 330)));
    write("music/title.wav", testsounds::wav(testsounds::sine(2.0, 440)));
    write("music/broken.wav", "RIFF, but nothing like a sound");
    write("sfx/ding.wav", testsounds::wav(testsounds::sine(0.2, 880)));
    write("sfx/click.wav", testsounds::wav(testsounds::sine(0.05, 1760)));
    previousFolder_ = fs::current_path();
    fs::current_path(folder_.path());
    ASSERT_TRUE(audio().open(AudioOutput::kLoopback));
    gameClock().useSteppedTime();
    delta = 1;
    settings_->soundVol = 0.5f;
    settings_->musicVol = 0.8f;
    sound_->setup();
  }
  // Puts back the working folder that SetUp replaced and closes the output it opened.
  void TearDown() override {
    fs::current_path(previousFolder_);
    audio().close();
  }

  // Runs frames of the game: the manager's fade step, and 1/60 s of output each.
  std::vector<float> frames(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
      gameClock().advance(1000.0 / 60);
      sound_->update();
      const std::vector<float> heard = audio().render(kFrame);
      out.insert(out.end(), heard.begin(), heard.end());
    }
    return out;
  }
  // Copies of an effect still sounding, as the effect's own data counts them.
  int sounding(const char* id) { return sound_->getSoundData(id)->sounding(); }
  // -1 stands for no current channel, so a test can tell no track from a silent one.
  float musicVolume() { return sound_->newMusicCHN ? sound_->newMusicCHN->volume() : -1; }

  TempFolder folder_;
  fs::path previousFolder_;
  ScopedRunObject<TSettings> settings_;
  ScopedRunObject<TGlobalSnd> sound_;
};

// Effects load at setup and tracks only on first use. Lookups ignore letter case but need the
// whole id, so "sea" finds no "sea-1".
TEST_F(SoundManager, ReadsItsListsAndLoadsEveryEffectAtOnce) {
  ASSERT_EQ(sound_->musics.size(), 5u);
  ASSERT_EQ(sound_->sounds.size(), 3u);
  EXPECT_EQ(sound_->musics[0]->url, "music/storm.wav");
  EXPECT_EQ(sound_->musics[0]->loop, 1);
  EXPECT_FALSE(sound_->musics[0]->snd) << "tracks load when first needed";
  EXPECT_TRUE(sound_->getSoundData("ding")->snd);
  EXPECT_FALSE(sound_->getSoundData("silent")->snd) << "an effect that cannot load stays silent";
  EXPECT_EQ(sound_->getMusicData("STORM"), sound_->getMusicData("storm"));
  EXPECT_EQ(sound_->getMusicData("Storm")->id, "Storm");
  EXPECT_EQ(sound_->getSoundData("DING"), sound_->getSoundData("ding"));
  EXPECT_EQ(sound_->getMusicData("sea"), nullptr);
}

TEST_F(SoundManager, SixCopiesOfAnEffectSoundAtOnceAndAFinishedCopyFreesItsSlot) {
  settings_->soundVol = 0.25f;  // six copies together stay below full scale
  // Seven requests on six slots: the seventh finds none free and is dropped.
  for (int i = 0; i < 7; ++i) sound_->playMySound("ding");
  EXPECT_EQ(sounding("ding"), 6);
  const std::vector<float> six = frames(3);
  frames(12);  // the 0.2 s effect ends
  for (const ChannelPtr& slot : sound_->getSoundData("ding")->chn) EXPECT_FALSE(slot);
  sound_->playMySound("Ding");
  EXPECT_EQ(sounding("ding"), 1);
  const std::vector<float> one = frames(3);
  // Both measurements use the same window of samples, so the ratio depends only on how many copies
  // add up.
  EXPECT_NEAR(rms(six, 400, 2205) / rms(one, 400, 2205), 6.0, 0.3) << "six copies are six times as loud as one";
}

// The second click, 60 ms after the first, is dropped. The third comes 45 ms after the dropped one
// but 105 ms after the one that sounded, so the guard counts from the last click that sounded.
TEST_F(SoundManager, ClicksCloserThan100MillisecondsSoundOnce) {
  sound_->click();
  gameClock().advance(60);
  sound_->click();
  EXPECT_EQ(sounding("click"), 1);
  gameClock().advance(45);
  sound_->click();
  EXPECT_EQ(sounding("click"), 2);
}

TEST_F(SoundManager, EffectsStartAtTheSoundVolumeAndNotAtAllAtZero) {
  settings_->soundVol = 0;
  sound_->playMySound("ding");
  for (const ChannelPtr& slot : sound_->getSoundData("ding")->chn) EXPECT_FALSE(slot) << "not even silently";
  EXPECT_EQ(rms(frames(3), 0, 3 * kFrame), 0.0);

  settings_->soundVol = 0.8f;
  sound_->playMySound("ding");
  const double loud = rms(frames(3), 400, 2205);
  frames(15);
  settings_->soundVol = 0.4f;
  sound_->playMySound("ding");
  const double quiet = rms(frames(3), 400, 2205);
  // 0.4 is half of 0.8, so the second copy's level is half the first's.
  EXPECT_NEAR(quiet / loud, 0.5, 0.02);
  // The volume is read as a copy starts: changing it later leaves it be.
  settings_->soundVol = 1;
  EXPECT_NEAR(rms(frames(3), 0, 2205) / loud, 0.5, 0.03);
}

TEST_F(SoundManager, MusicFadesInToHalfTheMusicVolumeAndFollowsTheSetting) {
  sound_->playMyMusic("storm");
  ASSERT_TRUE(sound_->newMusicCHN);
  EXPECT_EQ(sound_->newMusicData->id, "Storm");
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  frames(10);
  // After 10 frames the fade share is 0.3, so the share rises 0.03 a frame and the level is the
  // music volume × share × 0.5.
  EXPECT_NEAR(musicVolume(), 0.8f * 0.3f * 0.5f, 1e-5);
  frames(30);
  // By 40 frames the share has reached 1, and the level is 0.8 × 0.5 = 0.4.
  EXPECT_FLOAT_EQ(sound_->newPer, 1);
  EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
  settings_->musicVol = 0.5f;  // read on every fade step
  frames(1);
  EXPECT_FLOAT_EQ(musicVolume(), 0.25f);
  // Half the volume of a sine of amplitude 0.5, centred.
  EXPECT_LT(rms(frames(6), 0, 6 * kFrame), 0.25 * 0.5 * 0.72);
}

TEST_F(SoundManager, ASwitchCrossFadesAndStopsTheOutgoingTrackWhenFaded) {
  sound_->playMyMusic("storm");
  frames(40);
  ChannelPtr storm = sound_->newMusicCHN;
  // The switch moves the playing channel into the old slot and starts the new track at level 0.
  sound_->playMyMusic("sea-1");
  EXPECT_EQ(sound_->oldMusicCHN, storm);
  EXPECT_EQ(sound_->oldMusicData->id, "Storm");
  EXPECT_FLOAT_EQ(storm->volume(), 0.4f) << "the outgoing track goes from full level";
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  frames(20);
  EXPECT_TRUE(storm->playing());
  EXPECT_LT(storm->volume(), 0.4f);
  frames(14);  // 34 frames: 0.03 a frame has reached 0
  EXPECT_FALSE(storm->playing());
  EXPECT_FALSE(sound_->oldMusicCHN);
  EXPECT_EQ(sound_->newMusicData->id, "sea-1");
  EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
}

TEST_F(SoundManager, ASwitchDuringACrossFadeStopsTheTrackFadingOut) {
  sound_->playMyMusic("storm");
  frames(40);
  ChannelPtr storm = sound_->newMusicCHN;
  sound_->playMyMusic("sea-1");
  frames(10);
  ChannelPtr sea = sound_->newMusicCHN;
  // A third track while one still fades out: the fading storm stops at once, and the rising sea
  // becomes the old track with its share set to 1, although it had risen for only 10 frames.
  sound_->playMyMusic("title");
  EXPECT_FALSE(storm->playing());
  EXPECT_EQ(sound_->oldMusicCHN, sea);
  EXPECT_FLOAT_EQ(sound_->oldPer, 1);
  EXPECT_EQ(sound_->newMusicData->id, "title");
  // Playing the track that plays restarts it with a cross-fade from itself.
  frames(40);
  ChannelPtr title = sound_->newMusicCHN;
  sound_->playMyMusic("title");
  EXPECT_EQ(sound_->oldMusicCHN, title);
  EXPECT_NE(sound_->newMusicCHN, title);
}

TEST_F(SoundManager, HidingTheMusicDuringACrossFadeLeavesNothingPlaying) {
  sound_->playMyMusic("storm");
  frames(40);
  std::weak_ptr<Channel> storm = sound_->newMusicCHN;
  sound_->playMyMusic("sea-1");
  frames(5);
  std::weak_ptr<Channel> sea = sound_->newMusicCHN;
  // Hiding during a cross-fade drops the current channel and leaves the manager wanting a new
  // track. The weak pointers let the test see afterwards that neither channel plays, without
  // keeping either one alive.
  sound_->hideMusic();
  EXPECT_FALSE(sound_->newMusicCHN);
  EXPECT_TRUE(sound_->mustPlayNewMusic());
  frames(40);
  for (const auto& weak : {storm, sea})
    if (ChannelPtr channel = weak.lock()) EXPECT_FALSE(channel->playing());
  EXPECT_EQ(rms(frames(30), 0, 30 * kFrame), 0.0) << "no track plays on, forgotten";
}

TEST_F(SoundManager, MusicVolumeZeroStopsTheMusicAndRaisingItRestartsTheTrackFadingIn) {
  sound_->setMusicVol(0.8f);  // as the options do at start-up, with nothing to play yet
  EXPECT_FALSE(sound_->newMusicCHN);
  sound_->playMyMusic("sea-1");
  frames(40);
  settings_->musicVol = 0;
  // The setting and the manager's call both go to 0, as the options would set them. At 0, the
  // current channel is dropped.
  sound_->setMusicVol(0);
  EXPECT_FALSE(sound_->newMusicCHN);
  frames(2);
  EXPECT_EQ(rms(frames(10), 0, 10 * kFrame), 0.0);
  settings_->musicVol = 0.6f;
  // Raising the volume again starts the same track from the fade's beginning, share 0, not at its
  // old level.
  sound_->setMusicVol(0.6f);
  ASSERT_TRUE(sound_->newMusicCHN);
  EXPECT_EQ(sound_->newMusicData->id, "sea-1");
  EXPECT_FLOAT_EQ(sound_->newPer, 0);
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  const double start = rms(frames(5), 0, 5 * kFrame);
  frames(40);
  const double later = rms(frames(5), 0, 5 * kFrame);
  EXPECT_GT(start, 0);
  EXPECT_GT(later, start * 2) << "it fades in";
  // Changing a volume above 0 sets both channels at once.
  sound_->setMusicVol(0.2f);
  EXPECT_FLOAT_EQ(musicVolume(), 0.2f * 0.5f);
}

TEST_F(SoundManager, PauseResumeStopAndPlayingTheMusicBack) {
  sound_->playMyMusic("title");
  frames(40);
  sound_->pauseSounds();
  // The frame right after the pause is left out of the measured window.
  frames(1);
  EXPECT_EQ(rms(frames(5), 0, 5 * kFrame), 0.0);
  EXPECT_FALSE(sound_->mustPlayNewMusic()) << "a paused track is still the current one";
  sound_->resumeSounds();
  EXPECT_GT(rms(frames(5), 0, 5 * kFrame), 0.05);
  sound_->stopMusic();
  frames(1);
  EXPECT_EQ(rms(frames(5), 0, 5 * kFrame), 0.0);
  // Stopping, unlike pausing, leaves no current track, so a new one is wanted.
  EXPECT_TRUE(sound_->mustPlayNewMusic());
  sound_->playMusicBack();
  EXPECT_EQ(sound_->newMusicData->id, "title");
  // playMusicBack starts the last track again from a fade-in, so it is measured over the second
  // half of 40 frames.
  EXPECT_GT(rms(frames(40), 20 * kFrame, 40 * kFrame), 0.05);
}

TEST_F(SoundManager, PlayingNothingOrWhatCannotPlayChangesNothing) {
  LogCapture log;
  sound_->playMyMusic("sea-1");
  ChannelPtr playing = sound_->newMusicCHN;
  // Empty, "none", unknown, unloadable and never-written ids must all leave the playing channel
  // and track in place.
  for (const char* id : {"", "none", "nothing-by-that-name", "broken", "missing"}) {
    sound_->playMyMusic(id);
    EXPECT_EQ(sound_->newMusicCHN, playing) << id;
    EXPECT_EQ(sound_->newMusicData->id, "sea-1") << id;
  }
  sound_->playMyMusic(static_cast<TMusicData*>(nullptr));
  sound_->playMySound(static_cast<TSoundData*>(nullptr));
  sound_->playMySound("");
  sound_->playMySound("silent");
  // Tracks are numbered from 1 to 5 here, so -1, 0, 6 and 99 name no track.
  for (int k : {-1, 0, 6, 99}) sound_->_setupExctMusic(k);
  sound_->playLevelSound2(0);
  // Backgrounds 0 and 35 have no music, so the track must stay unchanged.
  sound_->playLevelSound2(35);
  EXPECT_EQ(sound_->newMusicCHN, playing);
  // None of these calls may log a warning or an error.
  EXPECT_EQ(log.count(LogLevel::kWarning) + log.count(LogLevel::kError), 0) << log.text();
}

TEST_F(SoundManager, TracksThatCannotLoadAreToldAndStayListed) {
  LogCapture log;
  // Setup reports once that a listed track file does not exist but keeps the track in the list.
  sound_->setup();
  EXPECT_EQ(log.countContaining("NO FILE: music/missing.wav"), 1) << log.text();
  EXPECT_EQ(sound_->musics.size(), 5u);
  // By the 1-based number, 4 is "broken" and 5 is "missing", each reported with its file type; 1
  // loads musics[0].
  sound_->_setupExctMusic(4);
  EXPECT_EQ(log.countContaining("NIE UDALO SIE ZALADOWAC: music/broken.wav FILETYPE : 1"), 1) << log.text();
  sound_->_setupExctMusic(5);
  EXPECT_EQ(log.countContaining("NIE UDALO SIE ZALADOWAC: music/missing.wav FILETYPE : 0"), 1) << log.text();
  sound_->_setupExctMusic(1);
  EXPECT_TRUE(sound_->musics[0]->snd);
}

TEST(LevelMusic, EachBackgroundFamilyHasItsTwoTracks) {
  struct Family {
    std::vector<int> backgrounds;
    const char* first;
    const char* second;
  };
  const Family families[] = {
      {{1, 3, 5, 8, 12, 13, 16, 17, 18, 21, 22, 28}, "sea-1", "sea-2"},
      {{2, 4, 7, 9, 10, 26}, "beach-1", "beach-2"},
      {{6, 11}, "port-1", "port-2"},
      {{14, 15, 20}, "battle-1", "battle-2"},
      {{19}, "part-1", "part-2"},
      {{23, 24, 25}, "storm", "storm"},
      {{27, 29, 30}, "cave-1", "cave-2"},
      {{31, 32, 33, 34}, "winter1", "winter2"},
      {{0, -1, 35, 100}, "", ""},
  };
  int covered = 0;
  for (const Family& f : families)
    for (int background : f.backgrounds) {
      // Each background from 1 to 34 maps to a pair of ids by family, and the storm family uses
      // one id for both; 0, negatives and numbers past 34 give the empty id.
      EXPECT_EQ(TGlobalSnd::levelMusicId(background, 1), f.first) << background;
      EXPECT_EQ(TGlobalSnd::levelMusicId(background, 2), f.second) << background;
      // No background is listed twice, so a count of 34 means none from 1 to 34 is left out.
      if (background >= 1 && background <= 34) ++covered;
    }
  EXPECT_EQ(covered, 34) << "every background of the game has music";
}

TEST_F(SoundManager, ALevelPlaysItsBackgroundsMusicAndOtherBackgroundsKeepTheMusic) {
  sound_->playMyMusic("title");
  // 99 is no background, so the title plays on; 24 is in the storm family, whose "storm" finds
  // "Storm" in any letter case.
  sound_->playLevelSound2(99);
  EXPECT_EQ(sound_->newMusicData->id, "title");
  sound_->playLevelSound2(24);
  EXPECT_EQ(sound_->newMusicData->id, "Storm");
  // Either sea track, as the game's one generator says; this list has no
  // "sea-2", so drawing the second leaves the title playing.
  std::set<std::string> heard;
  // A fixed seed makes the 20 draws the same on every run, and both outcomes occur among them.
  gameRandom().seed(7);
  for (int i = 0; i < 20; ++i) {
    sound_->playMyMusic("title");
    sound_->playLevelSound2(1);
    heard.insert(sound_->newMusicData->id);
  }
  EXPECT_EQ(heard, (std::set<std::string>{"sea-1", "title"}));
}

TEST_F(SoundManager, WithNoAudioOutputEveryRuleStillHoldsWithoutASound) {
  // The output is reopened as off, then setup runs again, so effects load with no device behind
  // them.
  audio().open(AudioOutput::kOff);
  sound_->setup();
  EXPECT_TRUE(sound_->getSoundData("ding")->snd) << "effects are still read";
  sound_->playMySound("ding");
  sound_->click();
  sound_->playMyMusic("storm");
  EXPECT_EQ(sound_->newMusicData->id, "Storm");
  frames(40);
  sound_->playMyMusic("sea-1");
  sound_->hideMusic();
  sound_->setMusicVol(0);
  sound_->setMusicVol(0.5f);
  sound_->pauseSounds();
  sound_->resumeSounds();
  sound_->stopMusic();
  // After the switch, hiding, the volume changes, pause and stop, the last track asked for is
  // still the one named.
  EXPECT_EQ(sound_->newMusicData->id, "sea-1");
}

}  // namespace
