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
