// One frame of the sea map, off-screen, update and draw: a player half-way
// through the voyage (the frozen north found), the pointer resting on the
// next stage's marker so its route and the panel's texts are drawn too.
#include <benchmark/benchmark.h>

#include "BenchBoot.h"
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/StartUp.h"
#include "core/GameExit.h"
#include "frame/Frame.h"
#include "platform/Input.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "screens/Mapa.h"

namespace {

void BM_MapFrame(benchmark::State& state) {
  std::string data;
  try {
    data = bootGameForBench();
  } catch (const GameExit&) {
    state.SkipWithError("the game ended during start-up");
    return;
  }
  TProfile& player = *profileManager().createNewProfile("Bench");
  profileManager().profile = profileManager().profiles.back();
  for (int s = 0; s <= 21; ++s) {
    auto record = std::make_shared<TStageData>();
    record->id = s;
    record->passed = record->allReadyPassed = 1;
    player.stages.push_back(record);
  }
  player.stageID = 21;
  TMapa& map = mapa();
  map.prepare();
  if (const TStage* next = levelManager().getStageById(23))
    Input::injectMouseMove(static_cast<float>(next->x), static_cast<float>(next->y));
  auto frame = [&map] {
    clearFrame();
    map.update();
    map.draw();
    endFrame(0);
  };
  for (int i = 0; i < 240; ++i) frame();  // past the fade-in and the reveals
  for (auto _ : state) frame();
  shutdownGame();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
