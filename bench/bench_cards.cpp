// Loading the card catalogue and dealing a level (off-screen, from the built
// game folder): what the loading screen and every new level cost.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "cards/CardCatalogue.h"
#include "cards/Level.h"
#include "core/RunSlot.h"
#include "platform/Random.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "resources/Settings.h"
#include "screens/Options.h"

namespace {

void inGameFolder() {
  static const bool moved = chdir(QUILLMERE_GAME_DIR) == 0;
  (void)moved;
}

// The run objects the catalogue and the deal read, without booting a run.
struct CatalogueRun {
  CatalogueRun() {
    inGameFolder();
    options->setupCardSet();
  }
  ScopedRunObject<TSettings> settings;
  ScopedRunObject<TCardCatalogue> catalogue;
  ScopedRunObject<TOptions> options;
  ScopedRunObject<TLevelManager> levelManager;
  ScopedRunObject<TProfileManager, TLevelPlayers> profileManager;
};

void BM_LoadCardCatalogue(benchmark::State& state) {
  CatalogueRun run;
  for (auto _ : state) loadCardCatalogue();
}
BENCHMARK(BM_LoadCardCatalogue)->Unit(benchmark::kMillisecond);

// A quest level dealt with every flag on, as a stage builds it.
void BM_DealLevel(benchmark::State& state) {
  CatalogueRun run;
  loadCardCatalogue();
  run.profileManager->profile = std::make_shared<TProfile>();
  run.profileManager->profile->stageID = 3;
  gameRandom().seed(5);
  for (auto _ : state) benchmark::DoNotOptimize(loadLevelFile("data/levels/level-02.lvl", 1, 1, 1));
}
BENCHMARK(BM_DealLevel)->Unit(benchmark::kMillisecond);

// The cover check of a whole table, as after every play.
void BM_CoverCheck(benchmark::State& state) {
  CatalogueRun run;
  loadCardCatalogue();
  TLevelPtr level = loadLevelFile("data/levels/level-05.lvl", 1, 0, 0);
  for (auto _ : state) level->CHECK_Cover(0);
}
BENCHMARK(BM_CoverCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
