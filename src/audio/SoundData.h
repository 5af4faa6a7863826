#pragma once
// One sound effect of the game, played by its id: up to six copies of it may
// sound at once, each on a channel of its own.
#include <array>
#include <string>

#include "platform/Audio.h"

class TSoundData {
 public:
  static constexpr int kCopies = 6;

  std::string id;
  std::string url;  // full path of the sound file
  SoundPtr snd;     // none when loading failed
  std::array<ChannelPtr, kCopies> chn;

  // Loads the effect, not looping; a file that cannot be loaded leaves it silent.
  void loadMe();
  // Starts a copy at `volume` in the first slot that is empty or whose copy
  // has ended; when all six still sound, the request is dropped.
  void playMe(float volume);
  // Empties every slot whose copy has ended.
  void update();
  // Copies sounding now.
  int sounding() const;
};
