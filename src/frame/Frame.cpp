/*
 * Runs the frame machinery shared by every screen. frameUpdate reads the delta, updates the mouse,
 * handles quitting and runs the eachFrame steps. endFrame draws the mouse, enters the pause loop
 * while input is suspended, counts the frame, runs the hook, presents, paces the clock and clears.
 * The pause loop shows a darkened frozen frame, with the onPause and onResume steps around it.
 * quitGame runs the beforeQuit steps and then throws GameExit.
 */
#include "frame/Frame.h"

#include "core/GameExit.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Timing.h"
#include "frame/DeltaTime.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// Copied first: a step must not be able to change the list it runs from.
void runAll(const std::vector<std::function<void()>>& steps) {
  const auto copy = steps;
  for (const auto& step : copy) step();
}

bool quitRequested() {
  Input& in = input();
  // The close request is taken before the quit keys are checked, so it is consumed even when the
  // quit keys already answer true.
  const bool closed = in.takeCloseRequest();
  return in.takeQuitKeys() || closed;
}

void drawPauseScreen(const ImagePtr& frozen) {
  Graphics& g = graphics();
  g.resetState();
  // Without a grabbed frame, only the dark layer and the text are drawn.
  if (frozen) g.drawImageRect(*frozen, 0, 0, kScreenWidth, kScreenHeight);
  g.setColor(0, 0, 0);
  g.setAlpha(0.5f);
  g.drawRect(0, 0, kScreenWidth, kScreenHeight);
  const TFrameState& state = frameState();
  if (const ImageFontPtr& pauseFont = state.pauseFont) {
    const std::string& pauseText = state.pauseText;
    const int w = pauseFont->textWidth(pauseText);
    const int h = pauseFont->height();
    // The text is centred on the point (512, 364).
    const float x = static_cast<float>(512 - w / 2), y = static_cast<float>(364 - h / 2);
    g.setColor(0, 0, 0);
    g.setAlpha(0.5f);
    // A half-transparent black copy offset by 3 pixels serves as the shadow.
    g.drawText(*pauseFont, pauseText, x + 3, y + 3);
    g.setColor(255, 160, 28);
    g.setAlpha(1);
    g.drawText(*pauseFont, pauseText, x, y);
  }
  g.resetState();
}

}  // namespace

// Frame time is measured against a nominal 60 fps.
TFrameState::TFrameState() : deltaTimer(TDeltaTime::Create(60)) {}
TFrameState::~TFrameState() = default;

TFrameState& frameState() { return runObject<TFrameState>("frame state"); }

void setFrameHook(FrameHook hook) { frameState().hook = std::move(hook); }

uint64_t shownFrames() { return frameState().shownFrames; }

void updateDelta() {
  TDeltaTime& timer = *frameState().deltaTimer;
  timer.Update();
  // Sets the global delta that the effects' updates multiply by.
  delta = timer.CurrDelta();
  platform::pollSystem();
}

void frameUpdate() {
  updateDelta();
  mouse().setCursor("normal");
  mouse().update();
  if (quitRequested()) quitGame();
  runAll(frameState().eachFrame);
}

void clearFrame() { graphics().clearDisplay(); }

void endFrame(int noPause) {
  mouse().draw();
  // The pause loop passes 1 here, so the frames it ends do not enter the pause again.
  if (noPause == 0 && input().suspended()) pauseWhileSuspended();
  input().forgetQuitKeys();
  TFrameState& state = frameState();
  ++state.shownFrames;
  if (state.hook) {
    // The hook may replace itself; it runs to its end all the same.
    FrameHook running = state.hook;
    // Runs a copy of the hook, so replacing the hook from inside it does not destroy the function
    // while it is still running.
    running();
  }
  graphics().present();
  Clock& clock = gameClock();
  // An off-screen display whose clock is not stepped runs without pacing; every other case waits
  // out the frame length.
  if (clock.stepped() || !graphics().offscreen()) clock.finishFrame(kFrameMs);
  clearFrame();
}

void pauseWhileSuspended() {
  // The grab is taken before present, so it holds the frame being ended, mouse included.
  const ImagePtr frozen = graphics().grab(0, 0, kScreenWidth, kScreenHeight);
  runAll(frameState().onPause);
  while (input().suspended()) {
    clearFrame();
    updateDelta();
    drawPauseScreen(frozen);
    endFrame(1);
    // Quitting from the pause screen saves like any other quit.
    if (quitRequested()) quitGame();
  }
  runAll(frameState().onResume);
}

void quitGame() {
  runAll(frameState().beforeQuit);
  graphics().showSystemCursor(true);
  // The exception unwinds out of whatever screen loop is running.
  throw GameExit{0};
}
