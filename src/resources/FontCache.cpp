/*
 * Fonts are cached by path and size, so each face is rasterised once per size in a run.
 */
#include "resources/FontCache.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "resources/ContentCheck.h"

const char* const kGameFont = "gfx/fonts/font.ttf";

void checkFonts(ContentCheck& check) { check.needFile(kGameFont, "fonts", "game font"); }

TFontCache& fontCache() { return runObject<TFontCache>("font cache"); }

ImageFontPtr getFont(const std::string& /*path*/, int size) { return getFontFile(kGameFont, size); }

ImageFontPtr getFontFile(const std::string& path, int size) {
  const std::string url = basePath + path;
  std::vector<TMyFont>& cache = fontCache().fonts;
  // Paths are compared ignoring case, and both the size and the path must match.
  for (const TMyFont& f : cache)
    if (f.size == size && equalsIgnoreCase(f.url, url)) return f.font;
  // The entry is cached even when loading gives nothing, so a missing file is not tried again in
  // this run.
  TMyFont entry{url, size, ImageFont::load(url, size)};
  cache.push_back(entry);
  return entry.font;
}
