/*
 * Defines the run-wide globals declared in the header, with their start values.
 */
#include "app/Globals.h"

#include "app/DeltaTime.h"

std::string currentScreen;
std::string language;
std::string basePath;
int cheatsOn = 0;
int noLogo = 0;
int playLogOn = 0;
int desktopWidth = 0, desktopHeight = 0;
std::string appFolderName = "Quillmere";
std::string dataRoot;

std::unique_ptr<TDeltaTime> deltaTimer;
// One 60th of a second, used until the first clock reading.
float delta = 1;

std::string pauseText;
ImageFontPtr pauseFont;
ImagePtr hoverPointImage;
ImagePtr whiteImage;
