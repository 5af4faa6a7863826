// The level-end summary in the booted game: it records and pays a quest
// level once, judges the stage's objectives at the stage's last level
// (boundaries count as met, a stage without objectives passes, a missed one
// loses the stage), and a quest level played by clicks ends in the summary,
// whose "go" hands the table's result to the controller.
#include <gtest/gtest.h>

#include "frame/PopUp.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Text.h"
#include "platform/Input.h"
#include "effects/Particle.h"
#include "effects/Particles.h"
#include "quest/Award.h"
#include "quest/AwardsScreen.h"
#include "quest/GiveAward.h"
#include "quest/LevelEndScreen.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "quest/ShopItems.h"
#include "quest/Stage.h"
#include "quest/StageData.h"
#include "table/TableFixture.h"

namespace {

// Each test builds its own profile and finished level on the booted table, so the only state
// shared between cases is the stage objects from the level manager, which some tests overwrite.
class LevelEnd : public TableTest {
 protected:
  // The current player at that quest position, playing `level`.
  TProfile& questPlayer(int stage, int levelId, const TLevelPtr& level) {
    // Every call makes a fresh profile with a new numbered name and makes it the current one, so
    // each case in a loop starts with no gold and no stage records of its own.
    TProfile& p = *profileManager().createNewProfile("TESTER" + std::to_string(++players_));
    profileManager().profile = profileManager().profiles.back();
    p.tryb = "QUEST";
    p.stageID = stage;
    p.levelID = levelId;
    p.stage = levelManager().getStageById(stage);
    p.questLevel = level;
    return p;
  }
  // A finished level: 1000 points, x 1.5, `left` cards still on the table.
  TLevelPtr finished(size_t left, int longestDrive = 6) {
    // Five cards are laid and cut down to `left`, which picks the card bonus: 2 left gives 150, so
    // the total is (1000 + 150) x 1.5 = 1725.
    TLevelPtr level = layLevel(cardRow({3, 5, 7, 9, 11}), {20, 21}, {2});
    level->cards.resize(left);
    level->score = 1000;
    level->driveMN = 1.5f;
    level->longestDrive = longestDrive;
    return level;
  }
  // Answers every pop-up that opens (the lost stage's notice, an award).
  void answerPopUps() {
    // Enter lands on frames 5, 15, 25… and the click on frames 0, 10, 20…, so a notice closed by a
    // key and a pop-up closed by a click are both answered, never on the same frame.
    onEachFrame([](int frame) {
      if (frame % 10 == 5) Input::injectKeyPress(keys::kEnter);
      if (frame % 10 == 0) Input::injectClick(512, 100);
    });
  }
  int players_ = 0;
  // The named item must exist in the gui; the click goes to the middle of its rectangle.
  static void clickItem(TGui& gui, const char* name) {
    const TGuiObject* item = gui.getItem(name);
    Input::injectClick(item->dim.x + item->dim.w / 2, item->dim.y + item->dim.h / 2);
  }
};

TEST_F(LevelEnd, AQuestLevelIsRecordedAndPaidOnceAndLeavesNothingToFinishAgain) {
  const TLevelPtr level = finished(2);
  TProfile& p = questPlayer(1, 1, level);
  p.score = 100;
  TLevelEndScreen& summary = *levelEndScreen();
  summary.prepare(table, {level.get(), 75, nullptr});

  // 75 seconds reads as minutes and seconds: one minute, fifteen.
  EXPECT_EQ(summary._totalScore, 1725);
  EXPECT_EQ(summary._time, "01:15");
  // 100 gold before plus the 1725 total.
  EXPECT_EQ(p.score, 1825) << "the gold grows by the total";
  const TLevelData* stored = p.getActStage()->getLevelData(1);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->scores, 1725);
  EXPECT_EQ(stored->cardsLeft, 2);
  EXPECT_EQ(p.logCardsLeft, 2);
  EXPECT_TRUE(level->cards.empty() && level->deck.empty() && level->spot.empty())
      << "paid: the table is emptied in the same step";
  EXPECT_EQ(summary.Gui->getItemAs<TText>("quest_levelTotal_value")->_txt, "1725");
  EXPECT_EQ(summary.Gui->getItemAs<TText>("quest_multiplier_value")->_txt, "1.5");
  // An item's _v is 1 while shown and 0 while hidden, as the free-play check below relies on.
  EXPECT_EQ(summary.Gui->getItem("quest_bonustitle2")->_v, 1);
  EXPECT_EQ(summary.Gui->getItem("quest_bonustitle1")->_v, 0);
  EXPECT_EQ(summary.Gui->getItem("free_levelTotal_value")->_v, 0) << "free-play items hide in the quest";
}

// The drive that ends a level raises the level's longest drive only (no deck
// click follows it): the summary never shows a best ever below this level's.
TEST_F(LevelEnd, TheSummaryRaisesThePlayersLongestDriveToTheLevels) {
  // Each case gives the player's best drive before, this level's longest drive, the drive shown
  // afterwards, and the level's new-record flag; an equal drive (12 against 12) keeps the best but
  // sets no record.
  const struct {
    int best, level, shown, newRecord;
  } cases[] = {{6, 12, 12, 1}, {15, 12, 15, 0}, {12, 12, 12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const TLevelPtr level = finished(2, c.level);
    TProfile& p = questPlayer(1, 1, level);
    p.longestDrive = c.best;
    levelEndScreen()->prepare(table, {level.get(), 75, nullptr});
    EXPECT_EQ(levelEndScreen()->_longestDrive, c.shown);
    EXPECT_EQ(p.longestDrive, c.shown);
    EXPECT_EQ(level->newRecord, c.newRecord);
  }
}

// The counting house's five per cent is paid wherever the summary shows it.
TEST_F(LevelEnd, TheKasaBonusIsPaidInBothModesAndFreePlayRecordsNoStage) {
  // (1000 + 150 + 57) x 1.5 = 1810.5, cut to 1810; a new profile has no gold, so its score equals
  // the total. In free play the profile gets a null quest level.
  for (const bool quest : {false, true}) {
    SCOPED_TRACE(quest ? "quest" : "free play");
    const TLevelPtr level = finished(2);
    TProfile& p = questPlayer(1, 1, quest ? level : nullptr);
    if (!quest) p.tryb = "FREE-PLAY";
    // The item is looked up by number and then checked by its name, so a wrong number fails here
    // instead of in the totals.
    p.items.push_back(getShopItemById(8));
    ASSERT_NE(p.getMyItem("KASA+5"), nullptr) << "the counting house sells it";
    TLevelEndScreen& summary = *levelEndScreen();
    summary.prepare(table, {level.get(), 75, nullptr});
    EXPECT_EQ(summary._totalScore, 1810);
    EXPECT_EQ(p.score, 1810);
    if (quest) {
      EXPECT_NE(summary.Gui->getItemAs<TText>("quest_levelTotal_value")->_txt.find("1810"), std::string::npos);
      EXPECT_NE(summary.Gui->getItemAs<TText>("quest_levelTotal_value")->_txt.find("+5%"), std::string::npos);
    } else {
      EXPECT_EQ(p.getActStage(), nullptr);
      EXPECT_NE(summary.Gui->getItemAs<TText>("free_levelTotal")->_txt.find("+5%"), std::string::npos);
      EXPECT_EQ(summary.Gui->getItem("quest_levelTotal_value")->_v, 0);
    }
  }
}

TEST_F(LevelEnd, TheLastLevelPassesOrLosesTheStageByItsObjectives) {
  // Without answers the lost stage's notice or an award pop-up would hold the summary open.
  answerPopUps();
  const struct {
    const char* what;
    std::vector<TObjective> objectives;
    size_t left;
    const char* result;
  } cases[] = {
      {"no objectives", {}, 2, ""},
      {"score exactly met", {{TObjective::kStageScore, 1725}}, 2, ""},
      {"score one short", {{TObjective::kStageScore, 1726}}, 2, "LOSE-STAGE"},
      {"cards left exactly met", {{TObjective::kFewCardsLeft, 2}}, 2, ""},
      {"one card too many", {{TObjective::kFewCardsLeft, 1}}, 2, "LOSE-STAGE"},
      {"drive exactly met", {{TObjective::kLongDrive, 6}}, 2, ""},
      {"one of two missed", {{TObjective::kLongDrive, 6}, {TObjective::kPerfectLevels, 1}}, 2, "LOSE-STAGE"},
      {"perfect level", {{TObjective::kPerfectLevels, 1}}, 0, ""},
  };
  // The same stage object serves every case, each setting its own objectives before the level is
  // finished.
  TStage* stage = levelManager().getStageById(2);
  for (const auto& c : cases) {
    stage->objectives = c.objectives;
    const TLevelPtr level = finished(c.left);
    // The level id is the stage's level count, so this is the stage's last level, where objectives
    // are judged; the level scores 1725 with a longest drive of 6, which is why those values count
    // as exactly met.
    TProfile& p = questPlayer(2, stage->levelCount(), level);
    TLevelEndScreen& summary = *levelEndScreen();
    summary.prepare(table, {level.get(), 30, nullptr});
    // The verdict is written by goNext, not by prepare.
    summary.goNext();
    EXPECT_EQ(summary.wynik, c.result) << c.what;
    EXPECT_EQ(p.getActStage()->passed, std::string(c.result).empty() ? 1 : 0) << c.what;
    // A lost stage sets loadLevelAgain; a passed one leaves it at 0.
    EXPECT_EQ(summary.loadLevelAgain, std::string(c.result).empty() ? 0 : 1) << c.what;
  }
}

TEST_F(LevelEnd, AMiddleLevelWithEveryObjectiveMetMarksTheStagePassedEarly) {
  TStage* stage = levelManager().getStageById(2);
  ASSERT_GT(stage->levelCount(), 1);
  // Level 1 scores (1000 + 100 for 3 cards left) x 1.5 = 1650, above the 1000 asked, so the stage
  // is marked passed before its last level.
  stage->objectives = {{TObjective::kStageScore, 1000}};
  const TLevelPtr level = finished(3);
  TProfile& p = questPlayer(2, 1, level);
  TLevelEndScreen& summary = *levelEndScreen();
  summary.prepare(table, {level.get(), 30, nullptr});
  summary.goNext();
  EXPECT_EQ(summary.wynik, "");
  EXPECT_EQ(p.getActStage()->passed, 1);
}

TEST_F(LevelEnd, AnAwardIsInTheProfileWhileItsPopUpShowsAndThePopUpClosesByItself) {
  TProfile& p = questPlayer(1, 1, finished(2));
  bool ownedDuringPopUp = false;
  int popUpFrames = 0;
  // A pop-up counts as showing on every frame its alpha is above zero, and the award is checked on
  // each of those frames.
  onEachFrame([&](int) {
    if (giveAwardPopUp()->alpha > 0) {
      ++popUpFrames;
      ownedDuringPopUp = ownedDuringPopUp || p.haveAward(TAward::kEasyCombo);
    }
  });
  EXPECT_EQ(TAward::check_easyCombo(table, 8), TAward::kEasyCombo);
  EXPECT_TRUE(ownedDuringPopUp) << "a quit during the pop-up keeps the award";
  // Four seconds of 60 frames, then the fade: it went without a click.
  EXPECT_GE(popUpFrames, 240);
  // An upper bound of 320 leaves 80 frames for the fade after the 240 frames of waiting.
  EXPECT_LT(popUpFrames, 320);
}

TEST_F(LevelEnd, AQuestLevelPlayedByClicksEndsInTheSummaryAndGoLeavesIt) {
  TMainGame& t = play(cardRow({3, 4}), {20, 21}, {2});
  TProfile& p = questPlayer(2, 1, t.level);
  levelManager().getStageById(2)->objectives.clear();
  bool summaryShown = false;
  // While the summary waits, "go" is clicked every 20 frames; otherwise an open award pop-up is
  // clicked away so the run can reach the summary.
  onEachFrame([&](int frame) {
    TLevelEndScreen& summary = *levelEndScreen();
    if (summary.state == "WAIT") {
      summaryShown = true;
      if (frame % 20 == 0) clickItem(*summary.Gui, "go");
    } else if (giveAwardPopUp()->alpha > 0 && frame % 20 == 0) {
      Input::injectClick(512, 100);  // the perfect clear's award
    }
  });
  t.useCard(card(3));
  t.useCard(card(4));
  // The run gives up after 3000 frames; the table's wynik is set only once the summary is left.
  ASSERT_TRUE(runUntil([&] { return !t.wynik.empty(); }, 3000)) << "the level ended and the summary was left";
  EXPECT_TRUE(summaryShown);
  EXPECT_EQ(t.wynik, "GET-NEXT-LEVEL");
  const TLevelData* stored = p.getActStage()->getLevelData(1);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->cardsLeft, 0);
  // Clearing every card is worth a 500 bonus before the multiplier, so the score must rise above
  // 500.
  EXPECT_GT(p.score, 500) << "the cleared table's bonus and its points were paid";
  EXPECT_TRUE(p.haveAward(TAward::kPerfect1));
}

TEST_F(LevelEnd, TheAwardsBoardEndsTheTablesSalvosAndParticlesItHides) {
  TMainGame& t = play(cardRow({3, 4}), {20, 21}, {2});
  auto& awards = *RunSlot<TAwardsScreen>::get();
  onEachFrame([&](int frame) {
    // Escape is pressed every tenth frame once the board is fully shown, so mainloop returns.
    if (awards.alpha >= 1 && frame % 10 == 0) Input::injectKeyPress(keys::kEscape);
  });
  t.cannon.createPerfectEffect();
  createParticle(0, 100, 100, 300, 300, 200, 100, {255, 255, 255}, 1, 0, 1, 1, 0, 0, BlendMode::Alpha, 0, 60000);
  ASSERT_FALSE(particleList().empty());
  // The board's own loop runs here and returns only when it is closed.
  awards.mainloop(&t);
  // Nothing behind the board moves them on: left, they would hang frozen on the table.
  EXPECT_TRUE(t.cannon.salvoBalls.empty());
  EXPECT_TRUE(t.cannon.droppedBalls.empty());
  EXPECT_TRUE(particleList().empty());
}

}  // namespace
