#pragma once
// Pictures as the off-screen renderer draws them resized or turned, kept.
//
// SDL's software renderer resizes and turns a picture anew on every draw, into
// a scratch surface that it then blends onto the display: for a card lying
// turned on the table that costs many times the blend itself. A copy drawn the
// same way again (the same picture, part, drawn size, angle, pivot and flip)
// is prepared once, by the renderer itself, into a texture of its drawn size
// and orientation; later draws blend that texture unscaled, which gives the
// same pixels through SDL's fast blending. The colour, alpha and blending stay
// those of each draw, so a fading or tinted copy shares the prepared texture.
//
// A prepared copy is blended band by band, each band a run of rows cut to
// where they hold any pixel that is not fully transparent: a star or a ring
// drawn as light leaves most of its box untouched, and the software renderer
// would otherwise blend every pixel of the box, transparent or not.
//
// A copy is prepared the second time it is drawn, so one that changes every
// frame (a spinning spark) costs nothing extra. Prepared textures not drawn
// for a second go, and together they never take more than the budget.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"

class TransformCache {
 public:
  static constexpr size_t kDefaultBudget = 16u << 20;
  // Frames a prepared texture stays without being drawn.
  static constexpr uint64_t kIdleFrames = 60;

  explicit TransformCache(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}
  ~TransformCache() { clear(); }
  TransformCache(const TransformCache&) = delete;
  TransformCache& operator=(const TransformCache&) = delete;

  // Draws the copy command from its prepared texture (preparing it now when
  // it is drawn again); false when the caller must draw it the usual way.
  bool draw(void* renderer, const DrawCommand& copy);
  // Ends a frame: lets go of what was not drawn lately and keeps to the budget.
  void endFrame();
  // Destroys every prepared texture (before the renderer goes).
  void clear();

  struct Band {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // Bands of whole rows that together hold every pixel of alpha above 0 in
  // the width x height ARGB8888 pixels (alpha in the top byte), none
  // overlapping, fully transparent rows left out.
  static std::vector<Band> bandsOf(const uint32_t* argb, int width, int height);

  size_t bytes() const { return bytes_; }
  size_t preparedCount() const;

 private:
  struct Key {
    uint64_t content = 0;
    int rect[4] = {};
    int w = 0, h = 0;
    float angle = 0, centerX = 0, centerY = 0;
    uint8_t flip = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    void* texture = nullptr;  // SDL_Texture; none until the copy repeats
    int offsetX = 0, offsetY = 0;  // where the drawn box's corner lies in it
    int width = 0, height = 0;
    std::vector<Band> bands;  // in the texture; together they hold every pixel that is not fully transparent
    uint64_t lastFrame = 0;
  };

  // Renders the copy, untinted and unblended, into a new texture of the entry.
  bool prepare(void* renderer, const DrawCommand& copy, const Key& key, Entry& entry);
  void drop(Entry& entry);
  // Reads the prepared texture back (it is the render target now) and cuts it into bands.
  static std::vector<Band> findBands(void* renderer, int width, int height);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
};
