// The music's text scores and their playing: notes land where the score puts
// them, mistakes are named with their line, the same score always sounds the
// same, and a loop joins itself without a seam. The generator refuses to write
// a sound that clips.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Generator.h"
#include "MusicRenderer.h"
#include "Score.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

const char* const kTune = R"(# a test tune
tempo 120          # quarter notes
meter 3/4
unit  1/8
key   D
instrument lead program 73 velocity 80
instrument bass program 32 center 43
instrument drums drums
pattern oom: 1:2 z:2 5,:2
drums   tick: hat x.o.X.
section a
  chords D | G A
  lead: !f! F2 c2 =F2 | G4- G B |
  bass: play oom
  drums: beat tick
end
form a a
)";

TEST(Score, PlacesEveryNoteWhereTheScorePutsIt) {
  const Score s = Score::parse(kTune, "tune");
  EXPECT_EQ(s.barUnits, 6);
  EXPECT_DOUBLE_EQ(s.unitSeconds, 0.25);  // an eighth at 120 quarters a minute
  EXPECT_DOUBLE_EQ(s.lengthUnits, 24);
  EXPECT_DOUBLE_EQ(s.seconds(), 6);
  std::vector<ScoreNote> lead;
  for (const ScoreNote& n : s.notes)
    if (n.channel == 0 && n.start < 12) lead.push_back(n);
  // F and C are sharp in D, "=" makes a natural; the tie makes one long G.
  ASSERT_EQ(lead.size(), 5u);
  const int keys[] = {66, 73, 65, 67, 71};
  const double starts[] = {0, 2, 4, 6, 11}, lengths[] = {2, 2, 2, 5, 1};
  for (size_t i = 0; i < lead.size(); ++i) {
    EXPECT_EQ(lead[i].key, keys[i]) << i;
    EXPECT_DOUBLE_EQ(lead[i].start, starts[i]) << i;
    EXPECT_DOUBLE_EQ(lead[i].length, lengths[i]) << i;
  }
  EXPECT_GT(lead[0].velocity, lead[1].velocity) << "the first beat of a bar is accented";
  // The bass plays each chord's root nearest its centre (G2) and the fifth an
  // octave down: D2 and A1 under D; G2 under G, then E2 under A, which takes
  // the second half of the bar.
  std::vector<int> bass;
  for (const ScoreNote& n : s.notes)
    if (n.channel == 1 && n.start < 12) bass.push_back(n.key);
  EXPECT_EQ(bass, (std::vector<int>{38, 33, 43, 40}));
  int hats = 0;
  for (const ScoreNote& n : s.notes) hats += n.channel == 9 ? 1 : 0;
  EXPECT_EQ(hats, 3 * 4);
}

TEST(Score, NamesTheLineOfEveryMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"tempo 100\nmeter 4/4\nunit 1/8\ninstrument a program 1\nsection s\nchords C\na: C8 C |\nend\nform s\n",
       "lasts 9 units, not 8"},
      {"tempo 100\nmeter 4/4\nunit 1/8\ninstrument a program 1\nsection s\nchords H\nend\nform s\n", "tune:6:"},
      {"tempo 100\nmeter 4/4\nunit 1/8\nsection s\nchords C\nb: C8\nend\nform s\n", "no instrument b"},
      {"tempo 100\nmeter 4/4\nunit 1/8\ninstrument a program 1\nsection s\nchords C | C\na: C8\nend\nform s\n",
       "lasts 8 units, the section 16"},
      {"tempo 100\nmeter 4/4\nunit 1/8\ninstrument a program 1\nsection s\nchords C\na: play none\nend\nform s\n",
       "no pattern none"},
      {"tempo 100\nmeter 4/4\nunit 1/8\ninstrument a drums\ndrums d: kick x..\nsection s\nchords C\na: beat d\nend\nform s\n",
       "not one bar long"},
      {"tempo 100\nmeter 4/4\nunit 1/8\nkey Q\n", "tune:4: cannot read an unknown key Q"},
      {"tempo 100\nmeter 4/4\nunit 1/8\nsection s\nchords C\nend\n", "a score needs a form"},
      {"tempo 100\nsection s\nchords C\n", "a section has no end"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      Score::parse(text, "tune");
      ADD_FAILURE() << "no error for:\n" << text;
    } catch (const ScoreError& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

// The largest step between neighbouring samples over frames [from, to) of a stereo clip.
double largestStep(const AudioClip& c, size_t from, size_t to) {
  double step = 0;
  for (size_t f = from + 1; f < to; ++f)
    for (int ch = 0; ch < 2; ++ch)
      step = std::max(step, static_cast<double>(std::fabs(c.samples[f * 2 + ch] - c.samples[(f - 1) * 2 + ch])));
  return step;
}

TEST(MusicRenderer, PlaysAScoreTheSameEveryTimeAndLoopsItWithoutASeam) {
  MusicRenderer renderer(QUILLMERE_SOUND_FONT);
  const Score s = Score::parse(kTune, "tune");
  const AudioClip first = renderer.renderLoop(s), second = renderer.renderLoop(s);
  ASSERT_EQ(first.channels, 2);
  EXPECT_EQ(first.frames() % 64, 0u);
  EXPECT_NEAR(first.seconds(), 6.0, 0.01);
  EXPECT_EQ(first.samples, second.samples) << "the same score, the same samples";
  EXPECT_GT(first.peak(), 0.01f);
  // The end runs on into the start as smoothly as the music moves anywhere near it.
  const size_t n = first.frames();
  double jump = 0;
  for (int ch = 0; ch < 2; ++ch)
    jump = std::max(jump, static_cast<double>(std::fabs(first.samples[ch] - first.samples[(n - 1) * 2 + ch])));
  EXPECT_LE(jump, 2 * std::max(largestStep(first, 0, 512), largestStep(first, n - 512, n)) + 1e-4);
  // Played once, the last notes ring on for the tail asked for.
  EXPECT_NEAR(renderer.renderOnce(s, 1.5).seconds(), 7.5, 0.01);
}

TEST(SoundOutput, WritesOggAndRefusesWhatWouldSoundWrong) {
  std::string pattern = (fs::temp_directory_path() / "quillmere-contentgen-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  AudioClip tone(1, 4410);
  for (size_t i = 0; i < tone.frames(); ++i) tone.samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
  AudioClip clipping = tone;
  clipping.samples[100] = 1.2f;
  LogCapture log;
  Output out(pattern, "sounds");
  out.sound("sfx/tone.ogg", tone);
  out.sound("sfx/tone.ogg", tone);
  out.sound("sfx/tone.wav", tone);
  out.sound("sfx/loud.ogg", clipping);
  out.sound("sfx/empty.ogg", AudioClip());
  EXPECT_EQ(out.written(), std::vector<std::string>{"sfx/tone.ogg"});
  EXPECT_EQ(out.failures(), 4) << log.text();
  EXPECT_GT(fs::file_size(fs::path(pattern) / "sfx/tone.ogg"), 100u);
  EXPECT_EQ(encodeOgg(tone, 0.4f), encodeOgg(tone, 0.4f)) << "the same samples, the same bytes";
  fs::remove_all(pattern);
}

}  // namespace
