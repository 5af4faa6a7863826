/*
 * Surveys the selected stages: each level is dealt a set number of times and played by both the
 * search and greedy players. `surveyStage` first adds one row per level, then, for each deal,
 * plays every level once and builds a stage record per player to judge the stage's objectives.
 * `problems` compares the tallies with the minimum clear and objective shares. `report` renders
 * them as Markdown tables.
 */
#include "solver/VoyageSurvey.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "quest/StageData.h"
#include "solver/GreedyPlayer.h"
#include "solver/SearchPlayer.h"

namespace {

// The tutorial's levels are never shuffled: the game lays them out as written.
int shuffleFor(const TStage& stage) { return stage.id == 0 ? 0 : 1; }

// Gives each stage, level and deal its own reproducible seed for a given base: the same arguments
// always give the same seed.
uint64_t dealSeed(uint64_t base, int stage, int level, int deal) {
  return base * 1000003ULL + static_cast<uint64_t>(stage) * 10007ULL + static_cast<uint64_t>(level) * 101ULL +
         static_cast<uint64_t>(deal) * 7919ULL;
}

// Adds a passed level to the stage record, with the outcome's total as its score.
void record(TStageData& stage, int levelNumber, const TLevelOutcome& o) {
  auto level = std::make_unique<TLevelData>();
  level->id = levelNumber;
  level->passed = 1;
  level->cardsLeft = o.cardsLeft;
  level->multiplier = o.multiplier;
  level->longestDrive = o.longestDrive;
  level->scores = o.total;
  stage.levels.push_back(std::move(level));
  stage.findTheHighest();
}

// A stage with no objectives counts as met.
bool allMet(const std::vector<TObjective>& objectives, const TStageData& record) {
  return std::all_of(objectives.begin(), objectives.end(), [&](const TObjective& o) { return o.isMetBy(record); });
}

// Rounds half up: 2 of 3 gives 66.67 + 0.5, truncated to "67 %". A zero whole gives "-".
std::string percent(int part, int whole) {
  if (whole <= 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%d %%", static_cast<int>(100.0 * part / whole + 0.5));
  return text;
}

// One decimal: a sum of 7 over 2 gives "3.5"; zero count gives "-".
std::string mean(long long sum, int count) {
  if (count <= 0) return "-";
  char text[24];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(sum) / count);
  return text;
}

}  // namespace

std::string TVoyageSurvey::describe(const TObjective& objective) {
  // The objective's value is truncated to a whole number for the text.
  const int value = static_cast<int>(objective.value);
  switch (objective.typ) {
    case TObjective::kStageScore: return "score at least " + std::to_string(value);
    case TObjective::kPerfectLevels: return std::to_string(value) + " cleared table" + (value == 1 ? "" : "s");
    case TObjective::kLongDrive: return "a drive of " + std::to_string(value);
    case TObjective::kFewCardsLeft: return "at most " + std::to_string(value) + " cards left";
    // Unknown objective kinds show by their number.
    default: return "kind " + std::to_string(objective.typ);
  }
}

// Clears the previous results. Null stages are skipped; an empty `onlyStages` surveys every stage.
void TVoyageSurvey::run(const TLevelManager& manager, const std::vector<int>& onlyStages) {
  levels_.clear();
  stages_.clear();
  for (const TStagePtr& stage : manager.stages) {
    if (!stage) continue;
    if (!onlyStages.empty() && std::find(onlyStages.begin(), onlyStages.end(), stage->id) == onlyStages.end())
      continue;
    surveyStage(*stage);
  }
}

void TVoyageSurvey::surveyStage(const TStage& stage) {
  TStageSurvey summary;
  summary.stageId = stage.id;
  summary.name = stage.title;
  summary.objectives = stage.objectives;
  const size_t firstLevel = levels_.size();
  for (int n = 1; n <= stage.levelCount(); ++n) {
    TLevelSurvey level;
    level.stageId = stage.id;
    level.levelNumber = n;
    level.path = stage.levelsUrls[static_cast<size_t>(n - 1)];
    levels_.push_back(level);
  }
  // One search player serves every deal, since `play` resets its state.
  TSearchPlayer search(settings_.searchBudget);
  const TGreedyPlayer greedy;
  for (int deal = 0; deal < settings_.deals; ++deal) {
    TStageData bySearch, byGreedy;
    bool complete = true;
    for (int n = 1; n <= stage.levelCount(); ++n) {
      TLevelSurvey& level = levels_[firstLevel + static_cast<size_t>(n - 1)];
      TSolverTable table;
      // A failed deal leaves that level's tallies unchanged and marks the run incomplete, so no
      // objective counts as met for it.
      if (!table.deal(level.path, dealSeed(settings_.seed, stage.id, n, deal), shuffleFor(stage))) {
        complete = false;
        continue;
      }
      // Layout figures come from the first successful deal only.
      if (level.deals == 0) {
        level.tableCards = static_cast<int>(table.level().cards.size());
        level.deckCards = static_cast<int>(table.level().deck.size());
        for (const TCardPtr& card : table.level().cards) {
          level.rocks += card->utrudnienie1;
          level.water += card->utrudnienie2;
          level.snow += card->utrudnienie3;
          level.storms += card->utrudnienie4;
        }
      }
      // Both players leave the table as dealt, so the greedy player sees the same deal the search
      // saw.
      const TLevelOutcome s = search.play(table);
      const TLevelOutcome g = greedy.play(table);
      ++level.deals;
      level.clearedBySearch += s.cardsLeft == 0;
      level.clearedByGreedy += g.cardsLeft == 0;
      level.cardsLeftSearch += s.cardsLeft;
      level.cardsLeftGreedy += g.cardsLeft;
      level.totalSearch += s.total;
      level.totalGreedy += g.total;
      record(bySearch, n, s);
      record(byGreedy, n, g);
    }
    // Incomplete runs still count toward `runs`, which lowers the share met.
    ++summary.runs;
    summary.metBySearch += complete && allMet(stage.objectives, bySearch);
    summary.metByGreedy += complete && allMet(stage.objectives, byGreedy);
  }
  stages_.push_back(summary);
}

std::vector<std::string> TVoyageSurvey::problems() const {
  // A stage is flagged with no runs, or when the search met its objectives in fewer than
  // `kMinObjectiveShare` of runs. Were the share 0.5, 4 of 10 would be flagged.
  std::vector<std::string> found;
  for (const TStageSurvey& stage : stages_)
    if (stage.runs == 0 || stage.metBySearch < kMinObjectiveShare * stage.runs)
      found.push_back("stage " + std::to_string(stage.stageId) + " (" + stage.name + "): objectives met in " +
                      std::to_string(stage.metBySearch) + " of " + std::to_string(stage.runs) +
                      " runs by the search player");
  // A level is flagged likewise: with no deals, or when the search cleared it in fewer than
  // `kMinClearShare` of its deals.
  for (const TLevelSurvey& level : levels_)
    if (level.deals == 0 || level.clearedBySearch < kMinClearShare * level.deals)
      found.push_back("stage " + std::to_string(level.stageId) + " level " + std::to_string(level.levelNumber) + " (" +
                      level.path + "): cleared in " + std::to_string(level.clearedBySearch) + " of " +
                      std::to_string(level.deals) + " deals by the search player");
  return found;
}

std::string TVoyageSurvey::report() const {
  std::string out;
  out += "# The voyage's levels, played by the solver\n\n";
  out += "Written by `quillmere_solver` (`make levels-report`): every level of every stage dealt " +
         std::to_string(settings_.deals) +
         " times with the game's own loader and played with the game's own rules by two players. The search "
         "player knows every face and the deck's order (a depth-first search of at most " +
         std::to_string(settings_.searchBudget) +
         " positions a deal); the greedy player sees only the faces lying face up and plays the card that starts "
         "the longest run it can see. A run through a stage plays one deal of each of its levels; its objectives "
         "are judged on the record the run leaves, as the level-end summary judges them. Totals are the "
         "level-end summary's: (points + cards-left bonus) x multiplier. No shop items, swords or magic cards.\n\n";
  out += "## Stages\n\n";
  out += "| stage | name | levels | objectives | met: search | met: greedy |\n";
  out += "|---:|---|---:|---|---:|---:|\n";
  for (const TStageSurvey& stage : stages_) {
    std::string goals;
    for (const TObjective& o : stage.objectives) goals += (goals.empty() ? "" : "; ") + describe(o);
    // The level count comes from the rows surveyed for this stage.
    const auto count = std::count_if(levels_.begin(), levels_.end(),
                                     [&stage](const TLevelSurvey& l) { return l.stageId == stage.stageId; });
    out += "| " + std::to_string(stage.stageId) + " | " + stage.name + " | " + std::to_string(count) + " | " + goals +
           " | " + percent(stage.metBySearch, stage.runs) + " | " + percent(stage.metByGreedy, stage.runs) + " |\n";
  }
  out += "\n## Levels\n\n";
  out += "| stage | level | file | cards | deck | rocks / water / snow / storms | cleared: search | cleared: greedy "
         "| cards left: search | cards left: greedy | total: search | total: greedy |\n";
  out += "|---:|---:|---|---:|---:|---|---:|---:|---:|---:|---:|---:|\n";
  // Rates are rounded percents of deals, and the other figures are means per deal.
  for (const TLevelSurvey& l : levels_) {
    out += "| " + std::to_string(l.stageId) + " | " + std::to_string(l.levelNumber) + " | " + l.path + " | " +
           std::to_string(l.tableCards) + " | " + std::to_string(l.deckCards) + " | " + std::to_string(l.rocks) +
           " / " + std::to_string(l.water) + " / " + std::to_string(l.snow) + " / " + std::to_string(l.storms) +
           " | " + percent(l.clearedBySearch, l.deals) + " | " + percent(l.clearedByGreedy, l.deals) + " | " +
           mean(l.cardsLeftSearch, l.deals) + " | " + mean(l.cardsLeftGreedy, l.deals) + " | " +
           mean(l.totalSearch, l.deals) + " | " + mean(l.totalGreedy, l.deals) + " |\n";
  }
  return out;
}
