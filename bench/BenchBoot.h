#pragma once
// The whole game booted off-screen for a benchmark: from the game folder, with
// a scratch data folder of its own, a stepped clock and no partner logos.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/StartUp.h"

// Returns the scratch data folder, for the benchmark to remove when done.
// Throws GameExit when the game ends during start-up.
inline std::string bootGameForBench(std::optional<uint64_t> seed = std::nullopt) {
  if (chdir(QUILLMERE_GAME_DIR) != 0) throw std::runtime_error("no game folder at " QUILLMERE_GAME_DIR);
  char pattern[] = "/tmp/quillmere-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) throw std::runtime_error("no scratch data folder under /tmp");
  const std::string data = made;
  setenv("QUILLMERE_DATA_HOME", data.c_str(), 1);
  BootOptions options;
  options.headless = true;
  options.steppedClock = true;
  options.skipLogos = true;
  options.seed = seed;
  startGame(options);
  return data;
}
