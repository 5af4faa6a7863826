// Feeds arbitrary bytes to the text decoder and the line splitter, and checks
// that what they make always survives encoding and decoding again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/TextCodec.h"
#include "resources/TxtFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = textcodec::decode(std::string(reinterpret_cast<const char*>(data), size));
  splitLines(text);
  if (textcodec::decode(textcodec::encode(text)) != text) std::abort();
  return 0;
}
