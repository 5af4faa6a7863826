/*
 * Builds pictures from raw pixels, from strips of equal frames cut from a sheet, or from files,
 * and keeps their pixels in a backing laid out by create(). A picture loaded from a file reads
 * only the file's size at first; its pixels are decoded on first use by pixels(), editPixels(),
 * pixel() or solidAt(). An unedited file picture may let its pixels go again, since it can decode
 * them anew. editPixels() marks the picture as changed and gives it a new content id, and the
 * destructor releases its texture through Graphics.
 */
#include "platform/Image.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/Log.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/ImageCodec.h"

namespace {

// Widest texture row we build; taller sheets wrap frames onto further rows.
constexpr int kMaxRowWidth = 8192;
// Enough of a file for the size in its header, JPEG comment and colour
// profile blocks included; a file whose header reaches further is read whole.
constexpr size_t kHeaderBytes = 64 * 1024;

// Ids start at 1 and rise by one per call; each new picture takes one, and so does each
// editPixels() call.
uint64_t nextContentId() {
  static uint64_t last = 0;
  return ++last;
}

std::optional<imagecodec::Size> readFileSize(const std::string& path) {
  auto bytes = files::readStart(path, kHeaderBytes);
  if (!bytes) {
    logWarning("picture", "Picture not found: " + path);
    return std::nullopt;
  }
  imagecodec::Size size = imagecodec::readSize(*bytes);
  // Only a read that filled the whole header buffer can have been cut short, so only then is the
  // file read whole and its size tried again; a shorter read already held the entire file.
  if (!size.known() && bytes->size() == kHeaderBytes) {
    if (auto whole = files::readAll(path)) size = imagecodec::readSize(*whole);
  }
  if (!size.known()) {
    logWarning("picture", "Picture '" + path + "' cannot be read: " + size.error);
    return std::nullopt;
  }
  return size;
}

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
  if (!decoded.warning.empty())
    logWarning("picture", "Picture '" + path + "' is damaged (" + decoded.warning + "); shown as far as it could be read");
  return std::move(decoded.pixels);
}

// Cells are numbered row by row across the sheet, and partial cells at the right and bottom edges
// are ignored. For example, a 100x40 sheet with 32x20 cells has 3 across and 2 down; first 4 with
// count 5 leaves 2 available, giving cells at (32,20) and (64,20). If first is past the last cell,
// the result is empty.
std::vector<Image::Rect> stripCells(int sheetW, int sheetH, int cellW, int cellH, int first, int count) {
  std::vector<Image::Rect> cells;
  if (sheetW <= 0 || sheetH <= 0 || cellW <= 0 || cellH <= 0 || count <= 0 || first < 0) return cells;
  const int across = sheetW / cellW;
  const int down = sheetH / cellH;
  const int available = across * down - first;
  for (int i = 0; i < std::min(count, available); ++i) {
    int cell = first + i;
    cells.push_back({(cell % across) * cellW, (cell / across) * cellH, cellW, cellH});
  }
  return cells;
}

}  // namespace

Image::Image() : contentId_(nextContentId()) {}

Image::~Image() { Graphics::releaseTexture(*this); }

ImagePtr Image::create(const std::vector<Rect>& cells, int sheetW, int sheetH, int flags) {
  // An empty cell list means no picture. The frame size is taken from the first cell.
  if (cells.empty()) return nullptr;
  ImagePtr image(new Image());
  image->flags_ = flags;
  image->cells_ = cells;
  image->sheetW_ = sheetW;
  image->sheetH_ = sheetH;
  image->frameW_ = cells[0].w;
  image->frameH_ = cells[0].h;
  if (flags & kNoPadding) {
    image->frameRects_ = cells;
    image->backingW_ = sheetW;
    image->backingH_ = sheetH;
    return image;
  }
  // Each frame gets a one-pixel transparent border of its own, so smooth
  // sampling never picks up a neighbouring frame and rotated edges come out soft.
  const int cellW = image->frameW_ + 2, cellH = image->frameH_ + 2;
  // Frames are packed into rows no wider than kMaxRowWidth, with at least one frame per row. For
  // example, ten 30x30 frames become 32x32 cells, with 256 fitting per row. That gives a 320x32
  // backing, with frame i at (32i+1, 1).
  const int perRow = std::max(1, std::min(static_cast<int>(cells.size()), kMaxRowWidth / cellW));
  const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
  image->backingW_ = perRow * cellW;
  image->backingH_ = rows * cellH;
  for (size_t i = 0; i < cells.size(); ++i) {
    image->frameRects_.push_back({static_cast<int>(i % perRow) * cellW + 1, static_cast<int>(i / perRow) * cellH + 1,
                                  cells[i].w, cells[i].h});
  }
  return image;
}

Pixels Image::backingFrom(Pixels sheet) const {
  // Without padding, the sheet itself is the backing and the frame rectangles equal the cells.
  // Otherwise each frame is copied one row at a time, at 4 bytes per pixel, into its own place.
  if (flags_ & kNoPadding) return sheet;
  Pixels backing(backingW_, backingH_);
  for (size_t i = 0; i < cells_.size(); ++i) {
    const Rect& from = cells_[i];
    const Rect& to = frameRects_[i];
    for (int y = 0; y < to.h; ++y)
      std::memcpy(backing.at(to.x, to.y + y), sheet.at(from.x, from.y + y), static_cast<size_t>(to.w) * 4);
  }
  return backing;
}

ImagePtr Image::fromPixels(Pixels pixels, int flags) {
  if (pixels.empty()) return nullptr;
  ImagePtr image = create({{0, 0, pixels.width, pixels.height}}, pixels.width, pixels.height, flags);
  image->pixels_ = image->backingFrom(std::move(pixels));
  return image;
}

ImagePtr Image::fromStrip(const Pixels& sheet, int cellW, int cellH, int first, int count, int flags) {
  ImagePtr image = create(stripCells(sheet.width, sheet.height, cellW, cellH, first, count), sheet.width,
                          sheet.height, flags);
  if (image) image->pixels_ = image->backingFrom(sheet);
  return image;
}

// Only the size is read here. path_ lets decode() fetch the pixels when they are first needed.
ImagePtr Image::load(const std::string& path, int flags) {
  auto size = readFileSize(path);
  if (!size) return nullptr;
  ImagePtr image = create({{0, 0, size->width, size->height}}, size->width, size->height, flags);
  image->path_ = path;
  return image;
}

ImagePtr Image::loadStrip(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
  auto size = readFileSize(path);
  if (!size) return nullptr;
  ImagePtr image = create(stripCells(size->width, size->height, cellW, cellH, first, count), size->width,
                          size->height, flags);
  // No frames of the requested size fit on the sheet.
  if (!image) {
    logWarning("picture", "Picture '" + path + "' (" + std::to_string(size->width) + "x" +
                              std::to_string(size->height) + ") holds no " + std::to_string(cellW) + "x" +
                              std::to_string(cellH) + " frames");
    return nullptr;
  }
  image->path_ = path;
  return image;
}

void Image::decode() const {
  // Nothing is done when the pixels are present, an earlier decode failed, or the picture did not
  // come from a file.
  if (!pixels_.empty() || unreadable_ || path_.empty()) return;
  auto sheet = decodeFile(path_);
  // The frame rectangles were laid out from the size read at load time, so a sheet of a different
  // size cannot fill them.
  if (sheet && (sheet->width != sheetW_ || sheet->height != sheetH_)) {
    logWarning("picture", "Picture '" + path_ + "' changed its size since it was loaded");
    sheet.reset();
  }
  if (!sheet) {
    // The failure is remembered, so the file is not read again on every use.
    unreadable_ = true;
    return;
  }
  pixels_ = backingFrom(std::move(*sheet));
}

void Image::dropPixelsIfReloadable() const {
  // Edited pixels cannot be decoded again, so they are kept.
  if (!path_.empty() && !edited_) pixels_ = Pixels();
}

const Pixels& Image::pixels() const {
  decode();
  return pixels_;
}

Pixels& Image::editPixels() {
  decode();
  edited_ = true;
  dirty_ = true;
  contentId_ = nextContentId();
  solidMask_.clear();
  return pixels_;
}

const Image::Rect& Image::frameRect(int frame) const {
  // A frame number out of range falls back to frame 0.
  if (frame < 0 || frame >= frames()) frame = 0;
  return frameRects_[static_cast<size_t>(frame)];
}

const uint8_t* Image::pixel(int frame, int x, int y) const {
  static const uint8_t kTransparent[4] = {0, 0, 0, 0};
  // Coordinates are relative to the frame's top left. Anything outside the frame, or a picture
  // with no pixels, gives a transparent pixel.
  if (x < 0 || y < 0 || x >= frameW_ || y >= frameH_) return kTransparent;
  const Pixels& px = pixels();
  if (px.empty()) return kTransparent;
  const Rect& r = frameRect(frame);
  return px.at(r.x + x, r.y + y);
}

uint8_t Image::alphaAt(int frame, int x, int y) const { return pixel(frame, x, y)[3]; }

bool Image::solidAt(int frame, int x, int y) const {
  if (x < 0 || y < 0 || x >= frameW_ || y >= frameH_) return false;
  // The mask holds one bit per backing pixel, set where alpha is at least 128. It is built once
  // and cleared by editPixels().
  if (solidMask_.empty()) {
    const Pixels& px = pixels();
    if (px.empty()) return false;
    solidMask_.assign((static_cast<size_t>(px.width) * px.height + 63) / 64, 0);
    for (size_t i = 0; i < static_cast<size_t>(px.width) * px.height; ++i)
      if (px.rgba[i * 4 + 3] >= 128) solidMask_[i / 64] |= uint64_t{1} << (i % 64);
    dropPixelsIfReloadable();
  }
  const Rect& r = frameRect(frame);
  // The bit index is taken in the whole backing. For example, a frame at (33,1) in a backing 320
  // wide, read at (2,3), gives 4*320+35 = 1315, which is word 20, bit 35.
  const size_t i = static_cast<size_t>(r.y + y) * backingW_ + static_cast<size_t>(r.x + x);
  return (solidMask_[i / 64] >> (i % 64)) & 1;
}
