// The musical effects: short phrases (fanfares, chimes, a sad horn) written
// as scores and played by the General MIDI sound font's instruments, then
// brought to the effects' loudness.
#include <cmath>
#include <sstream>
#include <string>

#include "Generator.h"
#include "MusicRenderer.h"
#include "Synth.h"

namespace {

// A phrase of one section: its time ("TEMPO METER UNIT KEY"), its chords,
// its instruments (with any patterns and drums) and what each voice plays.
struct Jingle {
  // Used twice: as the score's name given to Score::parse and as the file name "sfx/<id>.ogg", so
  // two entries with the same id would write to the same path.
  const char* id;
  // Four words separated by spaces, read in order as tempo, meter, unit and key by scoreOf; a word
  // that is absent becomes an empty string and any extra words are ignored.
  const char* time;
  // Copied as is after "chords " in the single section a.
  const char* chords;
  // Pasted straight before "section a", so the text must end with a newline or its last line would
  // run into the section header; every entry below ends its last line with "\n".
  const char* instruments;
  // Pasted straight before "end", so it too must end with a newline.
  const char* voices;
  // Passed to renderOnce as the time let to ring after the score.
  double tail;  // seconds for the last notes to ring
};

// Builds the text of a one-section score played once. For "award" it gives "tempo 150\nmeter
// 4/4\nunit 1/8\nkey C\n", then the instrument lines, "section a\nchords C | C\n", the voice
// lines, "end\nform a\n".
std::string scoreOf(const Jingle& j) {
  std::istringstream time(j.time);
  std::string tempo, meter, unit, key;
  time >> tempo >> meter >> unit >> key;
  return "tempo " + tempo + "\nmeter " + meter + "\nunit " + unit + "\nkey " + key + "\n" + j.instruments +
         "section a\nchords " + j.chords + "\n" + j.voices + "end\nform a\n";
}

// Each entry is rendered, trimmed and written as one sound effect, in the order listed.
const Jingle kJingles[] = {
    {"award", "150 4/4 1/8 C", "C | C",
        "instrument trumpet program 56 volume 112 pan 56 velocity 96\n"
        "instrument horn    program 60 volume 100 pan 76 velocity 84\n"
        "instrument timp    program 47 volume 112 velocity 96\n",
        "trumpet: G,2 C2 E2 G2 | c6 z2\n"
        "horn:    [E,G,]2 [E,G,]2 [G,C]2 [G,C]2 | [EG]6 z2\n"
        "timp:    C,,2 z2 G,,,2 z2 | C,,6 z2\n",
     1.2},
    {"goal-achieved", "150 4/4 1/8 C", "C",
        "instrument glock program 9  volume 110 velocity 90\n"
        "instrument harp  program 46 volume 100 velocity 80\n",
        "glock: c/2 e/2 g/2 c'/2 e'4 z2\n"
        "harp:  [CEGc]6 z2\n",
     1.0},
    {"positive", "150 4/4 1/8 C", "C",
        "instrument marimba program 12 volume 112 velocity 96\n"
        "instrument guitar  program 24 volume 96  velocity 80\n",
        "marimba: C E G c3 z2\n"
        "guitar:  z3 [CEGc]3 z2\n",
     0.8},
    {"negative", "112 4/4 1/8 C", "C",
        "instrument mute program 59 volume 110 velocity 80\n"
        "instrument tuba program 58 volume 100 velocity 70\n",
        "mute: G2 ^F2 F4\n"
        "tuba: G,,2 ^F,,2 F,,4\n",
     0.6},
    {"end-level-normal", "120 4/4 1/8 C", "G7 C",
        "instrument accordion program 21 volume 108 velocity 88\n"
        "instrument bass      program 32 volume 104 velocity 90\n",
        "accordion: [B,DF]2 [B,DG]2 [CEc]4\n"
        "bass:      G,,4 C,4\n",
     0.8},
    {"end-level-perfect", "140 4/4 1/8 C", "C | C",
        "instrument brass program 61 volume 112 velocity 96\n"
        "instrument glock program 9  volume 100 velocity 86\n"
        "instrument timp  program 47 volume 110 velocity 90\n"
        "instrument drums drums volume 100\n"
        "drums quiet: crash ........\n"
        "drums crash: crash X.......\n",
        "brass: C2 E2 G2 c2 | [EGc]6 z2\n"
        "glock: z8 | [ceg]6 z2\n"
        "timp:  !p! C,,/2 C,,/2 C,,/2 C,,/2 !mp! C,,/2 C,,/2 C,,/2 C,,/2 !mf! C,,/2 C,,/2 C,,/2 C,,/2 !f! C,,/2 C,,/2 C,,/2 C,,/2 | !ff! C,,6 z2\n"
        "drums: beat quiet crash\n",
     1.5},
    {"combo-start", "150 2/4 1/8 G", "G",
        "instrument harp program 46 volume 112 velocity 92\n",
        "harp: G/2 B/2 d/2 g5/2\n",
     0.6},
    {"end-combo", "150 2/4 1/8 G", "G",
        "instrument harp program 46 volume 104 velocity 70\n",
        "harp: d/2 B7/2\n",
     0.4},
    {"multi", "140 2/4 1/16 C", "C",
        "instrument glock program 9  volume 110 velocity 92\n"
        "instrument xylo  program 13 volume 96  velocity 84\n",
        "glock: c e g c' e' g' c''2\n"
        "xylo:  C E G c e g c'2\n",
     0.8},
    {"event", "170 4/4 1/16 Dm", "Dm | Dm",
        "instrument timp  program 47 volume 112 velocity 90\n"
        "instrument brass program 61 volume 110 velocity 100\n",
        "timp:  !pp! D,,D,,D,,D,, !p! D,,D,,D,,D,, !mf! D,,D,,D,,D,, !f! D,,D,,D,,D,, | !ff! D,,6 z10\n"
        "brass: z16 | [D,F,A,D]6 z10\n",
     1.2},
    {"hc-correct-1", "150 2/4 1/8 C", "C",
        "instrument xylo program 13 volume 112 velocity 96\n",
        "xylo: e g3\n",
     0.5},
    {"hc-correct-2", "150 2/4 1/8 C", "C",
        "instrument marimba program 12 volume 112 velocity 96\n",
        "marimba: c e g2\n",
     0.5},
    {"hc-wrong", "120 2/4 1/8 C", "C",
        "instrument bassoon program 70 volume 112 velocity 90\n",
        "bassoon: B,2 _B,2\n",
     0.4},
    {"stop", "120 2/4 1/8 C", "C",
        "instrument drums drums volume 110\n"
        "drums stop: block1 X... triangle .x..\n",
        "drums: beat stop\n",
     0.8},
    {"shipUpgrade", "120 2/4 1/8 C", "C",
        "instrument bell program 14 volume 112 velocity 96\n",
        "bell: c/2 c7/2\n",
     1.6},
    {"event-perfect", "150 4/4 1/8 D", "D | D",
        "instrument trumpet program 56 volume 112 velocity 96\n"
        "instrument strings program 48 volume 96 velocity 80\n",
        "trumpet: A,/2 A,/2 D A,/2 A,/2 D F2 A2 | d6 z2\n"
        "strings: [D,A,]8 | [D,F,A,D]6 z2\n",
     1.2},
    {"event-higher-lower", "150 2/4 1/8 C", "C",
        "instrument xylo program 13 volume 110 velocity 90\n",
        "xylo: c g c' g\n",
     0.5},
    {"event-battle", "130 4/4 1/16 Dm", "Dm | Dm",
        "instrument horn  program 60 volume 112 velocity 96\n"
        "instrument drums drums volume 104\n"
        "drums roll:  snare 1234567899999999\n"
        "drums quiet: crash ................\n",
        "horn:  z16 | A,2 D2 F2 A6 z4\n"
        "drums: beat roll quiet\n",
     1.0},
};

// One renderer, built on the sound font, serves every jingle in turn.
const GeneratorRegistration kJingleStep("sounds-jingles", [](Output& out) {
  MusicRenderer renderer(QUILLMERE_SOUND_FONT);
  for (const Jingle& jingle : kJingles) {
    AudioClip clip = renderer.renderOnce(Score::parse(scoreOf(jingle), jingle.id), jingle.tail);
    // The synthesiser takes a moment to speak; the effect starts when it does.
    size_t first = 0;
    while (first < clip.samples.size() && std::abs(clip.samples[first]) < 1e-4f) ++first;
    // Rounds the cut down to an even count, e.g. 1237 silent samples become 1236 removed. If the
    // clip never reaches 1e-4, first equals the sample count and the whole clip is erased.
    first -= first % 2;
    // The cast turns the unsigned index into the signed offset that iterator arithmetic takes.
    clip.samples.erase(clip.samples.begin(), clip.samples.begin() + static_cast<long>(first));
    // Runs after the trim, so the finishing step works on the clip as it will be heard.
    synth::finishEffect(clip);
    out.sound(std::string("sfx/") + jingle.id + ".ogg", clip, 0.5f);
  }
});

}  // namespace
