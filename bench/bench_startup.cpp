// Start-up: from the start of the program to the first frame of the title
// screen, off-screen, with the partner pictures skipped (as with noLogo.txt).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/StartUp.h"
#include "core/GameExit.h"
#include "core/Globals.h"
#include "frame/Frame.h"

namespace {

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
  chdir(QUILLMERE_GAME_DIR);
  char pattern[] = "/tmp/quillmere-bench-XXXXXX";
  const std::string data = mkdtemp(pattern);
  setenv("QUILLMERE_DATA_HOME", data.c_str(), 1);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    BootOptions options;
    options.headless = true;
    options.skipLogos = true;
    try {
      startGame(options);
      setFrameHook([] {
        if (currentScreen == "MAIN-MENU") throw GameExit{0};
      });
      runGame();
    } catch (const GameExit&) {
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    shutdownGame();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
