#pragma once
// The content generator: every picture and sound of the game folder is made
// by one of the registered steps, deterministically. Pictures are drawn at
// the sizes the picture manifest (resources/PictureManifest.h) gives, and a
// step writes exactly the pictures the manifest lists under its name.
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "AudioClip.h"
#include "Canvas.h"
#include "resources/PictureManifest.h"

// A step cannot go on: it asked for a picture the manifest does not give it,
// or for a font that is not installed.
class GeneratorError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The manifest every step draws to; main loads it before the first step runs.
const PictureManifest& pictureManifest();
void usePictureManifest(PictureManifest manifest);
// A size as the manifest writes it: "WIDTHxHEIGHT".
std::string sizeText(int width, int height);

// Where one step writes: the game folder, checked against the manifest.
class Output {
 public:
  Output(std::string root, std::string step) : root_(std::move(root)), step_(std::move(step)) {}

  // What the manifest lists for a picture of this step; throws
  // GeneratorError when it lists the picture under another step or not at all.
  const ManifestPicture& picture(const std::string& relative) const;
  // A blank canvas of the picture's listed size.
  Canvas canvas(const std::string& relative) const;

  // Writes a picture. One the manifest does not list under this step, one
  // drawn at another size than listed, in the other format, or written a
  // second time is refused and counted as a failure.
  void png(const std::string& relative, const Canvas& canvas);
  void jpeg(const std::string& relative, const Canvas& canvas, int quality = 90);
  // Writes a sound as OGG Vorbis. A path that does not end in ".ogg", a
  // sound written a second time, an empty clip or one that clips is refused
  // and counted as a failure.
  void sound(const std::string& relative, const AudioClip& clip, float quality = 0.4f);
  // A file of the source tree the step reads (a score): the build runs the
  // step again when it changes.
  void readsInput(const std::string& path) { inputs_.push_back(path); }
  const std::vector<std::string>& inputs() const { return inputs_; }
  // Counts a failure for every picture listed under this step and not written.
  void finish();

  // The files written, relative to the game folder.
  const std::vector<std::string>& written() const { return written_; }
  int failures() const { return failures_; }

 private:
  // Why this step may not write the picture, or empty when it may.
  std::string notAllowed(const std::string& relative) const;
  bool mayWrite(const std::string& relative, const Canvas& canvas, const char* extension);
  void fail(const std::string& message);
  std::string root_, step_;
  std::vector<std::string> written_, inputs_;
  std::set<std::string> writtenSet_;
  int failures_ = 0;
};

struct GeneratorStep {
  const char* name;
  std::function<void(Output&)> run;
};

// Every step registers itself with a static GeneratorRegistration.
std::vector<GeneratorStep>& generatorSteps();
struct GeneratorRegistration {
  GeneratorRegistration(const char* name, std::function<void(Output&)> run);
};
