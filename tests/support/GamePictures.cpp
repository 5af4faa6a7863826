/*
 * Reads a picture from the built game folder and decodes it. A missing file or a decoding error is
 * reported as a non-fatal test failure, and the function then returns empty pixels. A second
 * helper averages the brightness over a rectangle.
 */
#include "GamePictures.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/ImageCodec.h"

Pixels loadGamePicture(const std::string& relative) {
  const auto bytes = files::readAll(std::string(QUILLMERE_GAME_DIR) + "/" + relative);
  if (!bytes) {
    ADD_FAILURE() << relative << " is missing";
    return {};
  }
  auto decoded = imagecodec::decode(*bytes);
  if (!decoded.pixels) {
    ADD_FAILURE() << relative << ": " << decoded.error;
    return {};
  }
  return *decoded.pixels;
}

double meanBrightness(const Pixels& p, int x0, int y0, int w, int h) {
  double sum = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) sum += (p.at(x, y)[0] + p.at(x, y)[1] + p.at(x, y)[2]) / 3.0;
  return sum / (w * h);
}
