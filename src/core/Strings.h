#pragma once
// Small text helpers used by every reader of the game's files. Letter case is
// compared for ASCII letters only, as ids and keys are plain ASCII.
#include <string>
#include <string_view>
#include <vector>

// Characters 0 to 32 removed from both ends.
std::string_view trimBlanks(std::string_view text);
// Upper-cases ASCII letters; other characters are kept.
std::string upperAscii(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// UTF-8 text cut into its characters (a broken sequence ends at the text's
// end), so text written letter by letter never splits one in two.
std::vector<std::string> utf8Letters(std::string_view text);
