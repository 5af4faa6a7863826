// One frame of the main menu, off-screen: rendered and presented every time,
// or with repeated frames skipped (its scene keeps moving, so few repeat).
#include <benchmark/benchmark.h>

#include "BenchBoot.h"
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/RunObjects.h"
#include "app/StartUp.h"
#include "core/GameExit.h"
#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "screens/MainMenu.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
  const bool skipping = state.range(0) != 0;
  std::string data;
  try {
    data = bootGameForBench();
  } catch (const GameExit&) {
    state.SkipWithError("the game ended during start-up");
    return;
  }
  graphics().setSkipUnchangedFrames(skipping);
  TMainMenu& menu = mainMenu();
  menu.prepare();
  auto frame = [&menu] {
    clearFrame();
    menu.update();
    menu.draw();
    endFrame(0);
  };
  for (int i = 0; i < 120; ++i) frame();  // past the fade-in
  const uint64_t skippedBefore = graphics().skippedFrames();
  for (auto _ : state) frame();
  state.counters["skipped"] = benchmark::Counter(static_cast<double>(graphics().skippedFrames() - skippedBefore),
                                                 benchmark::Counter::kAvgIterations);
  shutdownGame();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
