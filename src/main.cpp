// Quillmere: start-up only. Everything else lives in the subsystems.
#include "app/GameExit.h"
#include "app/StartUp.h"

int main() {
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
