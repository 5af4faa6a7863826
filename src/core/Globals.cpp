/*
 * Defines the run's globals with their start-up defaults. resetGlobals restores them all, together
 * with the frame delta from Timing.
 */
#include "core/Globals.h"

#include "core/Timing.h"

std::string currentScreen;
std::string language;
std::string basePath;
int cheatsOn = 0;
int noLogo = 0;
int playLogOn = 0;
int desktopWidth = 0, desktopHeight = 0;
std::string appFolderName = "Quillmere";
std::string dataRoot;

void resetGlobals() {
  currentScreen.clear();
  language.clear();
  basePath.clear();
  cheatsOn = noLogo = playLogOn = 0;
  desktopWidth = desktopHeight = 0;
  appFolderName = "Quillmere";
  dataRoot.clear();
  // Puts the frame step back to 1.
  delta = 1;
}
