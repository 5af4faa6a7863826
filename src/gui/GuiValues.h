#pragma once
// Reading the values of GUI document properties. Documents are outside input:
// every reader accepts any text and never fails.
#include <string>
#include <string_view>
#include <vector>

#include "gui/Dim.h"

// The whole numbers of a value like "120 45 300" (blanks between them); a
// number is read as far as it goes ("12px" is 12) and kept within +-1e9.
std::vector<int> guiNumbers(std::string_view value);
// The i-th number of the value, or `fallback` when it has fewer.
int guiNumber(std::string_view value, size_t i, int fallback = 0);
// "TRUE" in any letter case.
bool guiTrue(std::string_view value);
// A colour "r g b", each kept within 0..255, except that a first number of -1
// (or below) means "no colour" and is kept as r = -1.
TRGB guiColour(std::string_view value);
// A picture path: quotes removed, "#LANG#" replaced by the language code.
std::string guiPath(std::string_view value);
// A text, or the line a text reference "[file|n]" names (the file path may
// hold "#LANG#"). A missing language file ends the program like any other.
std::string guiText(std::string_view value);
