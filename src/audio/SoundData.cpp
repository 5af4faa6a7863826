/*
 * Plays one effect on up to kCopies channels: playMe fills the first slot that is empty or ended,
 * update empties ended slots, and sounding counts the live ones.
 */
#include "audio/SoundData.h"

void TSoundData::loadMe() { snd = audio().load(url, false); }

void TSoundData::playMe(float volume) {
  if (!snd) return;
  for (ChannelPtr& slot : chn) {
    if (slot && slot->playing()) continue;
    slot = audio().cue(snd);
    if (!slot) return;
    slot->setVolume(volume);
    slot->play();
    return;
  }
}

void TSoundData::update() {
  for (ChannelPtr& slot : chn)
    if (slot && !slot->playing()) slot.reset();
}

int TSoundData::sounding() const {
  int n = 0;
  for (const ChannelPtr& slot : chn)
    if (slot && slot->playing()) ++n;
  return n;
}
