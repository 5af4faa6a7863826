#pragma once
// The manifest of generated pictures, gfx/pictures.manifest: every picture the
// content generator draws, listed once under the generator step that draws
// it, with its size in pixels and, for strips and sheets, the size of one
// frame and the number of frames (left to right, then down). The generator
// draws exactly these pictures at these sizes, and a game folder can be
// checked against the list.
//
//   # a comment
//   [cards-faces]
//   gfx/cards/special.png       282x134   94x134 3
//   gfx/cards/sets/sea-preview.png  96x128
//
// It is read with the standard library alone, so the generator shares it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr const char* kPictureManifestPath = "gfx/pictures.manifest";

struct ManifestPicture {
  std::string path;  // relative to the game folder, spelt as the generator writes it
  std::string step;  // the generator step that draws it
  int width = 0, height = 0;
  // A picture that is not cut into frames is one frame of its own size.
  int frameWidth = 0, frameHeight = 0, frames = 1;
  int line = 0;  // where the manifest lists it
};

class PictureManifest {
 public:
  // Reads manifest text; `name` starts every error line. A broken line is
  // reported in errors() and left out; the rest is read.
  static PictureManifest parse(std::string_view text, std::string_view name = kPictureManifestPath);
  // Reads a manifest file; a file that cannot be read is an error.
  static PictureManifest load(const std::string& file);

  // "name:line: what is wrong: the line", one per broken line.
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }
  const std::vector<ManifestPicture>& pictures() const { return pictures_; }
  // The steps in the order the manifest names them.
  const std::vector<std::string>& steps() const { return steps_; }

  // What the manifest says about a game-folder path, or nullptr when it does
  // not list it. Letter case and backslashes do not matter, as for every path
  // the game opens.
  const ManifestPicture* find(std::string_view path) const;

 private:
  void readLine(std::string_view line, int number, std::string_view name);
  std::vector<ManifestPicture> pictures_;
  std::vector<std::string> steps_;
  std::vector<std::string> errors_;
  std::unordered_map<std::string, size_t> byPath_;
};
