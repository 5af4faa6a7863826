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
// shows nothing (only blank or invisible characters), begins with an accent
// that sits on no letter, or holds a character profileNameCharProblem refuses.
std::string profileNameProblem(const std::string& name);
// Why the character can stand nowhere in a profile name, or "" when it may:
// control characters, kForbiddenNameChars, blanks of every kind (the space
// is one of the forbidden characters; a no-break space must not stand in for
// it), characters that turn the writing direction, and invisible ones (zero
// width, joiners, tags). The name entry refuses exactly these as they are
// typed, so a name it accepts is never refused afterwards.
std::string profileNameCharProblem(char32_t c);
// Whether the character is an accent or other mark drawn over the letter
// before it: a name cannot begin with one.
bool isCombiningMark(char32_t c);
// The character as names are compared and entered: upper-cased by the simple
// Unicode mapping of the letters a player can type in the game's font.
char32_t upperNameChar(char32_t c);
// The name with what cannot be stored or shown taken out: bytes that are not
// UTF-8, control, direction and invisible characters, and blanks at either end.
std::string repairedProfileName(const std::string& name);
// Names compare as the name entry does: trimmed and upper-cased.
bool sameProfileName(const std::string& a, const std::string& b);

constexpr int kMaxProfileName = 15;
// The characters the name entry refuses.
extern const char* const kForbiddenNameChars;
