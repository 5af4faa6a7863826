/*
 * Runs the ship's log book and keeps its catalogue of entries, which comes from a data file.
 * checkPlayerStory_BEGIN and _END pick the entry due for a player's stage, and checkNewLog writes
 * it into the profile and moves the voyage's day on. prepare writes newLog if set, lays the
 * profile's entries out on spreads through TLogLayout and shows the player's current spread.
 * mainloop then runs frames until the close sequence in _control ends. The book opens by scaling
 * its pages out from the spine, words and quill fade in once it is open, and closing reverses
 * this.
 */
#include "screens/LogScreen.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "quest/MapStages.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"
#include "screens/LogLayout.h"

TLogScreen& logScreen() { return runObject<TLogScreen>("ship's log"); }

namespace {

constexpr float kBookX = 512, kBookY = 340;
constexpr int kTextSize = 21, kTitleSize = 24;
// Measures the text font's lines by a sample holding every letter's height.
const char* const kSample = "ABCDEFGHIJKLMNOPRSTUVWXYZ,.abcdefghijklmnoprstuvwxyz";

std::string logKey(int k, const std::string& entry) { return "logs::log" + std::to_string(k) + "::" + entry; }

// The chapter a log entry belongs to (its map stop), or 0 when it belongs to a stage.
int chapterOf(const TShipLog& log) { return log.stageId > TShipLog::kFirstStages ? log.stageId - TShipLog::kFirstStages : 0; }

}  // namespace

void TLogScreen::loadCatalogue(const std::string& path) {
  shipLogs.clear();
  const auto data = loadDataFile(basePath + path);
  const auto texts = loadTxtFile(kTexts);
  const int count = data->getInt("logs::i");
  for (int k = 1; k <= count; ++k) {
    auto log = std::make_shared<TShipLog>();
    log->id = data->getInt(logKey(k, "id"));
    // Any non-zero "atEnd" becomes 1: 0 marks an entry written when a stage begins, 1 one written
    // when it ends.
    log->atBeginOrEnd = data->getInt(logKey(k, "atEnd")) != 0 ? 1 : 0;
    log->stageId = data->getInt(logKey(k, "stageId"));
    std::vector<std::string> paragraphs;
    const int m = data->getInt(logKey(k, "texts"));
    // Each paragraph is the text file line chosen by its "txtN" index.
    for (int j = 1; j <= m; ++j) paragraphs.push_back(txtLine(texts, data->getInt(logKey(k, "txt" + std::to_string(j)))));
    log->setTexts(std::move(paragraphs));
    shipLogs.push_back(std::move(log));
  }
}

void TLogScreen::checkContent(ContentCheck& check) {
  for (const char* picture : {kLeftPage, kRightPage, kBackdrop, kQuillUp, kQuill, kQuillShadow})
    check.needPicture(picture, "ship's log", "pictures");
  check.needFile(kHandFont, "ship's log", "handwriting font");
  checkGuiDocument(check, kDocument, "ship's log", "document");
  const auto data = check.readData(kData, "ship's log", "entries");
  if (!data) return;
  const int count = data->getInt("logs::i");
  if (count < 1) check.problem(kData, "lists no entry (logs::i)", "ship's log", "entries");
  int lines = 1;
  // Tracks whether any entry has id kFirstEntry, which writeFirstEntry looks up.
  bool first = false;
  for (int k = 1; k <= count; ++k) {
    if (data->getInt(logKey(k, "id")) == kFirstEntry) first = true;
    const int m = data->getInt(logKey(k, "texts"));
    if (m < 1) check.problem(kData, "has no paragraph", kData, logKey(k, "texts"));
    // The text file must hold as many lines as the highest index any paragraph uses.
    for (int j = 1; j <= m; ++j) lines = std::max(lines, data->getInt(logKey(k, "txt" + std::to_string(j))));
  }
  if (!first) check.problem(kData, "has no entry " + std::to_string(kFirstEntry) + " to begin a voyage with", "ship's log", "entries");
  check.needText(kTexts, kData, "texts", lines);
}

int TLogScreen::setup() {
  loadCatalogue();
  back[0] = Image::load(basePath + kLeftPage);
  back[1] = Image::load(basePath + kRightPage);
  // The left page's handle is at its right edge and the right page's at its left, both mid-height,
  // so both drawn at the book's centre meet at the spine.
  if (back[0]) back[0]->setHandle(static_cast<float>(back[0]->width()), back[0]->height() / 2.0f);
  if (back[1]) back[1]->setHandle(0, back[1]->height() / 2.0f);
  dziennik = Image::load(basePath + kBackdrop);
  pioro1 = Image::load(basePath + kQuillUp);
  pioro2 = Image::load(basePath + kQuill);
  shadow = Image::load(basePath + kQuillShadow);
  if (pioro1) pioro1->setHandle(50, 54);
  if (pioro2) pioro2->setHandle(408, 90);
  if (shadow) shadow->setHandle(50, 54);
  textFont = getFontFile(kHandFont, kTextSize);
  titleFont = getFontFile(kHandFont, kTitleSize);
  Gui = loadGui(kDocument);
  return 0;
}

// --- the catalogue ---------------------------------------------------------------------

TShipLog* TLogScreen::checkPlayerStory_BEGIN(const TProfile& player) const {
  for (const TShipLogPtr& log : shipLogs) {
    // Only begin entries the player has not written yet are candidates, and the first match in
    // catalogue order wins.
    if (log->atBeginOrEnd != 0 || player.haveLog(log->id)) continue;
    const int chapter = chapterOf(*log);
    if (log->stageId == player.stageID) return log.get();
    // The kFirstStages entry serves both stage 1 and stage 2.
    if (log->stageId == TShipLog::kFirstStages && (player.stageID == 1 || player.stageID == 2)) return log.get();
    if (chapter > 0 && player.canShowLogForChapter(chapter)) return log.get();
  }
  return nullptr;
}

TShipLog* TLogScreen::checkPlayerStory_END(const TProfile& player) const {
  for (const TShipLogPtr& log : shipLogs) {
    if (log->atBeginOrEnd != 1) continue;
    // An end entry for the current stage matches even when already written; writeEndOfStageEntry
    // then skips writing it again.
    if (log->stageId == player.stageID) return log.get();
    const int chapter = chapterOf(*log);
    if (chapter > 0 && !player.haveLog(log->id) && player.canShowLogForChapter(chapter)) return log.get();
  }
  return nullptr;
}

TShipLog* TLogScreen::getShipLogById(int shipLogId) const {
  for (const TShipLogPtr& log : shipLogs)
    if (log->id == shipLogId) return log.get();
  return nullptr;
}

bool TLogScreen::checkNewLog(TProfile& player, const TShipLog& log) {
  if (player.haveLog(log.id)) return false;
  if (log.atBeginOrEnd == 0) {
    // A begin entry moves the day on by gameRandom().rand(1, 4).
    player.aktDay += gameRandom().rand(1, 4);
  } else {
    // An end entry moves it by addDays when that is set, else by rand(3, 8), and addDays is used
    // only once.
    player.aktDay += player.addDays != 0 ? player.addDays : gameRandom().rand(3, 8);
    player.addDays = 0;
  }
  // The record keeps the id, a date title built from the new day, and the day itself.
  player.profileLogs.push_back({log.id, TShipLog::buildDate(player.aktDay), player.aktDay});
  logInfo("log", "Ship's log entry " + std::to_string(log.id) + " written on day " + std::to_string(player.aktDay));
  return true;
}

void TLogScreen::rebuildLogsList(TProfile& player, int newEntry) {
  std::vector<TLogEntryText> entries;
  for (const TProfileLog& written : player.profileLogs) {
    const TShipLog* log = getShipLogById(written.shipLog);
    // An id missing from the catalogue keeps its title but lays out no words.
    entries.push_back({written.title, log ? log->words : std::vector<std::string>{}});
  }
  TLogMetrics metrics;
  // Without fonts, widths fall back to 12 pixels a title letter and 10 a text letter, so the
  // layout still works.
  if (titleFont) metrics.titleWidth = [font = titleFont](std::string_view t) { return font->textWidth(t); };
  else metrics.titleWidth = [](std::string_view t) { return static_cast<int>(t.size()) * 12; };
  if (textFont) metrics.textWidth = [font = textFont](std::string_view t) { return font->textWidth(t); };
  else metrics.textWidth = [](std::string_view t) { return static_cast<int>(t.size()) * 10; };
  if (titleFont) metrics.titleHeight = titleFont->height();
  // Line height is the font's height less 2, never below 1.
  if (textFont) metrics.lineHeight = std::max(1, textFont->height() - 2);
  int newSite = 0;
  sites = TLogLayout::build(entries, newEntry, metrics, newSite);
  player.maxSite = static_cast<int>(sites.size()) - 1;
  // A new entry opens the book at its spread, and the stored spread is then clamped, e.g. logSite
  // 5 with three spreads becomes 2.
  if (newEntry >= 0) player.logSite = newSite;
  player.logSite = std::clamp(player.logSite, 0, player.maxSite);
}

bool TLogScreen::writeEndOfStageEntry(TProfile& player) {
  TShipLog* log = checkPlayerStory_END(player);
  if (!log) return false;
  // A stage sailed again has had its end written: its days are not booked twice.
  if (player.haveLog(log->id)) return true;
  newLog = log;
  // With no screen behind it, draw shows the log's own backdrop.
  mainloop(nullptr);
  return true;
}

void TLogScreen::writeFirstEntry(TProfile& player) {
  // This only books the entry and its days; no screen is shown.
  if (const TShipLog* first = getShipLogById(kFirstEntry)) checkNewLog(player, *first);
}

// --- the screen ----------------------------------------------------------------------------

void TLogScreen::prepare(TEkran* screen) {
  if (!Gui) setup();
  ekran = screen;
  wynik = "";
  _exit = 0;
  alpha = 0;
  // The book starts shut (backP 0) and opens toward 1, while fade heads for 0.5 and dAlpha waits
  // at 0 until the book is open.
  dAlpha = 0;
  backP = 0;
  dBackP = 1;
  fade = 0;
  dFade = 0.5f;
  goOut = 0;
  textAlpha = dTextAlpha = 0;
  player_ = currentProfile();
  if (!player_) return;
  int newEntry = -1;
  // newEntry is the index of the record checkNewLog has just appended.
  if (newLog && checkNewLog(*player_, *newLog)) newEntry = static_cast<int>(player_->profileLogs.size()) - 1;
  rebuildLogsList(*player_, newEntry);
  const int now = static_cast<int>(gameClock().millisecs());
  for (TLogSite& site : sites) {
    site.reset(now);
    // The current spread starts fully shown and the others hidden, with no fade.
    site.alpha = site.dAlpha = site.site == player_->logSite ? 1.0f : 0.0f;
  }
}

void TLogScreen::mainloop(TEkran* screen) {
  prepare(screen);
  while (!_exit) {
    runFrame();
    _control();
  }
  // Clearing newLog keeps the next opening from writing the same entry.
  newLog = nullptr;
  ekran = nullptr;
}

TLogSite* TLogScreen::_shownSite() {
  if (!player_ || player_->logSite < 0 || player_->logSite >= static_cast<int>(sites.size())) return nullptr;
  return &sites[static_cast<size_t>(player_->logSite)];
}

void TLogScreen::_control() {
  if (goOut) {
    // The text fades, then the book closes and the veil lifts.
    if (textAlpha == 0) {
      dBackP = 0;
      dFade = 0;
    }
    if (backP == 0) _exit = 1;
    return;
  }
  // No input is taken until the book lies fully open.
  if (backP < 1) return;
  if (Gui->clickedItem("OK") || input().keyHit(keys::kSpace)) {
    goOut = 1;
    dTextAlpha = 0;
    return;
  }
  if (!player_) return;
  int turn = 0;
  if (Gui->clickedItem("LEFT") && player_->logSite > 0) turn = -1;
  // Turning stops at the first and last spread; the old spread fades out while the new one fades
  // in at 0.02 a frame.
  if (Gui->clickedItem("RIGHT") && player_->logSite < player_->maxSite) turn = 1;
  if (turn != 0) {
    player_->logSite += turn;
    for (TLogSite& site : sites) site.dAlpha = site.site == player_->logSite ? 1.0f : 0.0f;
  }
}

int TLogScreen::update() {
  frameUpdate();
  _updateFade();
  _updateBook();
  _updateGui();
  const bool first = player_ && player_->logSite <= 0;
  const bool last = !player_ || player_->logSite >= player_->maxSite;
  // State 1 of each arrow is set to 0 on the end spread it cannot turn past.
  if (TGuiObject* left = Gui->getItem("LEFT")) left->setState(1, first ? 0 : 1);
  if (TGuiObject* right = Gui->getItem("RIGHT")) right->setState(1, last ? 0 : 1);
  return 0;
}

void TLogScreen::_updateBook() {
  approach(backP, dBackP, 0.04f * as);
  // Once the book lies open the pages and their words come up.
  if (backP == 1 && !goOut) {
    dAlpha = 1;
    dTextAlpha = 1;
  }
  if (goOut) dAlpha = 0;
  approach(textAlpha, dTextAlpha, 0.05f);
  _updateAlpha();
  for (TLogSite& site : sites) approach(site.alpha, site.dAlpha, 0.02f);
  if (TLogSite* shown = _shownSite(); shown && textAlpha > 0) {
    const int now = static_cast<int>(gameClock().millisecs());
    // A left press while the shown spread is still writing is passed to its update.
    shown->update(now, mouse().leftPressed != 0 && shown->writing());
  }
}

int TLogScreen::draw() {
  Graphics& g = graphics();
  if (ekran) ekran->draw();
  else if (dziennik) {
    g.resetState();
    g.drawImage(*dziennik, 0, 0);
  }
  _drawFade();
  _drawBook();
  _drawWords();
  _drawQuill();
  if (backP == 1) _drawGui();
  return 0;
}

void TLogScreen::_drawBook() {
  Graphics& g = graphics();
  g.resetState();
  // The pages' width follows sin(backP × 90°), so half open, at backP 0.5, draws them at about
  // 0.71 of their width.
  const float open = std::sin(90.0f * backP * 3.14159265f / 180.0f);
  if (open <= 0) return;
  g.setScale(open, 1);
  if (back[0]) g.drawImage(*back[0], kBookX, kBookY);
  if (back[1]) g.drawImage(*back[1], kBookX, kBookY);
  g.resetState();
}

void TLogScreen::_drawWords() {
  if (!textFont || !titleFont || textAlpha <= 0) return;
  Graphics& g = graphics();
  g.resetState();
  g.setColor(58, 40, 24);
  for (TLogSite& site : sites) {
    if (site.alpha <= 0) continue;
    g.setAlpha(site.alpha * textAlpha);
    const int written = site.written();
    // Each word is drawn with its spread's written() count, at the spread's alpha times the text
    // alpha.
    for (TLogWord& word : site.words) word.draw(word.title ? *titleFont : *textFont, written);
  }
  g.resetState();
}

void TLogScreen::_drawQuill() {
  TLogSite* site = _shownSite();
  if (!site || textAlpha <= 0) return;
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(textAlpha);
  if (!site->writing()) {
    // At rest the quill lies across the right page's corner.
    if (pioro2) g.drawImage(*pioro2, 860, 600);
    g.resetState();
    return;
  }
  // Writing, it dips to the letter being written.
  float x = 0, y = 0;
  // The quill goes to the last word whose letters span sti, 8 pixels below its y; with no such
  // word it stays at 0, 0.
  for (const TLogWord& word : site->words)
    if (site->sti >= word.startI && site->sti <= word.startI + word.length()) {
      x = static_cast<float>(word.xx);
      y = static_cast<float>(word.y) + 8;
    }
  // The wobble swings within ±3 and serves both as the rotation and as a vertical nudge of the
  // quill, while the shadow is drawn unrotated.
  const float wobble = std::sin(static_cast<float>(site->sti) * 0.9f) * 3.0f;
  if (shadow) {
    g.setAlpha(textAlpha * 0.4f);
    g.drawImage(*shadow, x + 14, y + 10);
    g.setAlpha(textAlpha);
  }
  g.setRotation(wobble);
  if (pioro1) g.drawImage(*pioro1, x, y + wobble);
  g.resetState();
}
