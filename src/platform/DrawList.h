#pragma once
// The draw calls of one frame as plain data.
//
// Graphics records every call here instead of handing it to the renderer at
// once. When the frame is shown, it is compared with the frame shown last: the
// same calls (pictures and their contents, parts, positions, colours, alpha,
// blend, rotation, clipping) give the same pixels, so an unchanged frame need
// not be rendered again. Reading pixels back replays what is waiting first.
#include <cstddef>
#include <cstdint>
#include <vector>

class TransformCache;

struct DrawCommand {
  enum class Kind : uint8_t {
    kClear,  // the whole display black, clipping ignored
    kClip,   // clip what follows to `rect`
    kFill,   // the rectangle `box` in the colour
    kQuad,   // the four `corners` (x, y pairs) filled in the colour
    kLine,   // from (box[0], box[1]) to (box[2], box[3]) in the colour
    kCopy,   // the part `rect` of `texture` drawn into `box`
  };
  Kind kind = Kind::kClear;
  uint8_t blend = 0;  // SDL_BlendMode
  uint8_t flip = 0;   // SDL_RendererFlip of a copy
  uint8_t r = 0, g = 0, b = 0, a = 0;
  void* texture = nullptr;  // SDL_Texture of a copy
  uint64_t content = 0;     // the copied picture's content, which a texture of the same address may not share
  int rect[4] = {};         // x, y, w, h
  float box[4] = {};        // x, y, w, h
  float angle = 0;          // degrees, clockwise, about (centerX, centerY) of the box
  float centerX = 0, centerY = 0;
  float corners[8] = {};

  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  void add(const DrawCommand& command) { commands_.push_back(command); }
  // Forgets the commands, keeping the room they took for the next frame.
  void clear() { commands_.clear(); }
  size_t size() const { return commands_.size(); }
  void swap(DrawList& other) { commands_.swap(other.commands_); }

  // True when the display is cleared before anything is drawn, so what the
  // frame shows does not depend on the frame before it.
  bool coversWholeDisplay() const;
  // True when a command from `from` on copies from the texture.
  bool uses(const void* texture, size_t from) const;
  // Hands the commands from `from` on to the SDL_Renderer; resized and turned
  // copies go through `transforms` when given.
  void replay(void* renderer, size_t from, TransformCache* transforms = nullptr) const;

  bool operator==(const DrawList&) const = default;

 private:
  std::vector<DrawCommand> commands_;
};
