// The sound manager in a booted game, heard through the loopback output: the
// loading screen sets it up, the title plays its music, a GUI click sounds,
// the pause screen holds the music and quitting stops it.
#include <gtest/gtest.h>

#include "audio/GlobalSnd.h"
#include "frame/Frame.h"
#include "gui/GuiSounds.h"
#include "platform/Clock.h"
#include "screens/MainMenu.h"
#include "support/GameSession.h"
#include "support/TestSounds.h"

namespace {

using SoundInTheGame = GameSession;

// Frames of the game: the run-wide services, and 1/60 s of output each.
double heard(int frames) {
  std::vector<float> out;
  for (int i = 0; i < frames; ++i) {
    gameClock().advance(1000.0 / 60);  // the stepped clock moves as a shown frame moves it
    frameUpdate();
    const std::vector<float> frame = audio().render(735);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return testsounds::rms(out, 0, out.size() / 2);
}

void runAll(const std::vector<std::function<void()>>& steps) {
  for (const auto& step : steps) step();
}

TEST_F(SoundInTheGame, TheTitlePlaysItsMusicAClickSoundsAndThePauseHoldsTheMusic) {
  BootOptions options = defaultOptions();
  options.sound = AudioOutput::kLoopback;
  ASSERT_TRUE(boot(options));
  TGlobalSnd& sound = soundManager();
  ASSERT_GE(sound.musics.size(), 7u);
  EXPECT_TRUE(sound.musics[0]->snd) << "loading preloads the first track";
  EXPECT_TRUE(sound.musics[6]->snd) << "and the seventh";
  EXPECT_EQ(heard(5), 0.0) << "no music before the title";

  mainMenu().prepare();
  ASSERT_TRUE(sound.newMusicData);
  EXPECT_EQ(sound.newMusicData->id, "title");
  EXPECT_GT(heard(60), 0.01);

  guisound::click();
  EXPECT_EQ(sound.getSoundData("click")->sounding(), 1);
  heard(20);  // the click ends

  runAll(frameState().onPause);
  heard(1);
  EXPECT_EQ(heard(20), 0.0) << "the music waits while the game is paused";
  runAll(frameState().onResume);
  EXPECT_GT(heard(20), 0.01);

  EXPECT_EQ(runCatchingExit([] { quitGame(); }), 0);
  audio().render(735);
  EXPECT_EQ(testsounds::rms(audio().render(7350), 0, 7350), 0.0) << "quitting stops the music";
}

}  // namespace
