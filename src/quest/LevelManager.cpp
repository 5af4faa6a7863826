/*
 * Builds the quest's stages from the stage catalogue data file and the magic-card table from its
 * own file, and serves them by id. setup must run in order: all stages are created first, then
 * their unlock and special-stage conditions are turned from id lists into stage pointers, which
 * needs every stage to exist. getRandomLevel picks a free-play level from the stages the player
 * has records for. checkContent checks the catalogue and the map stops file before a run: stage
 * ids are unique, and every map stop, title, level file and condition that is named actually
 * exists.
 */
#include "quest/LevelManager.h"

#include <algorithm>
#include <set>

#include "cards/FileNumbers.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "platform/Random.h"
#include "quest/MapStages.h"
#include "quest/Profile.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

TLevelManager& levelManager() { return runObject<TLevelManager>("level manager"); }

namespace {

// For example, stageKey(2, "id") gives "stages::stage2::id".
std::string stageKey(int n, const std::string& entry) { return "stages::stage" + std::to_string(n) + "::" + entry; }

// "stages::i" is the highest group number; a file never describes more stages
// than it has groups.
int highestStage(const TRCMFile& file) {
  const int groups = filenumbers::groupsBeside(file, "stages::i");
  // The stated highest number is capped by the groups actually present: if "stages::i" says 7 but
  // only 5 groups follow it, stages 0 to 4 are read.
  return std::min(filenumbers::toInt(file.getFloat("stages::i")), groups - 1);
}

// The count at `n`'s `countEntry`, bounded by the entries beside it.
int listed(const TRCMFile& file, int n, const std::string& countEntry) {
  return filenumbers::listCount(file, stageKey(n, countEntry));
}

std::vector<std::string> listedIds(const TRCMFile& file, int n, const std::string& group) {
  std::vector<std::string> ids;
  for (int j = 1; j <= listed(file, n, group + "::i"); ++j)
    ids.push_back(std::to_string(filenumbers::toInt(file.getFloat(stageKey(n, group + "::unlockedStage" + std::to_string(j))))));
  return ids;
}

std::vector<TStage*> resolve(const TLevelManager& manager, const std::vector<std::string>& ids) {
  std::vector<TStage*> stages;
  // An id with no matching stage gives a null entry in the list.
  for (const std::string& id : ids) stages.push_back(manager.getStageById(std::atoi(id.c_str())));
  return stages;
}

}  // namespace

void TLevelManager::setup(const TMapStages& stops) {
  // Stages must exist before their conditions are linked, since linking looks stages up by id.
  _setupStages(stops);
  _setupStagesConnection();
  _setupMagics();
}

void TLevelManager::reset() {
  for (const TStagePtr& stage : stages) stage->reset();
}

void TLevelManager::_setupStages(const TMapStages& stops, const std::string& path) {
  stages.clear();
  auto file = loadDataFile(path);
  auto names = loadTxtFile(kStageNames);
  for (int n = 0; n <= highestStage(*file); ++n) {
    auto stage = std::make_shared<TStage>();
    // A myPoint that names no map stop leaves myMapStage null, and the point coordinates below
    // stay untouched.
    stage->myMapStage = stops.getMapStageById(filenumbers::toInt(file->getFloat(stageKey(n, "myPoint"))));
    stage->id = filenumbers::toInt(file->getFloat(stageKey(n, "id")));
    stage->x = filenumbers::toInt(filenumbers::toCoordinate(file->getFloat(stageKey(n, "dim"), 0)));
    stage->y = filenumbers::toInt(filenumbers::toCoordinate(file->getFloat(stageKey(n, "dim"), 1)));
    stage->title = txtLine(names, filenumbers::toInt(file->getFloat(stageKey(n, "title"))));
    // Both picture numbers are forced into the range 0..4.
    for (int i = 0; i < 2; ++i) stage->img[i] = std::clamp(filenumbers::toInt(file->getFloat(stageKey(n, "img"), i)), 0, 4);
    if (stage->myMapStage) {
      stage->myPointX = stage->myMapStage->dim.x;
      stage->myPointY = stage->myMapStage->dim.y;
    }
    stage->upOrDown = filenumbers::toInt(file->getFloat(stageKey(n, "upOrDown")));
    for (int j = 1; j <= listed(*file, n, "objectives::i"); ++j) {
      const std::string key = stageKey(n, "objectives::objective" + std::to_string(j));
      TObjective objective;
      objective.typ = filenumbers::toInt(file->getFloat(key, 0));
      objective.value = file->getFloat(key, 1);
      stage->objectives.push_back(objective);
    }
    for (int j = 1; j <= listed(*file, n, "levels::i"); ++j)
      stage->levelsUrls.push_back(basePath + file->getString(stageKey(n, "levels::level" + std::to_string(j))));
    stage->pomList = listedIds(*file, n, "unlockConditions");
    // A special stage is set up only when its entry is nonzero.
    if (const int special = filenumbers::toInt(file->getFloat(stageKey(n, "specStageConditions::specStage")))) {
      stage->specStage = special;
      stage->specStageConditionsPom = listedIds(*file, n, "specStageConditions");
    }
    stages.push_back(stage);
  }
  if (cheatsOn) logInfo("quest", "all levels in quest: " + std::to_string(levelsInQuest()));
}

void TLevelManager::_setupStagesConnection() {
  for (const TStagePtr& stage : stages) {
    // The second pass runs after every stage is built, so a condition may name a stage that comes
    // later in the file.
    stage->unlockConditions = resolve(*this, stage->pomList);
    stage->specStageConditions = resolve(*this, stage->specStageConditionsPom);
  }
}

void TLevelManager::_setupMagics(const std::string& path) {
  magics.clear();
  auto file = loadDataFile(path);
  const int rows = filenumbers::listCount(*file, "magics::i");
  for (int n = 1; n <= rows; ++n) {
    auto row = std::make_unique<TLevelMagic>();
    // Rows are numbered from 1, in file order.
    row->levelN = n;
    row->ile = filenumbers::toInt(file->getFloat("magics::level" + std::to_string(n)));
    magics.push_back(std::move(row));
  }
}

TStage* TLevelManager::getStageById(int id) const {
  // Returns the first stage with that id, or null when none has it.
  for (const TStagePtr& stage : stages)
    if (stage->id == id) return stage.get();
  return nullptr;
}

TStage* TLevelManager::getStageById2(int id) const {
  for (const TStagePtr& stage : stages) {
    // Works like getStageById, but logs every comparison it makes.
    logInfo("quest", "stage " + std::to_string(stage->id) + " compared with " + std::to_string(id));
    if (stage->id == id) return stage.get();
  }
  return nullptr;
}

TLevelMagic* TLevelManager::getMagicData(int levelN) {
  for (const auto& row : magics)
    if (row->levelN == levelN) return row.get();
  return nullptr;
}

TLevelPtr TLevelManager::getRandomLevel(TProfile* player) {
  // Only records of stages that exist and hold levels count: a wild id in a
  // profile must not make free play deal nothing.
  auto playable = [this](int id) {
    const TStage* stage = getStageById(id);
    return stage && stage->levelCount() > 0;
  };
  int highest = 0;
  if (player)
    for (const TStageDataPtr& record : player->stages)
      if (record->id > highest && playable(record->id)) highest = record->id;
  const int r = gameRandom().rand(0, highest);
  const TStageData* record = player ? player->getStageData(r) : nullptr;
  // When the drawn id has no record or is not playable, stage 0 is used instead.
  const TStage* stage = record && playable(r) ? getStageById(r) : getStageById(0);
  if (!stage || stage->levelCount() == 0) return nullptr;
  // Level numbers start at 1.
  const int n = gameRandom().rand(1, stage->levelCount());
  if (player) {
    player->freeLevelNumber = n;
    // The first stage is shown as stage 1 on the table.
    player->freeStageNumber = stage->id == 0 ? 1 : stage->id;
  }
  return stage->getLevelForFreePlay(n);
}

int TLevelManager::levelsInQuest() const {
  int n = 0;
  // Counts the levels of every stage, playable or not.
  for (const TStagePtr& stage : stages) n += stage->levelCount();
  return n;
}

void TLevelManager::checkContent(ContentCheck& check) {
  const auto file = check.readData(kStagesFile, "level manager", "stage catalogue");
  const auto stops = check.readData(TMapStages::kFile, "level manager", "map stops");
  if (!file || !stops) return;
  const int highest = highestStage(*file);
  if (highest < 0) check.problem(kStagesFile, "lists no stage", "level manager", "stages::i");
  std::set<int> ids;
  for (int n = 0; n <= highest; ++n) {
    const int id = filenumbers::toInt(file->getFloat(stageKey(n, "id")));
    // A failed insert means the id was already seen. The ids set is filled completely before the
    // loop below uses it to check conditions.
    if (!ids.insert(id).second)
      check.problem(kStagesFile, "stage id " + std::to_string(id) + " is listed twice", "level manager", stageKey(n, "id"));
  }
  const int stopCount = filenumbers::toInt(stops->getFloat("mapStages::i"));
  std::set<std::string> levelFiles;
  int lines = 0;
  for (int n = 0; n <= highest; ++n) {
    const int stop = filenumbers::toInt(file->getFloat(stageKey(n, "myPoint")));
    // Map stops are numbered from 1 up to the count in "mapStages::i".
    if (stop < 1 || stop > stopCount)
      check.problem(kStagesFile, "names map stop " + std::to_string(stop) + ", which does not exist", "level manager",
                    stageKey(n, "myPoint"));
    const int title = filenumbers::toInt(file->getFloat(stageKey(n, "title")));
    if (title < 1) check.problem(kStagesFile, "names no line of its title", "level manager", stageKey(n, "title"));
    // The highest title line named decides how many lines the stage-names text must have.
    lines = std::max(lines, title);
    if (listed(*file, n, "levels::i") == 0)
      check.problem(kStagesFile, "stage has no level", "level manager", stageKey(n, "levels::i"));
    for (int j = 1; j <= listed(*file, n, "levels::i"); ++j) {
      const std::string key = stageKey(n, "levels::level" + std::to_string(j));
      // Their content is read with every level file of the game, once the catalogue is there.
      if (levelFiles.insert(file->getString(key)).second) check.needFile(file->getString(key), kStagesFile, key);
    }
    for (const char* group : {"unlockConditions", "specStageConditions"})
      for (const std::string& id : listedIds(*file, n, group))
        if (!ids.count(std::atoi(id.c_str())))
          check.problem(kStagesFile, "a condition names stage " + id + ", which does not exist", "level manager",
                        stageKey(n, group));
  }
  check.needText(kStageNames, kStagesFile, "title", lines);
  for (int s = 1; s <= stopCount; ++s)
    for (const char* entry : {"stage", "allstage"})
      for (int k = 1; k <= filenumbers::toInt(stops->getFloat("mapStages::stage" + std::to_string(s) + "::" + entry + "s")); ++k) {
        const std::string key = "mapStages::stage" + std::to_string(s) + "::" + entry + std::to_string(k);
        if (!ids.count(filenumbers::toInt(stops->getFloat(key))))
          check.problem(TMapStages::kFile, "names a stage that does not exist", "level manager", key);
      }
  // The magic-card table is only checked for being readable.
  check.readData(kMagicsFile, "level manager", "magic-card table");
}
