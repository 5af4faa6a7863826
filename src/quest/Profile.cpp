/*
 * Implements the player profile. It saves the profile with its in-progress and free-play tables,
 * starts and advances the quest, keeps the per-stage records that objectives and passes read, and
 * tracks what the player owns (items, magic cards, swords, logs, awards), the chart's reveal flags
 * and the calendar. Many methods read run-wide objects through RunSlot and do nothing or answer
 * empty when those are absent. A level runs loadMyLevel as it starts, UPDATE_levelAndStage as it
 * ends and getNextLevel to move on.
 */
#include "quest/Profile.h"

#include <algorithm>
#include <cmath>

#include "cards/CardCatalogue.h"
#include "cards/FileNumbers.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "quest/LevelManager.h"
#include "quest/MapStages.h"
#include "quest/ProfileFile.h"
#include "quest/ProfileManager.h"
#include "quest/ProfileName.h"
#include "quest/ShipLogBook.h"
#include "resources/DataFolder.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

namespace {

// The stage whose passing leads getNextLevel to the STORY3 screen.
constexpr int kLastStage = 33;
constexpr double kPi = 3.14159265358979323846;
// The sword panel's arc: the first slot's angle and the step between slots.
constexpr float kFirstSwordAngle = 254, kSwordAngleStep = 1.8f;

// A level snapshot is worth loading only when it holds table cards and every
// count in it is a whole number within what it holds: a damaged count would
// load as a shorter deck and be saved back so.
bool holdsTableCards(const TRCMFile& file) {
  // An absent count passes. A present one must be finite, not negative, whole and no more than
  // held.
  const auto countFits = [&](const char* key, int held) {
    const std::optional<double> n = file.storedNumber(key);
    return !n || (std::isfinite(*n) && *n >= 0 && *n == std::trunc(*n) && *n <= held);
  };
  const int cards = filenumbers::groupsBeside(file, "level::cards::i");
  // The cards count must be at least 1 with groups beside it. The deck and spot counts are held to
  // the entries beside their keys less one.
  return cards > 0 && file.storedNumber("level::cards::i").value_or(0) >= 1 && countFits("level::cards::i", cards) &&
         countFits("level::deck::i", filenumbers::entriesBeside(file, "level::deck::i") - 1) &&
         countFits("level::spot::i", filenumbers::entriesBeside(file, "level::spot::i") - 1);
}

}  // namespace

// Each save file is built with its own check: looksLikeProfile for the profile, holdsTableCards
// for both tables.
TProfile::TProfile()
    : profileFile(TProfileFile::looksLikeProfile), questLevelFile(holdsTableCards), freePlayLevelFile(holdsTableCards) {}

// --- files ---------------------------------------------------------------------

std::string TProfile::folderNameOf(const std::string& playerName) { return ::folderNameOf(playerName); }

// A profile loaded from a folder keeps that folder's name; otherwise the name is derived from the
// player's name.
std::string TProfile::getMyID() const { return folder.empty() ? folderNameOf(name) : folder; }

std::string TProfile::folderPath() const { return dataRoot + "/Profiles/" + getMyID(); }

// Returns 1 only when every table written and then the profile were saved; 0 on a refused folder
// name or any failed write.
int TProfile::save() {
  // A folder name of digits and dashes never points at the list file or
  // outside the profile folder; anything else is not written at all.
  if (!isProfileFolderName(getMyID())) {
    logError("profile", "Cannot save the profile \"" + name + "\": it has no folder of its own.");
    return 0;
  }
  if (!files::exists(folderPath())) {
    files::createFolder(folderPath());
    grantFolderAccess(folderPath());
  }
  // Saved again: listed again (by hand) after it was deleted.
  files::removeFile(folderPath() + "/" + TProfileManager::kUnlistedMark);
  const TMapStages* stops = RunSlot<TMapStages>::get();
  // The reveal flags are taken from the chart only for the current profile, whose state the chart
  // shows; saving another profile keeps the flags it has.
  if (stops && !stops->mapStages.empty() && currentProfile() == this) {
    mapStagesUnlocked.clear();
    for (const TMapStagePtr& stop : stops->mapStages) mapStagesUnlocked.push_back(stop->alreadyUnlocked);
  }
  // The tables first, then the profile that names them by their
  // fingerprints: whatever a kill leaves, the profile loads with the tables
  // saved together with it (the files or their last good copies).
  const auto file = TProfileFile::write(*this);
  bool saved = true;
  // Only a level with cards still on the table is saved. The fingerprint of its bytes goes into
  // the profile; when no bytes come out, none is written.
  if (levelInProgress()) {
    const auto bytes = questLevel->_toDataFile(0)->bytes(questLevelPath());
    saved = questLevelFile.save(questLevelPath(), bytes, "the level in progress of " + name);
    if (bytes) file->setString(TProfileFile::kQuestLevelCheck, TSaveFile::fingerprint(*bytes));
  } else if (keptQuestLevelCheck.size()) {
    // A level in progress that this run could not restore stays on disk as it was.
    file->setString(TProfileFile::kQuestLevelCheck, keptQuestLevelCheck);
  }
  if (freePlayLevel) {
    const auto bytes = freePlayLevel->_toDataFile(0)->bytes(freePlayLevelPath());
    // The save runs before the `&& saved`, so it is tried even after an earlier failure, and that
    // failure is not lost to this success.
    saved = freePlayLevelFile.save(freePlayLevelPath(), bytes, "the free-play level of " + name) && saved;
    if (bytes) file->setString(TProfileFile::kFreePlayLevelCheck, TSaveFile::fingerprint(*bytes));
  } else if (files::exists(freePlayLevelPath())) {
    files::removeFile(freePlayLevelPath());
    files::removeFile(TSaveFile::lastGoodPath(freePlayLevelPath()));
  }
  // A profile that names a table not saved would lose its pair: the files
  // saved before stay together instead.
  if (!saved) return 0;
  saved = profileFile.save(profilePath(), file->bytes(profilePath()), "the profile of " + name);
  if (saved) grantFolderAccess(profilePath());
  return saved ? 1 : 0;
}

// --- the quest -------------------------------------------------------------------

void TProfile::QUEST_startNew() {
  levelID = 1;
  stageID = 0;
  longestDrive = 0;
  AllCannonShots = 0;
  cardsLightUp = 1;
  swords.clear();
  awards.clear();
  lekcjeTutoriala.clear();
  items.clear();
  awaitingMagicCards.clear();
  magicCards.clear();
  stageCards.clear();
  profileLogs.clear();
  maxSite = 0;
  questLevel = nullptr;
  keptQuestLevelCheck.clear();
  score = 0;
  tryb = "QUEST";
  ALL_SCORES = 0;
  if (TCardCatalogue* catalogue = RunSlot<TCardCatalogue>::get())
    for (const TCardDataPtr& card : catalogue->magicCardDatas) card->notFound = 1;
  stages.clear();
  // The first log entry is written after the reset, so it sees the fresh state.
  if (TShipLogBook* log = shipLogBook()) log->writeFirstEntry(*this);
}

void TProfile::loadMyLevel() {
  TLevelManager* manager = RunSlot<TLevelManager>::get();
  // Either lookup may fail; questLevel then stays null and the undo and drive setup is skipped.
  stage = manager ? manager->getStageById(stageID) : nullptr;
  questLevel = stage ? stage->getLevel(levelID) : nullptr;
  if (!questLevel) return;
  keptQuestLevelCheck.clear();
  // One undo, plus one for each undo item owned: 1 to 3.
  questLevel->undos = 1 + (getMyItem("UNDO-1") ? 1 : 0) + (getMyItem("UNDO-2") ? 1 : 0);
  if (getMyItem("MULTI-START")) questLevel->driveMN = 1.5f;
  foundMagicCardsN = 0;
}

// Advances levelID and resets the level timers. While the stage has levels left it loads the next
// one and returns MAIN-GAME; otherwise it closes the stage and names the next screen.
std::string TProfile::getNextLevel() {
  time = 0;
  logWaterTime = "0";
  logRocksTime = "0";
  ++levelID;
  if (stage && levelID <= stage->levelCount()) {
    loadMyLevel();
    return "MAIN-GAME";
  }
  TShipLogBook* log = shipLogBook();
  // The day moves on by gameRandom().rand(5, 10) only when there is no log book or it writes no
  // end-of-stage entry.
  if (!log || !log->writeEndOfStageEntry(*this)) aktDay += gameRandom().rand(5, 10);
  // A passed stage gets allReadyPassed here, the flag isStagePassed reads. Passing the last stage
  // goes to STORY3 and leaves the resume point on the chart.
  if (TStageData* record = getActStage(); record && record->passed) {
    record->allReadyPassed = 1;
    if (stageID == kLastStage) {
      where = "MAPA";
      return "STORY3";
    }
  }
  // Stage 0 is followed by STORY2, any other stage by BASE.
  return stageID == 0 ? "STORY2" : "BASE";
}

// Free play leaves no record. Otherwise the stage and level records are created on first use and
// overwritten on a replay, so each level keeps its last result.
void TProfile::UPDATE_levelAndStage(int levelScore) {
  if (upperAscii(tryb) == "FREE-PLAY") return;
  TStageData* record = getActStage();
  if (!record) {
    auto created = std::make_shared<TStageData>();
    created->id = stageID;
    stages.push_back(created);
    record = created.get();
  }
  TLevelData* level = record->getLevelData(levelID);
  if (!level) {
    record->levels.push_back(std::make_unique<TLevelData>());
    level = record->levels.back().get();
  }
  level->id = levelID;
  level->passed = 1;
  // The cards still on the table; 0 makes the level count as perfect in countPerfects and in
  // objectives.
  level->cardsLeft = questLevel ? static_cast<int>(questLevel->cards.size()) : 0;
  level->scores = levelScore;
  level->multiplier = questLevel ? questLevel->driveMN : 1;
  level->longestDrive = questLevel ? questLevel->longestDrive : 0;
  ALL_HIGHEST_MULTIPLIER = std::max(ALL_HIGHEST_MULTIPLIER, level->multiplier);
  ALL_LONGEST_DRIVE = std::max(ALL_LONGEST_DRIVE, static_cast<float>(longestDrive));
  record->days = aktDay;
  record->findTheHighest();
}

// Only a strictly longer drive sets the record; a tie keeps the old one and sets no newRecord.
void TProfile::raiseLongestDrive(TLevel& level) {
  if (level.longestDrive <= longestDrive) return;
  longestDrive = level.longestDrive;
  level.newRecord = 1;
}

// Resumable when a quest level is loaded or a resume screen name is stored.
int TProfile::canResumeQuest() const { return questLevel || !trimBlanks(where).empty() ? 1 : 0; }

bool TProfile::levelInProgress() const { return questLevel && !questLevel->cards.empty(); }

bool TProfile::levelFinished() const {
  const TStageData* record = getActStage();
  const TLevelData* level = record ? record->getLevelData(levelID) : nullptr;
  return level && level->passed;
}

std::string TProfile::resumeScreen() const {
  // Resuming never starts a new voyage: only the player asks for one.
  if (upperAscii(trimBlanks(where)) == "MAPA") return "MAPA";
  // A level finished and paid for goes on to the next one, never played twice.
  if (!levelInProgress() && levelFinished()) return "GET-NEXT-LEVEL";
  return levelInProgress() ? "MAIN-GAME" : "MAPA";
}

// --- stage records -----------------------------------------------------------------

TStageData* TProfile::getStageData(int id) const {
  for (const TStageDataPtr& record : stages)
    if (record->id == id) return record.get();
  return nullptr;
}

int TProfile::getActStageScores() const {
  const TStageData* record = getActStage();
  return record ? record->scores : 0;
}

void TProfile::eraseStageData(int id) {
  if (TStageData* record = getStageData(id)) record->clearMe();
}

void TProfile::resetActStageData() { eraseStageData(stageID); }

// -1 is the stops' "no condition" value and counts as passed; otherwise only a stage that
// getNextLevel marked allReadyPassed counts.
int TProfile::isStagePassed(int id) const {
  if (id == -1) return 1;
  const TStageData* record = getStageData(id);
  return record && record->allReadyPassed ? 1 : 0;
}

// Like isStagePassed, except that stage 0 never counts.
int TProfile::isStagePassed2(int id) const { return id != 0 && isStagePassed(id) ? 1 : 0; }

// Stage 0 is not counted: with stages 0, 1 and 2 passed, n 3 gives 0 and n 2 gives 1.
int TProfile::isStagesDone(int n) const {
  const auto done = std::count_if(stages.begin(), stages.end(), [this](const TStageDataPtr& record) {
    return record->id != 0 && record->allReadyPassed;
  });
  return done >= n ? 1 : 0;
}

// Hints show in the quest on stage 0 or below, for levels 1 to 3.
int TProfile::hintLevel() const { return playsQuest() && stageID <= 0 && levelID < 4 ? 1 : 0; }

int TProfile::countPerfects() const {
  int perfects = 0;
  for (const TStageDataPtr& record : stages)
    for (const auto& level : record->levels)
      if (level->cardsLeft == 0) ++perfects;
  return perfects;
}

// 1 when the current stage is among the stages the stop holds. 0 when it is not, or when the chart
// or the stop is missing.
int TProfile::canShowLogForChapter(int mapStopId) const {
  const TMapStages* stops = RunSlot<TMapStages>::get();
  const TMapStage* stop = stops ? stops->getMapStageById(mapStopId) : nullptr;
  if (!stop) return 0;
  return std::any_of(stop->allMyStages.begin(), stop->allMyStages.end(),
                     [this](const TStage* s) { return s && s->id == stageID; })
             ? 1
             : 0;
}

// --- what the player owns --------------------------------------------------------------

int TProfile::haveLog(int shipLogId) const {
  return std::any_of(profileLogs.begin(), profileLogs.end(), [&](const TProfileLog& log) { return log.shipLog == shipLogId; });
}

int TProfile::haveAward(int awardId) const { return std::count(awards.begin(), awards.end(), awardId) > 0 ? 1 : 0; }

TCardDataPtr TProfile::getMagicCard(int id) const {
  for (const TCardDataPtr& card : magicCards)
    if (card && card->id == id) return card;
  return nullptr;
}

// An item with an empty pwrID is never matched, even by an empty id.
TShopItemPtr TProfile::getMyItem(const std::string& pwrId) const {
  for (const TShopItemPtr& item : items)
    if (item && !item->pwrID.empty() && item->pwrID == pwrId) return item;
  return nullptr;
}

TShopItemPtr TProfile::getMyItem2(int id) const {
  for (const TShopItemPtr& item : items)
    if (item && item->id == id) return item;
  return nullptr;
}

// 1 only when each of items 14 to 17 is owned.
int TProfile::HaveMaxShip() const {
  for (int id : {14, 15, 16, 17})
    if (!getMyItem2(id)) return 0;
  return 1;
}

// 1 only when every item from 0 to 17 is owned.
int TProfile::HaveMaxPowerUps() const {
  for (int id = 0; id <= 17; ++id)
    if (!getMyItem2(id)) return 0;
  return 1;
}

// Moves the card from the awaiting list to the owned one and counts it among this level's finds,
// which loadMyLevel sets back to 0.
void TProfile::addMagicCard(const TCardDataPtr& card) {
  if (!card) return;
  awaitingMagicCards.erase(std::remove_if(awaitingMagicCards.begin(), awaitingMagicCards.end(),
                                          [&](const TCardDataPtr& c) { return c && c->id == card->id; }),
                           awaitingMagicCards.end());
  card->notFound = 0;
  magicCards.push_back(card);
  ++foundMagicCardsN;
}

// The awaiting list holds each card id once.
void TProfile::addAwaitingMagicCard(const TCardDataPtr& card) {
  if (!card) return;
  const bool waiting = std::any_of(awaitingMagicCards.begin(), awaitingMagicCards.end(),
                                   [&](const TCardDataPtr& c) { return c && c->id == card->id; });
  if (!waiting) awaitingMagicCards.push_back(card);
}

// The catalogue's magic cards not yet owned, in catalogue order; empty without a catalogue.
std::vector<TCardDataPtr> TProfile::getAvailableMagicCards() const {
  std::vector<TCardDataPtr> list;
  if (const TCardCatalogue* catalogue = RunSlot<TCardCatalogue>::get())
    for (const TCardDataPtr& card : catalogue->magicCardDatas)
      if (!haveMagic(card->id)) list.push_back(card);
  return list;
}

TCardDataPtr TProfile::getAvailableRandomMagicCard() const {
  const std::vector<TCardDataPtr> list = getAvailableMagicCards();
  if (list.empty()) return nullptr;
  // The index is drawn from 0 to size - 1 of the list of cards not yet owned.
  return list[static_cast<size_t>(gameRandom().rand(0, static_cast<int>(list.size()) - 1))];
}

void TProfile::unlockMiniGame(int eventId) {
  if (std::find(unlockedMiniGames.begin(), unlockedMiniGames.end(), eventId) == unlockedMiniGames.end())
    unlockedMiniGames.push_back(eventId);
}

void TProfile::resetLog() {
  logScore = 0;
  logCardsLeft = 0;
  logPlayTime = "0:00";
  logMagicCardsPicked = 0;
  logScores = 0;
  logLongestDrive = 0;
  logDeckCardsLeft = 0;
  logMultiplier = 0;
}

// Sets each catalogue card's notFound from what the player owns, undoing the blanket reset in
// QUEST_startNew.
void TProfile::setupAllMagicCards() const {
  const TCardCatalogue* catalogue = RunSlot<TCardCatalogue>::get();
  if (!catalogue) return;
  for (const TCardDataPtr& card : catalogue->magicCardDatas) card->notFound = haveMagic(card->id) ? 0 : 1;
}

// Copies the saved flags onto the stops by position; stops beyond the saved list start unrevealed.
// save reads them back in the same order.
void TProfile::setupMapStages() const {
  TMapStages* stops = RunSlot<TMapStages>::get();
  if (!stops) return;
  for (size_t j = 0; j < stops->mapStages.size(); ++j)
    stops->mapStages[j]->alreadyUnlocked = j < mapStagesUnlocked.size() ? mapStagesUnlocked[j] : 0;
}

// --- swords ------------------------------------------------------------------------------

namespace {
// A sword without sword data or card data sorts as sequence 0.
int seqOf(const std::shared_ptr<TSword>& sword) { return sword && sword->sd && sword->sd->cd ? sword->sd->cd->seqN : 0; }
}  // namespace

void TProfile::sortSwords() {
  std::stable_sort(swords.begin(), swords.end(), [](const auto& a, const auto& b) { return seqOf(a) < seqOf(b); });
  // stable_sort keeps equal sequences in their old order; myN then holds each sword's slot.
  for (size_t i = 0; i < swords.size(); ++i) swords[i]->myN = static_cast<int>(i);
}

void TProfile::sortSwordsTemporary(std::vector<TCardDataPtr>& faces) {
  std::stable_sort(faces.begin(), faces.end(), [](const TCardDataPtr& a, const TCardDataPtr& b) {
    return (a ? a->seqN : 0) < (b ? b->seqN : 0);
  });
}

void TProfile::countSwordsPosition() {
  sortSwords();
  // Slot i sits at 254 + 1.8 i degrees, so the fourth sword (i 3) is at 259.4.
  for (size_t i = 0; i < swords.size(); ++i) swords[i]->dRot = kFirstSwordAngle + kSwordAngleStep * static_cast<float>(i);
}

// Puts every sword straight at its slot, without turning it there.
void TProfile::countSwordsPosition2() {
  countSwordsPosition();
  for (const auto& sword : swords) {
    sword->rot = sword->dRot;
    sword->dim = getSwordDim(*sword);
  }
}

void TProfile::setupAllSwords() { countSwordsPosition2(); }

// A point on an ellipse about (920, 1034) with half-axes 824 and 424. At 270 degrees cos is 0 and
// sin is -1, which gives (920, 610).
TDim TProfile::getSwordDim(const TSword& sword) {
  const double angle = sword.rot * kPi / 180.0;
  TDim dim = sword.dim;
  dim.x = static_cast<float>(920 + std::cos(angle) * 824);
  dim.y = static_cast<float>(1034 + std::sin(angle) * 424);
  return dim;
}

int TProfile::getSwordRot(const TCardData& card) const {
  const auto sword = getMySwordBySeqN(card.seqN);
  // The slot of the sword whose card has that sequence, or -1 when there is none.
  return sword ? sword->myN : -1;
}

// Always the last slot, whatever the card.
int TProfile::getSwordRotTemporary(const TCardData&) const { return static_cast<int>(swords.size()) - 1; }

std::shared_ptr<TSword> TProfile::getMySwordBySeqN(int n) const {
  for (const auto& sword : swords)
    if (seqOf(sword) == n) return sword;
  return nullptr;
}

std::vector<TCardDataPtr> TProfile::getPotencialWildCards() const {
  std::vector<TCardDataPtr> faces;
  if (!RunSlot<TCardCatalogue>::get()) return faces;
  // Ranks 2 to 14 that have no sword yet, each as card data 200 + rank: rank 5 gives card 205.
  for (int rank = 2; rank <= 14; ++rank)
    if (!getMySwordBySeqN(rank))
      if (TCardDataPtr face = getCardDataById(200 + rank)) faces.push_back(face);
  return faces;
}

std::shared_ptr<TSword> TProfile::newStoredSword() {
  auto sword = std::make_shared<TSword>();
  sword->sd = std::make_shared<TSwordData>();
  sword->sd->id = 1;
  // Card data 1 is attached only when a catalogue exists; otherwise cd stays empty.
  if (RunSlot<TCardCatalogue>::get()) sword->sd->cd = getCardDataById(1);
  return sword;
}

// --- the calendar -----------------------------------------------------------------------

std::string TProfile::CountDateString(int day) {
  // The dates text is cached and read again only when the language path changes.
  static std::string loadedPath;
  static std::shared_ptr<TTxtFile> dates;
  const std::string path = languagePath(TProfileManager::kDates);
  if (!dates || loadedPath != path) {
    dates = loadTxtFile(path);
    loadedPath = path;
  }
  constexpr int kDaysInMonth = 28, kMonths = 12;
  // Day 0 is the 15th of month 8, 1548: count from the year's first day.
  const long long fromYearStart = static_cast<long long>(day) + 7 * kDaysInMonth + 14;
  const long long daysInYear = kDaysInMonth * kMonths;
  // Floor division, so negative days fall into earlier years. Day -211 gives -1 from the year's
  // start, yearsOn -1, and the 28th of month 12 of the year before.
  const long long yearsOn = fromYearStart >= 0 ? fromYearStart / daysInYear : -((-fromYearStart + daysInYear - 1) / daysInYear);
  const long long inYear = fromYearStart - yearsOn * daysInYear;
  const int month = static_cast<int>(inYear / kDaysInMonth) + 1;
  const int dayOfMonth = static_cast<int>(inYear % kDaysInMonth) + 1;

  // Each month's line names the month for every day of it, so a language can inflect it.
  std::vector<std::string> names;
  const std::string line = txtLine(dates, month);
  for (size_t start = 0;;) {
    const size_t bar = line.find('|', start);
    names.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  // The name is picked by the day of the month, and the last name serves every day past those
  // listed; a line holding one name serves all 28.
  const std::string monthText = names[std::min(names.size(), static_cast<size_t>(dayOfMonth)) - 1];
  std::string text = txtLine(dates, 13);
  auto replace = [&text](const std::string& token, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the token is not
    // replaced again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
      text.replace(at, token.size(), value);
  };
  replace("#DAY#", std::to_string(dayOfMonth));
  replace("#MONTH#", monthText);
  replace("#YEAR#", std::to_string(1548 + yearsOn));
  return text;
}

// --- the level player -----------------------------------------------------------------

bool TProfile::playsQuest() const { return upperAscii(tryb) == "QUEST"; }

// The magic-card row of the overall level countLevelN gives; 0 when there is no manager or no such
// row.
int TProfile::magicCardsWanted() const {
  TLevelManager* manager = RunSlot<TLevelManager>::get();
  TLevelMagic* row = manager ? manager->getMagicData(countLevelN()) : nullptr;
  return row ? row->ile : 0;
}
