/*
 * A fixture that starts the platform headless with an off-screen target of kWidth by kHeight. It
 * also offers helpers to make solid-colour pixels, write them as PNG files into the test folder,
 * and read one pixel safely at any coordinate.
 */
#include "support/OffscreenDisplay.h"

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"

void OffscreenDisplay::SetUp() {
  platform::Options options;
  options.headless = true;
  ASSERT_TRUE(platform::start(options));
  ASSERT_TRUE(graphics().openOffscreen(kWidth, kHeight));
  graphics().resetState();
}

void OffscreenDisplay::TearDown() {
  // Skipping of unchanged frames is switched back on before stopping, so a test that turned it off
  // does not leave it off.
  graphics().setSkipUnchangedFrames(true);
  platform::stop();
}

Pixels OffscreenDisplay::filled(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  Pixels px(w, h);
  // Pixels are stored as RGBA, four bytes each, so the loop steps by 4.
  for (size_t i = 0; i < px.rgba.size(); i += 4) {
    px.rgba[i] = r;
    px.rgba[i + 1] = g;
    px.rgba[i + 2] = b;
    px.rgba[i + 3] = a;
  }
  return px;
}

std::string OffscreenDisplay::writePicture(const std::string& name, const Pixels& pixels) {
  const std::string path = folder / name;
  EXPECT_TRUE(files::writeAtomic(path, imagecodec::encodePng(pixels))) << path;
  return path;
}

std::array<uint8_t, 4> OffscreenDisplay::colourAt(const Pixels& pixels, int x, int y) {
  // Empty pixels or a point outside the picture give (0, 0, 0, 0) instead of a read outside the
  // buffer.
  if (pixels.empty() || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return {0, 0, 0, 0};
  const uint8_t* p = pixels.at(x, y);
  return {p[0], p[1], p[2], p[3]};
}
