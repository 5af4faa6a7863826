/*
 * Caches turned, flipped or resized copies of texture pieces as render-target textures, so a copy
 * that repeats costs plain copies instead of a transform. draw() builds a key from the command;
 * the first sighting only records it, and a repeat prepares the texture within a byte budget.
 * prepare() renders the untinted source into the target, and bandsOf() splits its visible pixels
 * into row bands that draw() copies with the command's blend and colour. endFrame() ages entries
 * against frame_, once per frame.
 */
#include "platform/TransformCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr float kPiF = 3.14159265f;
// Room around a turned copy for the renderer's rounding of its box.
constexpr int kTurnMargin = 2;

SDL_Texture* asTexture(void* p) { return static_cast<SDL_Texture*>(p); }

bool cacheable(const DrawCommand& c) {
  // Pixels a copy leaves fully transparent must change nothing where it lies:
  // true of alpha and additive blending, not of the others.
  if (c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_ADD) return false;
  const int w = static_cast<int>(c.box[2]), h = static_cast<int>(c.box[3]);
  if (w <= 0 || h <= 0) return false;
  // Only copies that are turned, flipped or drawn at a size other than their source rectangle are
  // cached.
  return c.angle != 0 || c.flip != 0 || w != c.rect[2] || h != c.rect[3];
}

}  // namespace

size_t TransformCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<uint64_t>()(k.content);
  // The usual hash-combine step: the constant and shifts spread each field over the bits before
  // the next one is mixed in.
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  for (int v : k.rect) mix(static_cast<size_t>(v));
  mix(static_cast<size_t>(k.w));
  mix(static_cast<size_t>(k.h));
  mix(std::hash<float>()(k.angle));
  mix(std::hash<float>()(k.centerX));
  mix(std::hash<float>()(k.centerY));
  mix(k.flip);
  return h;
}

bool TransformCache::draw(void* renderer, const DrawCommand& c) {
  if (!cacheable(c)) return false;
  Key key;
  key.content = c.content;
  std::memcpy(key.rect, c.rect, sizeof key.rect);
  key.w = static_cast<int>(c.box[2]);
  key.h = static_cast<int>(c.box[3]);
  key.angle = c.angle;
  key.flip = c.flip;
  // The pivot matters only when turning or flipping, so resizes with different pivots share one
  // entry.
  if (c.angle != 0 || c.flip != 0) {
    key.centerX = c.centerX;
    key.centerY = c.centerY;
  }
  auto [it, added] = entries_.try_emplace(key);
  Entry& entry = it->second;
  const bool seenBefore = !added;
  entry.lastFrame = frame_;
  // A new key gets no texture, so a copy drawn once costs nothing; only a key drawn again before
  // endFrame forgets it is prepared. When preparation fails, the entry stays untextured and each
  // later draw of it tries again.
  if (!entry.texture && (!seenBefore || !prepare(renderer, c, key, entry))) return false;

  SDL_Texture* texture = asTexture(entry.texture);
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(c.blend));
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // The renderer places a copy at its box's corner cut to whole pixels.
  const int x = static_cast<int>(c.box[0]) - entry.offsetX, y = static_cast<int>(c.box[1]) - entry.offsetY;
  for (const Band& band : entry.bands) {
    const SDL_Rect src{band.x, band.y, band.w, band.h};
    const SDL_Rect dst{x + band.x, y + band.y, band.w, band.h};
    SDL_RenderCopy(static_cast<SDL_Renderer*>(renderer), texture, &src, &dst);
  }
  return true;
}

bool TransformCache::prepare(void* r, const DrawCommand& c, const Key& key, Entry& entry) {
  auto* renderer = static_cast<SDL_Renderer*>(r);
  int left = 0, top = 0, right = key.w, bottom = key.h;
  if (c.angle != 0 || c.flip != 0) {
    // The box turned about its pivot, with a margin.
    const float rad = c.angle * kPiF / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
      const float dx = corners[i][0] * key.w - c.centerX, dy = corners[i][1] * key.h - c.centerY;
      const float x = c.centerX + dx * cs - dy * sn, y = c.centerY + dx * sn + dy * cs;
      if (i == 0 || x < minX) minX = x;
      if (i == 0 || x > maxX) maxX = x;
      if (i == 0 || y < minY) minY = y;
      if (i == 0 || y > maxY) maxY = y;
    }
    left = static_cast<int>(std::floor(minX)) - kTurnMargin;
    top = static_cast<int>(std::floor(minY)) - kTurnMargin;
    right = static_cast<int>(std::ceil(maxX)) + kTurnMargin;
    bottom = static_cast<int>(std::ceil(maxY)) + kTurnMargin;
  }
  const int width = right - left, height = bottom - top;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  // Nothing is evicted to make room; only endFrame() and clear() free bytes.
  if (bytes_ + size > budget_) return false;

  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return false;
  // The current target is saved so it can be restored after the copy and the read-back.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, target) != 0) {
    SDL_DestroyTexture(target);
    return false;
  }
  // Clearing with blending off leaves every pixel transparent black, so bandsOf() can tell
  // untouched pixels by alpha 0.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // Copied as it is, neither tinted nor blended: each draw adds its own.
  auto* source = asTexture(c.texture);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  const SDL_Rect src{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
  // Shifting by -left and -top keeps the parts of a turned box that fall above or left of its
  // original corner inside the target.
  const SDL_Rect dst{-left, -top, key.w, key.h};
  if (c.angle == 0 && c.flip == 0) {
    SDL_RenderCopy(renderer, source, &src, &dst);
  } else {
    const SDL_FRect fdst{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                         static_cast<float>(dst.h)};
    const SDL_FPoint fcenter{c.centerX, c.centerY};
    SDL_RenderCopyExF(renderer, source, &src, &fdst, c.angle, &fcenter, static_cast<SDL_RendererFlip>(c.flip));
  }
  // Read back while the target is still bound, before the previous target is restored.
  entry.bands = findBands(renderer, width, height);
  SDL_SetRenderTarget(renderer, previous);
  entry.texture = target;
  entry.offsetX = -left;
  entry.offsetY = -top;
  entry.width = width;
  entry.height = height;
  bytes_ += size;
  return true;
}

std::vector<TransformCache::Band> TransformCache::findBands(void* r, int width, int height) {
  const Band whole{0, 0, width, height};
  std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  if (SDL_RenderReadPixels(static_cast<SDL_Renderer*>(r), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           width * 4) != 0)
    return {whole};
  return bandsOf(pixels.data(), width, height);
}

std::vector<TransformCache::Band> TransformCache::bandsOf(const uint32_t* argb, int width, int height) {
  // A band costs a call of the renderer besides its pixels: about as much as
  // blending this many pixels. Rows join a band while that costs less than
  // starting a new one.
  constexpr int kBandCost = 96;
  std::vector<Band> bands;
  for (int row = 0; row < height; ++row) {
    const uint32_t* line = argb + static_cast<size_t>(row) * static_cast<size_t>(width);
    int left = 0, right = width;
    while (left < right && (line[left] >> 24) == 0) ++left;
    while (right > left && (line[right - 1] >> 24) == 0) --right;
    if (left == right) continue;  // a fully transparent row is left out
    if (!bands.empty()) {
      Band& last = bands.back();
      const int joinedLeft = std::min(left, last.x), joinedRight = std::max(right, last.x + last.w);
      // Example: a band 10 wide and 3 high and a new row 12 wide at the same left give joined 12 *
      // 4 = 48 and apart 30 + 12 + 96 = 138, so the row joins. A row not directly below the band
      // always starts a new one.
      const int joined = (joinedRight - joinedLeft) * (last.h + 1);
      const int apart = last.w * last.h + (right - left) + kBandCost;
      if (last.y + last.h == row && joined <= apart) {
        last.x = joinedLeft;
        last.w = joinedRight - joinedLeft;
        ++last.h;
        continue;
      }
    }
    bands.push_back({left, row, right - left, 1});
  }
  return bands;
}

void TransformCache::drop(Entry& entry) {
  if (!entry.texture) return;
  SDL_DestroyTexture(asTexture(entry.texture));
  bytes_ -= static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4;
  entry.texture = nullptr;
  entry.bands.clear();
}

void TransformCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    // A copy drawn once is remembered until the next frame, to see whether it repeats.
    const uint64_t keep = e.texture ? kIdleFrames : 1;
    // A texture unused for kIdleFrames frames is destroyed and its key forgotten; an unprepared
    // key goes after one frame without a draw.
    if (frame_ - e.lastFrame >= keep) {
      drop(e);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void TransformCache::clear() {
  for (auto& [key, entry] : entries_) drop(entry);
  entries_.clear();
  bytes_ = 0;
}

size_t TransformCache::preparedCount() const {
  // Counts keys that hold a texture; keys seen only once have none.
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.texture != nullptr; }));
}
