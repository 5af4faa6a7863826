#pragma once
// A picture with one or more equal frames (an animation strip read from a
// sheet left to right, top to bottom) and a handle: the point of the frame that
// is placed at the drawing position and about which it rotates and scales.
//
// The decoded pixels stay in memory: collision tests read the alpha, and the
// texture can be rebuilt whenever the display is reopened.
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

  // A single-frame picture; nothing (and one line on the standard output)
  // when the file is missing or cannot be decoded.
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
  const Pixels& pixels() const { return pixels_; }
  // Pixel of a frame, in frame coordinates; transparent outside the frame.
  const uint8_t* pixel(int frame, int x, int y) const;
  uint8_t alphaAt(int frame, int x, int y) const;

  // Writable pixels of a kNoPadding image; the texture is refreshed before the next draw.
  Pixels& editPixels() {
    dirty_ = true;
    return pixels_;
  }

  // Texture bookkeeping, used by Graphics only.
  struct TextureSlot {
    void* texture = nullptr;
    uint64_t generation = 0;
  };
  TextureSlot& textureSlot() { return texture_; }
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }

 private:
  Image() = default;
  static ImagePtr build(const Pixels& sheet, const std::vector<Rect>& cells, int flags);

  Pixels pixels_;
  std::vector<Rect> frameRects_;
  int frameW_ = 0, frameH_ = 0;
  int flags_ = 0;
  float handleX_ = 0, handleY_ = 0;
  std::string path_;
  TextureSlot texture_;
  bool dirty_ = true;
};
