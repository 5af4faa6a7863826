#include "audio/MusicData.h"

// Loads url, looping when loop is nonzero; success means a sound came back.
bool TMusicData::loadMe(std::string* error) {
  snd = audio().load(url, loop != 0, error);
  return snd != nullptr;
}
