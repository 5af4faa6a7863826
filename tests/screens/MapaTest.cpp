// The sea map's rules on the shipped stages, without a display: the voyage's
// days, choosing a stage, "play", and which stops the chart shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quest/QuestFixture.h"
#include "screens/Mapa.h"

namespace {

class MapTest : public QuestFixture {
 protected:
  void SetUp() override {
    QuestFixture::SetUp();
    map.txtAlreadyPlayed = "sail again?";
    map.txtStageNotUnlocked = "sealed";
    map.askYesNo = [this](const std::string& text, TEkran*) {
      questions.push_back(text);
      return answer;
    };
    map.showNotice = [this](const std::string& text, TEkran*) {
      notices.push_back(text);
      return 1;
    };
  }

  static void pass(TProfile& p, int stage) {
    auto record = std::make_shared<TStageData>();
    record->id = stage;
    record->passed = record->allReadyPassed = 1;
    p.stages.push_back(record);
  }

  // What the map works out when it is shown.
  void visit() {
    map._prepareSelf();
    map._prepareAvailableStages();
    map._prepareAllStages();
    map._prepareMapStages();
  }

  TStage& stage(int id) { return *levels_->getStageById(id); }

  TMapa map;
  int answer = 0;
  std::vector<std::string> questions, notices;
};

TEST_F(MapTest, VoyageDaysAreOneForEveryFifteenPixelsAndAShortHopOfThreeToSix) {
  struct Case {
    int dx, dy;  // the second marker from the first
    int fewest, most;
  } cases[] = {
      {14, 0, 3, 6},  // no whole day: a short hop
      {30, 0, 2, 2},
      {44, 9, 2, 2},  // 44.9 pixels
      {45, 0, 3, 3},
      {0, 0, 3, 6},   // the same place
  };
  stage(1).x = 100;
  stage(1).y = 200;
  for (const Case& c : cases) {
    stage(2).x = 100 + c.dx;
    stage(2).y = 200 + c.dy;
    for (int draw = 0; draw < 20; ++draw)
      for (const int days : {map.CountDays(1, 2), map.CountDays(2, 1)}) {
        EXPECT_GE(days, c.fewest) << c.dx << "," << c.dy;
        EXPECT_LE(days, c.most) << c.dx << "," << c.dy;
      }
  }
}

TEST_F(MapTest, APassedStageAnsweredNoChangesNothing) {
  TProfile& p = select(3, 2);
  pass(p, 0);
  pass(p, 1);
  pass(p, 2);
  pass(p, 3);
  p.getStageData(1)->scores = 900;
  p.aktDay = 17;
  p.addDays = 4;
  visit();
  p.levelID = 2;  // a level part-way through, as the profile stood
  answer = 0;
  map.clickStage(stage(1));
  ASSERT_EQ(questions, std::vector<std::string>{"sail again?"});
  EXPECT_EQ(p.stageID, 3);
  EXPECT_EQ(p.levelID, 2);
  EXPECT_EQ(p.aktDay, 17);
  EXPECT_EQ(p.addDays, 4);
  EXPECT_EQ(map.wynik, "");
  EXPECT_EQ(map.clickedStage, nullptr);
  EXPECT_EQ(p.getStageData(1)->scores, 900);

  answer = 1;
  map.clickStage(stage(1));
  EXPECT_EQ(p.stageID, 1);
  EXPECT_EQ(p.levelID, 1);
  EXPECT_EQ(map.wynik, "MAIN-GAME");
  EXPECT_EQ(p.getStageData(1)->scores, 0) << "sailing a stage again starts its record afresh";
  ASSERT_NE(p.questLevel, nullptr);
}

TEST_F(MapTest, ALockedSpecialStageOnlyTellsWhy) {
  // Stage 6 is special: it opens once stages 3, 4 and 5 are passed.
  TProfile& p = select(3, 1);
  for (int s : {0, 1, 2, 3}) pass(p, s);
  p.aktDay = 9;
  visit();
  ASSERT_TRUE(stage(6).specStage);
  ASSERT_EQ(map.isStageUnlocked(6), 1) << "on the chart, but sealed";
  map.clickStage(stage(6));
  EXPECT_EQ(notices, std::vector<std::string>{"sealed"});
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(p.stageID, 3);
  EXPECT_EQ(p.aktDay, 9);
  EXPECT_EQ(p.addDays, 0);
  EXPECT_EQ(map.wynik, "");
}

TEST_F(MapTest, PlaySailsToTheFirstStageNotPassedAndElseReplaysTheCurrentOne) {
  struct Case {
    const char* what;
    std::vector<int> passed;
    bool objectivesMetMidStage;  // stage 1's record says its objectives are met, the stage is not over
    int expected;
  } cases[] = {
      {"a new voyage", {}, false, 0},
      {"the harbour passed", {0}, false, 1},
      {"a stage broken off after meeting its objectives", {0}, true, 1},
      {"two stages passed", {0, 1}, false, 2},
  };
  for (const Case& c : cases) {
    manager_->profiles.clear();
    TProfile& p = select(0, 1);
    for (int s : c.passed) pass(p, s);
    if (c.objectivesMetMidStage) {
      auto record = std::make_shared<TStageData>();
      record->id = 1;
      record->passed = 1;
      p.stages.push_back(record);
    }
    visit();
    EXPECT_EQ(map.getUnplayedStage(), c.expected) << c.what;
  }

  // Every stage on the chart passed: "play" sails the current stage again.
  manager_->profiles.clear();
  TProfile& p = select(5, 3);
  for (const TStagePtr& s : levels_->stages) pass(p, s->id);
  visit();
  EXPECT_EQ(map.getUnplayedStage(), 5);
  map.goPlay1();
  EXPECT_EQ(p.stageID, 5);
  EXPECT_EQ(p.levelID, 1);
  EXPECT_EQ(map.wynik, "MAIN-GAME");
  EXPECT_GE(p.addDays, 3) << "a hop to the same marker";
  EXPECT_LE(p.addDays, 6);
}

TEST_F(MapTest, TheHarbourStopIsAlwaysShownInFullAndOthersComeOutOfTheMistOnce) {
  TProfile& p = select(0, 1);
  visit();
  TMapStage* harbour = map.getMapStageById(1);
  TMapStage* gullrock = map.getMapStageById(2);
  ASSERT_NE(harbour, nullptr);
  ASSERT_NE(gullrock, nullptr);
  ASSERT_EQ(map.showMapStages.size(), 1u) << "a new voyage shows the harbour alone";
  EXPECT_EQ(map.showMapStages.front(), harbour);
  EXPECT_EQ(harbour->p, 1);
  EXPECT_EQ(harbour->unlockMe, 0);
  EXPECT_EQ(harbour->state, 1);

  // Stage 3 (Gullrock's first) available: the harbour's own passing test
  // holds, yet it stays current and whole; Gullrock reveals itself.
  for (int s : {0, 1, 2}) pass(p, s);
  visit();
  EXPECT_EQ(harbour->state, 1);
  EXPECT_EQ(harbour->unlockMe, 0);
  EXPECT_EQ(harbour->p, 1);
  ASSERT_EQ(map.showMapStages.size(), 2u);
  EXPECT_EQ(gullrock->unlockMe, 1);
  EXPECT_EQ(gullrock->p, 0);

  // Revealed once (as the profile keeps it over a restart), never again.
  gullrock->unlockMe = 0;
  gullrock->alreadyUnlocked = 1;
  gullrock->p = 0.4f;
  visit();
  EXPECT_EQ(gullrock->unlockMe, 0);
  EXPECT_EQ(gullrock->p, 1);
}

}  // namespace
