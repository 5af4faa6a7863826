/*
 * Draws start-up's progress. Each PART runs the steps listed for that part and calls progress
 * after each to grow the bar, and PART5 ends by fading the screen. progress shows a frame only on
 * the last step, after 16 ms or when the clock stepped, and otherwise just polls the system. draw
 * lays down the backdrop, a faint full bar, its filled part, the logo and the caption.
 */
#include "screens/LoadingScreen.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

namespace {
// Loading shows a frame at most this often, so showing the progress never
// makes loading itself slower (a shown frame may wait for the display).
constexpr long long kFrameIntervalMs = 16;
}  // namespace

TLoadingScreen& loadingScreen() { return runObject<TLoadingScreen>("loading screen"); }

namespace {
const char* const kBackdrop = "gfx/gui/screen-loading/background.jpg";
const char* const kBar = "gfx/gui/screen-loading/loading.png";
const char* const kTexts = "txt/#LANG#/loading.txt";
std::string logoPicture() { return "gfx/gui/screen-title/" + language + "/logo.png"; }
}  // namespace

void TLoadingScreen::checkContent(ContentCheck& check) {
  check.needPicture(kBackdrop, "loading screen", "backdrop");
  check.needPicture(kBar, "loading screen", "bar");
  check.needPicture(logoPicture(), "loading screen", "logo");
  check.needText(kTexts, "loading screen", "caption");
}

TLoadingScreen::TLoadingScreen() {
  id = "Loading";
  back = Image::load(basePath + kBackdrop);
  logo = Image::load(basePath + logoPicture());
  if (logo) logo->midHandle();
  font = getFont("", 28);
  txtLoading = txtLine(*loadTxtFile(kTexts), 1);
  Img = Image::load(basePath + kBar);
}

void TLoadingScreen::runPart(int part) {
  for (const TLoadingStep& step : steps) {
    if (step.part != part) continue;
    // A step with nothing to run still advances the bar.
    if (step.run) step.run();
    progress();
  }
}

void TLoadingScreen::progress() {
  // The count is capped at maxProgress, so extra steps cannot overfill the bar.
  progressSteps = std::min(progressSteps + 1, maxProgress);
  const long long now = gameClock().millisecs();
  if (progressSteps == maxProgress || now - lastShown_ >= kFrameIntervalMs || gameClock().stepped()) {
    lastShown_ = now;
    showFrame();
  } else {
    // Between shown frames the system is still polled so its events keep being handled.
    platform::pollSystem();
  }
}

void TLoadingScreen::showFrame() {
  clearFrame();
  draw();
  endFrame(0);
}

int TLoadingScreen::draw() {
  Graphics& g = graphics();
  g.resetState();
  if (back) g.drawImage(*back, 0, 0);
  if (Img) {
    // The bar is centred at x 512, y 630.
    const float x = static_cast<float>(512 - Img->width() / 2), y = static_cast<float>(630 - Img->height() / 2);
    g.setAlpha(0.3f);
    g.drawImage(*Img, x, y);
    g.setAlpha(1);
    // The filled width is proportional to the steps done: a 470 pixel bar after 10 of 47 steps
    // shows 100 pixels.
    const float part = static_cast<float>(Img->width()) * progressSteps / maxProgress;
    g.drawSubImageRect(*Img, x, y, part, static_cast<float>(Img->height()), 0, 0, part,
                       static_cast<float>(Img->height()));
  }
  if (logo) g.drawImage(*logo, 512, 100);
  if (font) {
    g.setColor(255, 255, 255);
    g.drawText(*font, txtLoading, static_cast<float>(512 - font->textWidth(txtLoading) / 2), 720);
  }
  g.resetState();
  return 0;
}

void TLoadingScreen::PART1() {
  // A frame is shown before any step so the screen appears at once.
  showFrame();
  runPart(1);
}

void TLoadingScreen::PART2() { runPart(2); }

void TLoadingScreen::PART3() { runPart(3); }

void TLoadingScreen::PART4() { runPart(4); }

void TLoadingScreen::PART5() {
  runPart(5);
  // Input is flushed so keys or clicks made during loading do not reach the next screen.
  input().flush();
  mouse().clear();
  fadeUp();
}

void TLoadingScreen::fadeUp() {
  for (int i = 0; i < 4; ++i) _prepareDelta();
  fade = 0;
  dFade = 1;
  // The loop ends when fade has reached its target of 1.
  while (!(fade == 1 && dFade == 1)) {
    clearFrame();
    frameUpdate();
    _updateFade();
    draw();
    _drawFade();
    endFrame(0);
  }
}
