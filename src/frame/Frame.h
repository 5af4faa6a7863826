#pragma once
// What every frame of every screen does around the screen's own work, and the
// state the frame keeps for the whole run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/ImageFont.h"

class TDeltaTime;

// A function run once per shown frame, just before it is shown: tests and
// scripted runs read state, inject input and take screenshots there.
using FrameHook = std::function<void()>;

class TFrameState {
 public:
  TFrameState();
  ~TFrameState();

  // The one frame timer of the run, at 60 frames per second.
  std::unique_ptr<TDeltaTime> deltaTimer;
  FrameHook hook;
  uint64_t shownFrames = 0;
  // The pause screen's text and font.
  std::string pauseText;
  ImageFontPtr pauseFont;
  // Pictures every screen may use.
  ImagePtr hoverPointImage;
  ImagePtr whiteImage;
  // What quitGame saves, in order, before it ends the run.
  std::vector<std::function<void()>> beforeQuit;
  // Run-wide services updated once a frame by frameUpdate (the sound
  // manager's fades), in order.
  std::vector<std::function<void()>> eachFrame;
  // Run when the pause screen begins and when it ends: what keeps time of its
  // own (sounds, particles) stops and goes on.
  std::vector<std::function<void()>> onPause, onResume;
};

// The frame state of the run.
TFrameState& frameState();

// Reads the frame clock into `delta` and takes pending system events.
void updateDelta();
// First step of every screen's update: timing, the mouse, the close request
// and the quit keys, then the run-wide services of eachFrame.
void frameUpdate();
// After every screen's draw: the pointer, the pause screen while the window
// is inactive, and showing the frame paced to 60 frames per second.
void endFrame(int noPause);
// Clears the frame (and the letterbox borders) to black.
void clearFrame();
// The pause screen, shown while the application window is not active.
void pauseWhileSuspended();

void setFrameHook(FrameHook hook);
// Frames shown since the run started.
uint64_t shownFrames();

// Saves what the run keeps (every step of beforeQuit) and ends the run:
// throws GameExit with code 0, caught by whoever started the game.
[[noreturn]] void quitGame();
