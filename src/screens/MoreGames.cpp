/*
 * Shows the entries of the data file as a carousel. setup builds each entry's picture, name and
 * words, and prepare resets the fade and the carousel to entry 0. turn moves only the target dPos.
 * update eases pos toward dPos and, once they meet, wraps both back into 0..n. draw paints the
 * backdrop, the pictures near pos ordered by distance, the caption of current(), the GUI and the
 * fade.
 */
#include "screens/MoreGames.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/TextLayout.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

TMoreGames& moreGames() { return runObject<TMoreGames>("more games"); }

namespace {
constexpr float kCentreX = 512, kPictureY = 318;
constexpr float kSpacing = 430;  // between neighbouring pictures
constexpr float kTitleY = 516, kTextY = 564, kTextWidth = 660;

std::string gameGroup(int k) { return "games::game" + std::to_string(k) + "::"; }
}  // namespace

void TMoreGames::checkContent(ContentCheck& check) {
  check.needPicture(kBack, "more games", "backdrop");
  checkGuiDocument(check, kDocument, "more games", "document");
  const auto data = check.readData(kData, "more games", "entries");
  if (!data) return;
  const int count = data->getInt("games::i");
  // A list with no entries is reported as a problem, and lines then stays at 1.
  if (count < 1) check.problem(kData, "lists no entry (games::i)", "more games", "entries");
  int lines = 1;
  for (int k = 1; k <= count; ++k) {
    const std::string key = gameGroup(k) + "gfx";
    check.needPicture(data->getString(key), kData, key);
    const int id = data->getInt(gameGroup(k) + "id");
    if (id < 1) check.problem(kData, "names no text line", kData, gameGroup(k) + "id");
    // An entry's words are on line id + 1, so ids 1, 3 and 5 require six lines.
    lines = std::max(lines, id + 1);
  }
  check.needText(kTexts, kData, "texts", lines);
}

int TMoreGames::setup() {
  back = Image::load(basePath + kBack);
  Gui = loadGui(kDocument);
  titleFont = getFont("", 34);
  textFont = getFont("", 21);
  const auto texts = loadTxtFile(kTexts);
  const auto data = loadDataFile(basePath + kData);
  games.clear();
  const int count = data->getInt("games::i");
  for (int k = 1; k <= count; ++k) {
    TMoreGame game;
    game.gfx = Image::load(basePath + data->getString(gameGroup(k) + "gfx"));
    // midHandle centres the picture on the point it is drawn at.
    if (game.gfx) game.gfx->midHandle();
    game.id = data->getInt(gameGroup(k) + "id");
    game.url = data->getString(gameGroup(k) + "url");
    game.title = txtLine(texts, game.id);
    game.text = txtLine(texts, game.id + 1);
    games.push_back(std::move(game));
  }
  return 0;
}

void TMoreGames::prepare() {
  if (!Gui) setup();
  wynik = "";
  fade = 1;
  dFade = 0;
  alpha = 1;
  dAlpha = 1;
  _exit = 0;
  pos = dPos = 0;
  Gui->setGuiAlpha(1);
}

std::string TMoreGames::mainLoop() {
  prepare();
  runUntilLeft([this] { _control(); });
  return "MAIN-MENU";
}

void TMoreGames::turn(int step) {
  if (games.empty()) return;
  // dPos may run past either end of the list; update wraps it once the carousel is still.
  dPos += static_cast<float>(step);
}

int TMoreGames::current() const {
  const int n = static_cast<int>(games.size());
  if (n == 0) return 0;
  // The rounded target is wrapped even when negative. With n = 4, dPos = -1 gives -1 % 4 = -1,
  // then 3. An empty list returns 0, and both callers check for emptiness first.
  const int k = static_cast<int>(std::lround(dPos)) % n;
  return k < 0 ? k + n : k;
}

void TMoreGames::_control() {
  // Input is ignored while a fade runs. If PREV and NEXT are both pressed in one frame, they
  // cancel out.
  if (dFade != 0) return;
  Input& in = input();
  if (Gui->clickedItem("PREV") || in.keyHit(keys::kLeft)) turn(-1);
  if (Gui->clickedItem("NEXT") || in.keyHit(keys::kRight)) turn(1);
  if (Gui->clickedItem("EXIT") || in.keyHit(keys::kEscape)) leave("MAIN-MENU");
}

int TMoreGames::update() {
  frameUpdate();
  _updateFade();
  _updateGui();
  // Eases toward the entry asked for: quick at first, gentle at the end.
  const float gap = std::fabs(dPos - pos);
  approach(pos, dPos, std::max(0.01f, gap * 0.12f));
  // Back within the list once still, so the place never runs away.
  const float n = static_cast<float>(games.size());
  if (pos == dPos && n > 0 && (pos < 0 || pos >= n)) {
    // For example, n = 4 and pos = -1: fmod gives -1, +4 gives 3, and fmod again gives 3. pos and
    // dPos change together, and pictures are placed by their distance modulo n, so nothing jumps
    // on screen.
    const float wrapped = std::fmod(std::fmod(pos, n) + n, n);
    pos = dPos = wrapped;
  }
  return 0;
}

int TMoreGames::draw() {
  Graphics& g = graphics();
  g.resetState();
  if (back) g.drawImage(*back, 0, 0);
  _drawGames();
  _drawCaption();
  _drawGui();
  _drawFade();
  return 0;
}

void TMoreGames::_drawGames() {
  const int n = static_cast<int>(games.size());
  if (n == 0) return;
  Graphics& g = graphics();
  // The neighbours first, the picture in front last.
  std::vector<std::pair<float, int>> order;
  for (int k = 0; k < n; ++k) {
    // d is k - pos folded into about [-n/2, n/2]. With n = 5, pos = 4.2 and k = 0: fmod(-4.2, 5) =
    // -4.2, which is below -2.5, so it becomes 0.8. Only entries with |d| < 1.6 are drawn.
    float d = std::fmod(static_cast<float>(k) - pos, static_cast<float>(n));
    if (d > n / 2.0f) d -= static_cast<float>(n);
    if (d < -n / 2.0f) d += static_cast<float>(n);
    if (std::fabs(d) < 1.6f) order.push_back({d, k});
  }
  // Entries are sorted farthest first, so the nearest is drawn last, on top.
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return std::fabs(a.first) > std::fabs(b.first); });
  for (const auto& [d, k] : order) {
    if (!games[k].gfx) continue;
    const float away = std::min(std::fabs(d), 1.0f);
    // One step away, a picture is scaled to 0.58, lowered by 30 pixels and placed 430 pixels
    // aside; its alpha falls to 0.325 at 1.5 steps.
    const float scale = 1 - 0.42f * away;
    g.resetState();
    g.setScale(scale, scale);
    g.setAlpha(1 - 0.45f * std::min(std::fabs(d), 1.5f));
    g.drawImage(*games[k].gfx, kCentreX + d * kSpacing, kPictureY + 30 * away);
  }
  g.resetState();
}

void TMoreGames::_drawCaption() {
  if (games.empty()) return;
  const TMoreGame& game = games[current()];
  // The words fade in as their picture arrives in front.
  const float arriving = 1 - std::min(std::fabs(dPos - pos), 1.0f);
  Graphics& g = graphics();
  g.resetState();
  if (titleFont) {
    const float x = kCentreX - static_cast<float>(titleFont->textWidth(game.title)) / 2;
    g.setAlpha(arriving);
    g.setColor(0x2A, 0x18, 0x0A);
    // The dark copy, offset 2 pixels, is drawn first as the title's shadow.
    g.drawText(*titleFont, game.title, x + 2, kTitleY + 2);
    g.setColor(0xFF, 0xD8, 0x6B);
    g.drawText(*titleFont, game.title, x, kTitleY);
  }
  g.setColor(0xF2, 0xE2, 0xB6);
  g.setAlpha(arriving);
  drawWrappedText(game.text, kCentreX - kTextWidth / 2, kTextY, kTextWidth, "CENTER", 0, textFont);
  if (textFont) {
    // The page count is drawn at full alpha, unlike the fading words.
    const std::string page = std::to_string(current() + 1) + " / " + std::to_string(games.size());
    g.setColor(0xC9, 0xA8, 0x6A);
    g.setAlpha(1);
    g.drawText(*textFont, page, kCentreX - static_cast<float>(textFont->textWidth(page)) / 2, 652);
  }
  g.resetState();
}
