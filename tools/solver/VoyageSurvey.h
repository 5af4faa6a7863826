#pragma once
// Plays every level of every stage of the shipped voyage over many random
// deals with both players, and judges each stage's objectives on the record a
// run through the stage leaves (one deal of each of its levels), with the
// game's own objective test. Writes the report and names what is out of reach.
#include <cstdint>
#include <string>
#include <vector>

#include "quest/LevelManager.h"

struct TSurveySettings {
  int deals = 20;          // random deals of each level (runs through each stage)
  int searchBudget = 4000; // positions the search may look at in one deal
  uint64_t seed = 1;
};

// One level's figures over its deals.
struct TLevelSurvey {
  int stageId = 0;
  int levelNumber = 0;  // from 1 within its stage
  std::string path;
  int tableCards = 0, deckCards = 0;
  int rocks = 0, water = 0, snow = 0, storms = 0;
  int deals = 0;
  int clearedBySearch = 0, clearedByGreedy = 0;
  long long cardsLeftSearch = 0, cardsLeftGreedy = 0;
  long long totalSearch = 0, totalGreedy = 0;
};

// One stage's figures over its runs.
struct TStageSurvey {
  int stageId = 0;
  std::string name;
  std::vector<TObjective> objectives;
  int runs = 0;
  int metBySearch = 0, metByGreedy = 0;
};

class TVoyageSurvey {
 public:
  // A level cleared by the search player in fewer deals than this share is a near-certain loss.
  static constexpr double kMinClearShare = 0.1;
  // A stage whose objectives the search player meets in fewer runs than this is out of reach.
  static constexpr double kMinObjectiveShare = 0.5;

  explicit TVoyageSurvey(TSurveySettings settings) : settings_(settings) {}

  // Surveys every stage of the manager, in its order (or only those listed).
  void run(const TLevelManager& manager, const std::vector<int>& onlyStages = {});
  // What fails the voyage's bars, one line each naming the stage or the level.
  std::vector<std::string> problems() const;
  // The report as Markdown: a table of the stages and one of the levels.
  std::string report() const;

  const std::vector<TLevelSurvey>& levels() const { return levels_; }
  const std::vector<TStageSurvey>& stages() const { return stages_; }

  // "score at least 600", "at most 24 cards left", ...
  static std::string describe(const TObjective& objective);

 private:
  void surveyStage(const TStage& stage);

  TSurveySettings settings_;
  std::vector<TLevelSurvey> levels_;
  std::vector<TStageSurvey> stages_;
};
