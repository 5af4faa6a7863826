/*
 * Collects content problems in two phases. Parse calls read data files at once and turn logged
 * warnings into problems, while the need calls only list references. finish() then resolves every
 * reference, checking existence, text line counts, sound decoding and loop seams, and picture
 * sizes and frames against the reader's need and the manifest. The manifest is stored on the
 * object, so it applies to every picture reference resolved in finish(), including those listed
 * before useManifest was called.
 */
#include "resources/ContentCheck.h"

#include "core/GameExit.h"
#include "core/Log.h"
#include "platform/Files.h"
#include "platform/AudioCodec.h"
#include "platform/ImageCodec.h"
#include "resources/PictureManifest.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

std::string ContentProblem::describe() const {
  std::string out = file + ": " + text;
  // For example, file "a.png", text "missing", from "b.dat" and key "img" give "a.png: missing
  // (b.dat img)". With from empty, only "a.png: missing" remains.
  if (!from.empty()) out += " (" + from + (key.empty() ? "" : " " + key) + ")";
  return out;
}

std::unique_ptr<TRCMFile> ContentCheck::readData(const std::string& path, const std::string& from,
                                                 const std::string& key) {
  // Existence is tested first, so the loader never runs on an absent file.
  if (!files::isFile(path)) {
    problem(path, "missing", from, key);
    return nullptr;
  }
  std::unique_ptr<TRCMFile> file;
  // If the loader ends the game, file stays null and the caller gets nothing.
  reading(path, from, key, [&] { file = loadDataFile(path); });
  return file;
}

void ContentCheck::reading(const std::string& file, const std::string& from, const std::string& key,
                           const std::function<void()>& body) {
  // The previous sink is kept and put back after body, so nested or later logging goes to where it
  // went before.
  LogSink previous = setLogSink([&](const LogLine& line) {
    // Info lines are not problems; only warnings and worse are.
    if (line.level == LogLevel::kInfo) return;
    // Readers name their file first; the problem names it already.
    const std::string named = file + ": ";
    // rfind at position 0 is a starts-with test. "data/a.dat: bad key" read from data/a.dat
    // becomes "bad key".
    problem(file, line.text.rfind(named, 0) == 0 ? line.text.substr(named.size()) : line.text, from, key);
  });
  try {
    body();
  } catch (const GameExit&) {
    problem(file, "reading it ends the game", from, key);
  }
  setLogSink(std::move(previous));
}

ContentCheck::Reference& ContentCheck::refer(Reference::Kind kind, const std::string& path, const std::string& from,
                                             const std::string& key) {
  // The reference returned points into references_ and stays valid only until the next refer, so
  // each caller sets its field at once.
  Reference& ref = references_.emplace_back();
  ref.kind = kind;
  ref.path = path;
  ref.from = from;
  ref.key = key;
  return ref;
}

void ContentCheck::needPicture(const std::string& path, const std::string& from, const std::string& key,
                               PictureNeed need) {
  refer(Reference::kPicture, path, from, key).picture = need;
}

void ContentCheck::needText(const std::string& path, const std::string& from, const std::string& key, int lines) {
  // The language path is taken when the reference is listed, so the stored path is the one
  // resolved later.
  refer(Reference::kText, languagePath(path), from, key).lines = lines;
}

void ContentCheck::needFile(const std::string& path, const std::string& from, const std::string& key) {
  refer(Reference::kFile, path, from, key);
}

void ContentCheck::needSound(const std::string& path, const std::string& from, const std::string& key, bool loops) {
  refer(Reference::kSound, path, from, key).loops = loops;
}

void ContentCheck::problem(const std::string& file, const std::string& text, const std::string& from,
                           const std::string& key) {
  problems_.push_back({file, text, from, key});
}

void ContentCheck::useManifest(const std::string& path) {
  if (!files::isFile(path)) {
    problem(path, "missing", "content check", "manifest of generated pictures");
    return;
  }
  auto manifest = std::make_shared<PictureManifest>(PictureManifest::load(path));
  // The manifest's own errors are problems of the manifest file itself.
  for (const std::string& error : manifest->errors()) problem(path, error);
  for (const ManifestPicture& picture : manifest->pictures())
    needPicture(picture.path, path, "[" + picture.step + "] line " + std::to_string(picture.line));
  manifest_ = std::move(manifest);
  manifestPath_ = path;
}

std::vector<ContentProblem> ContentCheck::finish() {
  // Resolving only appends to problems_, so problems found while parsing come first in the result.
  for (const Reference& ref : references_) resolve(ref);
  references_.clear();
  return std::move(problems_);
}

void ContentCheck::resolve(const Reference& ref) {
  switch (ref.kind) {
    case Reference::kPicture: resolvePicture(ref); break;
    case Reference::kText: {
      auto text = files::readText(ref.path);
      if (!text) {
        problem(ref.path, "missing", ref.from, ref.key);
        break;
      }
      const int lines = static_cast<int>(splitLines(*text).size());
      if (lines < ref.lines)
        problem(ref.path, "has " + std::to_string(lines) + " lines, line " + std::to_string(ref.lines) + " is read",
                ref.from, ref.key);
      break;
    }
    case Reference::kFile:
      if (!files::isFile(ref.path)) problem(ref.path, "missing", ref.from, ref.key);
      break;
    case Reference::kSound: resolveSound(ref); break;
  }
}

void ContentCheck::resolveSound(const Reference& ref) {
  const auto bytes = readReferenced(ref);
  if (!bytes) return;
  const audiocodec::Scanned scanned = audiocodec::scan(*bytes);
  if (!scanned.format) {
    problem(ref.path, "cannot be played: " + scanned.error, ref.from, ref.key);
    return;
  }
  // Only a looping sound is checked at the seam, because a one-shot sound never jumps from its end
  // to its start.
  if (ref.loops && scanned.seam->clicks())
    problem(ref.path,
            "clicks where it loops: its end jumps by " + std::to_string(scanned.seam->jump) +
                " to its start, where it moves by at most " + std::to_string(scanned.seam->largestStep),
            ref.from, ref.key);
}

std::optional<std::string> ContentCheck::readReferenced(const Reference& ref) {
  // Existence is tested before reading, so a missing file and an unreadable one are both reported
  // as "missing".
  auto bytes = files::isFile(ref.path) ? files::readAll(ref.path) : std::nullopt;
  if (!bytes) problem(ref.path, "missing", ref.from, ref.key);
  return bytes;
}

void ContentCheck::resolvePicture(const Reference& ref) {
  const auto bytes = readReferenced(ref);
  if (!bytes) return;
  const imagecodec::Decoded decoded = imagecodec::decode(*bytes);
  if (!decoded.pixels) {
    problem(ref.path, "cannot be read: " + decoded.error, ref.from, ref.key);
    return;
  }
  const int w = decoded.pixels->width, h = decoded.pixels->height;
  const PictureNeed& need = ref.picture;
  // The manifest comparison runs only for paths the manifest lists; unlisted pictures skip
  // straight to the frame check.
  if (const ManifestPicture* listed = manifest_ ? manifest_->find(ref.path) : nullptr) {
    if (w != listed->width || h != listed->height)
      problem(ref.path,
              std::to_string(w) + "x" + std::to_string(h) + ", the manifest lists " + std::to_string(listed->width) +
                  "x" + std::to_string(listed->height),
              ref.from, ref.key);
    // A frame size of 0 in the manifest means the whole picture is one frame.
    const int listedW = listed->frameWidth > 0 ? listed->frameWidth : listed->width;
    const int listedH = listed->frameHeight > 0 ? listed->frameHeight : listed->height;
    // The reader must cut frames exactly as the manifest does and may not ask for more frames than
    // it lists. Fewer frames are accepted.
    if (need.frameW > 0 && (need.frameW != listedW || need.frameH != listedH || need.frames > listed->frames))
      problem(ref.path,
              "read as " + std::to_string(need.frames) + " frames of " + std::to_string(need.frameW) + "x" +
                  std::to_string(need.frameH) + ", the manifest lists " + std::to_string(listed->frames) + " of " +
                  std::to_string(listedW) + "x" + std::to_string(listedH),
              ref.from, ref.key);
  }
  // A need with no frame size accepts a picture of any size.
  if (need.frameW <= 0 || need.frameH <= 0) return;
  // Partial rows and columns do not count. A 256x128 sheet cut into 64x64 frames holds 4 * 2 = 8
  // frames, so a need of 10 is reported.
  const int frames = (w / need.frameW) * (h / need.frameH);
  if (frames < need.frames)
    problem(ref.path,
            std::to_string(w) + "x" + std::to_string(h) + " holds " + std::to_string(frames) + " frames of " +
                std::to_string(need.frameW) + "x" + std::to_string(need.frameH) + ", " +
                std::to_string(need.frames) + " are read",
            ref.from, ref.key);
}
