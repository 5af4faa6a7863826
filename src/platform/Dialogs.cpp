/*
 * Each message box is first logged at error or warning level. It is shown on screen only while
 * interactive and only once SDL's video is initialised.
 */
#include "platform/Dialogs.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "core/Log.h"

namespace dialogs {

namespace {
// Any value of QUILLMERE_NO_DIALOGS other than exactly "1" leaves boxes on.
bool gInteractive = [] {
  const char* off = std::getenv("QUILLMERE_NO_DIALOGS");
  return !(off && std::strcmp(off, "1") == 0);
}();
}  // namespace

bool interactive() { return gInteractive; }
void setInteractive(bool on) { gInteractive = on; }

void messageBox(const std::string& title, const std::string& text, bool serious) {
  logLine(serious ? LogLevel::kError : LogLevel::kWarning, "dialog", title + ": " + text);
  if (!gInteractive || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_ShowSimpleMessageBox(serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                           nullptr);
}

}  // namespace dialogs
