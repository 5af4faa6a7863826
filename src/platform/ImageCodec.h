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
  // Decoded all the same, but damaged (a JPEG cut short): what was wrong.
  std::string warning;
};

// The size a picture's header gives, read without decoding its pixels.
struct Size {
  int width = 0;
  int height = 0;
  std::string error;  // why no size could be read, when none could
  bool known() const { return width > 0 && height > 0; }
};

// Picks the decoder from the file's signature (PNG or JPEG).
Decoded decode(std::string_view bytes);
// The size from the header, which may be all that `bytes` holds of the file.
Size readSize(std::string_view bytes);
Decoded decodePng(std::string_view bytes);
Decoded decodeJpeg(std::string_view bytes);

// A PNG file holding the pixels (RGBA, 8 bits per channel); empty on failure.
std::string encodePng(const Pixels& pixels);

}  // namespace imagecodec
