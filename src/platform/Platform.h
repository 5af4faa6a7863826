#pragma once
// Starting and stopping the machine services the game runs on.
#include <string>

#include "platform/Audio.h"

namespace platform {

struct Options {
  bool headless = false;  // draw off-screen, no window and no display needed
  AudioOutput sound = AudioOutput::kOff;
};

// Options from the environment: QUILLMERE_HEADLESS=1 selects the off-screen
// display, which plays no sound either; QUILLMERE_NO_SOUND=1 turns sound off
// in a window too.
Options optionsFromEnvironment();

// Starts the services; false (with a reason on the standard error) when even
// the basics are missing.
bool start(const Options& options);
void stop();
bool headless();

// Takes pending system events into the input state and keeps the music fed.
// A termination signal (SIGTERM, SIGHUP, SIGINT) arrives as a close request.
void pollSystem();
// The termination signal received since the last call, or 0.
int takeQuitSignal();

}  // namespace platform
