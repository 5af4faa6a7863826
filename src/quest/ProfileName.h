#pragma once
// Player names and the profile folders they lead to.
//
// A profile's folder is named from its player name by one fixed mapping that
// no locale or build changes: the name upper-cased with the simple Unicode
// case mapping, then the decimal value of every UTF-16 code unit followed by
// "-". Such a name holds only digits and dashes, so it can never reach outside
// the profile folder; a folder that had to differ from its name's (a deleted
// profile's folder is never reused) gets "#" and a number after it.
#include <string>

// "abc" and "ABC" give "65-66-67-"; "" gives "".
std::string folderNameOf(const std::string& name);
// Whether the text can name a profile folder: digits and dashes as
// folderNameOf writes them, optionally followed by "#" and a number.
bool isProfileFolderName(const std::string& text);
// Why the name cannot be given to a profile, or "" when it can: it is empty
// (blanks do not count), longer than kMaxProfileName characters, not UTF-8,
// or holds a control character or one of kForbiddenNameChars.
std::string profileNameProblem(const std::string& name);
// The name with what cannot be stored or shown taken out: bytes that are not
// UTF-8, control characters and blanks at either end.
std::string repairedProfileName(const std::string& name);
// Names compare as the name entry does: trimmed and upper-cased.
bool sameProfileName(const std::string& a, const std::string& b);

constexpr int kMaxProfileName = 15;
// The characters the name entry refuses.
extern const char* const kForbiddenNameChars;
