/*
 * Every write a step makes is checked against the process-wide picture manifest: the path as
 * spelt, the step it is listed under, its size, its extension, and whether it was written before.
 * Refusals and save errors are logged and counted in failures_ rather than thrown; only picture()
 * and canvas() throw. finish() compares what was written with what the manifest lists for the
 * step. Steps register from static objects into a list built on first use.
 */
#include "Generator.h"

#include <filesystem>
#include <fstream>

#include "core/Log.h"

namespace {

// Built on first use, so it exists whenever any caller reaches it, whatever the order of static
// initialisation.
PictureManifest& manifest() {
  static PictureManifest instance;
  return instance;
}

bool endsWith(const std::string& s, const std::string& tail) {
  // The size check comes first, so the compare offset cannot wrap round when tail is longer than
  // s.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

const PictureManifest& pictureManifest() { return manifest(); }
void usePictureManifest(PictureManifest m) { manifest() = std::move(m); }
std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string Output::notAllowed(const std::string& relative) const {
  const ManifestPicture* p = manifest().find(relative);
  if (!p) return "not in the picture manifest";
  // find can return an entry whose path differs from the one asked for; the mismatch is reported
  // with the manifest's spelling.
  if (p->path != relative) return "spelt " + p->path + " in the picture manifest";
  if (p->step != step_) return "listed under [" + p->step + "] in the picture manifest, not under [" + step_ + "]";
  return "";
}

const ManifestPicture& Output::picture(const std::string& relative) const {
  if (const std::string why = notAllowed(relative); !why.empty()) throw GeneratorError(relative + ": " + why);
  // notAllowed returns empty only after find located the entry, so this lookup finds it again.
  return *manifest().find(relative);
}

Canvas Output::canvas(const std::string& relative) const {
  const ManifestPicture& p = picture(relative);
  return Canvas(p.width, p.height);
}

void Output::fail(const std::string& message) {
  logError("contentgen", "contentgen: " + step_ + ": " + message);
  ++failures_;
}

bool Output::mayWrite(const std::string& relative, const Canvas& canvas, const char* extension) {
  std::string why = notAllowed(relative);
  if (why.empty()) {
    const ManifestPicture& p = *manifest().find(relative);
    // The checks run in order (size, extension, then duplicate), and only the first problem is
    // reported.
    if (canvas.width() != p.width || canvas.height() != p.height)
      why = "drawn at " + sizeText(canvas.width(), canvas.height()) + ", the picture manifest says " +
            sizeText(p.width, p.height);
    else if (!endsWith(relative, extension))
      why = std::string("its name does not end in ") + extension;
    else if (writtenSet_.count(relative))
      why = "written already";
  }
  if (!why.empty()) {
    fail("refused to write " + relative + ": " + why);
    return false;
  }
  // The path counts as written before the save is tried. After a failed save, finish does not
  // report it again, and a second attempt is refused as a duplicate.
  writtenSet_.insert(relative);
  std::error_code ec;
  // Directory errors are ignored here; a missing directory shows up as the save failing and being
  // counted.
  std::filesystem::create_directories((std::filesystem::path(root_) / relative).parent_path(), ec);
  return true;
}

void Output::png(const std::string& relative, const Canvas& canvas) {
  if (!mayWrite(relative, canvas, ".png")) return;
  // written_ lists only files that were actually saved.
  if (canvas.savePng(root_ + "/" + relative)) written_.push_back(relative);
  else fail("cannot write " + root_ + "/" + relative);
}

void Output::jpeg(const std::string& relative, const Canvas& canvas, int quality) {
  if (!mayWrite(relative, canvas, ".jpg")) return;
  if (canvas.saveJpeg(root_ + "/" + relative, quality)) written_.push_back(relative);
  else fail("cannot write " + root_ + "/" + relative);
}

void Output::sound(const std::string& relative, const AudioClip& clip, float quality) {
  std::string why;
  if (!endsWith(relative, ".ogg")) why = "its name does not end in .ogg";
  else if (writtenSet_.count(relative)) why = "written already";
  else if (clip.frames() == 0) why = "it holds no sound";
  else if (clip.peak() > 1.0f) why = "it clips (its peak is " + std::to_string(clip.peak()) + ")";
  if (!why.empty()) {
    fail("refused to write " + relative + ": " + why);
    return;
  }
  writtenSet_.insert(relative);
  const std::filesystem::path path = std::filesystem::path(root_) / relative;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Sounds are not checked against the picture manifest, only by name, duplicate, emptiness and
  // peak.
  const std::vector<unsigned char> bytes = encodeOgg(clip, quality);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file.flush()) written_.push_back(relative);
  else fail("cannot write " + path.string());
}

// Only pictures listed under this step are checked, so missing sounds are not reported here.
void Output::finish() {
  for (const ManifestPicture& p : manifest().pictures())
    if (p.step == step_ && !writtenSet_.count(p.path))
      fail(p.path + " is listed in the picture manifest (line " + std::to_string(p.line) + ") but was not written");
}

std::vector<GeneratorStep>& generatorSteps() {
  // Built on first use, so registrations running during static initialisation in other files can
  // append to it safely in any order.
  static std::vector<GeneratorStep> steps;
  return steps;
}

GeneratorRegistration::GeneratorRegistration(const char* name, std::function<void(Output&)> run) {
  generatorSteps().push_back({name, std::move(run)});
}
