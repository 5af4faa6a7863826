#pragma once
// The particle system's state for the whole run: the default particle list
// that almost every screen draws, the card table's panel list (drawn over the
// bottom panel), the particle picture table and the pause of the default list.
//
// Screens may keep particle lists of their own (TParticleList members);
// those are not shifted by the pause.
#include <set>
#include <string>
#include <vector>

#include "effects/Particle.h"
#include "effects/PauseClock.h"
#include "platform/Image.h"

class ContentCheck;

class TParticles {
 public:
  TParticleList particleList;
  TParticleList panelParticleList;
  // particleImages: indexed from 0; an empty slot is a picture that could not be read.
  std::vector<ImagePtr> images;
  TPauseClock pauseClock;

  // Says `text` in the log the first time it is said in this run: a fault in
  // the game's own requests (a picture number outside the table, a life of
  // 0) would otherwise repeat every frame.
  void warnOnce(const std::string& text);

 private:
  std::set<std::string> warned_;
};

// The particle state of the run.
TParticles& particles();
// The default particle list.
TParticleList& particleList();
// The card table's list drawn over its bottom panel.
TParticleList& panelParticleList();

// The particle picture table, "data/particles.dat": "particles::i" is the
// last index N, "particles::p0" to "particles::pN" the pictures' paths.
inline constexpr const char* kParticleFile = "data/particles.dat";
// Reads the table: every picture filtered with its handle at its centre. A
// picture that cannot be read is reported ("NO PARTICLE IMG: " and its path)
// and its slot stays empty; loading goes on.
void loadParticleImages();
// Names the particle file and every picture it lists, for the content check.
void checkParticleImages(ContentCheck& check);
