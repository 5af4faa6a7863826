// The table as the player sees it: the deal in flight, a game under way with
// every obstacle on the table, a cleared table's end, a quest table with its
// objectives open and the deck pulsing, and the 5x multiplier's salvo
// bursting. With QUILLMERE_SCREENSHOT_DIR set the frames are saved there as
// table-deal.png, table-obstacles.png, table-end.png, table-objectives.png and
// table-burst.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "effects/CaptionEffects.h"
#include "effects/Emitters.h"
#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "quest/ShopItem.h"
#include "quest/Stage.h"
#include "support/GamePictures.h"
#include "table/Flights.h"
#include "table/TableFixture.h"

namespace {

// The pictures are saved as docs/table-<name>.png.
class TablePictures : public TableTest {
 protected:
  Pixels shot(const std::string& name) { return TableTest::shot(("table-" + name).c_str()); }
};

TEST_F(TablePictures, TheDealTheObstaclesAndTheEnd) {
  // Rocks with their hammer under a card, water, snow waiting for it, a
  // storm, a card forced face up under another.
  table->setLevel(layLevel({{6, 120, 200, 1}, {7, 230, 200, 1}, {105, 380, 200}, {8, 380, 260},
                            {9, 520, 180, 0, 1}, {10, 620, 180, 0, 1}, {11, 740, 180, 0, 0, 1},
                            {12, 860, 180, 0, 0, 1}, {13, 200, 420, 0, 0, 0, 1}, {27, 330, 420},
                            {28, 330, 470}, {29, 520, 420, 0, 0, 0, 1}, {30, 700, 420, 0, 0, 0, 0, 1},
                            {31, 700, 480}, {32, 880, 420}},
                           {14, 15, 16, 17, 18, 19, 20, 21}, {}));
  table->prepare();
  frames(20);
  const Pixels deal = shot("deal");
  EXPECT_GT(flights().flyingCards.size(), 5u) << "cards are still flying in";
  ASSERT_TRUE(runUntil([this] { return table->state == "NORMAL"; }));
  frames(60);
  const Pixels obstacles = shot("obstacles");
  // The pile's top card is a bright face; the deck holder is dark wood.
  const TDim pile = table->level->COUNT_spotDim();
  EXPECT_GT(meanBrightness(obstacles, static_cast<int>(pile.x) - 30, static_cast<int>(pile.y) - 40, 60, 80), 170);
  EXPECT_LT(meanBrightness(obstacles, 340, 700, 20, 40), 120);
  // The snow card lies face down under its snow, the water card face up.
  EXPECT_EQ(card(11)->side, 0);
  EXPECT_EQ(card(9)->side, 1);

  // The end of a cleared table: the perfect captions over it.
  table->level->cards.clear();
  ASSERT_TRUE(runUntil([this] { return table->state.rfind("PERFECT", 0) == 0; }));
  frames(50);
  const Pixels end = shot("end");
  EXPECT_TRUE(showsCaption(captionSlot::kPerfect));
  int changed = 0;
  for (int y = 250; y < 450; ++y)
    for (int x = 262; x < 762; ++x) changed += std::memcmp(end.at(x, y), obstacles.at(x, y), 3) != 0;
  EXPECT_GT(changed, 20000) << "the captions cover the middle of the table";
}

TEST_F(TablePictures, TheObjectivesOpenTheDeckPulsingAndASalvoBursting) {
  TProfile* player = profileManager().createNewProfile("PICTURES").get();
  profileManager().profile = profileManager().profiles.back();
  player->tryb = "QUEST";
  player->stageID = 3;
  player->levelID = 2;
  player->stage = levelManager().getStageById(3);
  ASSERT_NE(player->stage, nullptr);
  player->stage->objectives = {{TObjective::kStageScore, 4000}, {TObjective::kLongDrive, 7},
                               {TObjective::kFewCardsLeft, 6}};
  auto hint = std::make_shared<TShopItem>();
  hint->pwrID = "HINT";
  player->items.push_back(hint);
  // Nothing on the table fits the pile's 2: the deck is the only way on.
  const TLevelPtr level = layLevel({{7, 200, 300}, {9, 320, 300}, {11, 440, 300}, {6, 560, 300}, {8, 680, 300},
                                    {10, 260, 440}, {12, 380, 440}, {22, 500, 440}, {5, 620, 440}},
                                   {20, 21, 23, 24, 25}, {2});
  // The long-drive goal was reached earlier in this level.
  level->longestDrive = 7;
  level->score = 640;
  table->setLevel(level);
  table->prepare();
  ASSERT_TRUE(runUntil([this] { return table->state == "NORMAL"; }));
  Input::injectMouseMove(180, 30);
  ASSERT_TRUE(runUntil([this] { return table->hud.overTA >= 1 && table->hud.deckHelpA > 0.9f; }, 300));
  EXPECT_EQ(table->hud.objectives[1].win, 1);
  shot("objectives");

  Input::injectMouseMove(600, 600);
  table->create5MultiplierEffect();
  // The first pair of balls has just burst; the second is about to.
  ASSERT_TRUE(runUntil([this] { return table->cannon.salvoBalls.size() == 2; }, 400));
  frames(30);
  EXPECT_FALSE(emitterList().empty());
  shot("burst");
}

}  // namespace
