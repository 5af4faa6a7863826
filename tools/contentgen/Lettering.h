#pragma once
// Lettering in the game's title style: a metal lit from above (gold, or ice
// for the ice captions), a dark outline, a soft shadow and a bright rim, for
// the title and the captions.
#include <cairo.h>

#include <string>

#include "Canvas.h"

// The colours of lettering, from the top of the letters down, and its outline.
struct LetteringColours {
  Rgb top, upper, lower, bottom, outline;
};
LetteringColours goldLettering();
LetteringColours iceLettering();

// `text` centred on (cx, cy), fitted to `width` (never above `maxSize`), in
// DejaVu Serif Bold, upright or italic; returns the height of the lettering.
// A halo darkens the ground around the letters `halo` pixels wide, so they
// read over any picture.
double drawLettering(Canvas& c, const std::string& text, double cx, double cy, double width, double maxSize,
                     cairo_font_slant_t slant, const LetteringColours& colours, double halo = 0);
// In gold.
double drawGoldLettering(Canvas& c, const std::string& text, double cx, double cy, double width, double maxSize,
                         cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL);
