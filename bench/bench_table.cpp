// One frame of the card table, off-screen: a 40-card level mid-game (the deal
// done, cards played, some turned face up, the deck and the pile drawn, the
// panels and the figures), update and draw, beside the floor frame (clearing
// and drawing the backdrop alone) measured in the same run. Frames are
// rendered in full every time (unchanged frames are not skipped), so both
// measure the drawing.
#include <benchmark/benchmark.h>

#include "BenchBoot.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/StartUp.h"
#include "cards/Level.h"
#include "core/GameExit.h"
#include "frame/Frame.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "resources/RCMFile.h"
#include "table/Flights.h"
#include "table/MainGame.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// The game booted off-screen with a 40-card level being played.
struct Table {
  Table() {
    data = bootGameForBench(5);
    graphics().setSkipUnchangedFrames(false);
    mainGame().setLevel(loadLevelFile(writeLevel(), 1, 0, 0));
    mainGame().prepare();
    for (int i = 0; i < 600 && mainGame().state != "NORMAL"; ++i) frame();
    // Mid-game: a few plays and deck turns.
    for (int turn = 0; turn < 12; ++turn) {
      TMainGame& t = mainGame();
      bool played = false;
      for (const TCardPtr& card : t.level->cards)
        if (card->side == 1 && card->odkryta && t.fitsPile(*card)) {
          t.useCard(card);
          played = true;
          break;
        }
      if (!played) t.deckClicked();
      for (int i = 0; i < 40; ++i) frame();
    }
  }
  ~Table() {
    shutdownGame();
    std::filesystem::remove_all(data);
  }

  // Four rows of ten, each row half over the one above: 40 cards.
  std::string writeLevel() const {
    auto file = newDataFile();
    file->setFloat("level::data::background", 8);
    file->setFloat("level::deck::i", 20);
    for (int n = 1; n <= 20; ++n) file->setFloat("level::deck::deckCard" + std::to_string(n), static_cast<float>(n));
    file->setFloat("level::cards::i", 40);
    for (int n = 0; n < 40; ++n) {
      const std::string key = "level::cards::card" + std::to_string(n + 1) + "::";
      const int row = n / 10, column = n % 10;
      file->setFloat(key + "id", static_cast<float>(n % 52 + 1));
      file->setFloat(key + "dim", 80 + 96 * static_cast<float>(column) + (row % 2) * 48.0f, 0);
      file->setFloat(key + "dim", 110 + 95 * static_cast<float>(row), 1);
    }
    const std::string path = data + "/bench40.lvl";
    file->save(path);
    return path;
  }

  static void frame() {
    clearFrame();
    mainGame().update();
    mainGame().draw();
    graphics().present();
    gameClock().advance(kFrameMs);
  }

  std::string data;
};

void BM_FloorFrame(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    clearFrame();
    mainGame().level->drawBackGround();
    graphics().present();
  }
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_TableFrame(benchmark::State& state) {
  Table table;
  for (auto _ : state) Table::frame();
  state.counters["cards"] = static_cast<double>(mainGame().level->cards.size());
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
