// The musical effects: short phrases (fanfares, chimes, a sad horn) written
// as scores and played by the General MIDI sound font's instruments, then
// brought to the effects' loudness.
#include <cmath>
#include <string>

#include "Generator.h"
#include "MusicRenderer.h"
#include "Synth.h"

namespace {

struct Jingle {
  const char* id;
  const char* score;  // tempo, meter, unit, instruments and one section "a"
  double tail;        // seconds for the last notes to ring
};

const Jingle kJingles[] = {
    {"award", R"(tempo 150
meter 4/4
unit 1/8
key C
instrument trumpet program 56 volume 112 pan 56 velocity 96
instrument horn    program 60 volume 100 pan 76 velocity 84
instrument timp    program 47 volume 112 velocity 96
section a
  chords C | C
  trumpet: G,2 C2 E2 G2 | c6 z2
  horn:    [E,G,]2 [E,G,]2 [G,C]2 [G,C]2 | [EG]6 z2
  timp:    C,,2 z2 G,,,2 z2 | C,,6 z2
end
form a)", 1.2},
    {"goal-achieved", R"(tempo 150
meter 4/4
unit 1/8
key C
instrument glock program 9  volume 110 velocity 90
instrument harp  program 46 volume 100 velocity 80
section a
  chords C
  glock: c/2 e/2 g/2 c'/2 e'4 z2
  harp:  [CEGc]6 z2
end
form a)", 1.0},
    {"positive", R"(tempo 150
meter 4/4
unit 1/8
key C
instrument marimba program 12 volume 112 velocity 96
instrument guitar  program 24 volume 96  velocity 80
section a
  chords C
  marimba: C E G c3 z2
  guitar:  z3 [CEGc]3 z2
end
form a)", 0.8},
    {"negative", R"(tempo 112
meter 4/4
unit 1/8
key C
instrument mute program 59 volume 110 velocity 80
instrument tuba program 58 volume 100 velocity 70
section a
  chords C
  mute: G2 ^F2 F4
  tuba: G,,2 ^F,,2 F,,4
end
form a)", 0.6},
    {"end-level-normal", R"(tempo 120
meter 4/4
unit 1/8
key C
instrument accordion program 21 volume 108 velocity 88
instrument bass      program 32 volume 104 velocity 90
section a
  chords G7 C
  accordion: [B,DF]2 [B,DG]2 [CEc]4
  bass:      G,,4 C,4
end
form a)", 0.8},
    {"end-level-perfect", R"(tempo 140
meter 4/4
unit 1/8
key C
instrument brass program 61 volume 112 velocity 96
instrument glock program 9  volume 100 velocity 86
instrument timp  program 47 volume 110 velocity 90
instrument drums drums volume 100
drums quiet: crash ........
drums crash: crash X.......
section a
  chords C | C
  brass: C2 E2 G2 c2 | [EGc]6 z2
  glock: z8 | [ceg]6 z2
  timp:  !p! C,,/2 C,,/2 C,,/2 C,,/2 !mp! C,,/2 C,,/2 C,,/2 C,,/2 !mf! C,,/2 C,,/2 C,,/2 C,,/2 !f! C,,/2 C,,/2 C,,/2 C,,/2 | !ff! C,,6 z2
  drums: beat quiet crash
end
form a)", 1.5},
    {"combo-start", R"(tempo 150
meter 2/4
unit 1/8
key G
instrument harp program 46 volume 112 velocity 92
section a
  chords G
  harp: G/2 B/2 d/2 g5/2
end
form a)", 0.6},
    {"end-combo", R"(tempo 150
meter 2/4
unit 1/8
key G
instrument harp program 46 volume 104 velocity 70
section a
  chords G
  harp: d/2 B7/2
end
form a)", 0.4},
    {"multi", R"(tempo 140
meter 2/4
unit 1/16
key C
instrument glock program 9  volume 110 velocity 92
instrument xylo  program 13 volume 96  velocity 84
section a
  chords C
  glock: c e g c' e' g' c''2
  xylo:  C E G c e g c'2
end
form a)", 0.8},
    {"event", R"(tempo 170
meter 4/4
unit 1/16
key Dm
instrument timp  program 47 volume 112 velocity 90
instrument brass program 61 volume 110 velocity 100
section a
  chords Dm | Dm
  timp:  !pp! D,,D,,D,,D,, !p! D,,D,,D,,D,, !mf! D,,D,,D,,D,, !f! D,,D,,D,,D,, | !ff! D,,6 z10
  brass: z16 | [D,F,A,D]6 z10
end
form a)", 1.2},
    {"hc-correct-1", R"(tempo 150
meter 2/4
unit 1/8
key C
instrument xylo program 13 volume 112 velocity 96
section a
  chords C
  xylo: e g3
end
form a)", 0.5},
    {"hc-correct-2", R"(tempo 150
meter 2/4
unit 1/8
key C
instrument marimba program 12 volume 112 velocity 96
section a
  chords C
  marimba: c e g2
end
form a)", 0.5},
    {"hc-wrong", R"(tempo 120
meter 2/4
unit 1/8
key C
instrument bassoon program 70 volume 112 velocity 90
section a
  chords C
  bassoon: B,2 _B,2
end
form a)", 0.4},
    {"stop", R"(tempo 120
meter 2/4
unit 1/8
key C
instrument drums drums volume 110
drums stop: block1 X... triangle .x..
section a
  chords C
  drums: beat stop
end
form a)", 0.8},
    {"shipUpgrade", R"(tempo 120
meter 2/4
unit 1/8
key C
instrument bell program 14 volume 112 velocity 96
section a
  chords C
  bell: c/2 c7/2
end
form a)", 1.6},
    {"event-perfect", R"(tempo 150
meter 4/4
unit 1/8
key D
instrument trumpet program 56 volume 112 velocity 96
instrument strings program 48 volume 96 velocity 80
section a
  chords D | D
  trumpet: A,/2 A,/2 D A,/2 A,/2 D F2 A2 | d6 z2
  strings: [D,A,]8 | [D,F,A,D]6 z2
end
form a)", 1.2},
    {"event-higher-lower", R"(tempo 150
meter 2/4
unit 1/8
key C
instrument xylo program 13 volume 110 velocity 90
section a
  chords C
  xylo: c g c' g
end
form a)", 0.5},
    {"event-battle", R"(tempo 130
meter 4/4
unit 1/16
key Dm
instrument horn  program 60 volume 112 velocity 96
instrument drums drums volume 104
drums roll:  snare 1234567899999999
drums quiet: crash ................
section a
  chords Dm | Dm
  horn:  z16 | A,2 D2 F2 A6 z4
  drums: beat roll quiet
end
form a)", 1.0},
};

const GeneratorRegistration kJingleStep("sounds-jingles", [](Output& out) {
  MusicRenderer renderer(QUILLMERE_SOUND_FONT);
  for (const Jingle& jingle : kJingles) {
    AudioClip clip = renderer.renderOnce(Score::parse(jingle.score, jingle.id), jingle.tail);
    // The synthesiser takes a moment to speak; the effect starts when it does.
    size_t first = 0;
    while (first < clip.samples.size() && std::abs(clip.samples[first]) < 1e-4f) ++first;
    first -= first % 2;
    clip.samples.erase(clip.samples.begin(), clip.samples.begin() + static_cast<long>(first));
    synth::finishEffect(clip);
    out.sound(std::string("sfx/") + jingle.id + ".ogg", clip, 0.5f);
  }
});

}  // namespace
