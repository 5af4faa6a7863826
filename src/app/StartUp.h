#pragma once
// Start-up, the run and the end of the program.
#include <cstdint>
#include <optional>
#include <string>

struct BootOptions {
  bool headless = false;          // off-screen display
  bool steppedClock = false;      // time moves one frame per shown frame
  std::optional<uint64_t> seed;   // fixed seed of the random generator
  bool skipLogos = false;         // as if "noLogo.txt" were present
  std::string screenshotPath;     // save a screenshot at screenshotFrame, then end
  uint64_t screenshotFrame = 60;

  // From the environment: QUILLMERE_HEADLESS, QUILLMERE_STEP_CLOCK,
  // QUILLMERE_SEED, QUILLMERE_SCREENSHOT and QUILLMERE_SCREENSHOT_FRAME.
  static BootOptions fromEnvironment();
};

// Builds dataRoot from appFolderName and creates its folders.
void setupDataFolders();
// Makes sure the player's own account can read and write the folder or file:
// 1 when it can, 0 when it cannot be opened.
int grantFolderAccess(const std::string& path);
// Opens the display: full screen (wide: the desktop's size) or a window,
// with the fall-backs of each.
void openGraphics(int width, int height, int fullScreen, int wideScreen);
// Fits the logical screen into the display (see Letterbox).
void setLetterbox(float width, float height, int mode);

// Start-up steps up to the controller: global state, data folder, settings,
// display, fonts, logos and loading. Ends the program (GameExit) when a
// required file is missing.
void startGame(const BootOptions& options);
void initGame();
void runGame();
// Saves everything and ends the run (throws GameExit with code 0).
[[noreturn]] void quitGame();
// Tears down what startGame built; safe to call more than once.
void shutdownGame();
