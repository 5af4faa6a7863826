#pragma once
// A picture with one or more equal frames (an animation strip read from a
// sheet left to right, top to bottom) and a handle: the point of the frame that
// is placed at the drawing position and about which it rotates and scales.
//
// A picture read from a file holds only its size until it is first drawn or
// its pixels are read, so the pictures of screens not yet shown cost nothing.
// Once its texture exists, its decoded pixels are let go: the file is read
// again should the texture need rebuilding (a reopened display, a picture
// drawn again after a long rest) or a pixel be asked for. Collision tests read
// a one-bit mask that stays. Pictures made in memory keep their pixels, which
// nothing else could give back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Pixels.h"

class Image;
using ImagePtr = std::shared_ptr<Image>;

class Image {
 public:
  enum Flags : int {
    kFiltered = 1,   // smooth (linear) sampling when scaled or rotated
    kNoPadding = 2,  // frames are used in place (glyph atlases, grabbed frames)
  };

  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
  };

  // A single-frame picture, of which only the size is read now; nothing (and a
  // warning) when the file is missing or is no picture. Pixels found damaged
  // when first needed are reported then, and the picture draws as nothing.
  static ImagePtr load(const std::string& path, int flags = kFiltered);
  // An animation strip of `count` cells of cellW x cellH starting at cell
  // `first`; fewer frames when the sheet holds fewer cells, nothing when none fits.
  static ImagePtr loadStrip(const std::string& path, int cellW, int cellH, int first, int count,
                            int flags = kFiltered);
  static ImagePtr fromPixels(Pixels pixels, int flags = kFiltered);
  static ImagePtr fromStrip(const Pixels& sheet, int cellW, int cellH, int first, int count,
                            int flags = kFiltered);

  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const { return frameW_; }
  int height() const { return frameH_; }
  int frames() const { return static_cast<int>(frameRects_.size()); }
  int flags() const { return flags_; }
  const std::string& sourcePath() const { return path_; }

  float handleX() const { return handleX_; }
  float handleY() const { return handleY_; }
  void setHandle(float x, float y) {
    handleX_ = x;
    handleY_ = y;
  }
  void midHandle() { setHandle(frameW_ / 2.0f, frameH_ / 2.0f); }

  // Where frame `frame` lies in the backing pixels (frame 0 for a bad index).
  const Rect& frameRect(int frame) const;
  // The backing pixels, decoded now when they are not in memory; empty when
  // the file cannot be decoded. Valid until the picture is next drawn.
  const Pixels& pixels() const;
  // Whether the decoded pixels are in memory now.
  bool pixelsInMemory() const { return !pixels_.empty(); }
  // Pixel of a frame, in frame coordinates; transparent outside the frame.
  const uint8_t* pixel(int frame, int x, int y) const;
  uint8_t alphaAt(int frame, int x, int y) const;
  // Whether the pixel of a frame is at least half opaque: what collision tests
  // ask, answered from a mask of one bit a pixel made on first use.
  bool solidAt(int frame, int x, int y) const;

  // Writable pixels of a kNoPadding image; the texture is refreshed before the
  // next draw, and the pixels stay in memory from now on.
  Pixels& editPixels();

  // Texture bookkeeping, used by Graphics only.
  struct TextureSlot {
    void* texture = nullptr;
    uint64_t generation = 0;
    uint64_t lastDrawn = 0;  // the display's frame number
  };
  TextureSlot& textureSlot() { return texture_; }
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }
  // The texture now holds the pixels: they go when the file can give them back.
  void uploaded() { dropPixelsIfReloadable(); }
  // Differs between any two pictures, and after every change of the pixels,
  // so a frame repeated after a change is not taken for the one before.
  uint64_t contentId() const { return contentId_; }

 private:
  Image();
  // A picture of the cells of a sheetW x sheetH sheet; nothing when there are none.
  static ImagePtr create(const std::vector<Rect>& cells, int sheetW, int sheetH, int flags);
  // The backing pixels for the sheet: the frames in place with kNoPadding,
  // else each with a one-pixel transparent border of its own.
  Pixels backingFrom(Pixels sheet) const;
  // Reads the file again when the pixels are not in memory.
  void decode() const;
  void dropPixelsIfReloadable() const;

  mutable Pixels pixels_;
  std::vector<Rect> cells_;       // where the frames lie in the sheet
  std::vector<Rect> frameRects_;  // where they lie in the backing pixels
  int sheetW_ = 0, sheetH_ = 0;
  int backingW_ = 0, backingH_ = 0;
  int frameW_ = 0, frameH_ = 0;
  int flags_ = 0;
  float handleX_ = 0, handleY_ = 0;
  std::string path_;              // the file the pixels come from; empty when made in memory
  bool edited_ = false;           // the pixels differ from the file's
  mutable bool unreadable_ = false;  // decoding failed once and is not tried again
  mutable std::vector<uint64_t> solidMask_;  // one bit per backing pixel, row by row
  TextureSlot texture_;
  bool dirty_ = true;
  uint64_t contentId_ = 0;
};
