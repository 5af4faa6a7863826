/*
 * Loads per-language text files into vectors of lines and hands out single lines by number from 1.
 * loadTxtFile resolves the language token in the path, reads the file and splits it, while txtLine
 * turns any number outside the file into a marker.
 */
#include "resources/TxtFile.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/Fatal.h"
#include "platform/Files.h"

const char* const kBeyondTextArray = "(BEYOND TEXT ARRAY LENGTH!)";

// "a\n\nb\n" gives "a", "" and "b"; empty text gives no lines at all.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t lf = text.find('\n', start);
    if (lf == std::string::npos) {
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  return lines;
}

std::string languagePath(const std::string& path) {
  std::string out = path;
  const std::string token = "#LANG#";
  // The search resumes after the inserted code, so a code that contains the token is not expanded
  // again. For example, "txt/#LANG#/base.txt" with "pl" gives "txt/pl/base.txt".
  for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + language.size()))
    out.replace(at, token.size(), language);
  return out;
}

std::shared_ptr<TTxtFile> loadTxtFile(const std::string& path) {
  std::string real = languagePath(path);
  auto text = files::readText(real);
  if (!text) fatalError("Cannot read the text file '" + real + "'.");
  auto file = std::make_shared<TTxtFile>();
  file->txt = splitLines(*text);
  file->path = real;
  return file;
}

std::string txtLine(const TTxtFile& file, int n) {
  // For a 3-line file, n = 0 and n = 4 both give the marker, and 1..3 give text.
  if (n < 1 || n > file.lines()) {
    // A damaged or shortened file shows a marker in place of its text: the
    // file is named once.
    if (!file.toldShort && !file.path.empty())
      logWarning("text", file.path + ": has " + std::to_string(file.lines()) + " lines, line " + std::to_string(n) +
                             " is read");
    // The flag is set even for a file with no path, which is never logged.
    file.toldShort = true;
    return kBeyondTextArray;
  }
  return file.txt[static_cast<size_t>(n - 1)];
}
