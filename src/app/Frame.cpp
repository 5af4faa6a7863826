/*
 * Does the per-frame work around each screen's own update and draw. frameUpdate reads the clock
 * and the mouse and quits on a close request or Alt+F4. endFrame draws the pointer, runs the frame
 * hook, shows the frame and paces it to 60 frames per second. While input reports the window
 * suspended, endFrame enters pauseWhileSuspended. That loop redraws a frozen grab and calls
 * endFrame with noPause set, so it never nests.
 */
#include "app/Frame.h"

#include "app/DeltaTime.h"
#include "app/Globals.h"
#include "app/RunObjects.h"
#include "app/StartUp.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace {

FrameHook gFrameHook;
uint64_t gShownFrames = 0;

// About 16.67 ms, one frame at 60 frames per second.
constexpr double kFrameMs = 1000.0 / 60.0;

bool quitKeysPressed() {
  Input& in = input();
  // Alt must be held while F4 is hit, so holding F4 alone never quits.
  return in.keyDown(keys::kLeftAlt) && in.keyHit(keys::kF4) > 0;
}

void drawPauseScreen(const ImagePtr& frozen) {
  Graphics& g = graphics();
  g.resetState();
  if (frozen) g.drawImageRect(*frozen, 0, 0, kScreenWidth, kScreenHeight);
  g.setColor(0, 0, 0);
  g.setAlpha(0.5f);
  g.drawRect(0, 0, kScreenWidth, kScreenHeight);
  if (pauseFont) {
    const int w = pauseFont->textWidth(pauseText);
    const int h = pauseFont->height();
    // Centres the text on the point (512, 364). A half-transparent black shadow 3 pixels down and
    // right is drawn first, then the orange text over it.
    const float x = static_cast<float>(512 - w / 2), y = static_cast<float>(364 - h / 2);
    g.setColor(0, 0, 0);
    g.setAlpha(0.5f);
    g.drawText(*pauseFont, pauseText, x + 3, y + 3);
    g.setColor(255, 160, 28);
    g.setAlpha(1);
    g.drawText(*pauseFont, pauseText, x, y);
  }
  g.resetState();
}

}  // namespace

void setFrameHook(FrameHook hook) { gFrameHook = std::move(hook); }

uint64_t shownFrames() { return gShownFrames; }

void updateDelta() {
  deltaTimer->Update();
  delta = deltaTimer->CurrDelta();
  platform::pollSystem();
}

void frameUpdate() {
  updateDelta();
  mouse().setCursor("normal");
  mouse().update();
  if (input().takeCloseRequest() || quitKeysPressed()) quitGame();
}

void clearFrame() { graphics().clearDisplay(); }

void endFrame(int noPause) {
  mouse().draw();
  // The pause loop passes 1 here, which keeps endFrame from starting a pause inside the pause.
  if (noPause == 0 && input().suspended()) pauseWhileSuspended();
  ++gShownFrames;
  // The hook runs after the count is raised and before present, so it sees the frame about to be
  // shown.
  if (gFrameHook) gFrameHook();
  graphics().present();
  Clock& clock = gameClock();
  // When drawing offscreen, frames are paced only if the clock is stepped.
  if (clock.stepped() || !graphics().offscreen()) clock.finishFrame(kFrameMs);
  // Clearing after present means every frame starts on black.
  clearFrame();
}

void pauseWhileSuspended() {
  // Grabbed once before the loop, so the pause screen keeps showing the last frame seen before the
  // suspension.
  const ImagePtr frozen = graphics().grab(0, 0, kScreenWidth, kScreenHeight);
  while (input().suspended()) {
    clearFrame();
    updateDelta();
    drawPauseScreen(frozen);
    endFrame(1);
    // Quitting from the pause screen saves like any other quit.
    if (input().takeCloseRequest() || quitKeysPressed()) quitGame();
  }
}
