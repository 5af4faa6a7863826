/*
 * Shows the game information over the main menu. setup reads the hints and page lines from the
 * text file, prepare starts the fade-in and the hint timer, and mainloop runs update and draw
 * until a click has faded it out. update cross-fades the two hints by flipping dSa whenever
 * switchTime passes, and keeps the menu animating behind. draw puts the menu first, then this
 * screen's backdrop, text and click line over it.
 */
#include "screens/GameInfo.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Mouse.h"
#include "gui/TextLayout.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"
#include "screens/MainMenu.h"

TGameInfo& gameInfo() { return runObject<TGameInfo>("game information"); }

namespace {
const char* const kFont = "gfx/fonts/font.ttf";
constexpr int kFontSize = 28;
constexpr float kInfoY = 160, kPageY = 280, kPageLineH = 50, kClickY = 700, kLogoX = 512, kLogoY = 70;
constexpr float kCrossFade = 0.01f;
// The first line of the page; the lines before are the hints.
constexpr int kClickLine = 1, kInfo1Line = 2, kInfo2Line = 3, kPageLine = 4;

int64_t now() { return gameClock().millisecs(); }
}  // namespace

void TGameInfo::checkContent(ContentCheck& check) {
  check.needPicture(kBack, "game information", "back");
  check.needText(kTexts, "game information", "hints and page", kPageLine);
}

int TGameInfo::setup() {
  back = Image::load(basePath + kBack);
  font = getFontFile(kFont, kFontSize);
  const auto texts = loadTxtFile(kTexts);
  txtClick = txtLine(texts, kClickLine);
  txtInfo1 = txtLine(texts, kInfo1Line);
  txtInfo2 = txtLine(texts, kInfo2Line);
  txtDataLeft.clear();
  // Lines from the fourth on are the page, and trailing blank lines are dropped so they take no
  // rows.
  if (texts)
    for (size_t i = kPageLine - 1; i < texts->txt.size(); ++i) txtDataLeft.push_back(texts->txt[i]);
  while (!txtDataLeft.empty() && txtDataLeft.back().empty()) txtDataLeft.pop_back();
  return 0;
}

// dSa 1 means the second hint is coming up and is shown 6 s; otherwise the first is shown 4 s.
void TGameInfo::_scheduleSwitch() { switchTime = now() + (dSa == 1 ? kSecondInfoMs : kFirstInfoMs); }

void TGameInfo::prepare() {
  if (!font) setup();
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  // The hints go on from where the last visit left them.
  _scheduleSwitch();
  input().flushMouse();
  mouse().clear();
}

void TGameInfo::mainloop() {
  prepare();
  while (!(alpha == 0 && dAlpha == 0)) {
    clearFrame();
    update();
    draw();
    endFrame(0);
    // Requiring dAlpha 1 ignores clicks while already closing, and flushing consumes the press.
    if (mouse().leftPressed && dAlpha == 1) {
      dAlpha = 0;
      input().flush();
      mouse().clear();
    }
  }
  input().flush();
  mouse().clear();
}

int TGameInfo::update() {
  frameUpdate();
  _updateAlpha();
  // At 0.01 a frame a cross-fade takes 100 frames.
  approach(sa, dSa, kCrossFade);
  if (now() > switchTime) {
    dSa = dSa == 0 ? 1.0f : 0.0f;
    _scheduleSwitch();
  }
  if (TMainMenu* menu = RunSlot<TMainMenu>::get()) menu->animate();
  return 0;
}

void TGameInfo::_drawShadowed(const std::string& text, float x, float y, float a, bool wrapped) {
  if (!font) return;
  Graphics& g = graphics();
  g.setAlpha(a);
  // Wrapped text gets the screen width less ssx on each side, 600 pixels in all with ssx 300.
  const float width = kScreenWidth - 2 * ssx;
  const auto put = [&](float px, float py) {
    if (wrapped) drawWrappedText(text, px, py, width, "CENTER", 0, font, 1);
    else g.drawText(*font, text, px - font->textWidth(text) / 2.0f, py);
  };
  g.setColor(0, 0, 0);
  // Four black copies offset one pixel diagonally form the outline under the white text.
  for (const float dx : {-1.0f, 1.0f})
    for (const float dy : {-1.0f, 1.0f}) put(x + dx, y + dy);
  g.setColor(255, 255, 255);
  put(x, y);
}

int TGameInfo::draw() {
  TMainMenu* menu = RunSlot<TMainMenu>::get();
  if (menu) menu->draw();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  g.drawImage(back, 0, 0);
  if (menu && menu->scene.logo) g.drawImage(*menu->scene.logo, kLogoX, kLogoY);
  // The two hints' alphas add up to the screen alpha, so one fades in as the other fades out.
  _drawShadowed(txtInfo1, ssx, kInfoY, alpha * (1 - sa), true);
  _drawShadowed(txtInfo2, ssx, kInfoY, alpha * sa, true);
  g.setAlpha(alpha);
  // Page line i is centred at y 280 + 50 i, so the third line sits at 380.
  for (size_t i = 0; i < txtDataLeft.size(); ++i)
    _drawShadowed(txtDataLeft[i], kScreenWidth / 2.0f, kPageY + kPageLineH * static_cast<float>(i), alpha, false);
  g.setColor(255, 255, 255);
  g.setAlpha(alpha);
  if (font) g.drawText(*font, txtClick, kScreenWidth / 2.0f - font->textWidth(txtClick) / 2.0f, kClickY);
  g.resetState();
  return 0;
}
