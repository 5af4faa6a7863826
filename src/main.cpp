// Quillmere: start-up only. Everything else lives in the subsystems.
//
//   quillmere                          plays the game
//   quillmere --check-content FOLDER   checks a game folder's content
#include <cstdio>
#include <cstring>

#include "app/CheckContent.h"
#include "app/StartUp.h"
#include "core/GameExit.h"
#include "frame/Frame.h"

int main(int argc, char** argv) {
  // Diagnostics go to the standard output: keep them even if the game is killed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (argc >= 2 && std::strcmp(argv[1], "--check-content") == 0) {
    if (argc != 3) {
      std::fprintf(stderr, "usage: quillmere --check-content GAME_FOLDER\n");
      return 2;
    }
    return runContentCheck(argv[2]);
  }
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
