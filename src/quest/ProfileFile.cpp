/*
 * Turns a TProfile into an RCM data file and back. write fills a fresh file key by key through
 * Writer, and read refills a profile through Reader, which holds every value to the bounds a
 * profile can have and collects a note for each damaged value; read returns those notes. Keys are
 * stored under both "Profile::" and "profile::", so read first folds groups that differ only in
 * letter case. Stage records, magic cards and shop items are checked against the level manager and
 * the card catalogue when those exist, and entries that name nothing are left out.
 * looksLikeProfile only checks whether a file holds a "profile" group with a name in it.
 */
#include "quest/ProfileFile.h"

#include <algorithm>
#include <cmath>

#include "cards/CardCatalogue.h"
#include "cards/FileNumbers.h"
#include "core/Decimal.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "quest/LevelManager.h"
#include "quest/Profile.h"
#include "quest/ShopItems.h"
#include "resources/RCMFile.h"

namespace {

// Bounds of what a profile can hold: beyond them a stored value is damage.
constexpr int kMaxWhole = 1000000000;
constexpr int kMaxDay = 1000000;
constexpr int kMaxSwords = 99;
// Level ids outside 1 to this are dropped. readPosition also takes it as the level count when it
// has no stage to ask.
constexpr int kMaxLevelsInStage = 10;
// Bounds the per-table figures: longest drives, cards left, magic cards found in a level and
// ALL_LONGEST_DRIVE.
constexpr int kMaxTableCards = 1000;
constexpr float kMaxMultiplier = 100;

// Records are numbered from 1: stageKey(2, "id") gives "profile::stages::stage2::id".
std::string stageKey(int j, const std::string& entry) { return "profile::stages::stage" + std::to_string(j) + "::" + entry; }

// --- writing -------------------------------------------------------------------

class Writer {
 public:
  explicit Writer(TRCMFile& file) : file_(file) {}
  // Every number is narrowed to float, so whole values above 16,777,216 are stored as the nearest
  // float.
  void number(const std::string& key, double value, int index = 0) { file_.setFloat(key, static_cast<float>(value), index); }
  void text(const std::string& key, const std::string& value) { file_.setString(key, value); }
  // The count goes under "<group>::i" and the ids are numbered from 1. For example, {5, 9} written
  // with ("profile::awards", "aw") gives i = 2, aw1 = 5 and aw2 = 9. Reader::ids reads back the
  // same layout.
  void ids(const std::string& group, const std::string& entry, const std::vector<int>& list) {
    number(group + "::i", static_cast<double>(list.size()));
    for (size_t j = 0; j < list.size(); ++j) number(group + "::" + entry + std::to_string(j + 1), list[j]);
  }
  void cards(const std::string& group, const std::string& entry, const std::vector<TCardDataPtr>& list) {
    // Null entries are skipped before the count is written, so the count always matches the ids
    // stored.
    std::vector<int> ids;
    for (const TCardDataPtr& card : list)
      if (card) ids.push_back(card->id);
    this->ids(group, entry, ids);
  }

 private:
  TRCMFile& file_;
};

// Each level's six figures share one key and sit at value indexes 0 to 5 (id, passed, cardsLeft,
// multiplier, longestDrive, scores). readStageRecords reads them back at those same indexes.
void writeStageRecords(Writer& w, const TProfile& p) {
  w.number("profile::stages::i", static_cast<double>(p.stages.size()));
  for (size_t s = 0; s < p.stages.size(); ++s) {
    const TStageData& record = *p.stages[s];
    const int j = static_cast<int>(s) + 1;
    w.number(stageKey(j, "id"), record.id);
    w.number(stageKey(j, "passed"), record.passed);
    w.number(stageKey(j, "allReadyPassed"), record.allReadyPassed);
    w.number("proflie::stages::stage" + std::to_string(j) + "::allReadyUnlocked", record.allReadyUnlocked);
    w.number(stageKey(j, "longestDrive"), record.longestDrive);
    w.number(stageKey(j, "highestMultiplier"), record.highestMultiplier);
    w.number(stageKey(j, "scores"), record.scores);
    w.number(stageKey(j, "scores2"), record.win);
    w.number(stageKey(j, "days"), record.days);
    w.number(stageKey(j, "levels::i"), static_cast<double>(record.levels.size()));
    for (size_t l = 0; l < record.levels.size(); ++l) {
      const TLevelData& level = *record.levels[l];
      // This key starts with "Profile::", while readStageRecords asks through stageKey with
      // "profile::". mergeSameNamedGroups makes the two meet.
      const std::string key = "Profile::stages::stage" + std::to_string(j) + "::levels::level" + std::to_string(l + 1);
      const double values[] = {static_cast<double>(level.id), static_cast<double>(level.passed),
                               static_cast<double>(level.cardsLeft), level.multiplier,
                               static_cast<double>(level.longestDrive), static_cast<double>(level.scores)};
      for (int v = 0; v < 6; ++v) w.number(key, values[v], v);
    }
  }
}

// --- reading -------------------------------------------------------------------

// Sibling groups whose names differ only in letter case become one (the
// first), so keys written under "Profile::" and "profile::" are all found.
void mergeSameNamedGroups(TRCMGroup& group) {
  auto& groups = group._listaGrup;
  for (size_t i = 0; i < groups.size(); ++i)
    for (size_t k = i + 1; k < groups.size();) {
      // Group names are compared without regard to letter case.
      if (!equalsIgnoreCase(groups[i]->_id, groups[k]->_id)) {
        ++k;
        continue;
      }
      for (auto& entry : groups[k]->_listaWpisow) groups[i]->_listaWpisow.push_back(std::move(entry));
      for (auto& sub : groups[k]->_listaGrup) groups[i]->_listaGrup.push_back(std::move(sub));
      // k is not advanced here: the erase slides the next sibling into position k.
      groups.erase(groups.begin() + static_cast<long>(k));
    }
  // The recursion runs only after this level is merged. So subgroups gathered from both spellings,
  // such as two "stages" groups, are merged in turn.
  for (auto& sub : groups) mergeSameNamedGroups(*sub);
}

// Reads values bounded to what a profile can hold. A stored value that is no
// number, not finite or outside its bounds is damage: it is noted (file and
// key) and read as the nearest bound. A missing key reads as 0.
class Reader {
 public:
  Reader(const TRCMFile& file, std::vector<std::string>& damage) : file_(file), damage_(damage) {}
  int whole(const std::string& key, int lo, int hi, int index = 0) const {
    // trunc cuts toward zero: 2.7 reads as 2 and -2.7 as -2.
    return static_cast<int>(std::trunc(number(key, lo, hi, index)));
  }
  float real(const std::string& key, float lo, float hi, float otherwise, int index = 0) const {
    // A missing key gives the caller's default, not 0. The multipliers use this so that a missing
    // one reads as 1.
    if (!file_.storedNumber(key, index)) return std::clamp(otherwise, lo, hi);
    return static_cast<float>(number(key, lo, hi, index));
  }
  double number(const std::string& key, double lo, double hi, int index) const {
    const std::optional<double> stored = file_.storedNumber(key, index);
    // A missing key is not noted as damage. It reads as 0, pulled into range, so a range starting
    // at 1 would give 1.
    if (!stored) return std::clamp(0.0, lo, hi);
    if (std::isfinite(*stored) && *stored >= lo && *stored <= hi) return *stored;
    // A note looks like "key (value 3) = raw text" for index 2. Index 0 carries no value part.
    damage_.push_back(key + (index ? " (value " + std::to_string(index + 1) + ")" : "") + " = " +
                      std::string(trimBlanks(file_.getString(key, index))));
    // NaN has no nearest bound, so it reads like a missing key. Infinities clamp to the bound of
    // their sign.
    return std::isnan(*stored) ? std::clamp(0.0, lo, hi) : std::clamp(*stored, lo, hi);
  }
  std::string text(const std::string& key) const { return file_.getString(key); }
  // The count at `key`, never more than the other entries (or the groups) beside it.
  int entries(const std::string& key) const { return count(key, filenumbers::entriesBeside(file_, key) - 1); }
  // A count of groups, such as the stage records, sits beside its groups, so nothing is taken off.
  int groups(const std::string& key) const { return count(key, filenumbers::groupsBeside(file_, key)); }
  // A count is damage when it is no whole number or promises more than the file holds.
  int count(const std::string& key, int available) const {
    // std::max keeps the upper bound at least 0 when nothing lies beside the key.
    const double n = number(key, 0, std::max(0, available), 0);
    // A fraction such as 2.5 is noted here and then truncated to 2.
    if (n != std::trunc(n)) damage_.push_back(key + " = " + std::string(trimBlanks(file_.getString(key))));
    return static_cast<int>(n);
  }
  std::vector<int> ids(const std::string& group, const std::string& entry) const {
    std::vector<int> list;
    const int n = entries(group + "::i");
    // An entry missing from the list reads as id 0.
    for (int j = 1; j <= n; ++j) list.push_back(whole(group + "::" + entry + std::to_string(j), -kMaxWhole, kMaxWhole));
    return list;
  }
  // The catalogue's magic faces with the ids listed, each once; the rest is
  // said and left out.
  std::vector<TCardDataPtr> magicCards(const std::string& group, const std::string& entry, const std::string& who) const {
    std::vector<TCardDataPtr> list;
    for (int id : ids(group, entry)) {
      // Without a catalogue, every listed id is left out with a warning.
      TCardDataPtr card = RunSlot<TCardCatalogue>::get() ? getCardDataById(id) : nullptr;
      if (!card || !card->isMagic()) {
        logWarning("profile", who + ": " + group + " lists card " + std::to_string(id) + ", which is no magic card; left out");
        continue;
      }
      // A card is skipped when the same pointer is already in the list.
      if (std::find(list.begin(), list.end(), card) == list.end()) list.push_back(card);
    }
    return list;
  }

 private:
  const TRCMFile& file_;
  std::vector<std::string>& damage_;
};

void readStageRecords(const Reader& r, TProfile& p) {
  // Without a manager, stage ids are not checked against stages; only repeated ids are dropped.
  const TLevelManager* manager = RunSlot<TLevelManager>::get();
  // Clearing comes first because the repeat check in getStageData must see only the records read
  // so far.
  p.stages.clear();
  const int records = r.groups("profile::stages::i");
  for (int j = 1; j <= records; ++j) {
    auto record = std::make_shared<TStageData>();
    record->id = r.whole(stageKey(j, "id"), -kMaxWhole, kMaxWhole);
    // A dropped record still uses up its number j, so later records keep their keys.
    if ((manager && !manager->getStageById(record->id)) || p.getStageData(record->id)) {
      logWarning("profile", p.name + ": the record of stage " + std::to_string(record->id) +
                                " names no stage or repeats one; left out");
      continue;
    }
    record->passed = r.whole(stageKey(j, "passed"), 0, 1);
    record->allReadyPassed = r.whole(stageKey(j, "allReadyPassed"), 0, 1);
    record->longestDrive = r.whole(stageKey(j, "longestDrive"), 0, kMaxTableCards);
    record->highestMultiplier = r.real(stageKey(j, "highestMultiplier"), 0, kMaxMultiplier, 0);
    record->scores = r.whole(stageKey(j, "scores"), -kMaxWhole, kMaxWhole);
    record->win = r.whole(stageKey(j, "scores2"), -kMaxWhole, kMaxWhole);
    record->days = r.whole(stageKey(j, "days"), 0, kMaxDay);
    // The "levels" subgroup holds i and one key per level, so entries() bounds the count by the
    // level keys present.
    const int levels = r.entries(stageKey(j, "levels::i"));
    for (int k = 1; k <= levels; ++k) {
      const std::string key = stageKey(j, "levels::level" + std::to_string(k));
      auto level = std::make_unique<TLevelData>();
      level->id = r.whole(key, 0, kMaxWhole, 0);
      // Out-of-range or repeated level ids are dropped silently, beyond the note number() makes
      // for values outside 0 to kMaxWhole.
      if (level->id < 1 || level->id > kMaxLevelsInStage || record->getLevelData(level->id)) continue;
      level->passed = r.whole(key, 0, 1, 1);
      level->cardsLeft = r.whole(key, 0, kMaxTableCards, 2);
      // A missing multiplier reads as 1.
      level->multiplier = r.real(key, 0, kMaxMultiplier, 1, 3);
      level->longestDrive = r.whole(key, 0, kMaxTableCards, 4);
      level->scores = r.whole(key, -kMaxWhole, kMaxWhole, 5);
      record->levels.push_back(std::move(level));
    }
    p.stages.push_back(record);
  }
}

// The quest position, moved back to the first stage when it names no stage.
void readPosition(const Reader& r, TProfile& p) {
  // Ids are read over a wide range here and checked against the manager below.
  p.stageID = r.whole("Profile::stageID", -kMaxWhole, kMaxWhole);
  p.levelID = r.whole("Profile::levelId", -kMaxWhole, kMaxWhole);
  const TLevelManager* manager = RunSlot<TLevelManager>::get();
  p.stage = manager ? manager->getStageById(p.stageID) : nullptr;
  if (manager && !p.stage) {
    logWarning("profile", p.name + ": stage " + std::to_string(p.stageID) + " does not exist; back to the first stage");
    // The fallback is stage 0, the stage inTutorialIsland reports as the tutorial island.
    p.stageID = 0;
    p.levelID = 1;
    p.stage = manager->getStageById(0);
  } else if (!manager) {
    // Without a manager, only negative stage ids are corrected, to 0.
    p.stageID = std::max(p.stageID, 0);
  }
  // One past the last level is where a finished stage waits for the map.
  const int levels = p.stage ? p.stage->levelCount() : kMaxLevelsInStage;
  // For a stage of 5 levels, a stored levelId of 9 becomes 6 and 0 becomes 1. With no stage known,
  // the upper bound is 11.
  p.levelID = std::clamp(p.levelID, 1, std::max(1, levels + 1));
}

}  // namespace

std::unique_ptr<TRCMFile> TProfileFile::write(const TProfile& p) {
  // Each call builds a fresh file, so nothing from an earlier save carries over.
  auto file = newDataFile();
  Writer w(*file);
  w.text("profile::name", p.name);
  w.number("Profile::stageID", p.stageID);
  w.number("Profile::levelId", p.levelID);
  w.number("profile::aktDay", p.aktDay);
  w.number("Profile::freeStageID", p.freeStageNumber);
  w.number("Profile::freeLevelID", p.freeLevelNumber);
  w.number("Profile::time", p.time);
  w.number("Profile::cardsLightUp", p.cardsLightUp);
  w.text("profile::where", p.where);
  w.text("profile::tryb", p.tryb);
  w.number("profile::foundMagicCards", p.foundMagicCardsN);
  w.number("profile::AllCannonShots", p.AllCannonShots);
  // A level with no cards left is over (paid at its end): nothing to resume.
  // One this run could not restore (damaged content) is still in progress.
  w.number("Profile::questLevel", p.levelInProgress() || !p.keptQuestLevelCheck.empty() ? 1 : 0);
  w.ids("profile::unlockedMiniGames", "event", p.unlockedMiniGames);
  w.number("profile::stats::longestDrive", p.longestDrive);
  w.number("profile::stats::multiplier", p.multiplier);
  w.number("profile::stats::score", p.score);
  w.number("profile::stats::ALL_SCORES", p.ALL_SCORES);
  w.number("profile::stats::ALL_LONGEST_DRIVE", p.ALL_LONGEST_DRIVE);
  w.number("profile::stats::ALL_HIGHEST_MULTIPLIER", p.ALL_HIGHEST_MULTIPLIER);
  writeStageRecords(w, p);
  // Only the number of swords is stored. read rebuilds that many through newStoredSword and sorts
  // them.
  w.number("profile::swords::i", static_cast<double>(p.swords.size()));
  w.cards("profile::magicCards", "cards", p.magicCards);
  w.cards("profile::awaitingmagicCards", "cards", p.awaitingMagicCards);
  std::vector<int> items;
  for (const TShopItemPtr& item : p.items)
    if (item) items.push_back(item->id);
  w.ids("profile::items", "item", items);
  w.ids("profile::tutorial", "tut", p.lekcjeTutoriala);
  // The stops are numbered from 1 with no count key. read finds their number from the entries
  // beside "stage1".
  for (size_t j = 0; j < p.mapStagesUnlocked.size(); ++j)
    w.number("profile::mapStages::stage" + std::to_string(j + 1), p.mapStagesUnlocked[j]);
  if (const TLevelManager* manager = RunSlot<TLevelManager>::get())
    for (size_t j = 0; j < manager->stages.size(); ++j)
      w.number("profile::stagesUnlocked::stage" + std::to_string(j + 1), manager->stages[j]->alreadyUnlocked);
  w.ids("profile::awards", "aw", p.awards);
  w.cards("profile::stageCards", "c", p.stageCards);
  w.number("profile::kalendarz::addDays", p.addDays);
  // This count is written as a plain entry. read bounds it by the log groups actually present.
  w.number("profile::kalendarz::logs", static_cast<double>(p.profileLogs.size()));
  for (size_t j = 0; j < p.profileLogs.size(); ++j) {
    const std::string key = "profile::kalendarz::log" + std::to_string(j + 1) + "::";
    w.number(key + "id", p.profileLogs[j].shipLog);
    w.text(key + "title", p.profileLogs[j].title);
    w.number(key + "day", p.profileLogs[j].day);
  }
  return file;
}

std::vector<std::string> TProfileFile::read(TProfile& p, TRCMFile& file) {
  // The merge must come before any lookup, because writes use both "Profile::" and "profile::"
  // prefixes.
  mergeSameNamedGroups(*file._grupa);
  std::vector<std::string> damage;
  const Reader r(file, damage);
  // The name is written under "profile::name" and found here under "Profile::" only because of the
  // merge.
  p.name = r.text("Profile::name");
  p.aktDay = r.whole("profile::aktDay", 0, kMaxDay);
  readPosition(r, p);
  p.foundMagicCardsN = r.whole("profile::foundMagicCards", 0, kMaxTableCards);
  // The raw text is kept when it names the table or is empty; anything else becomes "MAPA". For
  // example, " main-game " is stored back unchanged.
  const std::string where = upperAscii(trimBlanks(r.text("profile::where")));
  // Only the map and the table are places to resume on; anything else stored
  // there could send a resumed quest anywhere.
  p.where = where.empty() || where == "MAIN-GAME" ? r.text("profile::where") : "MAPA";
  p.time = r.whole("Profile::time", 0, kMaxWhole);
  p.cardsLightUp = r.whole("Profile::cardsLightUp", 0, 1);
  // The comparison ignores ASCII letter case. Any other value, or none, gives "QUEST".
  p.tryb = upperAscii(r.text("profile::tryb")) == "FREE-PLAY" ? "FREE-PLAY" : "QUEST";
  p.AllCannonShots = r.whole("profile::AllCannonShots", 0, kMaxWhole);
  // Free-play stage and level numbers are written by write but always start at 0 after a read.
  p.freeStageNumber = p.freeLevelNumber = 0;

  readStageRecords(r, p);
  p.longestDrive = r.whole("profile::stats::longestDrive", 0, kMaxTableCards);
  p.multiplier = r.real("profile::stats::multiplier", 0, kMaxMultiplier, 1);
  p.score = r.whole("profile::stats::score", 0, kMaxWhole);
  p.ALL_SCORES = r.whole("profile::stats::ALL_SCORES", 0, kMaxWhole);
  p.ALL_LONGEST_DRIVE = r.real("profile::stats::ALL_LONGEST_DRIVE", 0, kMaxTableCards, 0);
  p.ALL_HIGHEST_MULTIPLIER = r.real("profile::stats::ALL_HIGHEST_MULTIPLIER", 0, kMaxMultiplier, 0);

  p.swords.clear();
  // Up to 99 swords are read, each rebuilt the same way.
  const int swords = r.whole("profile::swords::i", 0, kMaxSwords);
  for (int j = 0; j < swords; ++j) p.swords.push_back(TProfile::newStoredSword());
  p.sortSwords();

  // Adding a found card counts it in the level's figure: the stored figure is
  // what the level had, so it is put back after.
  const int foundInLevel = p.foundMagicCardsN;
  p.magicCards.clear();
  for (const TCardDataPtr& card : r.magicCards("profile::magicCards", "cards", p.name)) p.addMagicCard(card);
  p.foundMagicCardsN = foundInLevel;
  p.awaitingMagicCards.clear();
  for (const TCardDataPtr& card : r.magicCards("profile::awaitingmagicCards", "cards", p.name))
    p.addAwaitingMagicCard(card);
  // Stage cards are taken as listed, without going through the add calls used for the other two
  // lists.
  p.stageCards = r.magicCards("profile::stageCards", "c", p.name);

  p.items.clear();
  for (int id : r.ids("profile::items", "item")) {
    // An id for which getMyItem2 already finds an item is not added again.
    if (p.getMyItem2(id)) continue;
    p.items.push_back(storedShopItem(id));
  }
  p.lekcjeTutoriala = r.ids("profile::tutorial", "tut");
  p.awards = r.ids("profile::awards", "aw");
  p.unlockedMiniGames = r.ids("profile::unlockedMiniGames", "event");

  p.mapStagesUnlocked.clear();
  // The mapStages group holds only the stop entries, so every entry beside "stage1" counts as a
  // stop.
  const int stops = filenumbers::entriesBeside(file, "profile::mapStages::stage1");
  for (int j = 1; j <= stops; ++j) p.mapStagesUnlocked.push_back(r.whole("profile::mapStages::stage" + std::to_string(j), 0, 1));

  p.addDays = r.whole("profile::kalendarz::addDays", 0, kMaxDay);
  p.profileLogs.clear();
  // The count is bounded by the log groups present, so a larger stored count is noted and cut
  // down.
  const int logs = r.groups("profile::kalendarz::logs");
  for (int j = 1; j <= logs; ++j) {
    const std::string key = "profile::kalendarz::log" + std::to_string(j) + "::";
    // Ids and days are bounded. Titles are taken as stored.
    p.profileLogs.push_back({r.whole(key + "id", -kMaxWhole, kMaxWhole), r.text(key + "title"),
                             r.whole(key + "day", 0, kMaxDay)});
  }
  // An empty list means every value read lay within its bounds. What is done with the notes is
  // left to the caller.
  return damage;
}

// The file is not merged here. Any top-level group spelled "profile" in any letter case qualifies,
// provided it holds a name entry.
bool TProfileFile::looksLikeProfile(const TRCMFile& file) {
  if (!file._grupa) return false;
  for (const auto& group : file._grupa->_listaGrup)
    if (equalsIgnoreCase(group->_id, "profile") && group->getEntry("name")) return true;
  return false;
}
