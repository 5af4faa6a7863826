#pragma once
// Decoding PNG and JPEG pictures into RGBA pixels, and writing PNG.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Pixels.h"

namespace imagecodec {

struct Decoded {
  std::optional<Pixels> pixels;
  std::string error;  // why decoding failed, when it did
};

// Picks the decoder from the file's signature (PNG or JPEG).
Decoded decode(std::string_view bytes);
Decoded decodePng(std::string_view bytes);
Decoded decodeJpeg(std::string_view bytes);

// A PNG file holding the pixels (RGBA, 8 bits per channel); empty on failure.
std::string encodePng(const Pixels& pixels);

}  // namespace imagecodec
