#pragma once
// Music written as text: the scores of tools/contentgen/scores, played by the
// General MIDI sound font (see MusicRenderer.h). One score is one looping
// track. A line is one statement; "#" after a blank starts a comment.
//
//   title  TEXT                 what the piece is
//   tempo  N [BEAT]             N beats a minute; BEAT (a fraction, default 1/4) is one beat
//   meter  6/8                  the bar
//   unit   1/8                  the length of a note written without one
//   key    D | Am | Bb ...      the key signature the note letters follow
//   room   0.6                  the size of the reverb's room, 0 to 1
//
//   instrument NAME program N | drums   [volume V] [pan P] [reverb R]
//              [center KEY] [velocity V] [transpose SEMITONES]
//       one voice on a channel of its own: a General MIDI programme, or the
//       percussion channel. `center` is the MIDI key chord tones gather
//       around; `velocity` the loudness of notes without a dynamic mark.
//
//   pattern NAME: TOKEN...      one bar of accompaniment played from the
//       chords: "135:2" plays the root, third and fifth for two units, "1,"
//       the root an octave down, "5'" the fifth an octave up, "7" the
//       seventh (the octave when the chord has none), "8" the octave, "b" the
//       bass note (after the slash of "D/F#"), "z:1" a rest, ">" accents.
//   drums NAME: DRUM STEPS ...  one bar of percussion, one step a unit:
//       "kick x..x.. snare ...X.." ("." nothing, "o" soft, "x", "X" loud,
//       1 to 9 a loudness of their own).
//
//   section NAME ... end        a stretch of music:
//       chords D | G | D A | ...   the section's bars, one to four chords each
//       VOICE: melody...           notes: C D E F G A B, c to b an octave up,
//                                  ' and , move octaves, ^ _ = sharp, flat,
//                                  natural (for that note only), a length
//                                  after (2, 3/2, /2), z a rest, [ceg] notes
//                                  together, - ties to the next note, | a bar
//                                  line (checked), !p! !mf! !f! ... loudness
//       VOICE: play PATTERN*N ...  the patterns bar by bar, over and over
//       VOICE: beat DRUMS*N ...    the same for drums
//   A voice may take several lines of a section; one not named rests.
//
//   form A A B B ...            the sections in order: once through is the loop
#include <stdexcept>
#include <string>
#include <vector>

class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScoreInstrument {
  std::string name;
  int channel = 0;
  int program = 0;
  bool drums = false;
  int volume = 100, pan = 64, reverb = 40, center = 60, velocity = 82, transpose = 0;
};

struct ScoreNote {
  double start = 0, length = 0;  // in units
  int channel = 0, key = 60, velocity = 80;
};

struct Score {
  std::string title;
  double unitSeconds = 0;   // how long a unit lasts
  double lengthUnits = 0;   // the whole loop
  int barUnits = 0;
  float room = 0.5f;
  std::vector<ScoreInstrument> instruments;
  std::vector<ScoreNote> notes;

  double seconds() const { return lengthUnits * unitSeconds; }
  // Reads a score; ScoreError names the line of anything wrong.
  static Score parse(const std::string& text, const std::string& name);
};
