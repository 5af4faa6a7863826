/*
 * Reaches the run's caption state through accessors that abort outside a run. It loads the caption
 * pictures into fixed slots from two tables: shared effect pictures, and word pictures found under
 * the player's language. It updates and draws the default or given list in order. Pause and resume
 * go through the state's pause clock, and on resume each caption in the default list has its clock
 * times moved by the paused time.
 */
#include "effects/Captions.h"

#include <string>
#include <utility>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "effects/CaptionEffects.h"
#include "platform/Graphics.h"
#include "resources/ContentCheck.h"

TCaptions& captions() { return runObject<TCaptions>("captions"); }
TCaptionList& captionList() { return captions().captionList; }

ImagePtr captionImage(int slot) {
  // Out-of-range slots, including -1 for no picture, give nothing instead of indexing the array.
  if (slot < 0 || slot >= TCaptions::kSlots) return nullptr;
  return captions().captionImages[static_cast<size_t>(slot)];
}

namespace {

using namespace captionSlot;

// The pictures by slot: the effect pictures are shared, the word captions are
// per language (the path is completed with the language code).
const std::pair<int, const char*> kEffectPictures[] = {
    {kMap, "gfx/effects/mapa.png"},     {kBag, "gfx/effects/worek.png"},
    {kTreasure, "gfx/effects/treasure.png"}, {kStar, "gfx/effects/star.png"},
    {kSmallStar, "gfx/effects/starSmall.png"},
};
const std::pair<int, const char*> kWordPictures[] = {
    {kPerfect, "perfect.png"},         {kMagicCard, "magic-card.png"}, {kCombo, "combo.png"},
    {kHammerFound, "hammer-found.png"}, {kIceCleared, "ice-cleared.png"}, {kMultiplier, "multiplier.png"},
    {k5x, "5x.png"},                   {k7x, "7x.png"},
};

std::string wordPicture(const char* name, const std::string& lang) { return "gfx/captions/" + lang + "/" + name; }

}  // namespace

void loadCaptionImages() {
  auto& slots = captions().captionImages;
  // Emptied first, so slots named in neither table stay empty.
  slots = {};
  auto load = [&slots](int slot, const std::string& path) {
    // A picture that fails to load is stored as it came back, and its handle is not set.
    ImagePtr image = Image::load(basePath + path);
    if (image) image->midHandle();
    slots[static_cast<size_t>(slot)] = image;
  };
  for (const auto& [slot, path] : kEffectPictures) load(slot, path);
  for (const auto& [slot, name] : kWordPictures) load(slot, wordPicture(name, language));
}

void checkCaptionImages(ContentCheck& check) {
  // The check is given paths without basePath, plus the current language for the word pictures.
  for (const auto& [slot, path] : kEffectPictures) check.needPicture(path, "captions", "slot " + std::to_string(slot));
  for (const auto& [slot, name] : kWordPictures)
    check.needPicture(wordPicture(name, language), "captions", "slot " + std::to_string(slot));
}

void updateCaptions(TCaptionList* list) {
  (list ? *list : captionList()).forEach([](TCaption& c) { c.update(); });
}

void drawCaptions(TCaptionList* list) {
  (list ? *list : captionList()).forEach([](TCaption& c) { c.draw(); });
  graphics().resetState();
}

void pauseCaptions() { captions().pauseClock.pause(); }

void resumeCaptions() {
  const int64_t shift = captions().pauseClock.resume();
  // A zero shift skips the walk. Only the default list is shifted, so captions in other lists keep
  // their times.
  if (shift != 0) captionList().forEach([shift](TCaption& c) { c.shiftClock(shift); });
}
