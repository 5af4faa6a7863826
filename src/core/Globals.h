#pragma once
// The run's flags and paths, set by start-up and read everywhere. They are
// plain values, put back to their defaults at the end of every run.
#include <string>

extern std::string currentScreen;  // id of the screen the controller runs next
extern std::string language;       // language code from txt/lang.txt
extern std::string basePath;       // prefix of every resource path: always empty
extern int cheatsOn;               // marker file "cheats.txt"
extern int noLogo;                 // marker file "noLogo.txt"
extern int playLogOn;              // marker file "playLogOn.txt"
extern int desktopWidth, desktopHeight;
extern std::string appFolderName;  // "Quillmere", or "Quillmere-Ok" after a failed settings probe
extern std::string dataRoot;       // the per-machine data folder

// Every value above back to what it is before start-up.
void resetGlobals();

// The logical screen every screen draws on.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
