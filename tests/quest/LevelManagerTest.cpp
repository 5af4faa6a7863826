/*
 * Checks the quest's stage list as the fixture loads it: the shipped stages with their stops,
 * levels and objectives; a hand-written stage file; unlock and special-entry conditions against
 * passed records; and the random deal used by free play. levels_ and stops_ come from
 * QuestFixture. _setupStages reads a file into stages and _setupStagesConnection must follow it
 * before conditions are used. The pass helper makes records marked both passed and allReadyPassed,
 * the pair that opens later stages.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/Files.h"
#include "quest/QuestTable.h"
#include "resources/RCMFile.h"
#include "support/LogCapture.h"
#include "QuestFixture.h"

namespace {

class LevelManagerTest : public QuestFixture {
 protected:
  // Gives the profile a passed record of each stage id.
  static void pass(TProfile& profile, std::initializer_list<int> ids) {
    // Ids are pushed as given, with no check for duplicates or for unknown stages, so tests can
    // feed ids like 999 or -5.
    for (int id : ids) {
      auto record = std::make_shared<TStageData>();
      record->id = id;
      record->passed = record->allReadyPassed = 1;
      profile.stages.push_back(record);
    }
  }
};

TEST_F(LevelManagerTest, TheShippedVoyageHasThirtyFourStagesEveryOneOnAStopWithLevels) {
  ASSERT_EQ(levels_->stages.size(), 34u);
  // The ids run without gaps from 0 to 33, matching the size checked above.
  for (int id = 0; id <= 33; ++id) {
    const TStage* stage = levels_->getStageById(id);
    ASSERT_NE(stage, nullptr) << id;
    EXPECT_NE(stage->myMapStage, nullptr) << id;
    EXPECT_FALSE(stage->title.empty()) << id;
    EXPECT_GE(stage->levelCount(), 1) << id;
    EXPECT_LE(stage->levelCount(), 10) << id;
    EXPECT_GE(stage->objectives.size(), 1u) << id;
    EXPECT_LE(stage->objectives.size(), 3u) << id;
  }
  EXPECT_GE(levels_->getStageById(0)->levelCount(), 3) << "the tutorial";
  EXPECT_GE(levels_->getStageById(1)->levelCount(), 2);
  // Every stop lists its stages in the second pass.
  for (const TMapStagePtr& stop : stops_->mapStages) EXPECT_FALSE(stop->allMyStages.empty()) << stop->id;
  // Magic cards for overall levels 1 to 330.
  EXPECT_NE(levels_->getMagicData(330), nullptr);
}

TEST_F(LevelManagerTest, GetLevelDealsTheListedFileAndNothingOutsideTheList) {
  const TStage& stage = *levels_->getStageById(3);
  // Level numbers start at 1: 0 and one past the count give null.
  EXPECT_EQ(stage.getLevel(0), nullptr);
  EXPECT_EQ(stage.getLevel(stage.levelCount() + 1), nullptr);
  const TLevelPtr first = stage.getLevel(1);
  ASSERT_NE(first, nullptr);
  // The first listed file is level 1; the two are compared by their number of cards.
  const TLevelPtr same = loadLevelFile(stage.levelsUrls[0], 0, 0, 0);
  EXPECT_EQ(first->cards.size(), same->cards.size());
  EXPECT_NE(stage.getLevelForFreePlay(stage.levelCount()), nullptr);
}

TEST_F(LevelManagerTest, AFileOfOneGroupAndConditionsOnUnknownStages) {
  // "stages::i" is the highest group number: 0 describes one stage.
  const std::string path = dataHome_ / "stages.dat";
  auto file = newDataFile();
  file->setFloat("stages::i", 0);
  file->setFloat("stages::stage0::id", 5);
  file->setFloat("stages::stage0::myPoint", 1);
  file->setFloat("stages::stage0::unlockConditions::i", 2);
  file->setFloat("stages::stage0::unlockConditions::unlockedStage1", 40);
  file->setFloat("stages::stage0::unlockConditions::unlockedStage2", 41);
  file->setFloat("stages::stage1::id", 6);  // beyond "stages::i": not read
  ASSERT_EQ(file->save(path), 1);
  // Conditions are linked to stages only in the second call, so the order matters.
  levels_->_setupStages(*stops_, path);
  levels_->_setupStagesConnection();
  ASSERT_EQ(levels_->stages.size(), 1u);
  const TStage& stage = *levels_->stages[0];
  EXPECT_EQ(stage.id, 5);
  EXPECT_EQ(stage.levelCount(), 0);
  EXPECT_EQ(stage.getLevel(1), nullptr);
  TProfile& player = select(0, 1);
  // Both conditions name missing stages and are skipped, which leaves stage 5 open.
  EXPECT_TRUE(stage.isAvailableFor(player)) << "conditions naming no stage are skipped";
}

TEST_F(LevelManagerTest, StagesOpenAsTheirConditionsArePassed) {
  // Stage 4 needs 3; special stage 6 opens with 3 and is entered once 3, 4 and 5 are passed.
  struct Case {
    std::initializer_list<int> passed;
    int stage;
    bool available, enterable;
  } cases[] = {
      {{}, 0, true, true},          {{}, 1, false, true},       {{0}, 1, true, true},
      {{0, 1, 2}, 4, false, true},  {{0, 1, 2, 3}, 4, true, true},
      {{0, 1, 2}, 6, false, false}, {{0, 1, 2, 3}, 6, true, false}, {{0, 1, 2, 3, 4, 5}, 6, true, true},
      {{0, 1, 2, 3, 4, 5}, 7, true, true}, {{0, 1, 2, 3, 4}, 7, false, true},
  };
  for (const Case& c : cases) {
    TProfile player;
    pass(player, c.passed);
    const TStage& stage = *levels_->getStageById(c.stage);
    EXPECT_EQ(stage.isAvailableFor(player), c.available) << "stage " << c.stage;
    EXPECT_EQ(stage.specConditionsPassedBy(player), c.enterable) << "stage " << c.stage;
  }
  // A record that is passed but not yet finished does not open anything.
  TProfile player;
  pass(player, {0});
  // Passed but with allReadyPassed 0, stage 0 does not count, so stage 1 stays closed.
  player.stages[0]->allReadyPassed = 0;
  EXPECT_FALSE(levels_->getStageById(1)->isAvailableFor(player));
  // An id of -1 is reported as passed.
  EXPECT_EQ(player.isStagePassed(-1), 1);
}

TEST_F(LevelManagerTest, FreePlayDrawsOnlyAmongStagesThePlayerHasReached) {
  struct Case {
    const char* what;
    std::initializer_list<int> records;
    std::set<int> allowed;  // the stages (as numbered on the table) it may deal
  } cases[] = {
      {"no profile records", {}, {1}},
      {"records of stages 0 and 3", {0, 3}, {1, 3}},
      {"a record of a stage that does not exist", {2, 999}, {1, 2}},
      {"a negative id", {-5}, {1}},
  };
  for (const Case& c : cases) {
    TProfile player;
    pass(player, c.records);
    std::set<int> dealt;
    // Sixty draws per case; the set of stage numbers dealt must equal the allowed set exactly,
    // neither more nor less.
    for (int n = 0; n < 60; ++n) {
      const TLevelPtr level = levels_->getRandomLevel(&player);
      ASSERT_NE(level, nullptr) << c.what;
      dealt.insert(player.freeStageNumber);
      // The first stage is shown as stage 1.
      const int stageId = player.freeStageNumber == 1 && !player.getStageData(1) ? 0 : player.freeStageNumber;
      const TStage* stage = levels_->getStageById(stageId);
      ASSERT_NE(stage, nullptr);
      EXPECT_GE(player.freeLevelNumber, 1) << c.what;
      EXPECT_LE(player.freeLevelNumber, stage->levelCount()) << c.what;
    }
    EXPECT_EQ(dealt, c.allowed) << c.what;
  }
  EXPECT_NE(levels_->getRandomLevel(nullptr), nullptr) << "free play without a profile deals the first stage";
}

}  // namespace
