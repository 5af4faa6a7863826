#pragma once
// The display and everything drawn on it.
//
// Two back-ends share one drawing path through SDL's renderer: a window (or a
// full-screen mode) with the accelerated renderer, and an off-screen software
// renderer on a surface, for tests, benchmarks and screenshots. A machine with
// no graphics device has only a software OpenGL, and its window draws with
// SDL's software renderer instead, which is faster there and far smaller.
//
// All drawing uses logical coordinates; the letterbox maps them to pixels.
// The drawing state (colour, alpha, blend, scale, rotation, font) works like a
// pen: it stays as set until changed.
//
// Draw calls are recorded and rendered when the frame is shown (or read
// back). A frame whose calls are those of the frame shown last is neither
// rendered nor presented: the display keeps showing the same picture, and a
// screen where nothing moves costs next to nothing. Window events that spoil
// the shown picture (exposed, resized, restored) ask for the next frame in full.
//
// With the software renderer, a picture drawn resized or turned the same way frame after frame
// is resized and turned once and kept so (TransformCache): the software
// renderer would otherwise redo it on every draw.
//
// The texture of a picture not drawn for about ten seconds (a screen left
// behind) is let go; the picture makes a new one when it is drawn again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Letterbox.h"
#include "platform/Pixels.h"
#include "platform/TransformCache.h"

enum class BlendMode { Solid, Alpha, Light, Shade };

class Graphics {
 public:
  Graphics() = default;
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // --- the display -----------------------------------------------------------
  bool openOffscreen(int width, int height);
  // A window of that size (an open display is switched to it).
  bool openWindow(int width, int height);
  // A full-screen display: the desktop's own mode, or an exclusive mode of
  // exactly width x height at 60 Hz. False when the mode cannot be had.
  bool openFullScreen(int width, int height, bool desktopMode);
  void close();

  bool isOpen() const { return renderer_ != nullptr; }
  bool offscreen() const { return surface_ != nullptr; }
  bool fullScreen() const { return fullScreen_; }
  int pixelWidth() const { return pixelW_; }
  int pixelHeight() const { return pixelH_; }

  // Size of the primary desktop (the logical size when off-screen or unknown).
  static void desktopSize(int& width, int& height);

  void setLetterbox(float logicalW, float logicalH, int mode);
  const Letterbox& letterbox() const { return letterbox_; }
  // Re-fits the letterbox after the display's pixel size changed.
  void displayResized();

  void setTitle(const std::string& title);
  void setIcon(const Pixels& icon);
  void showSystemCursor(bool visible);

  // --- the drawing state -----------------------------------------------------
  void setColor(int r, int g, int b);
  void getColor(int& r, int& g, int& b) const;
  void setAlpha(float alpha);
  float alpha() const { return alpha_; }
  void setBlend(BlendMode mode) { blend_ = mode; }
  BlendMode blend() const { return blend_; }
  void setScale(float sx, float sy);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  void setFont(const ImageFontPtr& font) { font_ = font; }
  const ImageFontPtr& font() const { return font_; }
  // White, full alpha, alpha blending, scale 1, rotation 0.
  void resetState();

  // Drawing is clipped to this logical rectangle until reset.
  void setViewport(float x, float y, float w, float h);
  void resetViewport();

  // --- drawing ---------------------------------------------------------------
  // Clears the whole display (borders included) in black.
  void clearDisplay();
  // Fills the logical rectangle with a colour, ignoring the drawing state.
  void clearArea(float x, float y, float w, float h, int r = 0, int g = 0, int b = 0);

  void drawImage(const Image& image, float x, float y, int frame = 0);
  void drawImage(const ImagePtr& image, float x, float y, int frame = 0) {
    if (image) drawImage(*image, x, y, frame);
  }
  // The frame stretched to w x h (before the scale in force).
  void drawImageRect(const Image& image, float x, float y, float w, float h, int frame = 0);
  // The part (sx, sy, sw, sh) of the frame, drawn w x h at (x, y); the
  // handle is taken relative to the part's own size.
  void drawSubImageRect(const Image& image, float x, float y, float w, float h, float sx, float sy, float sw,
                        float sh, int frame = 0);
  void drawRect(float x, float y, float w, float h);
  void drawLine(float x1, float y1, float x2, float y2);

  // Text in the current font, top-left at (x, y), scaled and rotated with the state.
  void drawText(std::string_view utf8, float x, float y);
  void drawText(ImageFont& font, std::string_view utf8, float x, float y);
  int textWidth(std::string_view utf8) const;
  int textHeight(std::string_view utf8) const;

  // --- reading back ----------------------------------------------------------
  // Each reads the frame as drawn so far, rendering what is waiting first.
  // The whole display as drawn so far this frame (call before present()).
  Pixels readPixels() const;
  // The display pixels under a logical rectangle.
  Pixels readPixels(float x, float y, float w, float h) const;
  // The display pixels under a logical rectangle, as an opaque picture.
  ImagePtr grab(float x, float y, float w, float h) const;
  bool saveScreenshot(const std::string& path) const;
  // The off-screen display as last presented, read without rendering the
  // frame under way; empty for a window, whose shown picture cannot be read.
  Pixels shownPixels() const;

  // Shows the frame, unless it repeats the frame shown last and nothing asked
  // for a redraw; either way the next frame starts.
  void present();
  // The next frame is rendered and presented in full.
  void requestRedraw() { redrawRequested_ = true; }
  // Skipping unchanged frames is on unless switched off here.
  void setSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
  // Frames not rendered because they repeated the one shown.
  uint64_t skippedFrames() const { return skippedFrames_; }
  // Resized and turned copies kept ready for the software renderer.
  const TransformCache& transforms() const { return transforms_; }
  // Whether the software renderer keeps resized and turned copies (on unless switched off).
  void setCacheTransforms(bool cache);

  static void releaseTexture(Image& image);

 private:
  bool createRenderer();
  void applyClip();
  // A fill, quad or line command in the drawing colour, alpha and blend.
  DrawCommand colouredCommand(DrawCommand::Kind kind) const;
  // Renders the commands of this frame not rendered yet.
  void flush() const;
  // Renders what is waiting when any of it copies from the texture, which is
  // about to change or go.
  void flushIfUsing(const void* texture) const;
  // Adds a drawing command to the frame.
  void record(const DrawCommand& command);
  void releaseIdleTextures();
  // Nothing drawn now would show: fully transparent with alpha blending.
  bool invisible() const;
  void* textureFor(const Image& image);
  // Draws the texture part `src` of the picture as the box (localX, localY,
  // w, h) relative to the anchor (x, y), scaled and then rotated about the anchor.
  void copyQuad(const Image& image, void* texture, const Image::Rect& src, float x, float y, float localX,
                float localY, float w, float h);

  void* window_ = nullptr;    // SDL_Window
  void* renderer_ = nullptr;  // SDL_Renderer
  void* surface_ = nullptr;   // SDL_Surface of the off-screen back-end
  bool fullScreen_ = false;
  int pixelW_ = 0, pixelH_ = 0;
  Letterbox letterbox_;
  float lbW_ = 0, lbH_ = 0;
  int lbMode_ = 0;

  int r_ = 255, g_ = 255, b_ = 255;
  float alpha_ = 1;
  BlendMode blend_ = BlendMode::Alpha;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  ImageFontPtr font_;
  bool viewportSet_ = false;
  float viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
  DrawCommand clip_{DrawCommand::Kind::kClip};  // the clipping in force

  mutable DrawList frame_;      // this frame's calls
  mutable size_t rendered_ = 0;  // how many of them the renderer has had
  DrawList shown_;              // the calls of the frame on the display
  bool redrawRequested_ = true;
  uint64_t frameNumber_ = 0;     // frames ended by present(), shown or not
  std::vector<Image*> textured_;  // the pictures with a texture of this renderer
  bool skipUnchanged_ = true;
  uint64_t skippedFrames_ = 0;
  mutable TransformCache transforms_;
  bool cacheTransforms_ = true;
  bool softwareRenderer_ = false;  // SDL's software renderer draws (off-screen, or a window without a graphics device)
};

// The one display of the run.
Graphics& graphics();
