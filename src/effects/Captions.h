#pragma once
// The captions' state for the whole run: the default caption list, which the
// card table (and the overlays drawn over it) update and draw, the caption
// pictures, and the pause.
#include <array>

#include "effects/Caption.h"
#include "effects/PauseClock.h"
#include "platform/Image.h"

class ContentCheck;

class TCaptions {
 public:
  static constexpr int kSlots = 24;
  TCaptionList captionList;
  // captionImages: the pictures captions show, by slot (see CaptionEffects.h);
  // an unused or unreadable slot is empty.
  std::array<ImagePtr, kSlots> captionImages;
  TPauseClock pauseClock;
};

// The caption state of the run.
TCaptions& captions();
// The default caption list.
TCaptionList& captionList();
// The picture of a caption slot, or nothing.
ImagePtr captionImage(int slot);

// Fills the caption pictures (the word captions in the player's language),
// each with its handle at its centre.
void loadCaptionImages();
// Names every caption picture, for the content check.
void checkCaptionImages(ContentCheck& check);

// Updates, or draws, every caption of the list (the default list when none)
// in order; a caption that leaves during the walk does not disturb it.
void updateCaptions(TCaptionList* list = nullptr);
void drawCaptions(TCaptionList* list = nullptr);

// The pause screen: captions of the default list keep their timing across it.
void pauseCaptions();
void resumeCaptions();
