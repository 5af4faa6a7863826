/*
 * Tests Control's quest steps, each returning the name of the next screen. FakeTable is installed
 * as the TQuestTable, records each level handed to setLevel, and counts calls that open the
 * objectives. Tests can therefore check what reached the table without a display. The profile
 * comes from the fixture's select(), which makes it current.
 */
#include <gtest/gtest.h>

#include "app/Control.h"
#include "quest/QuestTable.h"
#include "QuestFixture.h"

namespace {

class FakeTable : public TQuestTable {
 public:
  // Keeps each level handed over, in order, for the assertions.
  void setLevel(const TLevelPtr& level) override { given.push_back(level); }
  // Always reports a game in play with no cards left.
  bool playing() const override { return true; }
  int cardsLeft() const override { return 0; }
  void clearSalvos() override {}
  void showObjectivesFirst() override { ++objectivesFirst; }
  std::vector<TLevelPtr> given;
  int objectivesFirst = 0;
};

class QuestStepsTest : public QuestFixture {
 protected:
  ScopedRunObject<FakeTable, TQuestTable> table_;
};

// Resuming resumes: a level in progress goes on on the table (opening with
// the stage's objectives), a finished level leads on to the next, anything
// else to the map; a new voyage only when the player asks for one.
TEST_F(QuestStepsTest, ResumingGoesWhereThePlayerLeftAndNeverStartsANewVoyage) {
  struct Case {
    const char* what;
    int stage;
    const char* where;
    bool levelInProgress, levelFinished;
    const char* next;
    size_t handed;
  } cases[] = {
      {"a table saved empty", 5, "Main-GAME", false, false, "MAPA", 0},
      {"a table in progress", 5, "Main-GAME", true, false, "MAIN-GAME", 1},
      {"a table in progress, its screen lost", 5, "", true, false, "MAIN-GAME", 1},
      {"a table in progress, its screen damaged", 5, "  ", true, false, "MAIN-GAME", 1},
      {"a level finished and paid", 5, "Main-GAME", false, true, "GET-NEXT-LEVEL", 0},
      {"a level finished, its screen lost", 5, "", false, true, "GET-NEXT-LEVEL", 0},
      {"on the map", 8, "MAPA", false, false, "MAPA", 0},
      {"on the map after an earlier try of the stage", 8, "MAPA", false, true, "MAPA", 0},
      {"the tutorial deals its level again", 0, "Main-GAME", false, false, "MAIN-GAME", 1},
      {"nothing on the table, no screen", 3, "", false, false, "MAPA", 0},
  };
  for (const Case& c : cases) {
    // Every case starts at level 2 of its stage.
    TProfile& p = select(c.stage, 2);
    p.where = c.where;
    p.score = 5000;
    if (c.levelInProgress) p.loadMyLevel();
    // Records level 2 as finished. This runs while the mode is still the profile's default, before
    // it is set to free play.
    if (c.levelFinished) p.UPDATE_levelAndStage(300);
    // Free play is set last to show that resuming switches the mode back to "QUEST".
    p.tryb = "FREE-PLAY";
    const auto stagesBefore = p.stages.size();
    table_->given.clear();
    table_->objectivesFirst = 0;
    EXPECT_EQ(Control::RESUME_Quest(), c.next) << c.what;
    EXPECT_EQ(table_->given.size(), c.handed) << c.what;
    // Each level handed to a resumed table opens with the objectives, so the count equals the
    // levels handed.
    EXPECT_EQ(table_->objectivesFirst, static_cast<int>(c.handed)) << c.what << ": the objectives open a resumed table";
    for (const TLevelPtr& level : table_->given) EXPECT_NE(level, nullptr) << c.what;
    EXPECT_EQ(p.score, 5000) << c.what << ": resuming keeps the gold";
    EXPECT_EQ(p.stages.size(), stagesBefore) << c.what << ": resuming keeps the records";
    EXPECT_EQ(p.tryb, "QUEST");
  }
}

TEST_F(QuestStepsTest, ANewQuestStartsOnTheTutorialAndKeepsTheCalendar) {
  TProfile& p = select(12, 3);
  p.score = 800;
  p.aktDay = 90;
  // Unlocks map stop 1 to check that a new quest locks it again.
  stops_->mapStages[1]->alreadyUnlocked = 1;
  EXPECT_EQ(Control::NEW_Quest(), "STORY");
  EXPECT_EQ(p.stageID, 0);
  EXPECT_EQ(p.levelID, 1);
  EXPECT_EQ(p.score, 0);
  EXPECT_EQ(p.aktDay, 90);
  EXPECT_EQ(stops_->mapStages[1]->alreadyUnlocked, 0);
  ASSERT_EQ(table_->given.size(), 1u);
  // The tutorial level handed to the table is the profile's own dealt level.
  EXPECT_EQ(table_->given[0], p.questLevel);
}

TEST_F(QuestStepsTest, LosingOrLeavingAStageClearsItsRecord) {
  TProfile& p = select(6, 3);
  auto record = std::make_shared<TStageData>();
  record->id = 6;
  record->scores = 700;
  record->levels.push_back(std::make_unique<TLevelData>());
  p.stages.push_back(record);
  // Losing empties the stage record's levels and sends the player back to level 1 and the map.
  EXPECT_EQ(Control::STAGE_LOST(), "MAPA");
  EXPECT_TRUE(record->levels.empty());
  EXPECT_EQ(p.levelID, 1);
  // A level is added again to show that leaving for the map clears it too.
  record->levels.push_back(std::make_unique<TLevelData>());
  EXPECT_EQ(Control::QUEST_Back_to_Map(), "MAPA");
  EXPECT_TRUE(record->levels.empty());

  EXPECT_EQ(Control::RESTART_Level(), "MAIN-GAME");
  EXPECT_EQ(table_->given.size(), 1u);
  p.tryb = "FREE-PLAY";
  // In free play there is no next quest level, and the step returns to the main menu.
  EXPECT_EQ(Control::QUEST_getNextLevel(), "MAIN-MENU");
}

}  // namespace
