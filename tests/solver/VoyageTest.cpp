// The shipped voyage as the solver plays it, and the solver's table on small
// layouts whose right play is known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/PlayRules.h"
#include "solver/GreedyPlayer.h"
#include "solver/SearchPlayer.h"
#include "solver/SolverSession.h"
#include "solver/SolverTable.h"
#include "solver/VoyageSurvey.h"
#include "support/GameSession.h"
#include "support/LevelFiles.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// Every stage's objectives within reach of a good player in most runs, and no
// level a near-certain loss: a modest number of deals, so it runs in seconds.
TEST(Voyage, EveryStageIsWithinReachAndNoLevelIsANearCertainLoss) {
  TSolverSession session;
  ASSERT_EQ(session.stages().stages.size(), 34u);
  TSurveySettings settings;
  settings.deals = 6;
  settings.searchBudget = 3000;
  TVoyageSurvey survey(settings);
  survey.run(session.stages());
  EXPECT_EQ(survey.stages().size(), 34u);
  EXPECT_GE(survey.levels().size(), 34u * 3);
  EXPECT_TRUE(survey.problems().empty()) << joined(survey.problems());
}

class SolverTableTest : public ::testing::Test {
 protected:
  std::string level(const std::vector<LevelCard>& cards, const std::vector<int>& deck) {
    const std::string path = folder_ / ("level" + std::to_string(++files_) + ".lvl");
    EXPECT_TRUE(writeLevelFile(path, cards, deck));
    return path;
  }
  static std::vector<int> playableIds(const TSolverTable& table) {
    std::vector<int> ids;
    for (const TCard* card : table.playableCards()) ids.push_back(card->cd->id);
    return ids;
  }

  TSolverSession session_;
  TempFolder folder_;
  int files_ = 0;
};

// Laid out as written (ids 1 to 13 are A to K), the pile starting on the
// first deck card: what may be played first, and whether the search clears it.
TEST_F(SolverTableTest, ObstaclesHoldCardsUntilTheirRuleLetsThemGo) {
  struct Case {
    const char* name;
    std::vector<LevelCard> cards;
    std::vector<int> deck;
    std::vector<int> playableFirst;
  };
  const Case cases[] = {
      // Snow stays face down while water is left; the 5 of water clears it.
      {"snow waits for the water", {{5, 100, 200, 0, 1}, {6, 300, 200, 0, 0, 1}}, {4}, {5}},
      // Rocks stay face down until the hammer under the 6 is free.
      {"rocks wait for the hammer", {{5, 100, 200, 1}, {105, 300, 200}, {6, 300, 260}}, {7}, {6}},
      // A storm card sends a copy and stays: it is played twice.
      {"a storm card plays twice", {{5, 100, 200, 0, 0, 0, 1}}, {4, 6}, {5}},
  };
  for (const Case& c : cases) {
    TSolverTable table;
    ASSERT_TRUE(table.deal(level(c.cards, c.deck), 1, 0)) << c.name;
    EXPECT_EQ(playableIds(table), c.playableFirst) << c.name;
    TSearchPlayer search(1000);
    EXPECT_EQ(search.play(table).cardsLeft, 0) << c.name;
    EXPECT_EQ(playableIds(table), c.playableFirst) << c.name << ": the search leaves the table as dealt";
  }
}

// The bars themselves: a stage whose objectives are never met and a level
// never cleared are named; a stage and level within reach are not.
TEST_F(SolverTableTest, TheSurveyNamesTheStageAndTheLevelThatMissTheBars) {
  TLevelManager manager;
  const auto stage = [&](int id, const std::string& path, float score) {
    auto s = std::make_shared<TStage>();
    s->id = id;
    s->title = "Fixture " + std::to_string(id);
    s->levelsUrls = {path};
    TObjective goal;
    goal.typ = TObjective::kStageScore;
    goal.value = score;
    s->objectives = {goal};
    manager.stages.push_back(s);
  };
  // The tutorial's id: laid out as written. A King and a 7 never fit a 3 and a 9.
  stage(0, level({{13, 100, 200}, {7, 300, 200}}, {3, 9}), 0);
  stage(1, level({{2, 100, 200}, {3, 300, 200}}, {1}), 1000000);
  stage(2, level({{2, 100, 200}, {3, 300, 200}}, {1}), 10);
  TSurveySettings settings;
  settings.deals = 3;
  TVoyageSurvey survey(settings);
  survey.run(manager);
  const std::string problems = joined(survey.problems());
  EXPECT_NE(problems.find("stage 0 level 1"), std::string::npos) << problems;
  EXPECT_NE(problems.find("stage 1 (Fixture 1): objectives met in 0 of 3 runs"), std::string::npos) << problems;
  EXPECT_EQ(problems.find("stage 1 level"), std::string::npos) << problems;
  EXPECT_EQ(problems.find("stage 2"), std::string::npos) << problems;
  EXPECT_NE(survey.report().find("| 2 | Fixture 2 | 1 | score at least 10 | 100 % | 100 % |"), std::string::npos)
      << survey.report();
}

TEST_F(SolverTableTest, AClearedDriveEarnsWhatTheSummaryPays) {
  // Seven cards in a row from the Ace: five pay 3, the sixth and seventh a
  // coin of 10, every one is a column worth 10; the drive's trail makes the
  // multiplier 1.2 and the cleared table adds 500.
  std::vector<LevelCard> cards;
  for (int id = 2; id <= 8; ++id) cards.push_back({id, 60.0f + 110 * id, 200});
  TSolverTable table;
  ASSERT_TRUE(table.deal(level(cards, {1}), 1, 0));
  const TLevelOutcome greedy = TGreedyPlayer().play(table);
  EXPECT_EQ(greedy.cardsLeft, 0);
  EXPECT_EQ(greedy.longestDrive, 7);
  EXPECT_FLOAT_EQ(greedy.score, 5 * 3 + 2 * 10 + 7 * 10);
  EXPECT_EQ(greedy.total, (105 + 500) * 12 / 10);
}

TEST(PlayRules, TheFiguresOfTheLevelEnd) {
  EXPECT_EQ(TPlayRules::levelTotal(1000, 2, 1.5f), 1725);
  EXPECT_EQ(TPlayRules::levelTotal(1000.7f, 0, 1.3f), 1950);  // whole points, then x 1.3
  const int bonus[] = {500, 250, 150, 100, 50, 0, 0};
  for (int left = 0; left < 7; ++left) EXPECT_EQ(TPlayRules::cardsLeftBonus(left), bonus[left]) << left;
  struct Drive {
    float old;
    int driveN;
    bool comboFive;
    float expected;
  };
  const Drive drives[] = {{1.0f, 5, false, 1.0f}, {1.0f, 6, false, 1.1f}, {1.0f, 5, true, 1.1f},
                          {1.3f, 9, false, 1.7f}, {2.9f, 7, false, 5.0f}};
  for (const Drive& d : drives)
    EXPECT_NEAR(TPlayRules::multiplierAfterDrive(d.old, d.driveN, d.comboFive, 5), d.expected, 1e-4)
        << d.old << " after " << d.driveN;
}

}  // namespace
