// The level end as the player sees it: the quest summary with its level
// table and objectives, the free-play summary, the stage's objectives as the
// stage begins and crossed out when reached, an award's pop-up and the
// awards screen. With QUILLMERE_SCREENSHOT_DIR set they are saved there as
// level-end-*.png.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "quest/AwardsScreen.h"
#include "quest/GiveAward.h"
#include "quest/LevelEndScreen.h"
#include "quest/LevelManager.h"
#include "quest/ObjectivesDone.h"
#include "quest/ProfileManager.h"
#include "quest/ShowObjectives.h"
#include "quest/Stage.h"
#include "quest/StageData.h"
#include "table/TableFixture.h"

namespace {

class LevelEndPictures : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    player = profileManager().createNewProfile("PICTURES").get();
    profileManager().profile = profileManager().profiles.back();
    player->tryb = "QUEST";
    player->stageID = 2;
    player->levelID = 2;
    player->stage = levelManager().getStageById(2);
    player->stage->objectives = {{TObjective::kStageScore, 2500}, {TObjective::kLongDrive, 8},
                                 {TObjective::kPerfectLevels, 1}};
    // The stage's first level was cleared to two cards.
    auto record = std::make_shared<TStageData>();
    record->id = 2;
    record->levels.push_back(std::make_unique<TLevelData>());
    record->levels.back()->id = 1;
    record->levels.back()->cardsLeft = 2;
    record->levels.back()->scores = 900;
    player->stages.push_back(record);
    level = layLevel(cardRow({3, 5, 7, 9}), {20, 21}, {2});
    player->questLevel = level;
    table->setLevel(level);
    table->prepare();
    runUntil([this] { return table->state == "NORMAL"; });
    level->score = 1000;
    level->driveMN = 1.5f;
    level->longestDrive = 9;
  }
  // Runs `n` frames of `screen` and reads the last (saved when asked); the
  // mean brightness of the screen's middle.
  double frames(TEkran& screen, int n, const char* name) {
    Pixels last;
    for (int i = 0; i < n; ++i) {
      clearFrame();
      screen.update();
      screen.draw();
      if (i == n - 1) {
        last = graphics().readPixels();
        const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR");
        if (dir && *dir) {
          EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/level-end-" + name + ".png"));
        }
      }
      endFrame(0);
    }
    double sum = 0;
    for (int y = 300; y < 460; ++y)
      for (int x = 400; x < 620; ++x) sum += (last.at(x, y)[0] + last.at(x, y)[1] + last.at(x, y)[2]) / 3.0;
    return sum / (160 * 220);
  }
  TProfile* player = nullptr;
  TLevelPtr level;
};

TEST_F(LevelEndPictures, TheSummariesOverTheTable) {
  TLevelEndScreen& summary = *levelEndScreen();
  level->cards.resize(2);
  summary.prepare(table, {level.get(), 75, nullptr});
  EXPECT_GT(frames(summary, 150, "quest"), 150) << "the parchment panel lies over the table";

  player->tryb = "FREE-PLAY";
  const TLevelPtr free = layLevel(cardRow({3, 5}), {20}, {2});
  free->score = 640;
  free->driveMN = 1.3f;
  summary.prepare(table, {free.get(), 42, nullptr});
  EXPECT_GT(frames(summary, 150, "free"), 150);
}

TEST_F(LevelEndPictures, TheObjectivesPanelsTheAwardAndTheAwardsScreen) {
  auto& show = *RunSlot<TShowObjectives>::get();
  show.prepareOver(table);
  EXPECT_GT(frames(show, 200, "objectives"), 120) << "the scroll has settled in the middle";

  player->stages.back()->levels.back()->cardsLeft = 0;  // the perfect level is met
  auto& done = *RunSlot<TObjectivesDone>::get();
  done.prepareOver(table, {"2"});
  frames(done, 280, "objectives-done");
  EXPECT_EQ(done.crossA, 1) << "the goal just reached is crossed out";

  auto& award = *giveAwardPopUp();
  award.prepare(*getAwardById(TAward::kSuperCombo), table);
  EXPECT_LT(frames(award, 40, "award"), 150) << "the veil darkens the table";

  player->awards = {1, 4, 5, 8};
  auto& awards = *RunSlot<TAwardsScreen>::get();
  awards.prepare(table);
  EXPECT_GT(frames(awards, 40, "awards"), 150) << "the parchment board";
}

}  // namespace
