#include "resources/FontCache.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Strings.h"

TFontCache& fontCache() { return runObject<TFontCache>("font cache"); }

ImageFontPtr getFont(const std::string& /*path*/, int size) {
  const std::string url = basePath + "gfx/fonts/font.ttf";
  std::vector<TMyFont>& cache = fontCache().fonts;
  for (const TMyFont& f : cache)
    if (f.size == size && equalsIgnoreCase(f.url, url)) return f.font;
  TMyFont entry{url, size, ImageFont::load(url, size)};
  cache.push_back(entry);
  return entry.font;
}
