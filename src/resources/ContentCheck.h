#pragma once
// One pass over the content of a game folder, in three steps: every loader's
// check reads the files it reads (parse) and names what they refer to; then
// every reference is looked up (resolve): that the picture, text, font or
// file exists, and that a picture has the size and frames its reader needs;
// then every problem is reported with the file and the key that asked for it.
//
// Loaders that report through the log are read inside `reading`: whatever
// warning they log becomes a problem of the file they were reading.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PictureManifest;
class TRCMFile;

struct ContentProblem {
  std::string file;  // the file that is missing or wrong
  std::string text;  // what is wrong
  std::string from;  // the file (or part of the game) that asked for it
  std::string key;   // the key there

  // "file: text (from key)"
  std::string describe() const;
};

// How a reader cuts a picture: frames of frameW x frameH, at least `frames`
// of them (a sheet read left to right, top to bottom). Zero sizes: one picture
// of any size.
struct PictureNeed {
  int frameW = 0, frameH = 0, frames = 1;
};

class ContentCheck {
 public:
  // --- parse -----------------------------------------------------------------
  // Reads a data file now: a missing file and every complaint of the reader
  // are problems. Nothing when the file cannot be read.
  std::unique_ptr<TRCMFile> readData(const std::string& path, const std::string& from, const std::string& key);
  // Runs `body`, a loader reading `file`: every warning it logs is a problem
  // of that file, and a loader that ends the program is one too.
  void reading(const std::string& file, const std::string& from, const std::string& key,
               const std::function<void()>& body);

  // --- references, resolved by finish() -------------------------------------
  void needPicture(const std::string& path, const std::string& from, const std::string& key, PictureNeed need = {});
  // A language file ("#LANG#" allowed) that must hold at least `lines` lines.
  void needText(const std::string& path, const std::string& from, const std::string& key, int lines = 1);
  // A sound or music file that must decode; one that loops must also join
  // its end to its start without a click.
  void needSound(const std::string& path, const std::string& from, const std::string& key, bool loops);
  // Any other file that must exist (fonts, levels).
  void needFile(const std::string& path, const std::string& from, const std::string& key);
  void problem(const std::string& file, const std::string& text, const std::string& from = "",
               const std::string& key = "");
  // The manifest of generated pictures: every picture it lists must be there
  // at exactly its size, and a reader must cut a listed picture as the
  // manifest does.
  void useManifest(const std::string& path);

  // --- resolve and report ----------------------------------------------------
  // Looks every reference up once and gives every problem found, in the
  // order found.
  std::vector<ContentProblem> finish();

 private:
  struct Reference {
    enum Kind { kPicture, kText, kFile, kSound } kind = kFile;
    std::string path, from, key;
    PictureNeed picture;
    int lines = 0;
    bool loops = false;
  };
  // A new reference, listed to be resolved.
  Reference& refer(Reference::Kind kind, const std::string& path, const std::string& from, const std::string& key);
  void resolve(const Reference& ref);
  // The referenced file's bytes; nothing, and the problem told, when it is missing.
  std::optional<std::string> readReferenced(const Reference& ref);
  void resolvePicture(const Reference& ref);
  void resolveSound(const Reference& ref);

  std::shared_ptr<const PictureManifest> manifest_;
  std::string manifestPath_;
  std::vector<Reference> references_;
  std::vector<ContentProblem> problems_;
};
