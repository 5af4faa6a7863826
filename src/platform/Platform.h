#pragma once
// Starting and stopping the machine services the game runs on.
#include <string>

namespace platform {

struct Options {
  bool headless = false;  // draw off-screen, no window and no display needed
};

// Options from the environment: QUILLMERE_HEADLESS=1 selects the off-screen display.
Options optionsFromEnvironment();

// Starts the services; false (with a reason on the standard error) when even
// the basics are missing.
bool start(const Options& options);
void stop();
bool headless();

// Takes pending system events into the input state.
void pollSystem();

}  // namespace platform
