// contentgen [--manifest FILE] [--record FILE] GAME_DIR [STEP...]
//   draws every picture and synthesises every sound of the game into GAME_DIR
//   (or only the named steps), each picture at the size the picture manifest
//   gives (GAME_DIR/gfx/pictures.manifest unless FILE is given). --record
//   writes the files written, one per line, once every step has succeeded,
//   and FILE.inputs the source files the steps read besides their code.
// contentgen --steps
//   lists the registered steps, one per line.
// contentgen --expect-steps STEP...
//   fails unless the registered steps are exactly these (the build runs one
//   command per step and must know them all).
// contentgen --contact-sheet OUT.png GAME_DIR [FOLDER...]
//   lays the pictures already in GAME_DIR onto contact sheets (see ContactSheet.h).
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "Fonts.h"
#include "Generator.h"
#include "core/Log.h"

namespace {

constexpr const char* kUsage =
    "usage: contentgen [--manifest FILE] [--record FILE] GAME_DIR [STEP...]\n"
    "       contentgen --steps | --expect-steps STEP...\n"
    "       contentgen --contact-sheet OUT.png GAME_DIR [FOLDER...]";

void say(const std::string& text) { logInfo("contentgen", "contentgen: " + text); }
void complain(const std::string& text) { logError("contentgen", "contentgen: " + text); }

// Lets go of Cairo's and fontconfig's font caches (text is drawn with the
// system's fonts), so leak checks of sanitizer builds see none.
void releaseFontCaches() {
  releaseFonts();
  cairo_debug_reset_static_data();
  FcFini();
}

std::set<std::string> registeredSteps() {
  std::set<std::string> names;
  for (const GeneratorStep& step : generatorSteps()) names.insert(step.name);
  return names;
}

struct Options {
  std::string gameDir, manifest, record;
  std::vector<std::string> steps;
};

// False (after saying why) when the arguments make no run.
bool readOptions(const std::vector<std::string>& args, Options& o) {
  size_t i = 0;
  for (; i + 1 < args.size() && (args[i] == "--manifest" || args[i] == "--record"); i += 2)
    (args[i] == "--manifest" ? o.manifest : o.record) = args[i + 1];
  if (i >= args.size() || args[i].rfind("--", 0) == 0) {
    complain(kUsage);
    return false;
  }
  o.gameDir = args[i];
  o.steps.assign(args.begin() + static_cast<long>(i) + 1, args.end());
  if (o.manifest.empty()) o.manifest = o.gameDir + "/" + kPictureManifestPath;
  const std::set<std::string> known = registeredSteps();
  for (const std::string& step : o.steps)
    if (!known.count(step)) {
      complain("there is no step named " + step + " (contentgen --steps lists them)");
      return false;
    }
  return true;
}

// Loads the manifest and checks that it names only steps that exist.
bool loadManifest(const std::string& file) {
  PictureManifest manifest = PictureManifest::load(file);
  bool ok = manifest.ok();
  for (const std::string& error : manifest.errors()) complain(error);
  const std::set<std::string> known = registeredSteps();
  for (const std::string& step : manifest.steps())
    if (!known.count(step)) {
      complain(file + ": lists pictures under [" + step + "], a step contentgen does not have");
      ok = false;
    }
  usePictureManifest(std::move(manifest));
  return ok;
}

int generate(const Options& o) {
  if (!loadManifest(o.manifest)) return 1;
  std::error_code ignored;
  std::filesystem::remove(o.record, ignored);  // no record of a run that fails
  std::vector<std::string> written, inputs;
  int failures = 0;
  for (const GeneratorStep& step : generatorSteps()) {
    if (!o.steps.empty() && std::find(o.steps.begin(), o.steps.end(), step.name) == o.steps.end()) continue;
    Output out(o.gameDir, step.name);
    try {
      step.run(out);
      out.finish();
    } catch (const std::exception& e) {
      complain(std::string(step.name) + ": " + e.what());
      ++failures;
    }
    failures += out.failures();
    written.insert(written.end(), out.written().begin(), out.written().end());
    inputs.insert(inputs.end(), out.inputs().begin(), out.inputs().end());
  }
  say(std::to_string(written.size()) + " files written");
  if (failures > 0) return 1;
  if (!o.record.empty()) {
    std::sort(written.begin(), written.end());
    std::ofstream record(o.record);
    for (const std::string& file : written) record << file << '\n';
    // The source files the steps read besides their code, for the build's
    // list of what runs them again.
    std::ofstream read(o.record + ".inputs");
    for (const std::string& file : inputs) read << file << '\n';
    if (!record.flush() || !read.flush()) {
      complain("cannot write " + o.record);
      return 1;
    }
  }
  return 0;
}

int expectSteps(const std::vector<std::string>& expected) {
  const std::set<std::string> known = registeredSteps(), wanted(expected.begin(), expected.end());
  int unknown = 0;
  for (const std::string& step : known)
    if (!wanted.count(step)) {
      complain("the step " + step + " is registered but the build does not run it: configure again (cmake -S . -B build)");
      ++unknown;
    }
  for (const std::string& step : wanted)
    if (!known.count(step)) {
      complain("the build runs a step " + step + " that is not registered: configure again (cmake -S . -B build)");
      ++unknown;
    }
  return unknown == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    complain(kUsage);
    return 2;
  }
  if (args[0] == "--steps") {
    for (const std::string& step : registeredSteps()) logInfo("contentgen", step);
    return 0;
  }
  if (args[0] == "--expect-steps") return expectSteps({args.begin() + 1, args.end()});
  const bool contactSheet = args[0] == "--contact-sheet";
  Options options;
  if (contactSheet ? args.size() < 3 : !readOptions(args, options)) {
    if (contactSheet) complain(kUsage);
    return 2;
  }
  int status = 1;
  try {
    status = contactSheet ? (writeContactSheets(args[1], args[2], {args.begin() + 3, args.end()}) > 0 ? 0 : 1)
                          : generate(options);
  } catch (const std::exception& e) {
    complain(e.what());
  }
  releaseFontCaches();
  return status;
}
