/*
 * Records drawing calls, with the current colour, alpha, blend, scale and rotation, as
 * DrawCommands in letterboxed pixel coordinates. They reach the SDL renderer only when pixels are
 * read back, when a texture they copy is about to change, or when the frame is presented. present
 * skips rendering when the frame starts with a clear and equals the frame shown last. Images get
 * textures lazily in textureFor, tagged with the renderer's generation so that textures of a
 * destroyed renderer are rebuilt. Every 60 frames, textures not drawn for 600 frames are freed.
 * Opening any display replaces the renderer and resets all frame state.
 */
#include "platform/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/Log.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/TextCodec.h"

namespace {

// Textures belong to one renderer; a new renderer starts a new generation and
// every texture of an older one is rebuilt on its next use.
uint64_t gGeneration = 1;
// The display whose renderer owns the textures of this generation.
Graphics* gLiveDisplay = nullptr;

// A texture not drawn for this many frames is let go.
constexpr uint64_t kIdleTextureFrames = 600;

// Gives the heap's free pages back to the system: textures are large, and
// without this their memory would stay with the process after they go.
void returnFreeMemory() {
#ifdef __GLIBC__
  // Argument 0 keeps no padding at the top of the heap.
  malloc_trim(0);
#endif
}
std::string gTitle = "Quillmere";

SDL_Window* asWindow(void* p) { return static_cast<SDL_Window*>(p); }
SDL_Renderer* asRenderer(void* p) { return static_cast<SDL_Renderer*>(p); }

SDL_BlendMode toSdl(BlendMode mode) {
  switch (mode) {
    // Alpha, and any value outside the enum, takes the default blending below.
    case BlendMode::Solid: return SDL_BLENDMODE_NONE;
    case BlendMode::Light: return SDL_BLENDMODE_ADD;
    case BlendMode::Shade: return SDL_BLENDMODE_MOD;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

constexpr float kPiF = 3.14159265f;

SDL_Window* createWindow(int width, int height, Uint32 flags) {
  // Drawing in two dimensions needs no depth buffer: asking for none spares its memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow(gTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

// Whether the machine has a graphics device. Without one, OpenGL is Mesa's
// software rasteriser: SDL's own software renderer draws our frames several
// times faster than it and spares the 60 MiB its libraries take resident.
bool hasGraphicsDevice() {
  std::error_code error;
  // Any DRM device node, or any /dev entry starting with "nvidia", counts as a device; an
  // unreadable /dev gives false.
  if (std::filesystem::exists("/dev/dri", error)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev", error))
    if (entry.path().filename().string().rfind("nvidia", 0) == 0) return true;
  return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
  // A renderer asked for by name (SDL_RENDER_DRIVER) is SDL's to choose.
  if (!std::getenv("SDL_RENDER_DRIVER") && !hasGraphicsDevice()) {
    // The window's pixels go to the display as they are, with no OpenGL texture between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // If the software renderer cannot be made here, the accelerated one is still tried below.
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return software;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // If the accelerated renderer fails, the software one is the last resort.
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Example: 0.5 gives lround(127.5) = 128; values outside 0..1 clamp to 0 or 255.
Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }

// Textures and the off-screen display share one layout, the one SDL's software
// blitters have specialised routines for: with the bytes in RGBA order, every
// tinted, faded or additive copy took SDL's generic per-pixel blitter, several
// times slower.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Loads RGBA pixels into a texture of kPixelFormat.
void uploadPixels(SDL_Texture* texture, const Pixels& px) {
  // Both layouts take four bytes a pixel, so the buffer size and the pitch are the same as the
  // source's.
  std::vector<uint8_t> converted(px.rgba.size());
  SDL_ConvertPixels(px.width, px.height, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.width * 4, kPixelFormat,
                    converted.data(), px.width * 4);
  SDL_UpdateTexture(texture, nullptr, converted.data(), px.width * 4);
}

}  // namespace

Graphics& graphics() {
  static Graphics instance;
  return instance;
}

Graphics::~Graphics() { close(); }

void Graphics::releaseTexture(Image& image) {
  Image::TextureSlot& slot = image.textureSlot();
  // A texture of an older generation belongs to a renderer already destroyed, so it is only
  // forgotten. Before a live texture is destroyed, waiting draws that copy it are rendered.
  if (slot.texture && slot.generation == gGeneration && gLiveDisplay) {
    gLiveDisplay->flushIfUsing(slot.texture);
    SDL_DestroyTexture(static_cast<SDL_Texture*>(slot.texture));
    std::vector<Image*>& textured = gLiveDisplay->textured_;
    auto entry = std::find(textured.begin(), textured.end(), &image);
    if (entry != textured.end()) textured.erase(entry);
  }
  slot = {};
}

void Graphics::releaseIdleTextures() {
  bool released = false;
  for (size_t i = 0; i < textured_.size();) {
    Image::TextureSlot& slot = textured_[i]->textureSlot();
    // lastDrawn is set by textureFor each time the image is drawn.
    if (frameNumber_ - slot.lastDrawn < kIdleTextureFrames) {
      ++i;
      continue;
    }
    SDL_DestroyTexture(static_cast<SDL_Texture*>(slot.texture));
    slot = {};
    // The last entry moves into the gap; i stays put so that entry is checked next.
    textured_[i] = textured_.back();
    textured_.pop_back();
    released = true;
  }
  if (released) returnFreeMemory();
}

bool Graphics::createRenderer() {
  // The generation moves on even when creation fails, so no texture of the old renderer is ever
  // taken as current.
  ++gGeneration;
  if (surface_) {
    renderer_ = SDL_CreateSoftwareRenderer(static_cast<SDL_Surface*>(surface_));
  } else {
    renderer_ = createWindowRenderer(asWindow(window_));
  }
  if (!renderer_) {
    logWarning("display", std::string("Cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  // Only the software renderer has flush use the TransformCache.
  softwareRenderer_ = SDL_GetRendererInfo(asRenderer(renderer_), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  gLiveDisplay = this;
  // Recorded commands and tracked textures name the old renderer's textures, so all frame state is
  // dropped and a full redraw is requested.
  textured_.clear();
  frame_.clear();
  rendered_ = 0;
  shown_.clear();
  requestRedraw();
  return true;
}

bool Graphics::openOffscreen(int width, int height) {
  // The surface uses kPixelFormat, the same layout as the textures.
  close();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
  if (!surface) return false;
  surface_ = surface;
  if (!createRenderer()) {
    close();
    return false;
  }
  pixelW_ = width;
  pixelH_ = height;
  fullScreen_ = false;
  setLetterbox(static_cast<float>(width), static_cast<float>(height), 0);
  return true;
}

bool Graphics::openWindow(int width, int height) {
  // An off-screen display is closed, but an open window is reused: it leaves full screen and is
  // resized and recentred, keeping its renderer and textures.
  if (surface_) close();
  if (!window_) {
    window_ = createWindow(width, height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      logWarning("display", "Cannot open a " + std::to_string(width) + "x" + std::to_string(height) + " window: " + SDL_GetError());
      return false;
    }
    if (!createRenderer()) {
      close();
      return false;
    }
  } else {
    SDL_SetWindowFullscreen(asWindow(window_), 0);
    SDL_SetWindowSize(asWindow(window_), width, height);
    SDL_SetWindowPosition(asWindow(window_), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  fullScreen_ = false;
  // With high DPI allowed, the renderer's output size can be larger than the window size.
  SDL_GetRendererOutputSize(asRenderer(renderer_), &pixelW_, &pixelH_);
  setLetterbox(static_cast<float>(width), static_cast<float>(height), 0);
  return true;
}

bool Graphics::openFullScreen(int width, int height, bool desktopMode) {
  if (surface_) close();
  bool created = false;
  if (!window_) {
    window_ = createWindow(width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    created = true;
  }
  int result;
  if (desktopMode) {
    result = SDL_SetWindowFullscreen(asWindow(window_), SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height, 60, nullptr};
    SDL_DisplayMode closest{};
    int display = std::max(0, SDL_GetWindowDisplayIndex(asWindow(window_)));
    // An exclusive mode is accepted only when the display offers exactly the size asked for. On
    // failure a window created here is closed; one that already existed stays.
    if (!SDL_GetClosestDisplayMode(display, &wanted, &closest) || closest.w != width || closest.h != height) {
      if (created) close();
      return false;
    }
    result = SDL_SetWindowDisplayMode(asWindow(window_), &closest);
    if (result == 0) result = SDL_SetWindowFullscreen(asWindow(window_), SDL_WINDOW_FULLSCREEN);
  }
  if (result != 0) {
    if (created) close();
    return false;
  }
  SDL_ShowWindow(asWindow(window_));
  // A reused window keeps its renderer; only a new window gets one, after it is shown.
  if (!renderer_ && !createRenderer()) {
    close();
    return false;
  }
  fullScreen_ = true;
  SDL_GetRendererOutputSize(asRenderer(renderer_), &pixelW_, &pixelH_);
  setLetterbox(static_cast<float>(width), static_cast<float>(height), 0);
  return true;
}

void Graphics::close() {
  if (renderer_) {
    // What was drawn and not shown goes with the renderer, whose textures it names.
    frame_.clear();
    rendered_ = 0;
    shown_.clear();
    textured_.clear();
    transforms_.clear();
    SDL_DestroyRenderer(asRenderer(renderer_));
    renderer_ = nullptr;
    gLiveDisplay = nullptr;
    // Moving the generation on makes every Image's texture slot stale, so later draws rebuild
    // their textures.
    ++gGeneration;
  }
  if (surface_) {
    SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
    surface_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(asWindow(window_));
    window_ = nullptr;
  }
  pixelW_ = pixelH_ = 0;
  fullScreen_ = false;
  // The default font is dropped with the display.
  font_.reset();
}

void Graphics::desktopSize(int& width, int& height) {
  SDL_DisplayMode mode;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
  } else {
    // Without video or a readable desktop mode, 1024x768 is reported.
    width = 1024;
    height = 768;
  }
}

void Graphics::setLetterbox(float logicalW, float logicalH, int mode) {
  // Mode 1 keeps the mode already in force.
  if (mode == 1) mode = lbMode_;
  lbW_ = logicalW;
  lbH_ = logicalH;
  lbMode_ = mode;
  letterbox_ = Letterbox::compute(pixelW_, pixelH_, logicalW, logicalH, mode);
  resetViewport();
}

void Graphics::displayResized() {
  // An off-screen surface never changes size, so only a window's output size is read again.
  if (!renderer_ || surface_) return;
  SDL_GetRendererOutputSize(asRenderer(renderer_), &pixelW_, &pixelH_);
  letterbox_ = Letterbox::compute(pixelW_, pixelH_, lbW_, lbH_, lbMode_);
  applyClip();
  requestRedraw();
}

void Graphics::setTitle(const std::string& title) {
  gTitle = title;
  if (window_) SDL_SetWindowTitle(asWindow(window_), title.c_str());
}

void Graphics::setIcon(const Pixels& icon) {
  if (!window_ || icon.empty()) return;
  // The surface wraps the icon's pixels without copying them and is freed as soon as the icon is
  // set.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                      icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(asWindow(window_), s);
  SDL_FreeSurface(s);
}

void Graphics::showSystemCursor(bool visible) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Graphics::setColor(int r, int g, int b) {
  // Channels are clamped to 0..255 so the byte casts in the commands never wrap.
  r_ = std::clamp(r, 0, 255);
  g_ = std::clamp(g, 0, 255);
  b_ = std::clamp(b, 0, 255);
}

void Graphics::getColor(int& r, int& g, int& b) const {
  r = r_;
  g = g_;
  b = b_;
}

void Graphics::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void Graphics::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}

void Graphics::resetState() {
  setColor(255, 255, 255);
  alpha_ = 1;
  blend_ = BlendMode::Alpha;
  scaleX_ = scaleY_ = 1;
  rotation_ = 0;
}

void Graphics::setViewport(float x, float y, float w, float h) {
  viewportSet_ = true;
  viewX_ = x;
  viewY_ = y;
  viewW_ = w;
  viewH_ = h;
  applyClip();
}

void Graphics::resetViewport() {
  viewportSet_ = false;
  applyClip();
}

void Graphics::applyClip() {
  if (!renderer_) return;
  float x, y, w, h;
  if (viewportSet_) {
    // A viewport is relative to the letterboxed area, so the letterbox offset is added; without
    // one, the letterbox's whole view is the clip.
    x = viewX_ + letterbox_.offsetX;
    y = viewY_ + letterbox_.offsetY;
    w = viewW_;
    h = viewH_;
  } else {
    x = letterbox_.viewX;
    y = letterbox_.viewY;
    w = letterbox_.viewW;
    h = letterbox_.viewH;
  }
  const float s = letterbox_.scale;
  clip_ = {};
  clip_.kind = DrawCommand::Kind::kClip;
  // Flooring the start and taking the ceiling of the end covers every pixel the area touches:
  // scale 1.5, x 10 and w 5 give start 15, end ceil(22.5) = 23, and width 8.
  clip_.rect[0] = static_cast<int>(std::floor(x * s));
  clip_.rect[1] = static_cast<int>(std::floor(y * s));
  clip_.rect[2] = static_cast<int>(std::ceil((x + w) * s)) - clip_.rect[0];
  clip_.rect[3] = static_cast<int>(std::ceil((y + h) * s)) - clip_.rect[1];
  // The clip is recorded at once, so it applies to every later draw of the frame.
  frame_.add(clip_);
}

// Only alpha blending is skipped at alpha 0.
bool Graphics::invisible() const { return alpha_ <= 0 && blend_ == BlendMode::Alpha; }

DrawCommand Graphics::colouredCommand(DrawCommand::Kind kind) const {
  DrawCommand c;
  c.kind = kind;
  // An opaque colour blended over the frame is the colour itself: skip the blending.
  const bool opaque = blend_ == BlendMode::Alpha && alpha_ >= 1;
  c.blend = static_cast<uint8_t>(opaque ? SDL_BLENDMODE_NONE : toSdl(blend_));
  c.r = static_cast<uint8_t>(r_);
  c.g = static_cast<uint8_t>(g_);
  c.b = static_cast<uint8_t>(b_);
  c.a = toByte(alpha_);
  return c;
}

void Graphics::clearDisplay() {
  if (!renderer_) return;
  // The clip follows the clear because replaying kClear drops the renderer's clip rectangle.
  frame_.add(DrawCommand{DrawCommand::Kind::kClear});
  frame_.add(clip_);
}

void Graphics::clearArea(float x, float y, float w, float h, int r, int g, int b) {
  if (!renderer_) return;
  const float s = letterbox_.scale;
  DrawCommand c;
  c.kind = DrawCommand::Kind::kFill;
  // The fill overwrites the area with an opaque colour, ignoring the current colour, alpha and
  // blend.
  c.blend = SDL_BLENDMODE_NONE;
  c.r = static_cast<uint8_t>(r);
  c.g = static_cast<uint8_t>(g);
  c.b = static_cast<uint8_t>(b);
  c.a = 255;
  c.box[0] = letterbox_.toPixelX(x);
  c.box[1] = letterbox_.toPixelY(y);
  c.box[2] = w * s;
  c.box[3] = h * s;
  record(c);
}

void* Graphics::textureFor(const Image& constImage) {
  if (!renderer_) return nullptr;
  auto& image = const_cast<Image&>(constImage);  // the texture is a cache of the pixels
  Image::TextureSlot& slot = image.textureSlot();
  // The image counts as drawn even when its texture is reused, which keeps releaseIdleTextures
  // from freeing it.
  slot.lastDrawn = frameNumber_;
  // A texture is reused only when the current renderer made it; otherwise a new one replaces the
  // stale pointer below.
  if (slot.texture && slot.generation == gGeneration) {
    if (image.dirty()) {
      // Draws still waiting for the texture show it as it was when they were made.
      flushIfUsing(slot.texture);
      uploadPixels(static_cast<SDL_Texture*>(slot.texture), image.pixels());
      image.clearDirty();
    }
    return slot.texture;
  }
  const Pixels& px = image.pixels();
  // An image without pixels gets no texture, so its draws are skipped.
  if (px.empty()) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(asRenderer(renderer_), kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                       px.width, px.height);
  if (!tex) {
    logWarning("display", "Cannot create a " + std::to_string(px.width) + "x" + std::to_string(px.height) + " texture: " + SDL_GetError());
    return nullptr;
  }
  uploadPixels(tex, px);
  // Images flagged kFiltered scale smoothly; others keep hard pixel edges.
  SDL_SetTextureScaleMode(tex, (image.flags() & Image::kFiltered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  slot.texture = tex;
  slot.generation = gGeneration;
  // Recorded so that releaseTexture and releaseIdleTextures can find the image.
  textured_.push_back(&image);
  image.clearDirty();
  image.uploaded();
  return tex;
}

void Graphics::copyQuad(const Image& image, void* texture, const Image::Rect& src, float x, float y, float localX,
                        float localY, float w, float h) {
  if (invisible()) return;
  // These are the quad's corners relative to the drawing point, scaled. A negative scale swaps
  // them, so the box starts at the smaller corner and its size is the absolute difference.
  const float ax = localX * scaleX_, bx = (localX + w) * scaleX_;
  const float ay = localY * scaleY_, by = (localY + h) * scaleY_;
  const float left = std::min(ax, bx), top = std::min(ay, by);
  const float s = letterbox_.scale;
  DrawCommand c;
  c.kind = DrawCommand::Kind::kCopy;
  c.texture = texture;
  c.content = image.contentId();
  c.blend = static_cast<uint8_t>(toSdl(blend_));
  c.r = static_cast<uint8_t>(r_);
  c.g = static_cast<uint8_t>(g_);
  c.b = static_cast<uint8_t>(b_);
  c.a = toByte(alpha_);
  c.rect[0] = src.x;
  c.rect[1] = src.y;
  c.rect[2] = src.w;
  c.rect[3] = src.h;
  c.box[0] = letterbox_.toPixelX(x + left);
  c.box[1] = letterbox_.toPixelY(y + top);
  c.box[2] = std::fabs(bx - ax) * s;
  c.box[3] = std::fabs(by - ay) * s;
  c.angle = rotation_;
  // The rotation centre is the drawing point, measured from the box's top-left corner in pixels: a
  // handle of 8 at scale 1 gives left -8 and centre 8.
  c.centerX = -left * s;
  c.centerY = -top * s;
  // The box always has a positive size, so negative scales become flips.
  if (scaleX_ < 0) c.flip |= SDL_FLIP_HORIZONTAL;
  if (scaleY_ < 0) c.flip |= SDL_FLIP_VERTICAL;
  record(c);
}

void Graphics::drawImage(const Image& image, float x, float y, int frame) {
  drawImageRect(image, x, y, static_cast<float>(image.width()), static_cast<float>(image.height()), frame);
}

void Graphics::drawImageRect(const Image& image, float x, float y, float w, float h, int frame) {
  void* tex = textureFor(image);
  if (!tex || w == 0 || h == 0) return;
  // The handle is scaled with the drawn size, so it stays on the same point of the picture.
  const float hx = image.handleX() * w / image.width();
  const float hy = image.handleY() * h / image.height();
  copyQuad(image, tex, image.frameRect(frame), x, y, -hx, -hy, w, h);
}

void Graphics::drawSubImageRect(const Image& image, float x, float y, float w, float h, float sx, float sy,
                                float sw, float sh, int frame) {
  void* tex = textureFor(image);
  if (!tex || sw <= 0 || sh <= 0) return;
  const Image::Rect& fr = image.frameRect(frame);
  // Clip the part to the frame.
  const float x0 = std::max(0.0f, sx), y0 = std::max(0.0f, sy);
  const float x1 = std::min(static_cast<float>(fr.w), sx + sw), y1 = std::min(static_cast<float>(fr.h), sy + sh);
  if (x1 <= x0 || y1 <= y0) return;
  // Example: frame width 32, sx -4 and sw 16 give x0 0 and x1 12, so 12 source pixels are taken
  // from the frame's left and drawn starting 4*kx to the right.
  Image::Rect src{fr.x + static_cast<int>(x0), fr.y + static_cast<int>(y0), static_cast<int>(std::ceil(x1 - x0)),
                  static_cast<int>(std::ceil(y1 - y0))};
  const float kx = w / sw, ky = h / sh;
  const float hx = image.handleX() * w / image.width(), hy = image.handleY() * h / image.height();
  copyQuad(image, tex, src, x, y, (x0 - sx) * kx - hx, (y0 - sy) * ky - hy, (x1 - x0) * kx, (y1 - y0) * ky);
}

void Graphics::drawRect(float x, float y, float w, float h) {
  if (!renderer_ || invisible()) return;
  const float s = letterbox_.scale;
  // An unrotated rectangle is one fill; a rotated one becomes a quad whose corners turn about (x,
  // y).
  if (rotation_ == 0) {
    DrawCommand fill = colouredCommand(DrawCommand::Kind::kFill);
    // With a negative scale, x1 falls left of x0, so the box takes the smaller edge and the
    // absolute size.
    float x0 = x, x1 = x + w * scaleX_, y0 = y, y1 = y + h * scaleY_;
    fill.box[0] = letterbox_.toPixelX(std::min(x0, x1));
    fill.box[1] = letterbox_.toPixelY(std::min(y0, y1));
    fill.box[2] = std::fabs(x1 - x0) * s;
    fill.box[3] = std::fabs(y1 - y0) * s;
    record(fill);
  } else {
    DrawCommand quad = colouredCommand(DrawCommand::Kind::kQuad);
    const float rad = rotation_ * kPiF / 180.0f;
    const float c = std::cos(rad), sn = std::sin(rad);
    // The corners go round the edge in order, as the quad's two triangles need.
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
      float lx = corners[i][0] * scaleX_, ly = corners[i][1] * scaleY_;
      quad.corners[2 * i] = letterbox_.toPixelX(x + lx * c - ly * sn);
      quad.corners[2 * i + 1] = letterbox_.toPixelY(y + lx * sn + ly * c);
    }
    record(quad);
  }
}

void Graphics::drawLine(float x1, float y1, float x2, float y2) {
  if (!renderer_ || invisible()) return;
  DrawCommand line = colouredCommand(DrawCommand::Kind::kLine);
  const float rad = rotation_ * kPiF / 180.0f;
  const float c = std::cos(rad), sn = std::sin(rad);
  // Only the second end is scaled and rotated, about the first end.
  const float dx = (x2 - x1) * scaleX_, dy = (y2 - y1) * scaleY_;
  line.box[0] = letterbox_.toPixelX(x1);
  line.box[1] = letterbox_.toPixelY(y1);
  line.box[2] = letterbox_.toPixelX(x1 + dx * c - dy * sn);
  line.box[3] = letterbox_.toPixelY(y1 + dx * sn + dy * c);
  record(line);
}

void Graphics::drawText(std::string_view utf8, float x, float y) {
  if (font_) drawText(*font_, utf8, x, y);
}

void Graphics::drawText(ImageFont& font, std::string_view utf8, float x, float y) {
  if (!renderer_) return;
  int pen = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const ImageFont::Glyph& g = font.glyph(textcodec::nextCodePoint(utf8, pos));
    // A glyph with a negative page draws nothing but still moves the pen by its advance.
    if (g.page >= 0) {
      const ImagePtr& page = font.page(g.page);
      // Each glyph is placed at the pen plus its own offset from (x, y), so scale and rotation act
      // about the text's start point for the whole string.
      if (void* tex = textureFor(*page))
        copyQuad(*page, tex, g.rect, x, y, static_cast<float>(pen + g.offsetX), static_cast<float>(g.offsetY),
                 static_cast<float>(g.rect.w), static_cast<float>(g.rect.h));
    }
    pen += g.advance;
  }
}

int Graphics::textWidth(std::string_view utf8) const { return font_ ? font_->textWidth(utf8) : 0; }

int Graphics::textHeight(std::string_view) const { return font_ ? font_->height() : 0; }

namespace {
// The pixels of the renderer's target in `area` (all of it when null), as the
// renderer holds them now.
Pixels readTarget(void* renderer, const SDL_Rect* area, int width, int height) {
  Pixels px(width, height);
  // On failure, the empty Pixels tells callers that nothing was read.
  if (SDL_RenderReadPixels(asRenderer(renderer), area, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), width * 4) != 0)
    return {};
  return px;
}
}  // namespace

Pixels Graphics::readPixels() const {
  if (!renderer_) return {};
  // Waiting commands are rendered first, so the read sees everything drawn so far.
  flush();
  return readTarget(renderer_, nullptr, pixelW_, pixelH_);
}

Pixels Graphics::readPixels(float x, float y, float w, float h) const {
  if (!renderer_) return {};
  // The logical area becomes whole pixels covering it; the far edges are limited to the display
  // and the near edges to zero.
  SDL_Rect area{static_cast<int>(std::floor(letterbox_.toPixelX(x))),
                static_cast<int>(std::floor(letterbox_.toPixelY(y))), 0, 0};
  area.w = std::min(static_cast<int>(std::ceil(letterbox_.toPixelX(x + w))), pixelW_) - area.x;
  area.h = std::min(static_cast<int>(std::ceil(letterbox_.toPixelY(y + h))), pixelH_) - area.y;
  area.x = std::max(area.x, 0);
  area.y = std::max(area.y, 0);
  if (area.w <= 0 || area.h <= 0) return {};
  flush();
  return readTarget(renderer_, &area, area.w, area.h);
}

namespace {
// What was read back from the display is opaque, whatever alpha the frame holds.
void makeOpaque(Pixels& px) {
  // Index 3 is the first pixel's alpha in RGBA order; every fourth byte after it is set too.
  for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;
}
}  // namespace

ImagePtr Graphics::grab(float x, float y, float w, float h) const {
  Pixels px = readPixels(x, y, w, h);
  if (px.empty()) return nullptr;
  makeOpaque(px);
  return Image::fromPixels(std::move(px), Image::kFiltered | Image::kNoPadding);
}

bool Graphics::saveScreenshot(const std::string& path) const {
  Pixels px = readPixels();
  if (px.empty()) return false;
  makeOpaque(px);
  std::string png = imagecodec::encodePng(px);
  // An empty encoding counts as failure; the file is replaced atomically.
  return !png.empty() && files::writeAtomic(path, png);
}

Pixels Graphics::shownPixels() const {
  // Only an off-screen display has a surface to read. Nothing is flushed first, so this is what
  // the last present or flush rendered.
  if (!renderer_ || !surface_) return {};
  return readTarget(renderer_, nullptr, pixelW_, pixelH_);
}

void Graphics::flush() const {
  // Only commands after rendered_ are replayed, so flushing twice renders nothing twice;
  // transforms are cached only on the software renderer and only when enabled.
  frame_.replay(renderer_, rendered_, softwareRenderer_ && cacheTransforms_ ? &transforms_ : nullptr);
  rendered_ = frame_.size();
}

void Graphics::flushIfUsing(const void* texture) const {
  // Flushes only when a waiting command copies this texture, so changing an unused texture costs
  // no rendering.
  if (frame_.uses(texture, rendered_)) flush();
}

void Graphics::record(const DrawCommand& command) {
  // A frame that draws before it clears or clips starts from the clipping in force.
  if (frame_.size() == 0) frame_.add(clip_);
  frame_.add(command);
}

void Graphics::setCacheTransforms(bool cache) {
  // Waiting commands are rendered under the old setting before it changes.
  flush();
  cacheTransforms_ = cache;
  if (!cache) transforms_.clear();
}

void Graphics::present() {
  if (!renderer_) return;
  // A frame read back has been rendered already: it is shown whatever it holds.
  const bool unchanged = skipUnchanged_ && !redrawRequested_ && rendered_ == 0 && frame_ == shown_ &&
                         frame_.coversWholeDisplay();
  // A frame is skipped only when none of it was rendered early, no redraw is requested, it matches
  // the shown frame command for command, and it starts with a clear. The display then already
  // holds its pixels.
  if (unchanged) {
    ++skippedFrames_;
  } else {
    flush();
    SDL_RenderPresent(asRenderer(renderer_));
    // The shown frame is kept for the next comparison; the old list swapped in is cleared below,
    // keeping its room.
    shown_.swap(frame_);
    redrawRequested_ = false;
  }
  frame_.clear();
  rendered_ = 0;
  transforms_.endFrame();
  // Idle textures are checked every 60 frames, so a texture goes 600 to 659 frames after its last
  // draw.
  if (++frameNumber_ % 60 == 0) releaseIdleTextures();
}
