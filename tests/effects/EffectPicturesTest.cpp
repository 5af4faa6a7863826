// The pictures of the effects: the particle table read from its data file, a
// missing picture leaving its slot empty while loading goes on, and the
// content check naming a missing effect picture with the file and key that
// asked for it.
#include <gtest/gtest.h>

#include <string>

#include "app/CheckContent.h"
#include "core/RunSlot.h"
#include "effects/Particles.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

namespace {

TEST(EffectPictures, AMissingParticlePictureLeavesItsSlotEmptyAndLoadingGoesOn) {
  GameFolderCopy game;
  // The table names i = 3 as its last index and four pictures, p1 missing and p0 and p2 the same
  // file.
  game.write("data/particles.dat",
             "particles {\n\ti = 3\n\tp0 = \"gfx/particles/dot.png\"\n\tp1 = \"gfx/particles/none.png\"\n"
             "\tp2 = \"gfx/particles/dot.png\"\n\tp3 = \"gfx/particles/flare.png\"\n}\n");
  // Installs a TParticles run object for the loader to fill.
  ScopedRunObject<TParticles> particles;
  LogCapture log;
  loadParticleImages();
  const auto& images = particles->images;
  ASSERT_EQ(images.size(), 4u);
  ASSERT_TRUE(images[0]);
  // A missing picture leaves its slot null instead of stopping the load.
  EXPECT_FALSE(images[1]);
  EXPECT_EQ(images[2], images[0]) << "a picture named twice is read once";
  ASSERT_TRUE(images[3]);
  // Loaded pictures get their handle at half their width.
  EXPECT_EQ(images[3]->handleX(), images[3]->width() / 2.0f) << "handled at the centre";
  EXPECT_EQ(log.countContaining("NO PARTICLE IMG: gfx/particles/none.png"), 1) << log.text();
}

TEST(EffectPictures, WithoutTheLastIndexOnlyPictureZeroIsRead) {
  GameFolderCopy game;
  // Without i the loader reads p0 only, though p1 names a picture that exists.
  game.write("data/particles.dat", "particles {\n\tp0 = \"gfx/particles/dot.png\"\n\tp1 = \"gfx/particles/flare.png\"\n}\n");
  ScopedRunObject<TParticles> particles;
  loadParticleImages();
  ASSERT_EQ(particles->images.size(), 1u);
  EXPECT_TRUE(particles->images[0]);
}

// Each case removes one picture and expects the check to name it with what asked for it: a data
// file key, a caption slot, or a loading step.
TEST(EffectPictures, TheContentCheckNamesAMissingEffectPicture) {
  const struct {
    const char* path;
    std::string expected;
  } cases[] = {
      {"gfx/particles/flare.png", "gfx/particles/flare.png: missing (data/particles.dat particles::p4)"},
      {"gfx/captions/en/combo.png", "gfx/captions/en/combo.png: missing (captions slot 14)"},
      {"gfx/particles/coin3.png", "gfx/particles/coin3.png: missing (loading coin pictures)"},
      {"gfx/cyfry.png", "gfx/cyfry.png: missing (loading counter digits)"},
      {"gfx/particles/storypart-4.png", "gfx/particles/storypart-4.png: missing (effects demo confetti)"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so only one picture is missing at a time.
    GameFolderCopy game;
    game.remove(c.path);
    std::string found;
    for (const ContentProblem& problem : checkContent(game.path())) found += problem.describe() + "\n";
    EXPECT_NE(found.find(c.expected), std::string::npos) << found;
  }
}

}  // namespace
