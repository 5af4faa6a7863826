// contentgen GAME_DIR [STEP...]: draws every picture and synthesises every
// sound of the game into GAME_DIR (or only the named steps).
// contentgen --contact-sheet OUT.png GAME_DIR [FOLDER...]: lays the pictures
// already in GAME_DIR onto contact sheets (see ContactSheet.h).
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "Fonts.h"
#include "Generator.h"

namespace {

// Lets go of Cairo's and fontconfig's font caches (text is drawn with the
// system's fonts), so leak checks of sanitizer builds see none.
void releaseFontCaches() {
  releaseFonts();
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--contact-sheet") == 0) {
    if (argc < 4) {
      std::fprintf(stderr, "usage: contentgen --contact-sheet OUT.png GAME_DIR [FOLDER...]\n");
      return 2;
    }
    const int sheets = writeContactSheets(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    releaseFontCaches();
    return sheets > 0 ? 0 : 1;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: contentgen GAME_DIR [STEP...]\n       contentgen --contact-sheet OUT.png GAME_DIR [FOLDER...]\n");
    return 2;
  }
  Output out(argv[1]);
  int failures = 0;
  for (const GeneratorStep& step : generatorSteps()) {
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], step.name) == 0;
    if (!wanted) continue;
    try {
      step.run(out);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "contentgen: %s: %s\n", step.name, e.what());
      ++failures;
    }
  }
  std::printf("contentgen: %d files written\n", out.written());
  releaseFontCaches();
  return out.failures() + failures == 0 ? 0 : 1;
}
