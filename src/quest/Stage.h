#pragma once
// One stage of the quest: a group of card levels played one after another,
// with its marker on the sea chart, its map stop, its objectives and the
// stages that must be passed before it becomes available. A special stage
// can only be entered once its special conditions are passed too.
#include <memory>
#include <string>
#include <vector>

#include "cards/Level.h"
#include "quest/Objective.h"

class TMapStage;
class TProfile;

class TStage {
 public:
  // The chart's presentation back to its start: used when a new quest starts.
  void reset();
  // Level n (from 1) dealt for the quest: shuffled, with magic cards and
  // swords; nothing when n is outside the list.
  TLevelPtr getLevel(int n) const;
  // The same file dealt for free play: shuffled, without magic cards or swords.
  TLevelPtr getLevelForFreePlay(int n) const;
  int levelCount() const { return static_cast<int>(levelsUrls.size()); }

  // Every unlock condition is passed by the player (conditions that name no
  // stage are skipped, so a stage without conditions is always available).
  bool isAvailableFor(const TProfile& player) const;
  // Every special condition is passed: a special stage can be entered.
  bool specConditionsPassedBy(const TProfile& player) const;

  int id = 0;
  std::string title;
  std::vector<std::string> levelsUrls;  // level n is entry n - 1
  int x = 0, y = 0;                     // the marker on the chart
  int img[2] = {0, 1};                  // indexes of its two marker pictures (passed, not passed)
  int upOrDown = 0;                     // the side its label is drawn on
  TMapStage* myMapStage = nullptr;      // its stop, or nothing when the id names none
  float myPointX = 0, myPointY = 0;     // the stop's point
  std::vector<TObjective> objectives;
  std::vector<TStage*> unlockConditions;  // nothing for an id that names no stage
  int specStage = 0;
  std::vector<TStage*> specStageConditions;
  std::vector<std::string> pomList, specStageConditionsPom;  // the ids as read, resolved later
  int alreadyUnlocked = 0;  // its reveal on the chart has been shown
  int showMeUnlocked = 0;   // a special stage whose padlock is about to open
  // The chart's presentation state.
  float per = 0, dPer = 0, a = 0, da = 0, overA = 0, dOverA = 0, kat = 0, odl = 0, unP = 0, dUnP = 1;

 private:
  TLevelPtr _load(int n, int magic, int swords) const;
};

using TStagePtr = std::shared_ptr<TStage>;
