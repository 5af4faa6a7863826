/*
 * Scrolls the credits lines over a backdrop, both drawn over an earlier screen. setup turns each
 * non-empty line into a text and font pair. update moves the list up by delta and restarts it
 * below the screen once its last line has passed the top; draw stacks lines by font height plus 2
 * px and draws only those in view. mainLoop hands runUntilLeft a check that starts the fade-out on
 * a click, Enter, Space or Escape.
 */
#include "screens/Credits.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/TextCodec.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"
#include "screens/MainMenu.h"

TCredits& credits() { return runObject<TCredits>("credits"); }

namespace {
const char* const kBackdrop = "gfx/backgrounds/background-3.jpg";
const char* const kLines = "txt/#LANG#/credits.txt";
}  // namespace

void TCredits::checkContent(ContentCheck& check) {
  check.needPicture(kBackdrop, "credits", "backdrop");
  check.needText(kLines, "credits", "lines");
}

int TCredits::setup() {
  img = Image::load(basePath + kBackdrop);
  font1 = getFont("", 26);
  font2 = getFont("", 42);
  font3 = getFont("", 60);
  lista.clear();
  const auto file = loadTxtFile(kLines);
  for (const std::string& line : file->txt) {
    if (line.empty()) continue;
    // The marker is dropped: "#Team" shows as "Team" in the size-42 font, and "$" lines use size
    // 60.
    if (line[0] == '#') lista.push_back({line.substr(1), font2});
    else if (line[0] == '$') lista.push_back({line.substr(1), font3});
    else lista.push_back({line, font1});
  }
  return 0;
}

void TCredits::prepare(TEkran* screen) {
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0;
  y = 768;
  // Without a screen given, the run's main menu is drawn underneath, if there is one.
  ekr = screen ? screen : RunSlot<TMainMenu>::get();
  wynik = "";
}

void TCredits::mainLoop(TEkran* screen) {
  prepare(screen);
  runUntilLeft([this] {
    Input& in = input();
    if (mouse().leftPressed || in.keyHit(keys::kEnter) || in.keyHit(keys::kSpace) || in.keyHit(keys::kEscape))
      dAlpha = 0;
  });
}

float TCredits::_listHeight() const {
  float h = 0;
  for (const TCreditData& line : lista) h += (line.font ? line.font->height() : 0) + 2;
  return h;
}

int TCredits::update() {
  frameUpdate();
  _updateFade();
  _updateAlpha();
  y -= delta;
  // Example: 20 lines of 30 px make 640 px with their gaps, so y jumps back to 800 once it is
  // below −640.
  if (y + _listHeight() < 0) y = 800;
  return 0;
}

void TCredits::_drawLine(const TCreditData& line, float top) {
  Graphics& g = graphics();
  ImageFont& font = *line.font;
  // Integer halving: a 301 px line starts at 512 − 150 = 362.
  const float left = static_cast<float>(512 - font.textWidth(line.txt) / 2);
  g.setColor(0, 0, 0);
  g.setAlpha(0.4f * alpha);
  g.drawText(font, line.txt, left + 3, top + 3);
  // Letter by letter, from a warm yellow toward white.
  g.setAlpha(alpha);
  const std::u32string letters = textcodec::toUtf32(line.txt);
  const float n = static_cast<float>(letters.size());
  float x = left;
  for (size_t i = 0; i < letters.size(); ++i) {
    const std::string letter = textcodec::fromUtf32(letters.substr(i, 1));
    const float t = static_cast<float>(i) / n;
    // From (200,200,0) at the first letter toward white; the letter at i = n/2 is (227,227,127).
    g.setColor(static_cast<int>(200 + 55 * t), static_cast<int>(200 + 55 * t), static_cast<int>(255 * t));
    g.drawText(font, letter, x, top);
    x += static_cast<float>(font.textWidth(letter));
  }
}

int TCredits::draw() {
  Graphics& g = graphics();
  if (ekr) ekr->draw();
  g.resetState();
  g.setAlpha(alpha);
  if (img) g.drawImage(*img, 0, 0);
  float top = y;
  for (const TCreditData& line : lista) {
    if (!line.font) continue;
    if (top > -line.font->height() && top < kScreenHeight) _drawLine(line, top);
    top += static_cast<float>(line.font->height() + 2);
  }
  g.resetState();
  _drawFade();
  return 0;
}
