#pragma once
// One music track of the game, played by its id. It is loaded the first time
// it is needed and kept from then on.
#include <string>

#include "platform/Audio.h"

class TMusicData {
 public:
  std::string id;
  std::string url;  // full path of the music file
  SoundPtr snd;     // none until loaded
  int loop = 1;     // 1: the track loops; 0: it plays once

  // Loads the track with its loop flag; false (with the reason in `error`
  // when given) when it cannot be loaded.
  bool loadMe(std::string* error = nullptr);
};
