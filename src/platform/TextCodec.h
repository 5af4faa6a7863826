#pragma once
// Text file encoding rules shared by every text file the game reads or writes.
//
// Reading: a byte-order mark selects UTF-8 (EF BB BF), UTF-16 big-endian (FE FF)
// or UTF-16 little-endian (FF FE); without one every byte is one Latin-1
// character. Writing: Latin-1 when every character is below 256, otherwise
// UTF-16 little-endian with the mark FF FE.
//
// Inside the game, text is always held as UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace textcodec {

// Decodes the raw bytes of a text file into UTF-8. Malformed input never fails:
// invalid UTF-8 bytes and lone surrogates become U+FFFD, an odd trailing byte
// of UTF-16 is dropped.
std::string decode(std::string_view bytes);

// Encodes UTF-8 text for writing, by the rules above.
std::string encode(std::string_view utf8);

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t cp);

// Reads the code point starting at `pos` and advances `pos` past it. Malformed
// sequences yield U+FFFD and advance by one byte.
char32_t nextCodePoint(std::string_view utf8, size_t& pos);

std::u32string toUtf32(std::string_view utf8);
std::string fromUtf32(std::u32string_view text);

// Number of code points.
size_t length(std::string_view utf8);

}  // namespace textcodec
