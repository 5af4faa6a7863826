// The shop's catalogue as shipped, the gold's figures, and the owned items a
// profile keeps across a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/Files.h"
#include "quest/ShopItems.h"
#include "resources/RCMFile.h"
#include "support/LogCapture.h"
#include "QuestFixture.h"

namespace {

using Shop = QuestFixture;

TEST(ShopCash, GroupsOfThreeDigitsAreSeparatedFromFourDigitsOn) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {1234567, "1,234,567"}, {-1234, "-1,234"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(TShopItem::getCashTxt(n), text) << n;
}

TEST_F(Shop, TheCatalogueSellsEveryBuildingShipAndPowerUpItsRulesNeed) {
  const auto& items = allShopItems();
  std::set<std::string> powers;
  for (const TShopItemPtr& item : items) {
    if (!item->pwrID.empty()) {
      EXPECT_TRUE(powers.insert(item->pwrID).second) << item->pwrID << " sold twice";
    }
    EXPECT_FALSE(item->title.empty()) << item->id;
    EXPECT_FALSE(item->opis.empty()) << item->id;
    EXPECT_LT(item->w, 1000) << item->id;
    // 0 means none where an item names another: item 0 is never named.
    if (item->condition) {
      EXPECT_NE(item->condition, item->id);
      EXPECT_NE(getShopItemById(item->condition), nullptr) << item->id;
    }
    if (item->notShow) {
      EXPECT_NE(getShopItemById(item->notShow), nullptr) << item->id;
    }
    // Buildings and ships hang in the build panel, power-ups in their own.
    EXPECT_EQ(item->spec != 0, item->id > TShopItem::kLastShip) << item->id;
    if (!item->spec && item->id != 13) {
      EXPECT_NE(item->button, nullptr) << item->id;
    }
  }
  for (const char* power :
       {"MARKET", "UNDO-1", "UNDO-2", "MULTI-START", "MAX-MULTI-7", "KASA+5", "2-CARDS-OUT", "4-CARDS-OUT",
        "HAMMER-CARDS", "WATER-CARDS", "DECK-CARDS", "ODKRYCIE-10", "ODKRYCIE-20", "START-CARD", "HINT", "SHOW-CARD",
        "COMBO-5-CARDS", "LICZNIK", "TANIE-KULE", "EVENTS", "FIND-TRESURE", "CANNON-SHOT", "BATTLE-SHOT"})
    EXPECT_TRUE(powers.count(power)) << power << " is sold nowhere";
  // The base shows the power-up panel to the owner of item 2: it is the market.
  ASSERT_NE(getShopItemById(2), nullptr);
  EXPECT_EQ(getShopItemById(2)->pwrID, "MARKET");
  ASSERT_NE(getShopItemById(13), nullptr);
  EXPECT_EQ(getShopItemById(13)->cena, 0) << "the first ship is given";
  // The second of a pair builds on the first, so the deal and the table count alike.
  const std::pair<const char*, const char*> pairs[] = {
      {"4-CARDS-OUT", "2-CARDS-OUT"}, {"UNDO-2", "UNDO-1"}, {"ODKRYCIE-20", "ODKRYCIE-10"}};
  for (const auto& [second, first] : pairs) {
    const auto of = [&](const char* power) {
      return *std::find_if(items.begin(), items.end(), [&](const TShopItemPtr& i) { return i->pwrID == power; });
    };
    EXPECT_EQ(of(second)->condition, of(first)->id) << second;
  }
}

TEST_F(Shop, EveryItemCanBeBoughtInTurnSoBothShopAwardsCanBeEarned) {
  TProfile& p = select(2, 1);
  // Buy whatever is on offer, round after round, as a rich player would.
  for (bool bought = true; bought;) {
    bought = false;
    for (const TShopItemPtr& item : allShopItems()) {
      if (p.getMyItem2(item->id)) continue;
      if (item->condition && !p.getMyItem2(item->condition)) continue;
      p.items.push_back(item);
      bought = true;
    }
  }
  EXPECT_EQ(p.items.size(), allShopItems().size());
  EXPECT_TRUE(p.HaveMaxShip());
  EXPECT_TRUE(p.HaveMaxPowerUps());
}

TEST_F(Shop, OwnedItemsComeBackAsTheCataloguesAfterASaveAndUnknownOnesAreKept) {
  TProfile& p = select(3, 1);
  for (int id : {13, 18, 2})
    p.items.push_back(getShopItemById(id));
  ASSERT_EQ(p.save(), 1);
  // A later game may sell items this one does not know: the id stays.
  {
    auto file = loadDataFile(p.profilePath());
    ASSERT_NE(file, nullptr);
    file->setFloat("profile::items::i", 5);
    file->setFloat("profile::items::item4", 77);
    file->setFloat("profile::items::item5", 78);
    ASSERT_TRUE(file->save(p.profilePath()));
  }
  LogCapture log;
  TProfilePtr loaded = TProfileManager::loadProfile(p.profilePath());
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->items.size(), 5u);
  EXPECT_EQ(loaded->items[1], getShopItemById(18)) << "the catalogue's own item";
  ASSERT_NE(loaded->getMyItem("UNDO-1"), nullptr) << "its power works after the reload";
  EXPECT_NE(loaded->getMyItem("MARKET"), nullptr);
  EXPECT_EQ(loaded->getMyItem(""), nullptr) << "an unknown id switches nothing on";
  EXPECT_EQ(log.countContaining("shop item 77"), 1);
  manager_->profile = loaded;
  loaded->loadMyLevel();
  ASSERT_NE(loaded->questLevel, nullptr);
  EXPECT_EQ(loaded->questLevel->undos, 2);

  // Written back as read, the unknown ids included; reported once a run.
  loaded->folder = "98-";
  ASSERT_EQ(loaded->save(), 1);
  TProfilePtr again = TProfileManager::loadProfile(loaded->profilePath());
  ASSERT_NE(again, nullptr);
  std::vector<int> ids;
  for (const TShopItemPtr& item : again->items) ids.push_back(item->id);
  EXPECT_EQ(ids, (std::vector<int>{13, 18, 2, 77, 78}));
  EXPECT_EQ(log.countContaining("shop item 77"), 1);
}

TEST_F(Shop, AFaultyCatalogueIsReadSafely) {
  TempFolder folder;
  const std::string path = folder / "shopItems.dat";
  std::ofstream(path) << "shopItems {\n i = 4\n"
                         " item1 { id = 5\n w = 4000\n condition = 9\n notShow = 5\n title = 1\n description = 2 }\n"
                         " item2 { id = 6\n w = 3\n condition = 5\n title = 3\n description = 4 }\n"
                         " item3 { id = 5\n w = 1\n title = 5\n description = 6 }\n"
                         " item4 { id = 0\n w = 7\n title = 7\n description = 8 }\n}\n";
  LogCapture log;
  TShopItems shop;
  shop.setup(path, false);
  ASSERT_EQ(shop.items.size(), 3u) << "a repeated id: the first stands";
  EXPECT_EQ(shop.items[0]->w, 999) << "layers stay below 1000";
  EXPECT_EQ(shop.items[0]->condition, 0) << "no item 9";
  EXPECT_EQ(shop.items[0]->notShow, 0) << "an item never replaces itself";
  EXPECT_EQ(shop.items[1]->condition, 5);
  EXPECT_GE(log.count(LogLevel::kWarning), 3);
}

}  // namespace
