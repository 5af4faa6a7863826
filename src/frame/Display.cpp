#include "frame/Display.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/Fatal.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

void setLetterbox(float width, float height, int mode) { graphics().setLetterbox(width, height, mode); }

void openGraphics(int width, int height, int fullScreen, int wideScreen) {
  Graphics& g = graphics();
  constexpr int kFitted = Letterbox::kClearBorders | 1;
  if (platform::headless()) {
    if (!g.openOffscreen(width, height)) fatalError("Cannot open the off-screen display.");
    return;
  }
  if (fullScreen) {
    bool opened = g.openFullScreen(width, height, wideScreen != 0);
    if (!opened && !wideScreen) opened = g.openFullScreen(800, 600, false);
    if (opened) {
      setLetterbox(static_cast<float>(width), static_cast<float>(height), kFitted);
      return;
    }
    // No full-screen mode at all: play in a window rather than not at all.
    logInfo("display", "No full-screen mode could be opened; using a window.");
  }
  if (desktopHeight > height && g.openWindow(width, height)) return;
  // Smaller desktops, or a full-size window that failed on a large one.
  int w = 819, h = 614;
  if (desktopHeight <= 600) {
    w = 640;
    h = 480;
  }
  if (!g.openWindow(w, h)) fatalError("Cannot open a window for the game.");
  setLetterbox(static_cast<float>(width), static_cast<float>(height), kFitted);
}
