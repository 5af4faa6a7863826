#include "platform/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/TextCodec.h"

namespace {

// Textures belong to one renderer; a new renderer starts a new generation and
// every texture of an older one is rebuilt on its next use.
uint64_t gGeneration = 1;
SDL_Renderer* gLiveRenderer = nullptr;
std::string gTitle = "Quillmere";

SDL_Window* asWindow(void* p) { return static_cast<SDL_Window*>(p); }
SDL_Renderer* asRenderer(void* p) { return static_cast<SDL_Renderer*>(p); }

SDL_BlendMode toSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Solid: return SDL_BLENDMODE_NONE;
    case BlendMode::Light: return SDL_BLENDMODE_ADD;
    case BlendMode::Shade: return SDL_BLENDMODE_MOD;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

constexpr float kPiF = 3.14159265f;

Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }

}  // namespace

Graphics& graphics() {
  static Graphics instance;
  return instance;
}

Graphics::~Graphics() { close(); }

void Graphics::releaseTexture(Image::TextureSlot& slot) {
  if (slot.texture && slot.generation == gGeneration && gLiveRenderer)
    SDL_DestroyTexture(static_cast<SDL_Texture*>(slot.texture));
  slot.texture = nullptr;
  slot.generation = 0;
}

bool Graphics::createRenderer() {
  ++gGeneration;
  if (surface_) {
    renderer_ = SDL_CreateSoftwareRenderer(static_cast<SDL_Surface*>(surface_));
  } else {
    renderer_ = SDL_CreateRenderer(asWindow(window_), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(asWindow(window_), -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    logWarning("display", std::string("Cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  gLiveRenderer = asRenderer(renderer_);
  return true;
}

bool Graphics::openOffscreen(int width, int height) {
  close();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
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
  if (surface_) close();
  if (!window_) {
    window_ = SDL_CreateWindow(gTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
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
  SDL_GetRendererOutputSize(asRenderer(renderer_), &pixelW_, &pixelH_);
  setLetterbox(static_cast<float>(width), static_cast<float>(height), 0);
  return true;
}

bool Graphics::openFullScreen(int width, int height, bool desktopMode) {
  if (surface_) close();
  bool created = false;
  if (!window_) {
    window_ = SDL_CreateWindow(gTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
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
    SDL_DestroyRenderer(asRenderer(renderer_));
    renderer_ = nullptr;
    gLiveRenderer = nullptr;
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
  font_.reset();
}

void Graphics::desktopSize(int& width, int& height) {
  SDL_DisplayMode mode;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
  } else {
    width = 1024;
    height = 768;
  }
}

void Graphics::setLetterbox(float logicalW, float logicalH, int mode) {
  if (mode == 1) mode = lbMode_;
  lbW_ = logicalW;
  lbH_ = logicalH;
  lbMode_ = mode;
  letterbox_ = Letterbox::compute(pixelW_, pixelH_, logicalW, logicalH, mode);
  resetViewport();
}

void Graphics::displayResized() {
  if (!renderer_ || surface_) return;
  SDL_GetRendererOutputSize(asRenderer(renderer_), &pixelW_, &pixelH_);
  letterbox_ = Letterbox::compute(pixelW_, pixelH_, lbW_, lbH_, lbMode_);
  applyClip();
}

void Graphics::setTitle(const std::string& title) {
  gTitle = title;
  if (window_) SDL_SetWindowTitle(asWindow(window_), title.c_str());
}

void Graphics::setIcon(const Pixels& icon) {
  if (!window_ || icon.empty()) return;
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
  SDL_Rect clip{static_cast<int>(std::floor(x * s)), static_cast<int>(std::floor(y * s)), 0, 0};
  clip.w = static_cast<int>(std::ceil((x + w) * s)) - clip.x;
  clip.h = static_cast<int>(std::ceil((y + h) * s)) - clip.y;
  SDL_RenderSetClipRect(asRenderer(renderer_), &clip);
}

bool Graphics::invisible() const { return alpha_ <= 0 && blend_ == BlendMode::Alpha; }

void Graphics::applyDrawColor() const {
  // An opaque colour blended over the frame is the colour itself: skip the blending.
  const bool opaque = blend_ == BlendMode::Alpha && alpha_ >= 1;
  SDL_SetRenderDrawBlendMode(asRenderer(renderer_), opaque ? SDL_BLENDMODE_NONE : toSdl(blend_));
  SDL_SetRenderDrawColor(asRenderer(renderer_), static_cast<Uint8>(r_), static_cast<Uint8>(g_),
                         static_cast<Uint8>(b_), toByte(alpha_));
}

void Graphics::clearDisplay() {
  if (!renderer_) return;
  SDL_RenderSetClipRect(asRenderer(renderer_), nullptr);
  SDL_SetRenderDrawColor(asRenderer(renderer_), 0, 0, 0, 255);
  SDL_RenderClear(asRenderer(renderer_));
  applyClip();
}

void Graphics::clearArea(float x, float y, float w, float h, int r, int g, int b) {
  if (!renderer_) return;
  const float s = letterbox_.scale;
  SDL_FRect rect{letterbox_.toPixelX(x), letterbox_.toPixelY(y), w * s, h * s};
  SDL_SetRenderDrawBlendMode(asRenderer(renderer_), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(asRenderer(renderer_), static_cast<Uint8>(r), static_cast<Uint8>(g),
                         static_cast<Uint8>(b), 255);
  SDL_RenderFillRectF(asRenderer(renderer_), &rect);
}

void* Graphics::textureFor(const Image& constImage) {
  if (!renderer_) return nullptr;
  auto& image = const_cast<Image&>(constImage);  // the texture is a cache of the pixels
  Image::TextureSlot& slot = image.textureSlot();
  const Pixels& px = image.pixels();
  if (slot.texture && slot.generation == gGeneration) {
    if (image.dirty()) {
      SDL_UpdateTexture(static_cast<SDL_Texture*>(slot.texture), nullptr, px.rgba.data(), px.width * 4);
      image.clearDirty();
    }
    return slot.texture;
  }
  SDL_Texture* tex = SDL_CreateTexture(asRenderer(renderer_), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       px.width, px.height);
  if (!tex) {
    logWarning("display", "Cannot create a " + std::to_string(px.width) + "x" + std::to_string(px.height) + " texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(tex, nullptr, px.rgba.data(), px.width * 4);
  SDL_SetTextureScaleMode(tex, (image.flags() & Image::kFiltered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  slot.texture = tex;
  slot.generation = gGeneration;
  image.clearDirty();
  return tex;
}

void Graphics::copyQuad(void* texture, const Image::Rect& src, float x, float y, float localX, float localY,
                        float w, float h) {
  if (invisible()) return;
  auto* tex = static_cast<SDL_Texture*>(texture);
  const float ax = localX * scaleX_, bx = (localX + w) * scaleX_;
  const float ay = localY * scaleY_, by = (localY + h) * scaleY_;
  const float left = std::min(ax, bx), top = std::min(ay, by);
  const float s = letterbox_.scale;
  SDL_FRect dst{letterbox_.toPixelX(x + left), letterbox_.toPixelY(y + top), std::fabs(bx - ax) * s,
                std::fabs(by - ay) * s};
  SDL_FPoint center{-left * s, -top * s};
  int flip = SDL_FLIP_NONE;
  if (scaleX_ < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (scaleY_ < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_Rect srcRect{src.x, src.y, src.w, src.h};
  SDL_SetTextureBlendMode(tex, toSdl(blend_));
  SDL_SetTextureColorMod(tex, static_cast<Uint8>(r_), static_cast<Uint8>(g_), static_cast<Uint8>(b_));
  SDL_SetTextureAlphaMod(tex, toByte(alpha_));
  if (rotation_ == 0 && flip == SDL_FLIP_NONE) {
    // The plain copy is much cheaper than the general one in the software renderer.
    SDL_RenderCopyF(asRenderer(renderer_), tex, &srcRect, &dst);
  } else {
    SDL_RenderCopyExF(asRenderer(renderer_), tex, &srcRect, &dst, rotation_, &center,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void Graphics::drawImage(const Image& image, float x, float y, int frame) {
  drawImageRect(image, x, y, static_cast<float>(image.width()), static_cast<float>(image.height()), frame);
}

void Graphics::drawImageRect(const Image& image, float x, float y, float w, float h, int frame) {
  void* tex = textureFor(image);
  if (!tex || w == 0 || h == 0) return;
  const float hx = image.handleX() * w / image.width();
  const float hy = image.handleY() * h / image.height();
  copyQuad(tex, image.frameRect(frame), x, y, -hx, -hy, w, h);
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
  Image::Rect src{fr.x + static_cast<int>(x0), fr.y + static_cast<int>(y0), static_cast<int>(std::ceil(x1 - x0)),
                  static_cast<int>(std::ceil(y1 - y0))};
  const float kx = w / sw, ky = h / sh;
  const float hx = image.handleX() * w / image.width(), hy = image.handleY() * h / image.height();
  copyQuad(tex, src, x, y, (x0 - sx) * kx - hx, (y0 - sy) * ky - hy, (x1 - x0) * kx, (y1 - y0) * ky);
}

void Graphics::drawRect(float x, float y, float w, float h) {
  if (!renderer_ || invisible()) return;
  applyDrawColor();
  const float s = letterbox_.scale;
  if (rotation_ == 0) {
    float x0 = x, x1 = x + w * scaleX_, y0 = y, y1 = y + h * scaleY_;
    SDL_FRect rect{letterbox_.toPixelX(std::min(x0, x1)), letterbox_.toPixelY(std::min(y0, y1)),
                   std::fabs(x1 - x0) * s, std::fabs(y1 - y0) * s};
    SDL_RenderFillRectF(asRenderer(renderer_), &rect);
  } else {
    const float rad = rotation_ * kPiF / 180.0f;
    const float c = std::cos(rad), sn = std::sin(rad);
    SDL_Vertex v[4];
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    SDL_Color color{static_cast<Uint8>(r_), static_cast<Uint8>(g_), static_cast<Uint8>(b_), toByte(alpha_)};
    for (int i = 0; i < 4; ++i) {
      float lx = corners[i][0] * scaleX_, ly = corners[i][1] * scaleY_;
      v[i].position = {letterbox_.toPixelX(x + lx * c - ly * sn), letterbox_.toPixelY(y + lx * sn + ly * c)};
      v[i].color = color;
      v[i].tex_coord = {0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(asRenderer(renderer_), nullptr, v, 4, indices, 6);
  }
}

void Graphics::drawLine(float x1, float y1, float x2, float y2) {
  if (!renderer_ || invisible()) return;
  applyDrawColor();
  const float rad = rotation_ * kPiF / 180.0f;
  const float c = std::cos(rad), sn = std::sin(rad);
  const float dx = (x2 - x1) * scaleX_, dy = (y2 - y1) * scaleY_;
  SDL_RenderDrawLineF(asRenderer(renderer_), letterbox_.toPixelX(x1), letterbox_.toPixelY(y1),
                      letterbox_.toPixelX(x1 + dx * c - dy * sn), letterbox_.toPixelY(y1 + dx * sn + dy * c));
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
    if (g.page >= 0) {
      const ImagePtr& page = font.page(g.page);
      if (void* tex = textureFor(*page))
        copyQuad(tex, g.rect, x, y, static_cast<float>(pen + g.offsetX), static_cast<float>(g.offsetY),
                 static_cast<float>(g.rect.w), static_cast<float>(g.rect.h));
    }
    pen += g.advance;
  }
}

int Graphics::textWidth(std::string_view utf8) const { return font_ ? font_->textWidth(utf8) : 0; }

int Graphics::textHeight(std::string_view) const { return font_ ? font_->height() : 0; }

Pixels Graphics::readPixels() const {
  if (!renderer_) return {};
  Pixels px(pixelW_, pixelH_);
  if (SDL_RenderReadPixels(asRenderer(renderer_), nullptr, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), pixelW_ * 4) !=
      0)
    return {};
  return px;
}

Pixels Graphics::readPixels(float x, float y, float w, float h) const {
  if (!renderer_) return {};
  SDL_Rect area{static_cast<int>(std::floor(letterbox_.toPixelX(x))),
                static_cast<int>(std::floor(letterbox_.toPixelY(y))), 0, 0};
  area.w = std::min(static_cast<int>(std::ceil(letterbox_.toPixelX(x + w))), pixelW_) - area.x;
  area.h = std::min(static_cast<int>(std::ceil(letterbox_.toPixelY(y + h))), pixelH_) - area.y;
  area.x = std::max(area.x, 0);
  area.y = std::max(area.y, 0);
  if (area.w <= 0 || area.h <= 0) return {};
  Pixels px(area.w, area.h);
  if (SDL_RenderReadPixels(asRenderer(renderer_), &area, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), area.w * 4) != 0)
    return {};
  return px;
}

namespace {
// What was read back from the display is opaque, whatever alpha the frame holds.
void makeOpaque(Pixels& px) {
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
  return !png.empty() && files::writeAtomic(path, png);
}

void Graphics::present() {
  if (!renderer_) return;
  SDL_RenderPresent(asRenderer(renderer_));
}
