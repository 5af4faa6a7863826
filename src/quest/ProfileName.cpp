#include "quest/ProfileName.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <optional>
#include <vector>

#include "core/Strings.h"
#include "platform/TextCodec.h"

const char* const kForbiddenNameChars = "\"{}()[]+-= *!@#$%^&\\/?<>.,:;'";

namespace {

// The character at `pos`, which moves past it; nothing, and one byte on,
// where the bytes are not UTF-8.
std::optional<char32_t> nextCharacter(const std::string& text, size_t& pos) {
  const size_t start = pos;
  const char32_t code = textcodec::nextCodePoint(text, pos);
  // A malformed sequence reads as the replacement character, one byte long.
  if (code == 0xFFFD && pos - start == 1) return std::nullopt;
  return code;
}

// The characters of the text; a byte that is not UTF-8 is taken as the
// Latin-1 character of its value and `valid` is cleared.
std::vector<char32_t> decode(const std::string& text, bool& valid) {
  std::vector<char32_t> out;
  valid = true;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const auto code = nextCharacter(text, pos);
    valid = valid && code.has_value();
    out.push_back(code ? *code : static_cast<unsigned char>(text[start]));
  }
  return out;
}

bool isControl(char32_t c) { return c < 32 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

bool inAny(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
  for (const auto& [first, last] : ranges)
    if (c >= first && c <= last) return true;
  return false;
}

// Characters that draw as empty space: the Unicode space separators and the
// fillers that look like them.
bool isBlank(char32_t c) {
  return c == ' ' || inAny(c, {{0xA0, 0xA0},
                               {0x115F, 0x1160},
                               {0x1680, 0x1680},
                               {0x2000, 0x200A},
                               {0x202F, 0x202F},
                               {0x205F, 0x205F},
                               {0x2800, 0x2800},
                               {0x3000, 0x3000},
                               {0x3164, 0x3164},
                               {0xFFA0, 0xFFA0}});
}

// Marks, embeddings, overrides and isolates that turn the order the
// following text is drawn in.
bool turnsDirection(char32_t c) {
  return inAny(c, {{0x61C, 0x61C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}});
}

// Characters that draw nothing at all: soft hyphens, zero-width spaces and
// joiners, invisible operators, variation selectors, tags, and code points
// that are no characters.
bool isInvisible(char32_t c) {
  return inAny(c, {{0xAD, 0xAD},
                   {0x34F, 0x34F},
                   {0x17B4, 0x17B5},
                   {0x180B, 0x180F},
                   {0x200B, 0x200D},
                   {0x2060, 0x2065},
                   {0x206A, 0x206F},
                   {0xD800, 0xDFFF},
                   {0xFDD0, 0xFDEF},
                   {0xFE00, 0xFE0F},
                   {0xFEFF, 0xFEFF},
                   {0xFFF0, 0xFFFB},
                   {0xFFFE, 0xFFFF},
                   {0x1BCA0, 0x1BCA3},
                   {0x1D173, 0x1D17A},
                   {0xE0000, 0xE0FFF}}) ||
         (c & 0xFFFE) == 0xFFFE || c > 0x10FFFF;
}

std::string upperName(const std::string& name) {
  bool valid = true;
  std::string out;
  for (char32_t c : decode(std::string(trimBlanks(name)), valid)) textcodec::appendUtf8(out, upperNameChar(c));
  return out;
}

}  // namespace

// Latin, Greek and Cyrillic letters; every other character is kept.
char32_t upperNameChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c == 0xB5) return 0x39C;  // micro sign
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return 'I';  // dotless i
  if (c == 0x17F) return 'S';  // long s
  // Latin Extended-A pairs: upper case on even codes, except in two runs.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

bool isCombiningMark(char32_t c) {
  return inAny(c, {{0x300, 0x36F}, {0x483, 0x489}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}});
}

std::string profileNameCharProblem(char32_t c) {
  if (isControl(c)) return "it holds a control character";
  if (c < 128 && std::string(kForbiddenNameChars).find(static_cast<char>(c)) != std::string::npos)
    return std::string("it holds the character ") + static_cast<char>(c);
  if (isBlank(c)) return "it holds a blank other than at its ends";
  if (turnsDirection(c)) return "it holds a character that turns the writing direction";
  if (isInvisible(c)) return "it holds an invisible character";
  return "";
}

std::string folderNameOf(const std::string& name) {
  bool valid = true;
  std::string folder;
  for (char32_t c : decode(name, valid)) {
    c = upperNameChar(c);
    if (c >= 0x10000) {  // a surrogate pair, as UTF-16 stores it
      folder += std::to_string(0xD800 + ((c - 0x10000) >> 10)) + "-";
      folder += std::to_string(0xDC00 + ((c - 0x10000) & 0x3FF)) + "-";
    } else {
      folder += std::to_string(static_cast<uint32_t>(c)) + "-";
    }
  }
  return folder;
}

bool isProfileFolderName(const std::string& text) {
  const size_t mark = text.find('#');
  const std::string units = text.substr(0, mark);
  if (units.empty() || units.size() > 400 || units.back() != '-') return false;
  bool digit = false;
  for (char c : units) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '-' && digit) {
      digit = false;
    } else {
      return false;
    }
  }
  if (mark == std::string::npos) return true;
  const std::string number = text.substr(mark + 1);
  return !number.empty() && number.size() <= 6 && number.find_first_not_of("0123456789") == std::string::npos;
}

std::string profileNameProblem(const std::string& name) {
  bool valid = true;
  const std::vector<char32_t> chars = decode(name, valid);
  if (!valid) return "it is not UTF-8 text";
  if (trimBlanks(name).empty()) return "it is empty";
  if (chars.size() > static_cast<size_t>(kMaxProfileName))
    return "it is longer than " + std::to_string(kMaxProfileName) + " characters";
  std::vector<char32_t> shown;
  for (char32_t c : chars)
    if (!isBlank(c) && !turnsDirection(c) && !isInvisible(c) && !isControl(c)) shown.push_back(c);
  if (shown.empty()) return "it shows nothing: it holds only blank or invisible characters";
  for (char32_t c : chars)
    if (const std::string problem = profileNameCharProblem(c); !problem.empty()) return problem;
  if (isCombiningMark(shown.front())) return "it begins with an accent that stands on no letter";
  return "";
}

std::string repairedProfileName(const std::string& name) {
  std::string out;
  for (size_t pos = 0; pos < name.size();) {
    const size_t start = pos;
    const auto code = nextCharacter(name, pos);
    if (code && !isControl(*code) && !turnsDirection(*code) && !isInvisible(*code))
      out += name.substr(start, pos - start);
  }
  // Blanks of every kind go from the ends.
  std::u32string chars = textcodec::toUtf32(trimBlanks(out));
  while (!chars.empty() && isBlank(chars.back())) chars.pop_back();
  size_t first = 0;
  while (first < chars.size() && isBlank(chars[first])) ++first;
  return textcodec::fromUtf32(std::u32string_view(chars).substr(first));
}

bool sameProfileName(const std::string& a, const std::string& b) { return upperName(a) == upperName(b); }
