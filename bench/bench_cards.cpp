// Loading the card catalogue and dealing a level (off-screen, from the built
// game folder): what the loading screen and every new level cost.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "app/RunObjects.h"
#include "platform/Random.h"
#include "quest/ProfileManager.h"
#include "screens/Options.h"
#include "table/CardCatalogue.h"
#include "table/Level.h"

namespace {

void inGameFolder() {
  static const bool moved = chdir(QUILLMERE_GAME_DIR) == 0;
  (void)moved;
}

void prepareCatalogue() {
  inGameFolder();
  objects().options = std::make_unique<TOptions>();
  objects().options->setupCardSet();
  loadCardCatalogue();
}

void BM_LoadCardCatalogue(benchmark::State& state) {
  inGameFolder();
  objects().options = std::make_unique<TOptions>();
  objects().options->setupCardSet();
  for (auto _ : state) loadCardCatalogue();
  destroyRunObjects();
}
BENCHMARK(BM_LoadCardCatalogue)->Unit(benchmark::kMillisecond);

// A quest level dealt with every flag on, as a stage builds it.
void BM_DealLevel(benchmark::State& state) {
  prepareCatalogue();
  objects().profileManager = std::make_unique<TProfileManager>();
  objects().profileManager->profile = std::make_shared<TProfile>();
  objects().profileManager->profile->stageID = 3;
  gameRandom().seed(5);
  for (auto _ : state) benchmark::DoNotOptimize(loadLevelFile("data/levels/level-02.lvl", 1, 1, 1));
  destroyRunObjects();
}
BENCHMARK(BM_DealLevel)->Unit(benchmark::kMillisecond);

// The cover check of a whole table, as after every play.
void BM_CoverCheck(benchmark::State& state) {
  prepareCatalogue();
  TLevelPtr level = loadLevelFile("data/levels/level-05.lvl", 1, 0, 0);
  for (auto _ : state) level->CHECK_Cover(0);
  destroyRunObjects();
}
BENCHMARK(BM_CoverCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
