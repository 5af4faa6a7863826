/*
 * Shows whichever partner pictures exist, one at a time under a black fade. getNextImg takes the
 * front of the queue and gives it a two-second deadline. update turns the fade back once the
 * deadline passes or on a late enough click, and mainLoop moves on when that fade has closed (fade
 * and dFade both 1).
 */
#include "screens/Branding.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"

TBranding& branding() { return runObject<TBranding>("partner screens"); }

namespace {
// The partner picture numbered n (1 to 10).
std::string partnerPicture(int n) { return "gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg"; }
constexpr int kMostPictures = 10;
}  // namespace

void TBranding::checkContent(ContentCheck& check) {
  for (int n = 1; n <= kMostPictures; ++n)
    if (files::exists(partnerPicture(n))) check.needPicture(partnerPicture(n), "partner screens", "picture " + std::to_string(n));
}

int TBranding::setup() {
  imgList.clear();
  for (int n = 1; n <= kMostPictures; ++n) {
    const std::string path = basePath + partnerPicture(n);
    // Missing pictures are skipped, so the queue keeps their numbering order with the gaps closed.
    if (!files::exists(path)) continue;
    if (ImagePtr img = Image::load(path)) imgList.push_back(img);
  }
  return 0;
}

void TBranding::getNextImg() {
  if (imgList.empty()) {
    // A null aktImg is what ends mainLoop's loop.
    aktImg.reset();
    return;
  }
  aktImg = imgList.front();
  imgList.pop_front();
  dFade = 0;
  time = gameClock().millisecs() + 2000;
}

void TBranding::prepare() {
  fade = 1;
  dFade = 0;
  _prepareDelta();
  getNextImg();
  input().flushMouse();
  mouse().clear();
}

void TBranding::mainLoop() {
  prepare();
  while (aktImg) {
    runFrame();
    if (fade == 1 && dFade == 1) getNextImg();
  }
  input().flushMouse();
  mouse().clear();
}

int TBranding::update() {
  frameUpdate();
  const long long now = gameClock().millisecs();
  // At 2000 ms the picture starts to fade out on its own.
  if (now > time) dFade = 1;
  // A click skips the picture once it has been seen for half a second.
  if (mouse().leftPressed && now > time - 1500) dFade = 1;
  _updateFade();
  return 0;
}

int TBranding::draw() {
  Graphics& g = graphics();
  g.resetState();
  if (aktImg) g.drawImage(*aktImg, 0, 0);
  _drawBlackFade();
  g.resetState();
  return 0;
}
