#include "platform/Platform.h"

#include <SDL.h>

#include <csignal>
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

// Logout, shutdown, a closed terminal and Ctrl+C end the game as a quit
// does, saving on the way; a second signal while that is under way ends it at once.
constexpr int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT};
volatile std::sig_atomic_t gQuitSignal = 0;

void onQuitSignal(int signal) {
  if (gQuitSignal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  gQuitSignal = signal;
}

void catchQuitSignals(bool on) {
  gQuitSignal = 0;
  struct sigaction action {};
  action.sa_handler = on ? onQuitSignal : SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}
}  // namespace

int takeQuitSignal() {
  const int signal = gQuitSignal;
  if (signal) gQuitSignal = -1;  // taken: a second one still ends the game at once
  return signal > 0 ? signal : 0;
}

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
  catchQuitSignals(true);
  gStarted = true;
  return true;
}

void stop() {
  if (!gStarted) return;
  catchQuitSignals(false);
  audio().close();
  graphics().close();
  SDL_Quit();
  gStarted = false;
}

bool headless() { return gHeadless; }

void pollSystem() {
  if (const int signal = takeQuitSignal()) {
    logInfo("platform", std::string("Asked to end (") + strsignal(signal) + "): quitting, the players' progress saved.");
    input().injectCloseRequest();
  }
  input().poll();
  audio().update();
}

}  // namespace platform
