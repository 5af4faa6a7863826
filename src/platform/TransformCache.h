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
// A copy is prepared the second time it is drawn, so one that changes every
// frame (a spinning spark) costs nothing extra. Prepared textures not drawn
// for a second go, and together they never take more than the budget.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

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
    uint64_t lastFrame = 0;
  };

  // Renders the copy, untinted and unblended, into a new texture of the entry.
  bool prepare(void* renderer, const DrawCommand& copy, const Key& key, Entry& entry);
  void drop(Entry& entry);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
};
