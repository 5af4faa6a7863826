#pragma once
// What the quest's modal panels share: the effects of the screen behind keep
// moving under them, and their lines are lettered with a shadow and an outline.
#include <string_view>

#include "platform/ImageFont.h"

// One frame of the run's effect lists (emitters, particles, coins, captions).
void updateEffectsBehind();
// `text` centred on x at y: a soft shadow, a four-way dark outline, then the
// text in the current colour, all at `alpha`.
void drawOutlinedCentred(const ImageFontPtr& font, std::string_view text, float x, float y, float alpha);
