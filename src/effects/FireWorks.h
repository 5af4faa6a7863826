#pragma once
// The coin fireworks' state for the whole run: the coins in flight, their
// pictures and the pause.
#include <array>

#include "effects/FireWork.h"
#include "effects/PauseClock.h"
#include "platform/Image.h"

class ContentCheck;

class TFireWorks {
 public:
  TFireWorkList fireworkList;
  // fireworkImages: "gfx/particles/coin.png" and its three fellows; the coins use the first.
  std::array<ImagePtr, 4> images;
  TPauseClock pauseClock;
};

// The fireworks of the run.
TFireWorks& fireworks();
TFireWorkList& fireworkList();

// Loads the coin pictures, each with its handle at its centre.
void loadFireworkImages();
// Names the coin pictures, for the content check.
void checkFireworkImages(ContentCheck& check);

// The pause screen: coins keep their timing across it.
void pauseFireworks();
void resumeFireworks();
