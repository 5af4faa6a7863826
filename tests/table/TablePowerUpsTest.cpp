// The power-ups as the shop sells them, each on a dealt table: bought from
// the shop's catalogue (not made up), they change the rule they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/Input.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "quest/ShopItems.h"
#include "support/GamePictures.h"
#include "table/DriveScoring.h"
#include "table/TableFixture.h"

namespace {

class TablePowerUps : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    player = profileManager().createNewProfile("OUTFITTED").get();
    profileManager().profile = profileManager().profiles.back();
    player->tryb = "QUEST";
    player->stageID = 2;
    player->levelID = 2;
    player->stage = levelManager().getStageById(2);
  }

  // Owns only the shop's item with that power id (none for "").
  void own(const std::string& power) {
    player->items.clear();
    if (power.empty()) return;
    const auto& items = allShopItems();
    const auto item = std::find_if(items.begin(), items.end(), [&](const TShopItemPtr& i) { return i->pwrID == power; });
    ASSERT_NE(item, items.end()) << power;
    player->items.push_back(*item);
  }

  TProfile* player = nullptr;
};

TEST_F(TablePowerUps, EachPowerUpChangesTheTableItRules) {
  struct Case {
    const char* power;
    std::function<int(TMainGame&)> measure;
    int without, with;
  };
  const auto deckTop = [](TMainGame& t) {
    const TDim at = t.level->COUNT_firstDeckCardDim();
    Input::injectMouseMove(at.x, at.y);
    for (int i = 0; i < 40; ++i) t.frame();
    const int shown = t.hud.deckAlpha >= 1 ? 1 : 0;
    Input::injectMouseMove(600, 420);
    return shown;
  };
  const Case cases[] = {
      {"HINT", [](TMainGame& t) { return t.mirefield; }, 0, 1},
      {"SHOW-CARD", deckTop, 0, 1},
      // A drive counts from one card sooner: its trail starts past 4 cards, not 5.
      {"COMBO-5-CARDS", [](TMainGame&) { return TDriveScoring::trailThreshold(); }, 5, 4},
      {"MAX-MULTI-7", [this](TMainGame&) { return static_cast<int>(player->getMaxDriveMultiplier()); }, 5, 7},
      {"UNDO-1", [this](TMainGame&) { player->loadMyLevel(); return player->questLevel ? player->questLevel->undos : -1; }, 1, 2},
      {"MULTI-START",
       [this](TMainGame&) {
         player->loadMyLevel();
         return player->questLevel ? static_cast<int>(player->questLevel->driveMN * 10) : -1;
       },
       10, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    for (const bool owned : {false, true}) {
      own(owned ? c.power : "");
      TMainGame& t = play(cardRow({7, 9}, 420), {20, 21, 22}, {2});
      EXPECT_EQ(c.measure(t), owned ? c.with : c.without) << (owned ? "owned" : "not owned");
    }
  }
}

TEST_F(TablePowerUps, TheSpyglassShowsTheNextDeckCardUnderThePointer) {
  own("SHOW-CARD");
  TMainGame& t = play(cardRow({7, 9}, 420), {20, 21, 22}, {2});
  const TDim at = t.level->COUNT_firstDeckCardDim();
  // The card is centred on its point.
  const int x0 = static_cast<int>(at.x) - 30, y0 = static_cast<int>(at.y) - 50;
  const double back = meanBrightness(shot(), x0, y0, 60, 100);
  Input::injectMouseMove(at.x, at.y);
  ASSERT_TRUE(runUntil([&] { return t.hud.deckAlpha >= 1; }, 100));
  // The face is near white where the back is dark.
  EXPECT_GT(meanBrightness(shot("table-spyglass"), x0, y0, 60, 100), back + 40);
  Input::injectMouseMove(600, 420);
  ASSERT_TRUE(runUntil([&] { return t.hud.deckAlpha == 0; }, 100));
}

}  // namespace
