// The effects demo, shown off-screen in a booted game: every page must show
// its effects over the backdrop without a single warning, and the drive trail
// must be rewarded on the demo's own table. With QUILLMERE_SCREENSHOT_DIR set
// each page is saved there as effects-<page>.png (scripts/screenshots puts
// them into docs/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "effects/Captions.h"
#include "effects/EffectTable.h"
#include "effects/EffectsDemo.h"
#include "effects/Emitters.h"
#include "effects/Particles.h"
#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

namespace {

class EffectsDemoPages : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
  }

  // Runs frames of the demo as its loop does; the last one as drawn.
  static Pixels run(TEffectsDemo& demo, int count, bool saveLast = false) {
    Pixels shown;
    for (int i = 0; i < count; ++i) {
      clearFrame();
      demo.update();
      demo.draw();
      shown = graphics().readPixels();
      if (saveLast && i == count - 1) save(demo.page());
      endFrame(0);
    }
    return shown;
  }

  static void save(int page) {
    static const char* const names[] = {"particles-1", "particles-2", "pictures", "trails",
                                        "captions",    "perfect",     "one-card", "two-cards"};
    const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR");
    if (dir && *dir)
      EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/effects-" + names[page] + ".png"));
  }

  // Pixels of the page's middle (below the title, above the hint) that differ.
  static int changed(const Pixels& a, const Pixels& b) {
    int count = 0;
    for (int y = 50; y < 730; ++y)
      for (int x = 0; x < 1024; ++x) count += std::memcmp(a.at(x, y), b.at(x, y), 3) != 0;
    return count;
  }
};

TEST_F(EffectsDemoPages, EveryPageShowsItsEffectsWithoutAWarning) {
  // Frames to run on each page: when most of its effects are in the air.
  const int moments[TEffectsDemo::kPages] = {24, 30, 40, 45, 95, 100, 115, 115};
  TEffectsDemo& demo = effectsDemo();
  LogCapture log;
  demo.prepare();
  for (int page = 0; page < TEffectsDemo::kPages; ++page) {
    demo.showPage(page);
    // The page before anything bursts: its backdrop and labels.
    clearFrame();
    demo.draw();
    const Pixels bare = graphics().readPixels();
    endFrame(0);
    const Pixels shown = run(demo, moments[page], true);
    EXPECT_GT(changed(bare, shown), 20000) << "page " << page << " shows too little";
    EXPECT_FALSE(particleList().empty() && captionList().empty()) << "page " << page;
  }
  EXPECT_EQ(log.count(LogLevel::kWarning) + log.count(LogLevel::kError), 0) << log.text(LogLevel::kWarning);
}

TEST_F(EffectsDemoPages, TheDriveTrailRewardsTheDemosOwnTableAndLeavesTheRealTableInItsSlot) {
  TEffectTable* real = effectTable();
  ASSERT_NE(real, nullptr) << "the run's card table";
  TEffectsDemo& demo = effectsDemo();
  demo.prepare();
  demo.showPage(TEffectsDemo::kTrailsPage);
  // The trail reaches the multiplier display after a second; its streams follow.
  run(demo, 80);
  EXPECT_EQ(effectTable(), real);
  bool streams = false;
  emitterList().forEach([&streams](const TEmitter& e) { streams |= e.typ == TEmitter::kUpperMultiplierStream; });
  EXPECT_TRUE(streams) << "the drive was rewarded: its streams run";
}

}  // namespace
