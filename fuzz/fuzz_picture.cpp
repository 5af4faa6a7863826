// Feeds arbitrary bytes to the picture readers: the size read from the header
// and the full decoding. Whatever the bytes, neither may crash, and a picture
// that decodes has the size its header gave.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const imagecodec::Size header = imagecodec::readSize(bytes);
  const imagecodec::Decoded decoded = imagecodec::decode(bytes);
  if (decoded.pixels && (decoded.pixels->width != header.width || decoded.pixels->height != header.height))
    std::abort();
  return 0;
}
