/*
 * Keeps the run's coin firework state: the coin pictures, the pause and the coins' timing. Every
 * function here reaches the one TFireWorks of the run through fireworks(), which looks it up in
 * the run slot under "fireworks".
 */
#include "effects/FireWorks.h"

#include <string>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "resources/ContentCheck.h"

TFireWorks& fireworks() { return runObject<TFireWorks>("fireworks"); }
TFireWorkList& fireworkList() { return fireworks().fireworkList; }

namespace {
const char* const kCoinPictures[] = {"gfx/particles/coin.png", "gfx/particles/coin2.png", "gfx/particles/coin3.png",
                                     "gfx/particles/coin4.png"};
}  // namespace

void loadFireworkImages() {
  auto& images = fireworks().images;
  for (size_t i = 0; i < images.size(); ++i) {
    // Slot i takes path i of kCoinPictures; a picture that fails to load leaves its slot empty and
    // gets no centred handle.
    images[i] = Image::load(basePath + kCoinPictures[i]);
    if (images[i]) images[i]->midHandle();
  }
}

void checkFireworkImages(ContentCheck& check) {
  for (const char* path : kCoinPictures) check.needPicture(path, "loading", "coin pictures");
}

void pauseFireworks() { fireworks().pauseClock.pause(); }

void resumeFireworks() {
  const int64_t shift = fireworks().pauseClock.resume();
  // With a shift of 0, moving each coin's clocks would change nothing, so the walk over the list
  // is skipped.
  if (shift == 0) return;
  fireworkList().forEach([shift](TFireWork& coin) {
    coin.time += shift;
    coin.partTime += shift;
  });
}
