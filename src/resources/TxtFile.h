#pragma once
// Line files of texts: every text the player sees lives in txt/<language>/,
// one text per line, referred to by file and line number (from 1).
#include <memory>
#include <string>
#include <vector>

class TTxtFile {
 public:
  int lines() const { return static_cast<int>(txt.size()); }
  std::vector<std::string> txt;
  std::string path;             // the file read, for messages
  mutable bool toldShort = false;  // a line beyond its end was asked for (said once)
};

// Text shown in place of a line the file does not have.
extern const char* const kBeyondTextArray;

// Splits text at line feeds: a carriage return before a line feed stays in the
// line; text after the last line feed is a last line only when not empty.
std::vector<std::string> splitLines(const std::string& text);

// "#LANG#" in the path becomes the language code.
std::string languagePath(const std::string& path);

// Reads a language file; a missing file is fatal and ends the program with a
// message naming it.
std::shared_ptr<TTxtFile> loadTxtFile(const std::string& path);

std::string txtLine(const TTxtFile& file, int n);
inline std::string txtLine(const std::shared_ptr<TTxtFile>& file, int n) {
  return file ? txtLine(*file, n) : std::string(kBeyondTextArray);
}
