#include "screens/LoadingScreen.h"

#include <algorithm>

#include "app/Frame.h"
#include "app/Globals.h"
#include "app/RunObjects.h"
#include "gui/Mouse.h"
#include "gui/Theme.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "resources/Background.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"
#include "screens/Credits.h"
#include "screens/Options.h"
#include "screens/PopUp.h"
#include "screens/TitleScreen.h"
#include "table/CardCatalogue.h"

namespace {
// Loading shows a frame at most this often, so showing the progress never
// makes loading itself slower (a shown frame may wait for the display).
constexpr long long kFrameIntervalMs = 16;
}  // namespace

TLoadingScreen::TLoadingScreen() {
  id = "Loading";
  back = Image::load(basePath + "gfx/gui/screen-loading/background.jpg");
  logo = Image::load(basePath + "gfx/gui/screen-title/" + language + "/logo.png");
  if (logo) logo->midHandle();
  font = getFont("", 28);
  txtLoading = txtLine(*loadTxtFile("txt/#LANG#/loading.txt"), 1);
  Img = Image::load(basePath + "gfx/gui/screen-loading/loading.png");
}

void TLoadingScreen::step(const std::function<void()>& setUp) {
  setUp();
  progress();
}

void TLoadingScreen::progress() {
  progressSteps = std::min(progressSteps + 1, maxProgress);
  const long long now = gameClock().millisecs();
  if (progressSteps == maxProgress || now - lastShown_ >= kFrameIntervalMs || gameClock().stepped()) {
    lastShown_ = now;
    showFrame();
  } else {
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
    const float x = static_cast<float>(512 - Img->width() / 2), y = static_cast<float>(630 - Img->height() / 2);
    g.setAlpha(0.3f);
    g.drawImage(*Img, x, y);
    g.setAlpha(1);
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
  showFrame();
  step([] { objects().defaultTheme = TTheme::load(basePath + "gfx/gui/window/temat1.txt", "temat1"); });
}

void TLoadingScreen::PART2() {
  RunObjects& o = objects();
  step([&] { o.titleScreen->setup(); });
  step([&] { o.popUp->setup(); });
}

void TLoadingScreen::PART3() {}

void TLoadingScreen::PART4() {
  RunObjects& o = objects();
  // The options have chosen the card set before: the catalogue loads its faces.
  step([] { loadCardCatalogue(); });
  step([] { loadBackgrounds(); });
  step([&] { o.mouse->loadCursor("normal", basePath + "gfx/kursor.png", 8, 10); });
  step([&] { o.mouse->loadCursor("over", basePath + "gfx/kursor2.png", 8, 10); });
  step([&] { o.mouse->setCursor("normal"); });
}

void TLoadingScreen::PART5() {
  RunObjects& o = objects();
  step([&] { o.credits->setup(); });
  step([&] { setCardBack(o.options->numerRewersu); });
  input().flush();
  mouse().clear();
  fadeUp();
}

void TLoadingScreen::fadeUp() {
  for (int i = 0; i < 4; ++i) _prepareDelta();
  fade = 0;
  dFade = 1;
  while (!(fade == 1 && dFade == 1)) {
    clearFrame();
    frameUpdate();
    _updateFade();
    draw();
    _drawFade();
    endFrame(0);
  }
}
