#pragma once
// Start-up, the run and the end of the program.
#include <cstdint>
#include <optional>
#include <string>

#include "frame/Frame.h"
#include "platform/Audio.h"

class ContentCheck;

struct BootOptions {
  bool headless = false;          // off-screen display
  AudioOutput sound = AudioOutput::kOff;  // where sounds and music go
  bool steppedClock = false;      // time moves one frame per shown frame
  std::optional<uint64_t> seed;   // fixed seed of the random generator
  bool skipLogos = false;         // as if "noLogo.txt" were present
  std::string screenshotPath;     // save a screenshot at screenshotFrame, then end
  uint64_t screenshotFrame = 60;
  FrameHook frameHook;            // run on every shown frame from the first one on

  // From the environment: QUILLMERE_HEADLESS, QUILLMERE_NO_SOUND, QUILLMERE_STEP_CLOCK,
  // QUILLMERE_SEED, QUILLMERE_SCREENSHOT and QUILLMERE_SCREENSHOT_FRAME.
  static BootOptions fromEnvironment();
};

// Start-up steps up to the controller: global state, data folder, settings,
// display, fonts, logos and loading. Ends the program (GameExit) when a
// required file is missing.
void startGame(const BootOptions& options);
void initGame();
void runGame();
// Names every file start-up reads itself, for the content check.
void checkStartUpContent(ContentCheck& check);
// Tears down what startGame built; safe to call more than once.
void shutdownGame();
