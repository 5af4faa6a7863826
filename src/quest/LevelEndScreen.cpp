/*
 * Scores a finished level, writes the result into the player's profile and shows it on a panel
 * over the card table until the player moves on. prepare fills everything in a fixed order: state
 * reset, score and payment, objectives list, panel texts, then which items show. mainLoop first
 * shows the goals the stored record meets only now, then runs frames until the screen has closed.
 * During play the table calls checkObjectivesInPlay, which collects indexes in achievedInPlay;
 * mainLoop clears them when the summary ends. update moves a START, WAIT, END state: the panel
 * grows, the texts fade in, the buttons act, then everything fades out.
 */
#include "quest/LevelEndScreen.h"

#include <algorithm>

#include "audio/GlobalSnd.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "gui/Text.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/Award.h"
#include "quest/AwardsScreen.h"
#include "quest/ObjectivesDone.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "quest/Stage.h"
#include "quest/StageData.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

namespace {
const char* const kFont = "gfx/fonts/font.ttf";
const char* const kPictures[] = {"panel.png", "panel2.png", "cell.png",   "cell2.png",  "on.png",
                                 "off.png",   "stars0.png", "stars1.png", "stars2.png", "line.png"};
// Lines of the text file.
enum Line {
  kLevele = 1,
  kScores = 3,
  kObjDesc = 12,  // to 15, one per objective kind
  kNotAllObjectives = 17,
  kLongestDrive = 30,
  kPerfects = 31,  // to 40, the word after 1 to 10 perfect levels
  kAdd = 41,
  kLevelOf = 44,
  kShopClosed = 45,
};
constexpr float kObjectivesX = 232, kObjectivesY = 476, kObjectivesW = 560;

// Each search resumes just past the inserted text, so a replacement that contains the marker is
// not replaced again; for example replaced("#ADD# x #ADD#", "#ADD#", "") gives " x ".
std::string replaced(std::string text, const std::string& marker, const std::string& by) {
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
    text.replace(at, marker.size(), by);
  return text;
}
}  // namespace

TLevelEndScreen* levelEndScreen() { return RunSlot<TLevelEndScreen>::get(); }

void TLevelEndScreen::checkContent(ContentCheck& check) {
  // Every picture in kPictures is checked under kFolder.
  for (const char* name : kPictures) check.needPicture(std::string(kFolder) + name, "level end", "picture");
  check.needText(kTexts, "level end", "texts", kTextLines);
  check.needFile(kFont, "level end", "font");
  checkGuiDocument(check, kDocument, "level end", "document");
}

int TLevelEndScreen::setup() {
  Gui = loadGui(kDocument);
  const auto file = loadTxtFile(kTexts);
  texts.clear();
  // Line n of the file goes to texts[n - 1]; lines past the end of the file are still read, so
  // texts always holds kTextLines entries.
  for (int line = 1; line <= kTextLines; ++line) texts.push_back(txtLine(file, line));
  // Pictures drawn around their centre (the panels and the stars) get a middle handle; the cells
  // and check marks keep their top-left corner as the drawing point.
  auto load = [](const std::string& name, bool mid) {
    ImagePtr image = Image::load(basePath + kFolder + name);
    if (image && mid) image->midHandle();
    return image;
  };
  panel = load("panel.png", true);
  panel2 = load("panel2.png", true);
  cell = load("cell.png", false);
  cell2 = load("cell2.png", false);
  on = load("on.png", false);
  off = load("off.png", false);
  for (int n = 0; n < 3; ++n) stars[n] = load("stars" + std::to_string(n) + ".png", true);
  font16 = getFont(kFont, 16);
  font20 = getFont(kFont, 20);
  font14 = getFont(kFont, 14);
  font22 = getFont(kFont, 22);
  return 0;
}

// Numbers are 1-based like the file. A number outside texts returns a reference to a static empty
// string, so callers may keep the reference.
const std::string& TLevelEndScreen::_txt(int line) const {
  static const std::string none;
  return line >= 1 && line <= static_cast<int>(texts.size()) ? texts[static_cast<size_t>(line - 1)] : none;
}

TProfile* TLevelEndScreen::_player() const { return currentProfile(); }
// A quest screen needs a current profile playing the quest; every stage and record lookup below is
// null outside one.
bool TLevelEndScreen::_quest() const { return _player() && _player()->playsQuest(); }
TStage* TLevelEndScreen::_stage() const { return _quest() ? _player()->stage : nullptr; }
TStageData* TLevelEndScreen::_record() const { return _quest() ? _player()->getActStage() : nullptr; }

// --- objectives --------------------------------------------------------------------------

int TLevelEndScreen::countScores() const {
  const TStageData* record = _record();
  if (!record) return 0;
  int sum = 0;
  // Adds up every level the record holds, and only those.
  for (const auto& level : record->levels) sum += level->scores;
  return sum;
}

int TLevelEndScreen::isPerfect() const { return cardsLeft == 0 ? 1 : 0; }

// Judged only by the stored stage record; an index outside the stage's objectives, or a missing
// stage or record, counts as not met.
int TLevelEndScreen::objectiveAchieved2(int i) const {
  const TStage* stage = _stage();
  const TStageData* record = _record();
  if (!stage || !record || i < 0 || i >= static_cast<int>(stage->objectives.size())) return 0;
  return stage->objectives[static_cast<size_t>(i)].isMetBy(*record) ? 1 : 0;
}

int TLevelEndScreen::objectiveAchieved(int i, const TLevel& inPlay) const {
  const TStage* stage = _stage();
  if (!stage || i < 0 || i >= static_cast<int>(stage->objectives.size())) return 0;
  const TObjective& goal = stage->objectives[static_cast<size_t>(i)];
  // A stage-score goal adds the running level's score to the stored stage sum: with 1200 stored,
  // 300 in play and a goal of 1500 it is met.
  if (goal.typ == TObjective::kStageScore)
    return static_cast<float>(countScores()) + inPlay.score >= goal.value ? 1 : 0;
  // A long-drive goal is met by the in-play test or by the record; every other kind is judged by
  // the record alone.
  if (goal.typ == TObjective::kLongDrive && objectiveAchieved1(i, inPlay)) return 1;
  return objectiveAchieved2(i);
}

int TLevelEndScreen::objectiveAchieved1(int i, const TLevel& inPlay) const {
  const TStage* stage = _stage();
  if (!stage || i < 0 || i >= static_cast<int>(stage->objectives.size())) return 0;
  const TObjective& goal = stage->objectives[static_cast<size_t>(i)];
  // The drive must reach the goal's value and inPlay.driveN must be 0 at the same moment.
  return goal.typ == TObjective::kLongDrive && inPlay.longestDrive >= goal.value && inPlay.driveN == 0 ? 1 : 0;
}

std::vector<int> TLevelEndScreen::getObjectivesTab() const {
  const TStage* stage = _stage();
  std::vector<int> tab(stage ? stage->objectives.size() : 0, 0);
  // Indexes that no longer fit the stage's objectives are ignored.
  for (int i : achievedInPlay)
    if (i >= 0 && i < static_cast<int>(tab.size())) tab[static_cast<size_t>(i)] = 1;
  return tab;
}

TObjectiveText TLevelEndScreen::createObjText(int kind, int value) const {
  const int perfects = std::clamp(value, 1, 10);
  TObjectiveText line =
      TObjectiveText::make(_txt(kObjDesc + std::clamp(kind, 0, 3)), value, _txt(kPerfects + perfects - 1), kind);
  return line;
}

void TLevelEndScreen::createObjectivesList() {
  objectivesList.clear();
  cardsObj = 0;
  const TStage* stage = _stage();
  if (!stage) return;
  for (size_t i = 0; i < stage->objectives.size(); ++i) {
    const TObjective& goal = stage->objectives[i];
    TObjectiveText line = createObjText(goal.typ, static_cast<int>(goal.value));
    // The line's check mark reflects only the stored record, not the level in progress.
    line.win = objectiveAchieved2(static_cast<int>(i));
    objectivesList.push_back(line);
    // When several few-cards-left goals exist, the last one's value is kept.
    if (goal.typ == TObjective::kFewCardsLeft) cardsObj = static_cast<int>(goal.value);
  }
}

int TLevelEndScreen::checkAllObjectives() const {
  // Nothing is a failure: an empty objectives list counts as all met and gives 1.
  return std::all_of(objectivesList.begin(), objectivesList.end(), [](const TObjectiveText& l) { return l.win; })
             ? 1
             : 0;
}

void TLevelEndScreen::checkObjectivesInPlay(TEkran* screen, const TLevel& inPlay) {
  const TStage* stage = _stage();
  // texts being empty means setup has not run, so no panel text is available yet.
  if (!stage || !texts.size()) return;
  std::vector<std::string> reached;
  for (int i = 0; i < static_cast<int>(stage->objectives.size()); ++i) {
    // An objective is reported at most once per level: skipped if already crossed out during play
    // or already met by the record.
    if (std::count(achievedInPlay.begin(), achievedInPlay.end(), i) || objectiveAchieved2(i)) continue;
    if (!objectiveAchieved1(i, inPlay)) continue;
    achievedInPlay.push_back(i);
    reached.push_back(std::to_string(i));
  }
  if (reached.empty()) return;
  // The list is rebuilt before the panel opens, and the panel receives the indexes as strings.
  createObjectivesList();
  if (TObjectivesDone* panel = RunSlot<TObjectivesDone>::get()) panel->mainloop(screen, reached);
}

// --- a visit -------------------------------------------------------------------------------

std::string TLevelEndScreen::mainLoop(TEkran* table, const PlayedLevel& played) {
  prepare(table, played);
  // Goals this level has just reached are crossed out before the summary shows.
  _prepareCheck();
  while (!closed()) {
    runFrame();
    _handleButtons();
  }
  // The input queue and mouse state are cleared so the click or key that closed the summary does
  // not reach the screen underneath.
  input().flush();
  mouse().clear();
  // Clearing here lets the next level start with no objective marked as reached during play.
  achievedInPlay.clear();
  return wynik;
}

void TLevelEndScreen::prepare(TEkran* table, const PlayedLevel& played) {
  // The GUI and pictures load on the first visit only.
  if (!Gui) setup();
  table_ = table;
  ekran = table;
  played_ = played;
  // Order matters. _prepareStats records the level and snapshots metBefore_ before paying.
  // _prepareObjectives builds the list that checkAllObjectives in _prepareGuiStats reads.
  // _prepareButtonsCheck runs last so its visibility choices override the ones _prepareGuiStats
  // set.
  _prepareSelf();
  _prepareStats();
  _prepareObjectives();
  _prepareGuiStats();
  _prepareButtonsCheck();
}

void TLevelEndScreen::_prepareSelf() {
  fade = dFade = 0;
  alpha = dAlpha = 1;
  tAlpha = dTAlpha = 0;
  panelS = 0;
  dPanelS = 1;
  state = "START";
  wynik.clear();
  _exit = 0;
  loadLevelAgain = 0;
  paid_ = false;
  const TStage* stage = _stage();
  // Without the cell pictures the level table is laid out with widths of 48 and 8.
  const float cellW = cell ? static_cast<float>(cell->width()) : 48;
  const float capW = cell2 ? static_cast<float>(cell2->width()) : 8;
  tabsAX = cellW;
  // One cell per level plus a closing cap, centred on x 512, where the panel is also drawn. With 5
  // levels: 48 × 5 + 8 = 248 wide, starting at x 388.
  tableW = cellW * static_cast<float>(stage ? stage->levelCount() : 0) + capW;
  tabX = 512 - tableW / 2;
  // The GUI starts invisible and follows tAlpha from update.
  Gui->setGuiAlpha(0);
}

void TLevelEndScreen::_prepareStats() {
  TLevel* level = played_.level;
  TProfile* p = _player();
  cardsLeft = level ? static_cast<int>(level->cards.size()) : 0;
  deckCardsLeft = level ? static_cast<int>(level->deck.size()) : 0;
  // Holding the "KASA+5" item changes the score count and the "#ADD#" text shown in free play.
  const bool kasa = p && p->getMyItem("KASA+5");
  // Without a level the score is counted from 0 points, 0 cards left and a multiplier of 1.
  const TLevelScore s = TLevelScore::count(level ? static_cast<int>(level->score) : 0, cardsLeft,
                                           level ? level->driveMN : 1, kasa);
  _scores = s.scores;
  _additional = s.additional;
  _bonusScore = s.bonusScore;
  _totalScore = s.totalScore;
  // A drive that ended with the level raised the level's longest, not yet the player's.
  if (p && level) p->raiseLongestDrive(*level);
  _longestDrive = p ? p->longestDrive : 0;
  _longestMultiplier = level ? level->driveMN : 1;
  _foundMagicCards = p ? p->foundMagicCardsN : 0;
  _allMagicCards = p ? static_cast<int>(p->magicCards.size()) : 0;
  _time = TLevelScore::timeText(played_.seconds);
  _allStageScores = countScores();
  if (const TStageData* record = _record()) {
    _allStageMultiplier = record->highestMultiplier;
    _allStageDrive = record->longestDrive;
  } else {
    _allStageMultiplier = 0;
    _allStageDrive = 0;
  }
  const std::string title = _txt(kScores);
  // The quest total never shows the "#ADD#" extra; the free-play total shows line kAdd in its
  // place only with the item.
  _setText("quest_levelTotal", replaced(title, "#ADD#", ""));
  _setText("free_levelTotal", replaced(title, "#ADD#", kasa ? _txt(kAdd) : ""));

  // What was met before this level counts: the panel crosses out only what it adds.
  metBefore_.clear();
  // The snapshot must come before UPDATE_levelAndStage below. _prepareCheck later treats any goal
  // the record meets that is not in this snapshot as reached by this level.
  if (const TStage* stage = _stage())
    for (int i = 0; i < static_cast<int>(stage->objectives.size()); ++i)
      if (objectiveAchieved2(i)) metBefore_.push_back(i);

  if (p) {
    // The same total goes to the stage record update, the profile's gold, its all-time score and
    // the log fields.
    p->UPDATE_levelAndStage(_totalScore);
    p->score += _totalScore;
    p->ALL_SCORES += _totalScore;
    p->logMagicCardsPicked = _foundMagicCards;
    p->logScores = _totalScore;
    p->logLongestDrive = _longestDrive;
    p->logCardsLeft = cardsLeft;
    p->logDeckCardsLeft = deckCardsLeft;
    p->logMultiplier = _longestMultiplier;
    p->logPlayTime = _time;
  }
  // Counted again after UPDATE_levelAndStage, so the stage total shown reflects whatever that call
  // wrote into the record.
  _allStageScores = countScores();
  // Paid: the level is over for good, and nothing of it is left to finish again.
  if (level) {
    level->cards.clear();
    level->deck.clear();
    level->spot.clear();
  }
  paid_ = true;
  logInfo("level end", "Level total " + std::to_string(_totalScore) + " (" + std::to_string(_scores) + " + " +
                           std::to_string(_additional) + " + " + std::to_string(_bonusScore) + ") x " +
                           TLevelScore::multiplierText(_longestMultiplier) + ", " + std::to_string(cardsLeft) +
                           " cards left, " + _time);
  // scorePer is the total as a share of the level's value, with 0 as the value when there is no
  // level.
  scorePer = TLevelScore::share(_totalScore, level ? level->COUNT_level_value() : 0);
}

void TLevelEndScreen::_prepareObjectives() {
  objectivesList.clear();
  cardsObj = 0;
  // In free play the list stays empty, so checkAllObjectives gives 1 there.
  if (_quest()) createObjectivesList();
}

void TLevelEndScreen::_prepareGuiStats() {
  _allObjectives = checkAllObjectives();
  const TProfile* p = _player();
  const int gold = p ? p->score : 0;
  const int everDrive = p ? p->longestDrive : 0;
  const int levelDrive = played_.level ? played_.level->longestDrive : 0;
  const std::string drive = replaced(_txt(kLongestDrive), "#VALUE#", std::to_string(levelDrive));
  const std::string multiplier = TLevelScore::multiplierText(_longestMultiplier);
  if (_quest()) {
    const bool kasa = p && p->getMyItem("KASA+5");
    const TStage* stage = _stage();
    // p cannot be null here, because _quest() is true only with a profile.
    _setText("quest_title", replaced(replaced(_txt(kLevelOf), "#VALUE#", std::to_string(p->levelID)), "#COUNT#",
                                     std::to_string(stage ? stage->levelCount() : 0)));
    _setText("quest_levelScore_value", std::to_string(_scores));
    _setText("quest_bonus_value", std::to_string(_additional));
    _setText("quest_multiplier_value", multiplier);
    _setText("quest_levelTotal_value", std::to_string(_totalScore) + (kasa ? "   " + _txt(kAdd) : ""));
    _setText("quest_multiplierBiggestCombo", drive);
    _setText("quest_time_value", _time);
    _setText("quest_stageTotal_value", std::to_string(_allStageScores));
    _setText("quest_Totalscore_value", std::to_string(gold));
    _setText("quest_magic_value", std::to_string(_foundMagicCards));
    _setText("quest_magic2_value", std::to_string(_allMagicCards));
    _setText("quest_biggestComboEver_value", std::to_string(everDrive));
    // Exactly one of the two shows: the done notice when every goal is met, otherwise the goals
    // list.
    _show("objectivesDone", _allObjectives);
    _show("goals", !_allObjectives);
  } else {
    _setText("free_levelScore_value", std::to_string(_scores));
    _setText("free_bonus_value", std::to_string(_additional));
    _setText("free_multiplier_value", multiplier);
    _setText("free_levelTotal_value", std::to_string(_totalScore));
    _setText("free_multiplierBiggestCombo", drive);
    _setText("free_time_value", _time);
    _setText("free_Totalscore_value", std::to_string(gold));
    _setText("free_biggestComboEver_value", std::to_string(everDrive));
  }
}

void TLevelEndScreen::_prepareButtonsCheck() {
  const bool quest = _quest();
  for (const auto& item : Gui->_listaObiektow) {
    // The prefix test ignores case: an item whose id starts with "QUEST" shows only in the quest,
    // one starting with "FREE" only in free play, and any other item keeps its visibility.
    const std::string name = upperAscii(item->_id);
    if (name.rfind("QUEST", 0) == 0) item->_v = quest;
    else if (name.rfind("FREE", 0) == 0) item->_v = !quest;
  }
  _show("line1", quest);
  _show("line2", quest);
  if (!quest) {
    // These free-play items stay hidden even though the prefix pass showed them.
    for (const char* hidden : {"free_treasure", "free_cash", "objectivesDone", "goals"}) _show(hidden, false);
  }
  const std::string prefix = quest ? "quest_bonustitle" : "free_bonustitle";
  // Only the bonus title matching the cards left shows (0 to 4). With 5 or more cards left none of
  // them shows.
  for (int n = 0; n <= 4; ++n) _show(prefix + std::to_string(n), n == cardsLeft);
  const bool record = played_.level && played_.level->newRecord;
  _show(quest ? "quest_newRecord" : "free_newRecord", record);
}

void TLevelEndScreen::_prepareCheck() {
  const TStage* stage = _stage();
  if (!stage) return;
  std::vector<std::string> reached;
  for (int i = 0; i < static_cast<int>(stage->objectives.size()); ++i) {
    const bool before = std::count(metBefore_.begin(), metBefore_.end(), i) > 0;
    const bool inPlay = std::count(achievedInPlay.begin(), achievedInPlay.end(), i) > 0;
    // A goal is reported when the record meets it now, it was not met before this level, and it
    // was not already crossed out during play.
    if (!before && !inPlay && objectiveAchieved2(i)) reached.push_back(std::to_string(i));
  }
  if (reached.empty()) return;
  // The panel opens over the card table, not over the summary.
  if (TObjectivesDone* panelDone = RunSlot<TObjectivesDone>::get()) panelDone->mainloop(table_, reached);
}

void TLevelEndScreen::_setText(const std::string& item, const std::string& text) {
  // Missing items, or items that are not text items, are skipped without notice.
  if (auto* widget = Gui ? Gui->getItemAs<TText>(item) : nullptr) widget->_txt = text;
}

void TLevelEndScreen::_show(const std::string& item, bool shown) {
  if (TGuiObject* widget = Gui ? Gui->getItem(item) : nullptr) widget->_v = shown ? 1 : 0;
}

// --- the frame -----------------------------------------------------------------------------

int TLevelEndScreen::update() {
  frameUpdate();
  // The table's own animation keeps running under the summary.
  if (played_.animate) played_.animate();
  _updateFade();
  _updateState();
  Gui->setGuiAlpha(tAlpha);
  Gui->update();
  return 0;
}

void TLevelEndScreen::_updateState() {
  if (state == "START") {
    approach(panelS, dPanelS, 0.02f);
    // The texts start fading in only once the panel has reached full size; WAIT begins when they
    // are fully shown.
    if (panelS >= 1) {
      dTAlpha = 1;
      approach(tAlpha, dTAlpha, 0.05f);
      if (tAlpha >= 1) state = "WAIT";
    }
  } else if (state == "END") {
    approach(tAlpha, dTAlpha, 0.05f);
    // When the texts have faded out, dFade is set to 1, which starts the screen's own fade.
    if (tAlpha <= 0) dFade = 1;
  }
}

void TLevelEndScreen::_handleButtons() {
  // Buttons act only in WAIT, and only while the panel is at its target size.
  if (state != "WAIT" || panelS != dPanelS) return;
  // The Enter key does the same as the "go" button.
  if (Gui->clickedItem("go") || input().keyHit(keys::kEnter) > 0) goNext();
  else if (Gui->clickedItem("shop")) goShop();
  else if (Gui->clickedItem("quest_viewAwards")) {
    if (TAwardsScreen* awards = RunSlot<TAwardsScreen>::get()) awards->mainloop(this);
  }
}

void TLevelEndScreen::goNext() {
  // The summary always starts fading out, whichever branch follows.
  state = "END";
  dTAlpha = 0;
  TProfile* p = _player();
  if (!_quest() || !p) return;
  TStageData* record = _record();
  if (_allObjectives && record) record->passed = 1;
  const TStage* stage = _stage();
  // The stage is judged only after its last level: with 5 levels and levelID 5, 6 > 5 passes on;
  // any earlier level returns here.
  if (!stage || p->levelID + 1 <= stage->levelCount()) return;
  if (_allObjectives) {
    if (record) record->passed = 1;
    TAward::checkStageEnd(this, _allObjectives);
  } else {
    showNotice(_txt(kNotAllObjectives), this);
    loadLevelAgain = 1;
    // Losing the stage restores the magic cards the player had at the stage's start, and the loss
    // is returned to the caller through wynik.
    p->magicCards = p->stageCards;
    wynik = "LOSE-STAGE";
  }
}

void TLevelEndScreen::goShop() {
  // Without an openShop handler the player gets the shop-closed notice instead.
  if (openShop) openShop(*this);
  else showNotice(_txt(kShopClosed), this, 1);
}

// --- drawing -------------------------------------------------------------------------------

int TLevelEndScreen::draw() {
  // The table is drawn first, so the summary sits on top of it.
  if (table_) table_->draw();
  Graphics& g = graphics();
  g.resetState();
  // The panel alone is scaled by panelS around its middle handle; the state is reset before the
  // GUI so the scale does not carry over.
  g.setScale(panelS, panelS);
  g.drawImage(_quest() ? panel : panel2, 512, 384);
  g.resetState();
  _drawGui();
  if (_quest()) {
    _drawLevelTable();
    _drawObjectives();
  }
  g.resetState();
  _drawFade();
  return 0;
}

void TLevelEndScreen::_drawLevelTable() {
  const TStage* stage = _stage();
  const TProfile* p = _player();
  if (!stage || !p || !cell) return;
  Graphics& g = graphics();
  g.setAlpha(tAlpha);
  const float y = tabY + 12;
  // The cells sit 12 pixels below tabY, one per level, with the cap after the last cell.
  for (int n = 0; n < stage->levelCount(); ++n) g.drawImage(cell, tabX + n * tabsAX, y);
  g.drawImage(cell2, tabX + stage->levelCount() * tabsAX, y);
  const TStageData* record = _record();
  for (int n = 1; record && n <= stage->levelCount(); ++n) {
    const TLevelData* level = record->getLevelData(n);
    const float cx = tabX + (n - 1) * tabsAX + tabsAX / 2, cy = y + static_cast<float>(cell->height()) / 2;
    // A level with no record keeps its empty cell.
    if (!level) continue;
    // 0, 1 or 2 cards left show the matching star picture. More cards show the count in brown,
    // centred in the cell, and the colour is then set back to white.
    if (level->cardsLeft <= 2) g.drawImage(stars[level->cardsLeft], cx, cy);
    else if (font14) {
      g.setColor(107, 66, 38);
      const std::string left = std::to_string(level->cardsLeft);
      g.drawText(*font14, left, cx - font14->textWidth(left) / 2.0f, cy - 8);
      g.setColor(255, 255, 255);
    }
  }
  g.resetState();
}

void TLevelEndScreen::_drawObjectives() {
  float y = kObjectivesY;
  // Each line is drawn below the one before it, moving down by its drawn height plus a 6-pixel
  // gap.
  for (const TObjectiveText& line : objectivesList) y += line.draw(kObjectivesX, y, kObjectivesW, font16, tAlpha, on, off) + 6;
  graphics().resetState();
}
