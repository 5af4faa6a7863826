#pragma once
// The run-wide state of start-up and the frame: flags, paths, timing and the
// few pictures and fonts every screen may use.
#include <memory>
#include <string>

#include "platform/Image.h"
#include "platform/ImageFont.h"

class TDeltaTime;

extern std::string currentScreen;  // id of the screen the controller runs next
extern std::string language;       // language code from txt/lang.txt
extern std::string basePath;       // prefix of every resource path: always empty
extern int cheatsOn;               // marker file "cheats.txt"
extern int noLogo;                 // marker file "noLogo.txt"
extern int playLogOn;              // marker file "playLogOn.txt"
extern int desktopWidth, desktopHeight;
extern std::string appFolderName;  // "Quillmere", or "Quillmere-Ok" after a failed settings probe
extern std::string dataRoot;       // the per-machine data folder

extern std::unique_ptr<TDeltaTime> deltaTimer;
extern float delta;  // duration of the last frame in 1/60 s

extern std::string pauseText;
extern ImageFontPtr pauseFont;
extern ImagePtr hoverPointImage;
extern ImagePtr whiteImage;

// The logical screen every screen draws on.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
