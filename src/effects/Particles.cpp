/*
 * Gives access to the run's particle state and fills its picture table from the particle file.
 * particlePaths reads the paths slot by slot, loadParticleImages loads each path once, shares it
 * across the slots naming it and stores the images by slot index, and checkParticleImages hands
 * the same slots to the content check without loading anything. warnOnce keeps the set of texts
 * already logged, so each warning reaches the log once per run.
 */
#include "effects/Particles.h"

#include <map>
#include <memory>

#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "platform/Dialogs.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"

TParticles& particles() { return runObject<TParticles>("particles"); }
TParticleList& particleList() { return particles().particleList; }
TParticleList& panelParticleList() { return particles().panelParticleList; }

void TParticles::warnOnce(const std::string& text) {
  // The insert's second member is true only for a text not seen before, so repeats are dropped.
  if (warned_.insert(text).second) logWarning("effects", text);
}

namespace {

// The paths of the table, index by index; a missing "particles::i" reads as
// 0, so only picture 0 is asked for.
std::vector<std::string> particlePaths(const TRCMFile& file) {
  const int last = file.getInt("particles::i");
  std::vector<std::string> paths;
  // The bound is inclusive: a last index of 2 gives the paths p0, p1 and p2, and a negative one
  // gives none.
  for (int i = 0; i <= last; ++i) paths.push_back(file.getString("particles::p" + std::to_string(i)));
  return paths;
}

}  // namespace

void loadParticleImages() {
  std::vector<ImagePtr> table;
  if (auto file = loadDataFile(basePath + kParticleFile)) {
    // A picture named by several slots is read once and shared.
    std::map<std::string, ImagePtr> read;
    for (const std::string& path : particlePaths(*file)) {
      // operator[] creates an empty entry for a new path, which then either receives the loaded
      // picture or stays empty.
      ImagePtr& image = read[path];
      // An empty path is never loaded, so its slot stays empty and is reported below.
      if (!image && !path.empty()) {
        image = Image::load(basePath + path, Image::kFiltered);
        if (image) image->midHandle();
      }
      if (!image) dialogs::messageBox("Quillmere", "NO PARTICLE IMG: " + path, false);
      table.push_back(image);
    }
  } else {
    logWarning("effects", std::string("The particle file '") + kParticleFile + "' cannot be read: no particle is drawn");
  }
  // The table is replaced even when the file could not be read; it is then empty and every picture
  // number falls outside it.
  particles().images = std::move(table);
}

void checkParticleImages(ContentCheck& check) {
  auto file = check.readData(kParticleFile, "loading", "particle pictures");
  if (!file) return;
  const std::vector<std::string> paths = particlePaths(*file);
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string key = "particles::p" + std::to_string(i);
    // An empty path is reported as a problem rather than passed on as a picture to find.
    if (paths[i].empty()) check.problem(kParticleFile, "names no picture", kParticleFile, key);
    else check.needPicture(paths[i], kParticleFile, key);
  }
}
