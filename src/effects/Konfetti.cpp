/*
 * Loads the story's confetti pictures and moves and draws one piece. Both update and draw wait for
 * the piece's start time. After that, update advances position, fall speed, fade, growth and turn
 * by the frame delta, and removes the piece from its list once its alpha reaches 0.
 */
#include "effects/Konfetti.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Timing.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"

namespace {
const char* const kConfettiPictures[] = {"gfx/particles/storypart-1.png", "gfx/particles/storypart-3.png",
                                         "gfx/particles/storypart-4.png"};
constexpr int kTinted = 1;
}  // namespace

std::vector<const char*> confettiImagePaths() { return {std::begin(kConfettiPictures), std::end(kConfettiPictures)}; }

std::vector<ImagePtr> loadConfettiImages() {
  std::vector<ImagePtr> images;
  for (const char* path : kConfettiPictures) {
    ImagePtr image = Image::load(basePath + path);
    if (image) image->midHandle();
    images.push_back(image);
  }
  return images;
}

void TKonfetti::update() {
  if (gameClock().millisecs() < time) return;
  x += ax * delta;
  y += ay * delta;
  // Gravity adds 0.03 per frame unit, capped at a fall speed of 5: from ay 4.99 with delta 1 it
  // becomes 5, not 5.02.
  ay = std::min(5.0f, ay + 0.03f * delta);
  a -= aSpeed * delta;
  s += sSpeed * delta;
  rot += rSpeed * delta;
  scRot += dscRotSpeed * delta;
  if (a <= 0) {
    // Alpha is clamped before removal, so a piece that is still held elsewhere draws as invisible
    // rather than with a negative alpha.
    a = 0;
    destroy();
  }
}

void TKonfetti::draw(const std::vector<ImagePtr>& confettiImages) const {
  // An index outside the pictures passed in draws nothing instead of reading past the vector.
  if (gameClock().millisecs() < time || n < 0 || n >= static_cast<int>(confettiImages.size())) return;
  const ImagePtr& image = confettiImages[static_cast<size_t>(n)];
  if (!image) return;
  Graphics& gfx = graphics();
  gfx.setBlend(BlendMode::Alpha);
  gfx.setScale(s, s);
  gfx.setAlpha(std::max(0.0f, a));
  gfx.setRotation(0);
  if (n == kTinted) gfx.setColor(r, g, b);
  else gfx.setColor(255, 255, 255);
  gfx.drawImage(*image, x, y);
}

void TKonfetti::destroy() {
  if (list) list->remove(this);
}
