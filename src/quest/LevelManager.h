#pragma once
// The quest's catalogue of stages and the magic-card table, loaded once while
// the loading screen runs. It answers lookups by id and builds the levels the
// card table plays: the level at a quest position (through the stage) and a
// random level for free play.
#include <memory>
#include <string>
#include <vector>

#include "cards/LevelMagic.h"
#include "quest/Stage.h"

class ContentCheck;
class TMapStages;
class TProfile;

class TLevelManager {
 public:
  static constexpr const char* kStagesFile = "data/stages.dat";
  static constexpr const char* kStageNames = "txt/#LANG#/stagesNames.txt";
  static constexpr const char* kMagicsFile = "data/magics.dat";

  // Reads the stages (each looks its stop up among `stops`, which must be
  // read first), resolves their conditions and reads the magic-card table.
  // The chart screen loads the marker pictures the stages' indexes name.
  void setup(const TMapStages& stops);
  // Every stage's chart presentation back to its start (a new quest).
  void reset();

  // Groups 0 to "stages::i" (the highest group number, not a count).
  void _setupStages(const TMapStages& stops, const std::string& path = kStagesFile);
  // Turns the ids read into stages; an id that names no stage is left empty.
  void _setupStagesConnection();
  // Row n of "magics::level" + n is overall level n's number of magic cards.
  void _setupMagics(const std::string& path = kMagicsFile);

  // The first stage with that id, or nothing; the second logs each stage compared.
  TStage* getStageById(int id) const;
  TStage* getStageById2(int id) const;
  // The row for that overall level number, or nothing.
  TLevelMagic* getMagicData(int levelN);
  // A free-play level of a stage the player has reached, drawn at random; its
  // stage and level numbers are recorded in the player. Without a player, or
  // with no record of an existing stage, a level of the first stage.
  TLevelPtr getRandomLevel(TProfile* player);
  int levelsInQuest() const;

  // Reads the catalogue files as setup does: every stop, level file, name line
  // and condition they name must exist.
  static void checkContent(ContentCheck& check);

  std::vector<TStagePtr> stages;  // in file order
  std::vector<std::unique_ptr<TLevelMagic>> magics;
};

// The level manager of the run.
TLevelManager& levelManager();
