#include "resources/FontCache.h"

#include "app/Globals.h"
#include "resources/RCMFile.h"

std::vector<TMyFont> fontCache;

ImageFontPtr getFont(const std::string& /*path*/, int size) {
  const std::string url = basePath + "gfx/fonts/font.ttf";
  for (const TMyFont& f : fontCache)
    if (f.size == size && equalsIgnoreCase(f.url, url)) return f.font;
  TMyFont entry{url, size, ImageFont::load(url, size)};
  fontCache.push_back(entry);
  return entry.font;
}
