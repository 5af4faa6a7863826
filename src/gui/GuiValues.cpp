/*
 * Turns raw property text into numbers, flags, colours, paths and texts. guiNumber and guiColour
 * build on guiNumbers, which splits the text on bytes 32 and below.
 */
#include "gui/GuiValues.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/Strings.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

std::vector<int> guiNumbers(std::string_view value) {
  std::vector<int> out;
  size_t i = 0;
  while (i < value.size()) {
    while (i < value.size() && static_cast<unsigned char>(value[i]) <= 32) ++i;
    if (i >= value.size()) break;
    size_t end = i;
    while (end < value.size() && static_cast<unsigned char>(value[end]) > 32) ++end;
    double v = parseDataNumber(value.substr(i, end - i));
    // Non-finite values become 0 and the rest are clamped before the int cast, because casting an
    // out-of-range double is undefined.
    if (!std::isfinite(v)) v = 0;
    v = std::max(-1e9, std::min(1e9, v));
    out.push_back(static_cast<int>(v));
    i = end;
  }
  return out;
}

int guiNumber(std::string_view value, size_t i, int fallback) {
  std::vector<int> n = guiNumbers(value);
  return i < n.size() ? n[i] : fallback;
}

bool guiTrue(std::string_view value) { return equalsIgnoreCase(trimBlanks(value), "TRUE"); }

TRGB guiColour(std::string_view value) {
  std::vector<int> n = guiNumbers(value);
  auto channel = [&](size_t i) { return i < n.size() ? std::max(0, std::min(255, n[i])) : 255; };
  TRGB c{channel(0), channel(1), channel(2)};
  // A first number below zero keeps r at -1 so hasRGB reports no colour; "-5 10 10" gives r -1, g
  // 10, b 10.
  if (!n.empty() && n[0] < 0) c.r = -1;
  return c;
}

std::string guiPath(std::string_view value) {
  std::string path;
  for (char ch : value)
    if (ch != '"') path += ch;
  path = std::string(trimBlanks(path));
  const std::string marker = "#LANG#";
  // The search resumes after the inserted language code, so a code that itself contains "#LANG#"
  // is not replaced again.
  for (size_t at = path.find(marker); at != std::string::npos; at = path.find(marker, at + language.size()))
    path.replace(at, marker.size(), language);
  return path;
}

std::string guiText(std::string_view value) {
  if (value.size() < 2 || value.front() != '[' || value.back() != ']') return std::string(value);
  std::string_view inner = value.substr(1, value.size() - 2);
  const size_t bar = inner.rfind('|');
  if (bar == std::string_view::npos) return std::string(value);
  const std::string path(trimBlanks(inner.substr(0, bar)));
  const int line = guiNumber(inner.substr(bar + 1), 0, 0);
  return txtLine(loadTxtFile(path), line);
}
