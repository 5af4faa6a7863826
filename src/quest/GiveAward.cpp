/*
 * Announces one award over the current screen, then fades away. mainLoop calls prepare, which runs
 * setup if it has not run yet. prepare copies the award, loads its badge, resets the fade, sets a
 * deadline kShowMs ahead and plays the award sound. Frames then run until alpha and dAlpha are
 * both 0. update ends the showing on a left click or once the deadline passes. draw dims the
 * screen behind with black at half the pop-up's alpha, then draws the badge, the info line, the
 * title and the description.
 */
#include "quest/GiveAward.h"

#include "audio/GlobalSnd.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/AwardList.h"
#include "quest/ModalBehind.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

namespace {
const char* const kFont = "gfx/fonts/font.ttf";
}

TGiveAward* giveAwardPopUp() { return RunSlot<TGiveAward>::get(); }

int TGiveAward::setup() {
  font1 = getFont(kFont, 42);
  font2 = getFont(kFont, 60);
  font3 = getFont(kFont, 36);
  txtInfo = txtLine(loadTxtFile(TAwardList::kTexts), TAwardList::kInfoLine);
  return 0;
}

void TGiveAward::checkContent(ContentCheck& check) {
  check.needFile(kFont, "award pop-up", "font");
  check.needText(TAwardList::kTexts, "award pop-up", "txtInfo", TAwardList::kInfoLine);
}

void TGiveAward::prepare(const TAward& shown, TEkran* screen) {
  if (!font1) setup();
  // The award is copied, so the pop-up keeps its own title and description while it shows.
  award = shown;
  // The badge is loaded again on each showing. An empty picture name leaves it null, and draw then
  // skips it.
  badge = award.picture.empty() ? nullptr : Image::load(basePath + award.picture);
  if (badge) badge->midHandle();
  ekran = screen;
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.5f;
  time = gameClock().millisecs() + kShowMs;
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->playMySound("award");
  input().flush();
  mouse().clear();
}

void TGiveAward::mainLoop(const TAward& shown, TEkran* screen) {
  prepare(shown, screen);
  while (!(alpha == 0 && dAlpha == 0)) {
    runFrame();
  }
  input().flush();
  mouse().clear();
}

int TGiveAward::update() {
  frameUpdate();
  updateEffectsBehind();
  _updateAlpha();
  _updateFade();
  // The dAlpha > 0 test makes this trigger only once, even though the click or deadline stays true
  // on later frames.
  if (dAlpha > 0 && (mouse().leftPressed || gameClock().millisecs() >= time)) dAlpha = 0;
  return 0;
}

int TGiveAward::draw() {
  // The screen behind is always drawn, since the pop-up only dims it and never covers it.
  if (ekran) ekran->draw();
  Graphics& g = graphics();
  g.resetState();
  g.setColor(0, 0, 0);
  g.setAlpha(alpha * 0.5f);
  g.drawRect(0, 0, 1024, 768);
  if (badge) {
    g.setColor(255, 255, 255);
    g.setAlpha(alpha);
    g.drawImage(*badge, kBadgeX, kBadgeY);
  }
  g.setColor(255, 216, 107);
  drawOutlinedCentred(font1, txtInfo, 512, 360, alpha);
  drawOutlinedCentred(font2, award.title, 512, 400, alpha);
  g.setColor(242, 226, 182);
  drawOutlinedCentred(font3, award.descr, 512, 470, alpha);
  g.resetState();
  return 0;
}
