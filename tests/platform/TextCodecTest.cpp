/*
 * Tests textcodec. decode turns file bytes into UTF-8, using a byte-order mark to choose among
 * UTF-8 and UTF-16 in either byte order, and reading unmarked bytes as Latin-1. encode writes
 * Latin-1 when every character fits and marked little-endian UTF-16 otherwise. Text must survive
 * encoding followed by decoding.
 */
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string utf8;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class TextDecoding : public ::testing::TestWithParam<DecodeCase> {};

// Output is compared byte for byte, so a mark left in place or a different replacement fails the
// case.
TEST_P(TextDecoding, DecodesToUtf8) { EXPECT_EQ(textcodec::decode(GetParam().bytes), GetParam().utf8); }

// A lone surrogate and each malformed UTF-8 byte give the same three-byte replacement. A trailing
// odd byte of UTF-16 is dropped, and empty input gives empty output.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMarks, TextDecoding,
    ::testing::Values(
        DecodeCase{"latin1_without_mark", std::string("caf\xE9 \xA3", 6), "caf\xC3\xA9 \xC2\xA3"},
        DecodeCase{"utf8_mark_dropped", "\xEF\xBB\xBFza\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87",
                   "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"},
        DecodeCase{"utf16_big_endian", std::string("\xFE\xFF\x00\x41\x26\x60", 6), "A\xE2\x99\xA0"},
        DecodeCase{"utf16_little_endian", std::string("\xFF\xFE\x41\x00\x60\x26", 6), "A\xE2\x99\xA0"},
        DecodeCase{"utf16_surrogate_pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        DecodeCase{"utf16_lone_surrogate", std::string("\xFF\xFE\x3D\xD8\x41\x00", 6), "\xEF\xBF\xBD" "A"},
        DecodeCase{"utf16_odd_trailing_byte", std::string("\xFF\xFE\x41\x00\x42", 5), "A"},
        DecodeCase{"utf8_malformed_bytes", "\xEF\xBB\xBF" "a\xC3(\xFF", "a\xEF\xBF\xBD(\xEF\xBF\xBD"},
        DecodeCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every character here fits in one byte, so the four input characters come out as four bytes with
// no mark.
TEST(TextEncoding, Latin1WhenEveryCharacterFits) {
  EXPECT_EQ(textcodec::encode("caf\xC3\xA9"), std::string("caf\xE9", 4));
}

TEST(TextEncoding, Utf16WithMarkOtherwise) {
  // "Ł" (U+0141) does not fit in Latin-1.
  EXPECT_EQ(textcodec::encode("a\xC5\x81"), std::string("\xFF\xFE\x61\x00\x41\x01", 6));
}

TEST(TextEncoding, RoundTripsThroughDecode) {
  // The last two begin with characters whose Latin-1 bytes look like byte-order marks.
  for (const std::string& text : {std::string("plain ascii\nline"), std::string("\xC3\xA9t\xC3\xA9"),
                                  std::string("\xE2\x99\xA5 hearts \xF0\x9F\x98\x80"),
                                  std::string("\xC3\xBF\xC3\xBEname"), std::string("\xC3\xAF\xC2\xBB\xC2\xBFx")}) {
    // This passes only if decode gives back exactly the text encode was given, including the two
    // texts whose one-byte form would start like a mark.
    EXPECT_EQ(textcodec::decode(textcodec::encode(text)), text);
  }
}

}  // namespace
