// Quillmere: start-up only. Everything else lives in the subsystems.
#include <cstdio>

#include "app/StartUp.h"
#include "core/GameExit.h"
#include "frame/Frame.h"

int main() {
  // Diagnostics go to the standard output: keep them even if the game is killed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  int code = 0;
  try {
    startGame(BootOptions::fromEnvironment());
    runGame();
    quitGame();
  } catch (const GameExit& exit) {
    code = exit.code;
  }
  shutdownGame();
  return code;
}
