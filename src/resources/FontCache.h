#pragma once
// Fonts: every font of the game is the one TrueType file gfx/fonts/font.ttf,
// rasterised once per size and shared through the run's font cache.
#include <string>
#include <vector>

#include "platform/ImageFont.h"

struct TMyFont {
  std::string url;
  int size = 0;
  ImageFontPtr font;
};

class TFontCache {
 public:
  std::vector<TMyFont> fonts;
};

// The font cache of the run.
TFontCache& fontCache();

class ContentCheck;

// The one font file of the game.
extern const char* const kGameFont;
// Names the game font, for the content check.
void checkFonts(ContentCheck& check);

// The game font at `size` pixels, whatever font file `path` names. Nothing
// (and a message, once) when the font file is missing.
ImageFontPtr getFont(const std::string& path, int size);
// The font of that file (below the game folder) at `size` pixels, for the
// few texts drawn in a face of their own (the ship's log's handwriting).
ImageFontPtr getFontFile(const std::string& path, int size);
