#pragma once
// The stops of the sea chart, read from "data/mapStages.dat" in two passes:
// the first, before the stage catalogue, reads each stop's point, conditions,
// name and routes; the second, once the stages exist, lists the stages each
// stop shows and holds. The chart screen draws these very objects.
#include <string>
#include <vector>

#include "quest/MapStage.h"

class ContentCheck;
class TLevelManager;

class TMapStages {
 public:
  static constexpr const char* kFile = "data/mapStages.dat";
  static constexpr const char* kNames = "txt/#LANG#/mapStages.txt";

  // First pass: group s for s = 1 to "mapStages::i".
  void _setupMapStages(const std::string& path = kFile);
  // Second pass: "::stages" and "::allstages" of the group named by each
  // stop's id; ids that name no stage are left out.
  void _setupMapStages2(const TLevelManager& levels, const std::string& path = kFile);
  // The stop with that id, or nothing.
  TMapStage* getMapStageById(int id) const;
  // Every stop back to never revealed.
  void reset();

  // Reads the file as the two passes do and names the stop names it needs.
  static void checkContent(ContentCheck& check);

  std::vector<TMapStagePtr> mapStages;  // in file order
};

// The chart's stops of the run.
TMapStages& mapStages();
