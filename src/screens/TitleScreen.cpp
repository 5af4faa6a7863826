/*
 * Shows the game's name, read from a text file, over a banded blue background until the player
 * leaves. setup loads the name and a 96-size font once. Each mainLoop calls prepare first, which
 * clears the fade and the idle clock and starts the "title" music, and then runs the per-frame
 * body until the screen is left. That body waits while dFade is nonzero, may show the credits
 * after a long idle time, and leaves with "END" on Escape or a left click. draw paints the
 * background, then the outlined name, then the fade.
 */
#include "screens/TitleScreen.h"

#include "audio/GlobalSnd.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "frame/Frame.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"
#include "screens/Credits.h"

TTitleScreen& titleScreen() { return runObject<TTitleScreen>("title screen"); }

namespace {
const char* const kNames = "txt/#LANG#/names.txt";
constexpr int kNameLine = 1;
}  // namespace

void TTitleScreen::checkContent(ContentCheck& check) { check.needText(kNames, "title screen", "name", kNameLine); }

int TTitleScreen::setup() {
  // The name is line kNameLine of kNames with blanks trimmed; checkContent declares this same file
  // and line, so the two must change together.
  name_ = std::string(trimBlanks(txtLine(*loadTxtFile(kNames), kNameLine)));
  font_ = getFont("", 96);
  return 0;
}

void TTitleScreen::prepare() {
  wynik = "";
  fade = 1;
  dFade = 0;
  _exit = 0;
  // The idle clock starts from the moment the screen opens, so a timestamp left from an earlier
  // visit cannot start the credits at once.
  lastActivity_ = gameClock().millisecs();
  soundManager().playMyMusic("title");
}

void TTitleScreen::_showCreditsWhenIdle() {
  // Like the main menu: fifteen seconds without a move or a key runs the credits.
  const long long now = gameClock().millisecs();
  // Only pointer movement and the left button reset the idle clock here.
  if (mouse().x != lastMouseX_ || mouse().y != lastMouseY_ || mouse().leftPressed) {
    lastMouseX_ = mouse().x;
    lastMouseY_ = mouse().y;
    lastActivity_ = now;
  }
  // 15000 ms of no activity; before that the frame ends here.
  if (now - lastActivity_ < 15000) return;
  credits().mainLoop(this);
  // The clock restarts once the credits return, so they do not start again on the next frame.
  lastActivity_ = gameClock().millisecs();
}

std::string TTitleScreen::mainLoop() {
  prepare();
  return runUntilLeft([this] {
    // No idle check and no leaving while dFade is nonzero.
    if (dFade != 0) return;
    _showCreditsWhenIdle();
    if (_wantsToLeave()) leave("END");
  });
}

bool TTitleScreen::_wantsToLeave() {
  return input().keyHit(keys::kEscape) > 0 || mouse().leftPressed > 0;
}

int TTitleScreen::update() {
  frameUpdate();
  _updateFade();
  return 0;
}

int TTitleScreen::draw() {
  _drawBackground();
  _drawName();
  _drawFade();
  return 0;
}

void TTitleScreen::_drawBackground() {
  // Deep sea at the bottom fading to a lighter blue at the top.
  Graphics& g = graphics();
  g.resetState();
  constexpr int kBands = 48;
  // At band 0 t is 0 and the colour is top[]; at band 47 t is 1 and the colour is bottom[]. Each
  // band is one pixel taller than kScreenHeight / kBands, so rounding in i * kScreenHeight /
  // kBands leaves no gaps.
  const int top[3] = {0x14, 0x50, 0x7A}, bottom[3] = {0x0B, 0x2E, 0x4A};
  for (int i = 0; i < kBands; ++i) {
    const float t = static_cast<float>(i) / (kBands - 1);
    g.setColor(static_cast<int>(top[0] + (bottom[0] - top[0]) * t), static_cast<int>(top[1] + (bottom[1] - top[1]) * t),
               static_cast<int>(top[2] + (bottom[2] - top[2]) * t));
    g.drawRect(0, static_cast<float>(i * kScreenHeight / kBands), kScreenWidth,
               static_cast<float>(kScreenHeight / kBands + 1));
  }
  g.resetState();
}

void TTitleScreen::_drawName() {
  if (!font_) return;
  Graphics& g = graphics();
  // Centres the text on the point (512, 330).
  const float x = static_cast<float>(512 - font_->textWidth(name_) / 2);
  const float y = static_cast<float>(330 - font_->height() / 2);
  g.setColor(0x0B, 0x1E, 0x30);
  // Draws eight dark copies at every offset of -3, 0 or +3 pixels except (0, 0), which gives an
  // outline under the gold text.
  for (int dx = -3; dx <= 3; dx += 3)
    for (int dy = -3; dy <= 3; dy += 3)
      if (dx || dy) g.drawText(*font_, name_, x + dx, y + dy);
  g.setColor(0xF2, 0xB6, 0x32);
  g.drawText(*font_, name_, x, y);
  g.resetState();
}
