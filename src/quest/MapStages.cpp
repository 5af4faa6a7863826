/*
 * Reads the sea chart's stops into mapStages in two passes and checks the same file's content. The
 * first pass builds each stop from group s: its point, conditions, title line and routes of curved
 * pieces. The second pass needs the level manager's stages: it fills each stop's shown and held
 * stage lists from the group whose number is the stop's id. checkContent reads the same keys and
 * reports a broken stop, title or route.
 */
#include "quest/MapStages.h"

#include <algorithm>

#include "cards/FileNumbers.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "quest/LevelManager.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

TMapStages& mapStages() { return runObject<TMapStages>("map stages"); }

namespace {

// Stop 3 and entry "id" give "mapStages::stage3::id".
std::string stopKey(int s, const std::string& entry) { return "mapStages::stage" + std::to_string(s) + "::" + entry; }

// The count stored under "mapStages::i", passed to boundedCount along with the number of groups
// that groupsBeside finds for that key.
int stopCount(const TRCMFile& file) {
  return filenumbers::boundedCount(file, "mapStages::i", filenumbers::groupsBeside(file, "mapStages::i"));
}

TDim point(float x, float y) {
  TDim d;
  d.x = filenumbers::toCoordinate(x);
  d.y = filenumbers::toCoordinate(y);
  return d;
}

// Route r of group s holds the id of the stop it leads to and its pieces line1 to lineN. Each
// piece is six numbers read as pa, pb and the bend point m. Only the last piece gets ending 1, so
// a one-piece route ends on its only piece.
TRoute readRoute(const TRCMFile& file, int s, int r) {
  TRoute route;
  const std::string key = stopKey(s, "route" + std::to_string(r) + "::");
  route.toStage = filenumbers::toInt(file.getFloat(key + "stageTo"));
  const int pieces = filenumbers::listCount(file, key + "lines");
  for (int l = 1; l <= pieces; ++l) {
    const std::string line = key + "line" + std::to_string(l);
    TRouteLine piece;
    piece.pa = point(file.getFloat(line, 0), file.getFloat(line, 1));
    piece.pb = point(file.getFloat(line, 2), file.getFloat(line, 3));
    piece.m = point(file.getFloat(line, 4), file.getFloat(line, 5));
    piece.ending = l == pieces ? 1 : 0;
    route.lines.push_back(piece);
  }
  return route;
}

// The stage ids listed under "::" + count and "::" + entry + k of stop group s.
std::vector<int> listedStages(const TRCMFile& file, int s, const std::string& count, const std::string& entry) {
  std::vector<int> ids;
  const int n = filenumbers::listCount(file, stopKey(s, count));
  for (int k = 1; k <= n; ++k) ids.push_back(filenumbers::toInt(file.getFloat(stopKey(s, entry + std::to_string(k)))));
  return ids;
}

}  // namespace

// Clearing first keeps a second setup from appending the stops again. Stops are read by group
// position s, while their id is whatever the group stores.
void TMapStages::_setupMapStages(const std::string& path) {
  mapStages.clear();
  auto file = loadDataFile(path);
  auto names = loadTxtFile(kNames);
  const int stops = stopCount(*file);
  for (int s = 1; s <= stops; ++s) {
    auto stop = std::make_shared<TMapStage>();
    stop->id = filenumbers::toInt(file->getFloat(stopKey(s, "id")));
    stop->dim = point(file->getFloat(stopKey(s, "dim"), 0), file->getFloat(stopKey(s, "dim"), 1));
    stop->condition = filenumbers::toInt(file->getFloat(stopKey(s, "condition")));
    stop->passedCond = filenumbers::toInt(file->getFloat(stopKey(s, "passedCond")));
    // The stored title is a line number into the stop names text, turned here into the line
    // itself.
    stop->title = txtLine(names, filenumbers::toInt(file->getFloat(stopKey(s, "title"))));
    const int routes = filenumbers::boundedCount(*file, stopKey(s, "routes"),
                                                 filenumbers::groupsBeside(*file, stopKey(s, "routes")));
    for (int r = 1; r <= routes; ++r) stop->routes.push_back(readRoute(*file, s, r));
    mapStages.push_back(stop);
  }
}

// Must run after the stage catalogue is read, since getStageById finds only stages that exist;
// both lists are rebuilt from empty. It reads the group numbered by stop->id, not by the stop's
// position, which is why checkContent requires the two to match.
void TMapStages::_setupMapStages2(const TLevelManager& levels, const std::string& path) {
  auto file = loadDataFile(path);
  for (const TMapStagePtr& stop : mapStages) {
    stop->myStages.clear();
    stop->allMyStages.clear();
    // An id that resolves to no stage is skipped, so a list can come out shorter than the file's
    // count.
    for (int id : listedStages(*file, stop->id, "stages", "stage"))
      if (TStage* stage = levels.getStageById(id)) stop->myStages.push_back(stage);
    for (int id : listedStages(*file, stop->id, "allstages", "allstage"))
      if (TStage* stage = levels.getStageById(id)) stop->allMyStages.push_back(stage);
  }
}

// Linear search; the first stop with that id wins.
TMapStage* TMapStages::getMapStageById(int id) const {
  for (const TMapStagePtr& stop : mapStages)
    if (stop->id == id) return stop.get();
  return nullptr;
}

void TMapStages::reset() {
  for (const TMapStagePtr& stop : mapStages) stop->reset();
}

// Reports each problem and goes on. Each stop's id must equal its group number, its title must
// name a line from 1 up, and every route must lead to a stop from 1 to the stop count. The names
// text must then hold as many lines as the highest title asks for.
void TMapStages::checkContent(ContentCheck& check) {
  const auto file = check.readData(kFile, "map stages", "map stops");
  // Without the file nothing else can be checked.
  if (!file) return;
  const int stops = stopCount(*file);
  if (stops == 0) check.problem(kFile, "lists no map stop", "map stages", "mapStages::i");
  int lines = 0;
  for (int s = 1; s <= stops; ++s) {
    // The second pass finds a stop's stages by its id, so the id must be its group number.
    if (filenumbers::toInt(file->getFloat(stopKey(s, "id"))) != s)
      check.problem(kFile, "stop " + std::to_string(s) + " has another id than its group number", "map stages",
                    stopKey(s, "id"));
    const int title = filenumbers::toInt(file->getFloat(stopKey(s, "title")));
    if (title < 1) check.problem(kFile, "names no line of its title", "map stages", stopKey(s, "title"));
    // The highest title line over all stops: titles 2, 7 and 4 ask for 7 lines.
    lines = std::max(lines, title);
    for (int r = 1; r <= filenumbers::toInt(file->getFloat(stopKey(s, "routes"))); ++r) {
      const int to = filenumbers::toInt(file->getFloat(stopKey(s, "route" + std::to_string(r) + "::stageTo")));
      if (to < 1 || to > stops)
        check.problem(kFile, "a route leads to stop " + std::to_string(to) + ", which does not exist", "map stages",
                      stopKey(s, "route" + std::to_string(r)));
    }
  }
  check.needText(kNames, kFile, "title", lines);
}
