// What the table tells the player besides the cards: the stage's objectives
// under the hovered title (quest only, met ones as met) and the top deck card
// pulsing for a helped player who has nothing to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "quest/ShopItem.h"
#include "quest/Stage.h"
#include "quest/StageData.h"
#include "support/GamePictures.h"
#include "table/TableFixture.h"

namespace {

class TableHelp : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    player = profileManager().createNewProfile("HELPED").get();
    profileManager().profile = profileManager().profiles.back();
    player->tryb = "QUEST";
    player->stageID = 2;
    player->levelID = 2;
    player->stage = levelManager().getStageById(2);
    ASSERT_NE(player->stage, nullptr);
  }

  // The leftmost column of near-white pixels in the rectangle, or INT_MAX.
  static int leftmostWhite(const Pixels& p, int x0, int y0, int w, int h) {
    int left = INT_MAX;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (p.at(x, y)[0] > 225 && p.at(x, y)[1] > 225 && p.at(x, y)[2] > 225) left = std::min(left, x);
    return left;
  }

  void hoverTitle(bool over) {
    if (over) Input::injectMouseMove(160, 30);
    else Input::injectMouseMove(600, 420);
    frames(60);
  }

  TProfile* player = nullptr;
};

TEST_F(TableHelp, HoveringTheTitleOpensTheObjectivesInTheQuestOnly) {
  player->stage->objectives = {{TObjective::kStageScore, 2500}, {TObjective::kLongDrive, 8},
                               {TObjective::kPerfectLevels, 1}};
  TMainGame& t = play(cardRow({3, 5, 7}, 420), {20, 21}, {2});
  ASSERT_EQ(t.hud.objectives.size(), 3u);
  EXPECT_FALSE(t.hud.allObjectivesDone());
  EXPECT_NE(t.hud.objectives[1].txt.find('8'), std::string::npos) << t.hud.objectives[1].txt;
  const int boxH = static_cast<int>(t.hud.objectivesHeight) + 30;
  ASSERT_GT(boxH, 60);
  hoverTitle(false);  // the pointer starts in the corner, over the title
  EXPECT_FLOAT_EQ(t.hud.overTA, 0);
  const Pixels closed = shot();

  hoverTitle(true);
  EXPECT_FLOAT_EQ(t.hud.overTA, 1);
  const Pixels open = shot();
  // The outline is solid black; the box darkens the table under it; the goals are written in white.
  for (const int y : {62, 60 + boxH / 2, 60 + boxH - 2}) {
    const unsigned char* edge = open.at(100, y);
    EXPECT_LT(edge[0] + edge[1] + edge[2], 20) << "y " << y;
  }
  // Left of the title, where no text stands.
  EXPECT_LT(meanBrightness(open, 103, 63, 20, 20), meanBrightness(closed, 103, 63, 20, 20) * 0.7);
  EXPECT_LE(leftmostWhite(open, 104, 90, 260, boxH - 32), 114) << "the goals start at the box's left";
  EXPECT_EQ(leftmostWhite(closed, 104, 90, 260, boxH - 32), INT_MAX);

  hoverTitle(false);
  EXPECT_FLOAT_EQ(t.hud.overTA, 0);
  EXPECT_NEAR(meanBrightness(shot(), 100, 60, 270, boxH), meanBrightness(closed, 100, 60, 270, boxH), 1.0);

  // Free play has no stage goals to show, hovered or not.
  player->tryb = "FREE-PLAY";
  hoverTitle(true);
  EXPECT_NEAR(meanBrightness(shot(), 100, 60, 270, boxH), meanBrightness(closed, 100, 60, 270, boxH), 1.0);
}

TEST_F(TableHelp, AGoalReachedInPlayShowsAsMetAndAllMetSaySo) {
  player->stage->objectives = {{TObjective::kLongDrive, 8}, {TObjective::kStageScore, 100000}};
  TMainGame& t = play(cardRow({30, 31, 32, 33, 34, 35}, 420), {20, 21, 22}, {26});
  ASSERT_EQ(t.hud.objectives.size(), 2u);
  EXPECT_EQ(t.hud.objectives[0].win, 0);

  // A drive of nine ends: the scroll crosses the goal out (Enter closes it)
  // and the table's panel then shows it met.
  onEachFrame([](int frame) {
    if (frame % 20 == 10) Input::injectKeyPress(keys::kEnter);
  });
  t.level->driveN = 9;
  frames(40);
  t.deckClicked();
  frames(3);
  onEachFrame([](int) {});
  EXPECT_EQ(t.hud.objectives[0].win, 1);
  EXPECT_EQ(t.hud.objectives[1].win, 0);
  EXPECT_FALSE(t.hud.allObjectivesDone());

  // A stage whose only goal is met: the panel says all is done, centred, instead of the goal.
  player->stage->objectives = {{TObjective::kLongDrive, 8}};
  t.prepare();
  ASSERT_TRUE(runUntil([&] { return t.state == "NORMAL"; }));
  EXPECT_TRUE(t.hud.allObjectivesDone());
  hoverTitle(true);
  const int boxH = static_cast<int>(t.hud.objectivesHeight) + 30;
  const int left = leftmostWhite(shot(), 104, 90, 260, boxH - 32);
  EXPECT_GT(left, 125) << "centred, not from the left edge";
  EXPECT_LT(left, 235);
}

TEST_F(TableHelp, TheTopDeckCardPulsesForAHelpedPlayerWithNothingToPlay) {
  player->tryb = "FREE-PLAY";
  const struct {
    const char* what;
    bool hintItem;
    std::vector<int> cards;
    bool pulses;
  } cases[] = {
      {"the hint item, nothing to play", true, {7, 9}, true},
      {"no help, nothing to play", false, {7, 9}, false},
      {"the hint item, a card to play", true, {3, 9}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player->items.clear();
    if (c.hintItem) {
      auto hint = std::make_shared<TShopItem>();
      hint->pwrID = "HINT";
      player->items.push_back(hint);
    }
    TMainGame& t = play(cardRow(c.cards, 420), {20, 21}, {2});
    EXPECT_FLOAT_EQ(t.hud.deckHelpA, 0) << "a new table starts dark";
    float highest = 0, lowestAfterPeak = 1;
    for (int i = 0; i < 60; ++i) {
      t.frame();
      highest = std::max(highest, t.hud.deckHelpA);
      if (highest >= 1) lowestAfterPeak = std::min(lowestAfterPeak, t.hud.deckHelpA);
    }
    EXPECT_EQ(highest >= 1, c.pulses);
    if (c.pulses) EXPECT_LT(lowestAfterPeak, 0.2f) << "it swings back down";
  }
}

TEST_F(TableHelp, TheDeckLightsUpWhenPulsedOrHoveredAndNotWhileAiming) {
  player->tryb = "FREE-PLAY";
  TMainGame& t = play(cardRow({7, 9}, 420), {20, 21}, {2});
  const TDim top = t.level->COUNT_firstDeckCardDim();
  const int x0 = static_cast<int>(top.x) - 40, y0 = static_cast<int>(top.y) - 60;
  frames(60);
  const double dark = meanBrightness(shot(), x0, y0, 80, 120);

  // The hint pulse at its height brightens the top card.
  t.mirefield = 1;
  ASSERT_TRUE(runUntil([&] { return t.hud.deckHelpA >= 1; }, 100));
  EXPECT_GT(meanBrightness(shot(), x0, y0, 80, 120), dark + 8);

  // Aiming the cannon puts the pulse out.
  t.setState("WAIT-FOR-SHOT");
  ASSERT_TRUE(runUntil([&] { return t.hud.deckHelpA == 0; }, 100));
  frames(40);
  EXPECT_FLOAT_EQ(t.hud.deckHelpA, 0);
  t.mirefield = 0;
  t.state = "NORMAL";

  // The pointer over the deck lights it the same way.
  Input::injectMouseMove(top.x, top.y);
  ASSERT_TRUE(runUntil([&] { return t.hud.deckOverA >= 1; }, 100));
  EXPECT_GT(meanBrightness(shot(), x0, y0, 80, 120), dark + 8);
  Input::injectMouseMove(600, 420);
  ASSERT_TRUE(runUntil([&] { return t.hud.deckOverA == 0; }, 100));
}

}  // namespace
