#include "quest/ProfileName.h"

#include <cstdint>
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

// The simple Unicode upper-case mapping of the letters a player can type in
// the game's font (Latin, Greek, Cyrillic); every other character is kept.
char32_t upper(char32_t c) {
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

bool isControl(char32_t c) { return c < 32 || (c >= 0x7F && c < 0xA0); }

std::string upperName(const std::string& name) {
  bool valid = true;
  std::string out;
  for (char32_t c : decode(std::string(trimBlanks(name)), valid)) textcodec::appendUtf8(out, upper(c));
  return out;
}

}  // namespace

std::string folderNameOf(const std::string& name) {
  bool valid = true;
  std::string folder;
  for (char32_t c : decode(name, valid)) {
    c = upper(c);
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
  for (char32_t c : chars) {
    if (isControl(c)) return "it holds a control character";
    if (c < 128 && std::string(kForbiddenNameChars).find(static_cast<char>(c)) != std::string::npos)
      return std::string("it holds the character ") + static_cast<char>(c);
  }
  return "";
}

std::string repairedProfileName(const std::string& name) {
  std::string out;
  for (size_t pos = 0; pos < name.size();) {
    const size_t start = pos;
    const auto code = nextCharacter(name, pos);
    if (code && !isControl(*code)) out += name.substr(start, pos - start);
  }
  return std::string(trimBlanks(out));
}

bool sameProfileName(const std::string& a, const std::string& b) { return upperName(a) == upperName(b); }
