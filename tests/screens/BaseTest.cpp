// The base and its shop in the booted game: the rules of buying (the free
// first ship, conditions, gold, replaced pictures), the item window, the
// island's still view, pictures of each (saved to QUILLMERE_SCREENSHOT_DIR
// when set: base-start.png, base-built.png, base-buy.png, base-item.png,
// base-island.png), and a voyage that goes on past a stage's end: the last
// level is played out, the base opens, a power-up is bought with clicks, and
// the next level dealt from the chart carries its effect.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/Globals.h"
#include "core/Strings.h"
#include "effects/Emitters.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/LevelEndScreen.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "quest/ShopItems.h"
#include "quest/Stage.h"
#include "screens/Base.h"
#include "screens/BaseShow.h"
#include "screens/LogScreen.h"
#include "screens/Mapa.h"
#include "screens/ShowItemInfo.h"
#include "platform/Pixels.h"
#include "support/GamePictures.h"
#include "support/GameSession.h"
#include "support/TablePlayer.h"
#include "table/Flights.h"
#include "table/MainGame.h"
#include "table/ResourceList.h"

namespace {

void keep(const std::string& name) {
  if (const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR")) {
    EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + name + ".png")) << name;
  }
}

void clickOn(TGui& gui, const char* name) {
  TGuiObject* widget = gui.getItem(name);
  ASSERT_NE(widget, nullptr) << name;
  Input::injectClick(widget->dim.x + widget->dim.w / 2, widget->dim.y + widget->dim.h / 2);
}

std::vector<int> ids(const std::vector<TShopItemPtr>& items) {
  std::vector<int> out;
  for (const TShopItemPtr& item : items) out.push_back(item->id);
  return out;
}

std::vector<int> offered(const TBase& b) {
  std::vector<int> out;
  for (const TItemButton* button : b.buttons) out.push_back(button->item->id);
  return out;
}

class BaseTest : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    player = profileManager().createNewProfile("HARBOUR").get();
    profileManager().profile = profileManager().profiles.back();
    player->stageID = 3;
  }

  // One frame of a screen, drawn and read back; its picture saved as `name` when given.
  Pixels frame(TEkran& screen, const char* name = nullptr) {
    clearFrame();
    screen.update();
    screen.draw();
    Pixels drawn = graphics().readPixels();
    if (name) keep(name);
    endFrame(0);
    return drawn;
  }
  // The base opened alone and fully shown.
  TBase& openBase() {
    TBase& b = base();
    b.prepare(nullptr);
    for (int i = 0; i < 60 && !(b.alpha >= 1 && b.fade <= 0); ++i) frame(b);
    EXPECT_TRUE(b.alpha >= 1 && b.fade <= 0);
    return b;
  }
  TShopItem* item(int id) { return getShopItemById(id).get(); }

  TProfile* player = nullptr;
};

TEST_F(BaseTest, TheFirstVisitGivesTheShipAndOffersOnlyWhatItsConditionsAllow) {
  player->score = 500;
  TBase& b = openBase();
  EXPECT_EQ(ids(player->items), std::vector<int>{13}) << "the first ship is given";
  EXPECT_EQ(player->score, 500) << "and costs nothing";
  EXPECT_EQ(player->where, "MAPA");
  // On offer: every building without a condition; the brig waits for the
  // shipyard, the market for the warehouse.
  const std::vector<int> first = offered(b);
  for (int id : {0, 1, 3, 5, 7, 10, 11}) EXPECT_NE(std::find(first.begin(), first.end(), id), first.end()) << id;
  for (int id : {2, 4, 14, 13, 18}) EXPECT_EQ(std::find(first.begin(), first.end(), id), first.end()) << id;

  // Too little gold: refused, and nothing changes.
  EXPECT_FALSE(b.buyItem(item(7)));
  EXPECT_EQ(player->score, 500);
  EXPECT_EQ(player->items.size(), 1u);

  player->score = 50000;
  // Not while the base is still fading in.
  b.fade = 0.5f;
  EXPECT_FALSE(b.buyItem(item(7)));
  b.fade = 0;
  // Not before its condition is owned, nor twice.
  EXPECT_FALSE(b.buyItem(item(14)));
  ASSERT_TRUE(b.buyItem(item(7)));
  EXPECT_EQ(player->score, 50000 - item(7)->cena);
  EXPECT_FALSE(b.buyItem(item(7)));
  EXPECT_EQ(player->score, 50000 - item(7)->cena);
  const std::vector<int> now = offered(b);
  EXPECT_EQ(std::find(now.begin(), now.end(), 7), now.end()) << "a bought item leaves the build panel";
  EXPECT_NE(std::find(now.begin(), now.end(), 14), now.end()) << "the shipyard offers the brig";
  // A power-up waits for the one it builds on, whatever the gold.
  EXPECT_FALSE(b.mayBuy(item(19)));
  EXPECT_TRUE(b.mayBuy(item(18)));
}

TEST_F(BaseTest, ANewShipReplacesTheOldInThePictureAndItemsOfALayerKeepTheirOrder) {
  player->score = 100000;
  TBase& b = openBase();
  ASSERT_TRUE(b.buyItem(item(7)));
  for (int i = 0; i < 200 && item(7)->show; ++i) frame(b);
  EXPECT_EQ(item(7)->aa, 1) << "built";
  ASSERT_TRUE(b.buyItem(item(14)));
  EXPECT_EQ(item(13)->hide, 1) << "the sloop fades out";
  frame(b);
  EXPECT_TRUE(item(13)->aa < 1 && item(14)->aa < 1);
  for (int i = 0; i < 200 && (item(14)->show || item(13)->hide); ++i) frame(b);
  EXPECT_EQ(std::count(b.toDrawList.begin(), b.toDrawList.end(), getShopItemById(13)), 0);
  EXPECT_NE(player->getMyItem2(13), nullptr) << "still owned";
  // On the next visit only the brig is drawn.
  b.prepare(nullptr);
  EXPECT_EQ(std::count(b.toDrawList.begin(), b.toDrawList.end(), getShopItemById(13)), 0);
  EXPECT_EQ(std::count(b.toDrawList.begin(), b.toDrawList.end(), getShopItemById(14)), 1);

  // Two owned items of one layer are drawn in the order they were bought.
  const int kept = item(5)->w;
  item(5)->w = item(3)->w;
  player->items.push_back(getShopItemById(5));
  player->items.push_back(getShopItemById(3));
  b._prepareUpgradesList();
  const auto at = [&](int id) { return std::find(b.toDrawList.begin(), b.toDrawList.end(), getShopItemById(id)); };
  EXPECT_LT(at(5), at(3));
  item(5)->w = kept;
}

TEST_F(BaseTest, PicturesOfTheHarbourBeforeAndAfterBuildingTheShopAndTheItemWindow) {
  TBase& b = openBase();
  for (int i = 0; i < 30; ++i) frame(b);
  const Pixels before = frame(b, "base-start");

  player->score = 23456;
  // Everything but the last ships and two power-ups.
  for (const TShopItemPtr& item : allShopItems())
    if (!player->getMyItem2(item->id) && item->id != 15 && item->id != 16 && item->id != 17 && item->id != 19 &&
        item->id != 23)
      player->items.push_back(item);
  b.prepare(nullptr);
  for (int i = 0; i < 60; ++i) frame(b);
  // The pointer on the tavern names it.
  Input::injectMouseMove(270, 380);
  for (int i = 0; i < 3; ++i) frame(b);
  const Pixels after = frame(b, "base-built");
  // Where the tavern stands the picture has changed from its bare plot.
  EXPECT_GT(std::abs(meanBrightness(after, 210, 200, 130, 110) - meanBrightness(before, 210, 200, 130, 110)), 8);
  EXPECT_EQ(b.lookOver, item(3));

  // The purchase panel of the frigate's predecessor, opened from the build panel.
  Input::injectMouseMove(600, 700);
  b.pickedItem = b.lastItem = item(15);
  for (int i = 0; i < 40; ++i) frame(b);
  frame(b, "base-buy");
  EXPECT_TRUE(b.gui2->getItem("BUY")->_v);

  b.pickedItem = nullptr;
  for (int i = 0; i < 40; ++i) frame(b);
  TShowItemInfo& info = *RunSlot<TShowItemInfo>::get();
  info.prepare(item(2), &b);
  for (int i = 0; i < 40; ++i) frame(info);
  frame(info, "base-item");
  EXPECT_EQ(info.Gui->getItem("LEFT")->_v, 1);
  const TShopItem* first = info.item;
  info.goNext();
  EXPECT_NE(info.item, first);
  info.goPrev();
  EXPECT_EQ(info.item, first);

  // The island from the main menu: a still picture; the quest's place stays.
  player->where = "Main-GAME";
  TBaseShow& island = *RunSlot<TBaseShow>::get();
  island.prepare(nullptr);
  for (int i = 0; i < 40; ++i) frame(island);
  frame(island, "base-island");
  EXPECT_EQ(player->where, "Main-GAME");
  EXPECT_EQ(base().noScreenChangeForProfile, 0);
}

// The voyage past a stage's end, by the controller and clicks alone.
class BaseScenario : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    setenv("QUILLMERE_START_SCREEN", "RESUME-QUEST", 1);
  }
  void TearDown() override {
    unsetenv("QUILLMERE_START_SCREEN");
    GameSession::TearDown();
  }
};

TEST_F(BaseScenario, AStagePlayedToItsEndLandsInTheBaseWhereAPowerUpBoughtWorksOnTheNextLevel) {
  ASSERT_TRUE(boot());
  TProfile& p = *profileManager().createNewProfile("VOYAGER");
  profileManager().profile = profileManager().profiles.back();
  // On the last level of stage 1 with the market built, gold to spend and
  // the stage's objectives waived, so playing the level out passes it.
  p.tryb = "QUEST";
  p.stageID = 1;
  p.stage = levelManager().getStageById(1);
  ASSERT_NE(p.stage, nullptr);
  p.stage->objectives.clear();
  p.levelID = p.stage->levelCount();
  p.where = "Main-GAME";
  p.score = 20000;
  for (int id : {13, 1, 2}) p.items.push_back(getShopItemById(id));
  p.loadMyLevel();
  ASSERT_NE(p.questLevel, nullptr);
  ASSERT_EQ(p.questLevel->undos, 1);
  const TLevel* lastLevel = p.questLevel.get();
  TShopItem* undo = getShopItemById(18).get();

  enum Phase { kPlaying, kInBase, kBought, kLeaving, kOnChart, kDone } phase = kPlaying;
  int nextAction = 0, undosNext = -1, goldInBase = 0;
  std::string screenAfterBase;
  onEachFrame([&](int frame) {
    if (frame > 60000) {
      ADD_FAILURE() << "stalled in phase " << phase << " on " << currentScreen << ", base " << base().wynik;
      quitGame();
    }
    if (frame < nextAction) return;
    // Pop-ups and the log on the way are closed as a player would.
    if (TLogScreen* log = RunSlot<TLogScreen>::get(); log && (log->ekran || log->backP > 0)) {
      nextAction = frame + 30;
      Input::injectKeyPress(keys::kSpace);
      return;
    }
    TBase& b = base();
    switch (phase) {
      case kPlaying: {
        // The base alone, after the stage: it leads on to the chart.
        if (b.wynik == "MAPA" && b.ekran == nullptr && b.alpha >= 1 && b.fade <= 0 && b.dFade == 0) {
          phase = kInBase;
          goldInBase = p.score;
          return;
        }
        if (TLevelEndScreen* summary = levelEndScreen(); summary && summary->state == "WAIT") {
          nextAction = frame + 20;
          clickOn(*summary->Gui, "go");
          return;
        }
        TMainGame& t = mainGame();
        if (!t.level || t.level.get() != lastLevel || t.state != "NORMAL" || !flights().empty()) return;
        nextAction = playOneMove(t, frame);
        return;
      }
      case kInBase:
        // The power-up panel has slid in: the undo on its button.
        if (b.bPer < 1) return;
        if (!b.pickedItem) {
          Input::injectClick(b.specX, undo->y);
          nextAction = frame + 10;
          return;
        }
        EXPECT_EQ(b.pickedItem, undo);
        if (b.pa < 1) return;
        clickOn(*b.gui2, "BUY");
        phase = kBought;
        nextAction = frame + 10;
        return;
      case kBought:
        if (!p.getMyItem("UNDO-1")) return;
        EXPECT_EQ(p.score, goldInBase - undo->cena);
        EXPECT_GT(goldInBase, 20000) << "the last level paid before the base";
        clickOn(*b.Gui, "EXIT");
        phase = kLeaving;
        return;
      case kLeaving:
        if (upperAscii(currentScreen) != "MAPA" || mapa().fade > 0) return;
        screenAfterBase = currentScreen;
        clickOn(*mapa().Gui, "play");
        phase = kOnChart;
        nextAction = frame + 30;
        return;
      case kOnChart: {
        TMainGame& t = mainGame();
        if (upperAscii(currentScreen) != "MAIN-GAME" || !t.level || t.level.get() == lastLevel) return;
        undosNext = t.level->undos;
        phase = kDone;
        quitGame();
        return;
      }
      case kDone:
        return;
    }
  });
  EXPECT_EQ(runToEnd(), 0);
  EXPECT_EQ(phase, kDone);
  EXPECT_TRUE(p.isStagePassed(1));
  EXPECT_EQ(upperAscii(screenAfterBase), "MAPA");
  EXPECT_EQ(undosNext, 2) << "the undo bought in the base is there on the next level";
}

}  // namespace
