#pragma once
// A TrueType font rasterised (smoothed) at one pixel size into glyph atlases.
// Glyphs are rendered on first use, so any character of the text can be shown.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Image.h"

class ImageFont;
using ImageFontPtr = std::shared_ptr<ImageFont>;

class ImageFont {
 public:
  struct Glyph {
    int page = -1;        // atlas page, -1 for a glyph with no pixels (a space)
    Image::Rect rect;     // where its pixels lie in the page
    int offsetX = 0;      // from the pen position to the bitmap's left edge
    int offsetY = 0;      // from the top of the line to the bitmap's top edge
    int advance = 0;      // pen movement in whole pixels
  };

  // Nothing (and a line on the standard output) when the file cannot be read.
  static ImageFontPtr load(const std::string& path, int pixelSize);
  ~ImageFont();
  ImageFont(const ImageFont&) = delete;
  ImageFont& operator=(const ImageFont&) = delete;

  int pixelSize() const { return size_; }
  // Height of a line of text: ascent plus descent.
  int height() const { return height_; }
  int ascent() const { return ascent_; }
  // Width of the text in whole pixels (the sum of the advances).
  int textWidth(std::string_view utf8);

  const Glyph& glyph(char32_t codePoint);
  const ImagePtr& page(int index) const { return pages_[static_cast<size_t>(index)]; }

 private:
  ImageFont() = default;
  Glyph render(char32_t codePoint);
  bool place(int w, int h, Image::Rect& out);
  static ImagePtr newPage(int height);
  // Makes the last page `height` tall.
  void growLastPage(int height);

  void* face_ = nullptr;  // FT_Face
  std::shared_ptr<const std::string> fontData_;  // FreeType reads the face from this memory
  int size_ = 0, height_ = 0, ascent_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<ImagePtr> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};
