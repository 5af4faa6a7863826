#include "platform/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "core/Log.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace platform {

namespace {
bool gHeadless = false;
bool gStarted = false;
}  // namespace

Options optionsFromEnvironment() {
  Options o;
  const char* h = std::getenv("QUILLMERE_HEADLESS");
  o.headless = h && std::strcmp(h, "1") == 0;
  const char* quiet = std::getenv("QUILLMERE_NO_SOUND");
  o.sound = o.headless || (quiet && std::strcmp(quiet, "1") == 0) ? AudioOutput::kOff : AudioOutput::kDevice;
  return o;
}

bool start(const Options& options) {
  if (gStarted) stop();
  gHeadless = options.headless;
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The OpenGL renderer compiles every shader it might need (video formats
  // among them) when it starts; the fixed pipeline draws our pictures just as
  // well and, with a software GL, spares about 18 MiB of heap.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  Uint32 subsystems = SDL_INIT_EVENTS | (gHeadless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(subsystems) != 0) {
    logError("platform", std::string("Cannot start SDL: ") + SDL_GetError());
    return false;
  }
  if (gHeadless) dialogs::setInteractive(false);
  input().reset();
  audio().open(options.sound);
  gStarted = true;
  return true;
}

void stop() {
  if (!gStarted) return;
  audio().close();
  graphics().close();
  SDL_Quit();
  gStarted = false;
}

bool headless() { return gHeadless; }

void pollSystem() {
  input().poll();
  audio().update();
}

}  // namespace platform
