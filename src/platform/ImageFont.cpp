/*
 * Reads each font file's bytes once per path into a shared cache, opens a FreeType face from them
 * at one pixel size, and renders each code point on first request into the last of a list of atlas
 * pages. glyph() keeps every result, failures included, so a code point is rendered at most once.
 * render() asks place() for a spot, which packs glyphs on shelves with one-pixel gaps and either
 * starts a new page or grows the last one; the coverage is then written into that page's pixels.
 * Only the last page ever receives new glyphs.
 */
#include "platform/ImageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "core/Log.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace {

// Pages are this wide, and start low and grow in height up to this as glyphs
// fill them: a font showing a few large letters keeps a small page.
constexpr int kPageSize = 1024;
constexpr int kFirstPageHeight = 64;

// Doubles from `height` until it reaches `rows`, capped at the full page: pageHeightFor(150) goes
// 64, 128, 256 and gives 256, and anything past 1024 gives 1024.
int pageHeightFor(int rows, int height = kFirstPageHeight) {
  while (height < rows) height *= 2;
  return std::min(height, kPageSize);
}

FT_Library library() {
  // FreeType is set up on the first call and shared from then on; a failed setup leaves nullptr,
  // which load() checks before making any font.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// The bytes of a font file, read once and shared by every size made from it
// while any of them lives.
std::shared_ptr<const std::string> fontFile(const std::string& path) {
  // Entries hold weak pointers, so the bytes are freed once the last font made from them goes and
  // are read again on the next load; a failed read leaves an empty entry that the next call tries
  // again.
  static std::map<std::string, std::weak_ptr<const std::string>> loaded;
  std::weak_ptr<const std::string>& slot = loaded[path];
  if (auto data = slot.lock()) return data;
  auto bytes = files::readAll(path);
  if (!bytes) return nullptr;
  auto data = std::make_shared<const std::string>(std::move(*bytes));
  slot = data;
  return data;
}

}  // namespace

ImageFontPtr ImageFont::load(const std::string& path, int pixelSize) {
  if (!library() || pixelSize <= 0) return nullptr;
  auto data = fontFile(path);
  if (!data) {
    logWarning("font", "Font not found: " + path);
    return nullptr;
  }
  // The font owns the bytes before the face is opened, since FreeType keeps reading that memory;
  // on failure the font is discarded with face_ still null, so the destructor frees nothing.
  ImageFontPtr font(new ImageFont());
  font->fontData_ = std::move(data);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(font->fontData_->data()),
                         static_cast<FT_Long>(font->fontData_->size()), 0, &face) != 0) {
    logWarning("font", "Font '" + path + "' cannot be read");
    return nullptr;
  }
  font->face_ = face;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  font->size_ = pixelSize;
  // Metrics are 26.6 fixed point, so dividing by 64 gives pixels, rounded up; the descender is
  // negative and is negated.
  font->ascent_ = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
  int descent = static_cast<int>(std::ceil(-face->size->metrics.descender / 64.0));
  font->height_ = font->ascent_ + descent;
  return font;
}

ImageFont::~ImageFont() {
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

int ImageFont::textWidth(std::string_view utf8) {
  int width = 0;
  size_t pos = 0;
  while (pos < utf8.size()) width += glyph(textcodec::nextCodePoint(utf8, pos)).advance;
  return width;
}

const ImageFont::Glyph& ImageFont::glyph(char32_t codePoint) {
  auto it = glyphs_.find(codePoint);
  if (it != glyphs_.end()) return it->second;
  // References stay valid as the unordered_map grows, since rehashing moves no elements.
  return glyphs_.emplace(codePoint, render(codePoint)).first->second;
}

bool ImageFont::place(int w, int h, Image::Rect& out) {
  // Room for a one-pixel gap on each side is needed; a glyph too large for a page is refused and
  // gets no pixels.
  if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
  // A glyph that does not fit on the current shelf starts a new shelf just below that shelf's
  // tallest glyph.
  if (pages_.empty() || shelfX_ + w + 1 > kPageSize) {
    shelfX_ = 1;
    shelfY_ += shelfH_ + 1;
    shelfH_ = 0;
  }
  // Past the full page height a new page sized for this glyph begins with its first shelf at
  // (1,1); otherwise the last page grows as needed, e.g. a 64-row page with shelfY_ 40 and h 30
  // needs 71 rows and becomes 128.
  if (pages_.empty() || shelfY_ + h + 1 > kPageSize) {
    pages_.push_back(newPage(pageHeightFor(h + 2)));
    shelfX_ = 1;
    shelfY_ = 1;
    shelfH_ = 0;
  } else if (shelfY_ + h + 1 > pages_.back()->height()) {
    growLastPage(pageHeightFor(shelfY_ + h + 1, pages_.back()->height()));
  }
  out = {shelfX_, shelfY_, w, h};
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

ImagePtr ImageFont::newPage(int height) {
  return Image::fromPixels(Pixels(kPageSize, height), Image::kFiltered | Image::kNoPadding);
}

void ImageFont::growLastPage(int height) {
  // Rows keep their places, so the glyphs already placed stay where they are.
  ImagePtr grown = newPage(height);
  // Both pages are kPageSize wide, so the old bytes become the new page's top rows; a copy of the
  // old page pointer held elsewhere keeps the smaller page without later glyphs.
  const Pixels& old = pages_.back()->pixels();
  std::memcpy(grown->editPixels().rgba.data(), old.rgba.data(), old.rgba.size());
  pages_.back() = std::move(grown);
}

ImageFont::Glyph ImageFont::render(char32_t codePoint) {
  Glyph g;
  auto face = static_cast<FT_Face>(face_);
  // A character the face cannot load yields an empty glyph: no page and zero advance.
  if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return g;
  FT_GlyphSlot slot = face->glyph;
  g.advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
  g.offsetX = slot->bitmap_left;
  // Measured from the top of the line: with ascent 12 and bitmap_top 9 the bitmap starts 3 rows
  // down.
  g.offsetY = ascent_ - slot->bitmap_top;
  const FT_Bitmap& bm = slot->bitmap;
  // Only 8-bit grey bitmaps are copied; other modes keep their advance but draw nothing.
  if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
  if (!place(static_cast<int>(bm.width), static_cast<int>(bm.rows), g.rect)) return g;
  // place() always puts the glyph on the last page, possibly one it has just added.
  g.page = static_cast<int>(pages_.size()) - 1;
  Pixels& px = pages_.back()->editPixels();
  for (unsigned y = 0; y < bm.rows; ++y) {
    const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    for (unsigned x = 0; x < bm.width; ++x) {
      uint8_t* dst = px.at(g.rect.x + static_cast<int>(x), g.rect.y + static_cast<int>(y));
      // White with the coverage as alpha; editPixels() also marks the page for a texture refresh.
      dst[0] = dst[1] = dst[2] = 255;
      dst[3] = src[x];
    }
  }
  return g;
}
