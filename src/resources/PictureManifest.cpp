/*
 * Reads the picture manifest one line at a time. parse splits the text into lines, and readLine
 * drops comments and blanks, then either records a [step] or checks a picture line through the
 * helpers above. A broken line becomes one error naming the file and line, and is skipped. Each
 * good picture takes the step named most recently before it, is appended to pictures_, and is
 * indexed in byPath_ by its folded key, which find folds the same way.
 */
#include "resources/PictureManifest.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// Pictures are drawn by the generator, never larger than this on a side.
constexpr int kLargestSide = 16384;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !isBlank(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// The key a path is found by: lower case, forward slashes, no "./" in front.
std::string pathKey(std::string_view path) {
  std::string key;
  for (char c : path) {
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Also collapses repeated slashes, so "GFX\\\\a.png" and "gfx//a.png" both give "gfx/a.png".
    if (c == '/' && !key.empty() && key.back() == '/') continue;
    key += c;
  }
  while (key.rfind("./", 0) == 0) key.erase(0, 2);
  return key;
}

bool endsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A whole positive number of at most kLargestSide, or 0.
int positive(std::string_view text) {
  int value = 0;
  // Leading blanks, a '+', trailing text such as "12px", and out-of-range numbers all fail here;
  // "-3" parses but fails the range test.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > kLargestSide) return 0;
  return value;
}

// "WIDTHxHEIGHT"; false when it is not two such numbers.
bool readSize(std::string_view text, int& width, int& height) {
  // Splits at the first 'x': "94x134" gives 94 and 134, while "1x2x3" leaves "2x3" as the height,
  // which positive rejects.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  width = positive(text.substr(0, x));
  height = positive(text.substr(x + 1));
  return width > 0 && height > 0;
}

// Why a path cannot name a file of the game folder, or empty when it can.
std::string pathProblem(const std::string& path) {
  if (path.find('\\') != std::string::npos) return "write the path with forward slashes";
  // path is one word from readLine, so it is never empty and front() is safe.
  if (path.front() == '/') return "the path must be relative to the game folder";
  // Only ".." as a whole component is refused; "a..b.png" passes.
  if (path == ".." || path.rfind("../", 0) == 0 || path.find("/../") != std::string::npos || endsWith(path, "/.."))
    return "the path must stay inside the game folder";
  const std::string key = pathKey(path);
  if (!endsWith(key, ".png") && !endsWith(key, ".jpg")) return "a picture is a .png or a .jpg";
  return "";
}

// Why frames of this size and number do not fill the picture, or empty.
std::string framesProblem(const ManifestPicture& p) {
  // For 282x134 cut into 94x134 frames: 282 % 94 == 0, columns is 3 and cells is 3. Three frames
  // fit, and 3 <= 3 - 3 is false, so there is no empty row.
  if (p.width % p.frameWidth != 0 || p.height % p.frameHeight != 0)
    return "frames of " + std::to_string(p.frameWidth) + "x" + std::to_string(p.frameHeight) + " do not tile " +
           std::to_string(p.width) + "x" + std::to_string(p.height);
  // Each side is at most kLargestSide, so cells is at most 16384 * 16384 and fits in an int.
  const int columns = p.width / p.frameWidth, cells = columns * (p.height / p.frameHeight);
  if (p.frames > cells)
    return std::to_string(p.frames) + " frames do not fit in its " + std::to_string(cells) + " cells";
  if (p.frames <= cells - columns) return "its last row of frames is empty";
  return "";
}

}  // namespace

PictureManifest PictureManifest::parse(std::string_view text, std::string_view name) {
  PictureManifest manifest;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Numbers start at 1. A final "\n" ends the loop without an extra empty line, and a "\r" left
    // at a line's end is trimmed as a blank.
    manifest.readLine(text.substr(0, end), ++number, name);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return manifest;
}

PictureManifest PictureManifest::load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    PictureManifest missing;
    missing.errors_.push_back(file + ": cannot be read");
    return missing;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file);
}

void PictureManifest::readLine(std::string_view raw, int number, std::string_view name) {
  std::string_view line = raw;
  // A '#' anywhere starts a comment, so no path or step name can contain one.
  if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  line = trimmed(line);
  if (line.empty()) return;
  auto fail = [&](const std::string& why) {
    errors_.push_back(std::string(name) + ":" + std::to_string(number) + ": " + why + ": " +
                      std::string(trimmed(raw)));
  };

  if (line.front() == '[') {
    // Takes the text after '[', minus a closing ']' if there is one; "[]" and "[a b]" are then
    // refused.
    const std::string step(trimmed(line.substr(1, line.size() - 1 - (line.back() == ']'))));
    if (line.back() != ']' || step.empty() || words(step).size() != 1) return fail("a step is named as [step-name]");
    // Repeated step names are compared exactly, with letter case.
    for (const std::string& known : steps_)
      if (known == step) return fail("the step is named a second time");
    steps_.push_back(step);
    return;
  }

  const std::vector<std::string_view> w = words(line);
  if (w.size() != 2 && w.size() != 4) return fail("expected PATH WIDTHxHEIGHT, and for frames FRAMExSIZE COUNT");
  if (steps_.empty()) return fail("a picture is listed before any [step]");
  ManifestPicture p;
  p.path = std::string(w[0]);
  p.step = steps_.back();
  p.line = number;
  if (const std::string why = pathProblem(p.path); !why.empty()) return fail(why);
  if (!readSize(w[1], p.width, p.height))
    return fail("the size must be WIDTHxHEIGHT in whole pixels from 1 to " + std::to_string(kLargestSide));
  // Without a frame size the picture is one frame of its own size, and frames keeps its default of
  // 1.
  p.frameWidth = p.width;
  p.frameHeight = p.height;
  if (w.size() == 4) {
    if (!readSize(w[2], p.frameWidth, p.frameHeight)) return fail("the frame size must be WIDTHxHEIGHT");
    p.frames = positive(w[3]);
    if (p.frames == 0) return fail("the number of frames must be a whole number above 0");
    // By this point the frame sides and count are all above 0, so framesProblem never divides by
    // zero.
    if (const std::string why = framesProblem(p); !why.empty()) return fail(why);
  }
  const std::string key = pathKey(p.path);
  // Duplicates are found by folded key, so "A.png" and "a.png" clash; the first listing is the one
  // kept.
  if (const auto listed = byPath_.find(key); listed != byPath_.end())
    return fail("listed a second time (first on line " + std::to_string(pictures_[listed->second].line) + ")");
  // pictures_ is only ever appended to, so the size taken before push_back stays the new picture's
  // index.
  byPath_.emplace(key, pictures_.size());
  pictures_.push_back(std::move(p));
}

const ManifestPicture* PictureManifest::find(std::string_view path) const {
  const auto listed = byPath_.find(pathKey(path));
  return listed == byPath_.end() ? nullptr : &pictures_[listed->second];
}
