#include "platform/Image.h"

#include <algorithm>
#include <cstring>

#include "core/Log.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/ImageCodec.h"

namespace {

// Widest texture row we build; taller sheets wrap frames onto further rows.
constexpr int kMaxRowWidth = 8192;

std::optional<Pixels> decodeFile(const std::string& path) {
  auto bytes = files::readAll(path);
  if (!bytes) {
    logWarning("picture", "Picture not found: " + path);
    return std::nullopt;
  }
  auto decoded = imagecodec::decode(*bytes);
  if (!decoded.pixels) {
    logWarning("picture", "Picture '" + path + "' cannot be read: " + decoded.error);
    return std::nullopt;
  }
  return std::move(decoded.pixels);
}

}  // namespace

Image::~Image() { Graphics::releaseTexture(texture_); }

ImagePtr Image::build(const Pixels& sheet, const std::vector<Image::Rect>& cells, int flags) {
  if (cells.empty()) return nullptr;
  ImagePtr image(new Image());
  image->flags_ = flags;
  image->frameW_ = cells[0].w;
  image->frameH_ = cells[0].h;

  if (flags & kNoPadding) {
    image->pixels_ = sheet;
    image->frameRects_ = cells;
    return image;
  }

  // Each frame gets a one-pixel transparent border of its own, so smooth
  // sampling never picks up a neighbouring frame and rotated edges come out soft.
  const int cellW = image->frameW_ + 2, cellH = image->frameH_ + 2;
  const int perRow = std::max(1, std::min(static_cast<int>(cells.size()), kMaxRowWidth / cellW));
  const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
  image->pixels_ = Pixels(perRow * cellW, rows * cellH);
  for (size_t i = 0; i < cells.size(); ++i) {
    Rect dst{static_cast<int>(i % perRow) * cellW + 1, static_cast<int>(i / perRow) * cellH + 1, cells[i].w,
             cells[i].h};
    for (int y = 0; y < dst.h; ++y) {
      std::memcpy(image->pixels_.at(dst.x, dst.y + y), sheet.at(cells[i].x, cells[i].y + y),
                  static_cast<size_t>(dst.w) * 4);
    }
    image->frameRects_.push_back(dst);
  }
  return image;
}

ImagePtr Image::fromPixels(Pixels pixels, int flags) {
  if (pixels.empty()) return nullptr;
  std::vector<Rect> cells{{0, 0, pixels.width, pixels.height}};
  return build(pixels, cells, flags);
}

ImagePtr Image::fromStrip(const Pixels& sheet, int cellW, int cellH, int first, int count, int flags) {
  if (sheet.empty() || cellW <= 0 || cellH <= 0 || count <= 0 || first < 0) return nullptr;
  const int across = sheet.width / cellW;
  const int down = sheet.height / cellH;
  const int available = across * down - first;
  std::vector<Rect> cells;
  for (int i = 0; i < std::min(count, available); ++i) {
    int cell = first + i;
    cells.push_back({(cell % across) * cellW, (cell / across) * cellH, cellW, cellH});
  }
  return build(sheet, cells, flags);
}

ImagePtr Image::load(const std::string& path, int flags) {
  auto pixels = decodeFile(path);
  if (!pixels) return nullptr;
  ImagePtr image = fromPixels(std::move(*pixels), flags);
  if (image) image->path_ = path;
  return image;
}

ImagePtr Image::loadStrip(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
  auto pixels = decodeFile(path);
  if (!pixels) return nullptr;
  ImagePtr image = fromStrip(*pixels, cellW, cellH, first, count, flags);
  if (!image) {
    logWarning("picture", "Picture '" + path + "' (" + std::to_string(pixels->width) + "x" + std::to_string(pixels->height) +
                              ") holds no " + std::to_string(cellW) + "x" + std::to_string(cellH) + " frames");
    return nullptr;
  }
  image->path_ = path;
  return image;
}

const Image::Rect& Image::frameRect(int frame) const {
  if (frame < 0 || frame >= frames()) frame = 0;
  return frameRects_[static_cast<size_t>(frame)];
}

const uint8_t* Image::pixel(int frame, int x, int y) const {
  static const uint8_t kTransparent[4] = {0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= frameW_ || y >= frameH_) return kTransparent;
  const Rect& r = frameRect(frame);
  return pixels_.at(r.x + x, r.y + y);
}

uint8_t Image::alphaAt(int frame, int x, int y) const { return pixel(frame, x, y)[3]; }
