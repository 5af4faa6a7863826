#pragma once
// Plays scores (Score.h) with the instruments of the General MIDI sound font
// through FluidSynth. The same score always gives the same samples: one
// thread, no chorus, and a new synthesiser for every piece.
#include <string>

#include "AudioClip.h"
#include "Score.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

class MusicRenderer {
 public:
  // Loads the sound font; throws std::runtime_error when it cannot.
  explicit MusicRenderer(const std::string& soundFont);
  ~MusicRenderer();
  MusicRenderer(const MusicRenderer&) = delete;
  MusicRenderer& operator=(const MusicRenderer&) = delete;

  // The score once through as it sounds while it loops: the notes still
  // ringing at its end are heard at its start, so the clip joins itself
  // without a seam. Stereo.
  AudioClip renderLoop(const Score& score);
  // The score played once from silence, with `tailSeconds` more for the
  // last notes to ring out. Stereo.
  AudioClip renderOnce(const Score& score, double tailSeconds);

 private:
  // Renders the score repeated every `period` frames, from frame `from` to
  // frame `to`; notes that begin before `from` are left out.
  AudioClip render(const Score& score, size_t from, size_t to, size_t period, double framesPerUnit);
  // A new synthesiser set up for the score's instruments.
  void reset(const Score& score);
  std::string soundFont_;
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* keeper_ = nullptr;  // holds the sound font's samples
  _fluid_synth_t* synth_ = nullptr;   // plays the piece under way
};
