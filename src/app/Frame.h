#pragma once
// What every frame of every screen does around the screen's own work.
#include <cstdint>
#include <functional>

// Reads the frame clock into `delta` and takes pending system events.
void updateDelta();
// First step of every screen's update: timing, the mouse, the close request.
void frameUpdate();
// After every screen's draw: the pointer, the pause screen while the window
// is inactive, and showing the frame paced to 60 frames per second.
void endFrame(int noPause);
// Clears the frame (and the letterbox borders) to black.
void clearFrame();
// The pause screen, shown while the application window is not active.
void pauseWhileSuspended();

// A function run once per shown frame, just before it is shown: tests and
// scripted runs read state, inject input and take screenshots there.
using FrameHook = std::function<void()>;
void setFrameHook(FrameHook hook);
// Frames shown since the run started.
uint64_t shownFrames();
