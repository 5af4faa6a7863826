// contentgen GAME_DIR [STEP...]: draws every picture and synthesises every
// sound of the game into GAME_DIR (or only the named steps).
#include <cstdio>
#include <cstring>
#include <string>

#include "Generator.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: contentgen GAME_DIR [STEP...]\n");
    return 2;
  }
  Output out(argv[1]);
  for (const GeneratorStep& step : generatorSteps()) {
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], step.name) == 0;
    if (wanted) step.run(out);
  }
  std::printf("contentgen: %d files written\n", out.written());
  return out.failures() == 0 ? 0 : 1;
}
