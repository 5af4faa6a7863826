/*
 * Converts between file bytes and UTF-8. decode() uses the byte-order mark to choose between
 * re-encoding UTF-8, decoding UTF-16 and widening Latin-1, and encode() picks Latin-1 or marked
 * little-endian UTF-16. Every path builds its output through appendUtf8 or reads through
 * nextCodePoint, and both turn invalid code points and malformed sequences into U+FFFD.
 */
#include "platform/TextCodec.h"

#include <algorithm>
#include <initializer_list>

namespace textcodec {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

std::string decodeUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  auto unit = [&](size_t at) -> char32_t {
    auto b0 = static_cast<unsigned char>(bytes[at]);
    auto b1 = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  // Each unit needs two bytes, so an odd trailing byte is never read.
  while (i + 1 < bytes.size()) {
    char32_t u = unit(i);
    i += 2;
    // A high surrogate joins the low one after it: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
    // = 0x1F600. Without a following low one it becomes U+FFFD, and the next unit is read on its
    // own.
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < bytes.size()) {
        char32_t low = unit(i);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          i += 2;
          appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          continue;
        }
      }
      appendUtf8(out, kReplacement);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, u);
    }
  }
  return out;
}
}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
  // Code points beyond U+10FFFF and surrogates are written as U+FFFD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t nextCodePoint(std::string_view s, size_t& pos) {
  auto byte = [&](size_t at) { return static_cast<unsigned char>(s[at]); };
  unsigned char b = byte(pos);
  if (b < 0x80) {
    ++pos;
    return b;
  }
  int extra;
  char32_t cp;
  if ((b & 0xE0) == 0xC0) {
    extra = 1;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    cp = b & 0x07;
  } else {
    ++pos;
    return kReplacement;
  }
  // A sequence cut short by the end of the text yields U+FFFD and advances one byte, so the bytes
  // after the lead are then read each on its own.
  if (pos + extra >= s.size()) {
    ++pos;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(pos + k) & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (byte(pos + k) & 0x3F);
  }
  // Rejects overlong forms, which spell a code point in more bytes than it needs: C0 80 decodes to
  // 0, which is below 0x80, so it gives U+FFFD.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return cp;
}

std::string decode(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    // Re-encode so that malformed sequences never reach the rest of the game.
    std::string out;
    std::string_view body = bytes.substr(3);
    out.reserve(body.size());
    size_t pos = 0;
    while (pos < body.size()) appendUtf8(out, nextCodePoint(body, pos));
    return out;
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") return decodeUtf16(bytes.substr(2), true);
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") return decodeUtf16(bytes.substr(2), false);
  std::string out;
  out.reserve(bytes.size());
  // Without a mark each byte is its own code point, so bytes 0x80 to 0xFF become two-byte UTF-8.
  for (unsigned char c : bytes) appendUtf8(out, c);
  return out;
}

std::string encode(std::string_view utf8) {
  // toUtf32 has already turned malformed input into U+FFFD, so each character here is a valid code
  // point.
  std::u32string text = toUtf32(utf8);
  bool latin1 = true;
  for (char32_t c : text) {
    if (c >= 256) {
      latin1 = false;
      break;
    }
  }
  // Latin-1 text that begins like a byte-order mark would be read back as
  // something else: such text is written as UTF-16 instead.
  auto startsWith = [&](std::initializer_list<char32_t> mark) {
    return text.size() >= mark.size() && std::equal(mark.begin(), mark.end(), text.begin());
  };
  if (startsWith({0xFF, 0xFE}) || startsWith({0xFE, 0xFF}) || startsWith({0xEF, 0xBB, 0xBF})) latin1 = false;
  std::string out;
  if (latin1) {
    out.reserve(text.size());
    for (char32_t c : text) out += static_cast<char>(c);
    return out;
  }
  out.reserve(2 + text.size() * 2);
  out += "\xFF\xFE";
  // Writes a 16-bit unit low byte first, as the FF FE mark promises.
  auto put = [&](char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
  };
  for (char32_t c : text) {
    // U+1F600 splits into D83D and DE00, the reverse of decodeUtf16.
    if (c >= 0x10000) {
      char32_t v = c - 0x10000;
      put(0xD800 + (v >> 10));
      put(0xDC00 + (v & 0x3FF));
    } else {
      put(c);
    }
  }
  return out;
}

std::u32string toUtf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) out += nextCodePoint(utf8, pos);
  return out;
}

std::string fromUtf32(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

size_t length(std::string_view utf8) {
  size_t n = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    // Each malformed byte counts as one code point, matching the one U+FFFD it becomes when
    // decoded.
    nextCodePoint(utf8, pos);
    ++n;
  }
  return n;
}

}  // namespace textcodec
