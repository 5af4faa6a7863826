/*
 * Replays recorded DrawCommands onto an SDL_Renderer one at a time, and each drawing command sets
 * its own blend mode and colour. Graphics replays from the index it has already rendered, so one
 * frame can be flushed in parts. Before changing a texture it asks uses whether a waiting command
 * still copies that texture.
 */
#include "platform/DrawList.h"

#include <SDL.h>

#include <algorithm>

#include "platform/TransformCache.h"

namespace {

// Colour, alpha and blend mods live on the texture and another copy may have changed them, so they
// are set again before each copy; a copy the TransformCache draws itself skips all of this.
void replayOne(SDL_Renderer* renderer, const DrawCommand& c, TransformCache* transforms) {
  using Kind = DrawCommand::Kind;
  const auto blend = static_cast<SDL_BlendMode>(c.blend);
  switch (c.kind) {
    case Kind::kClear:
      // The clip is dropped so the whole display is blacked; Graphics records its clip again right
      // after a clear.
      SDL_RenderSetClipRect(renderer, nullptr);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      break;
    case Kind::kClip: {
      const SDL_Rect clip{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
      SDL_RenderSetClipRect(renderer, &clip);
      break;
    }
    case Kind::kFill: {
      const SDL_FRect box{c.box[0], c.box[1], c.box[2], c.box[3]};
      SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer, &box);
      break;
    }
    case Kind::kQuad: {
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) {
        v[i].position = {c.corners[2 * i], c.corners[2 * i + 1]};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {0, 0};
      }
      // Two triangles, 0-1-2 and 0-2-3, cover the quad, so the corners must go round its edge in
      // order.
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
      break;
    }
    case Kind::kLine:
      SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderDrawLineF(renderer, c.box[0], c.box[1], c.box[2], c.box[3]);
      break;
    case Kind::kCopy: {
      if (transforms && transforms->draw(renderer, c)) break;
      auto* texture = static_cast<SDL_Texture*>(c.texture);
      const SDL_Rect src{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
      const SDL_FRect dst{c.box[0], c.box[1], c.box[2], c.box[3]};
      SDL_SetTextureBlendMode(texture, blend);
      SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture, c.a);
      if (c.angle == 0 && c.flip == SDL_FLIP_NONE) {
        // The plain copy is much cheaper than the general one in the software renderer.
        SDL_RenderCopyF(renderer, texture, &src, &dst);
      } else {
        const SDL_FPoint center{c.centerX, c.centerY};
        SDL_RenderCopyExF(renderer, texture, &src, &dst, c.angle, &center, static_cast<SDL_RendererFlip>(c.flip));
      }
      break;
    }
  }
}

}  // namespace

// Only clip commands may come before the first clear: "clip, clear" gives true, while "fill,
// clear" or an empty list gives false.
bool DrawList::coversWholeDisplay() const {
  for (const DrawCommand& c : commands_) {
    if (c.kind == DrawCommand::Kind::kClear) return true;
    if (c.kind != DrawCommand::Kind::kClip) return false;
  }
  return false;
}

bool DrawList::uses(const void* texture, size_t from) const {
  // A `from` past the end is clamped to the end, which gives false.
  return std::any_of(commands_.begin() + static_cast<std::ptrdiff_t>(std::min(from, commands_.size())),
                     commands_.end(), [texture](const DrawCommand& c) { return c.texture == texture; });
}

void DrawList::replay(void* renderer, size_t from, TransformCache* transforms) const {
  for (size_t i = from; i < commands_.size(); ++i)
    replayOne(static_cast<SDL_Renderer*>(renderer), commands_[i], transforms);
}
