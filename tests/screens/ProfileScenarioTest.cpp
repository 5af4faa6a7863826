// Two players on one machine, made and chosen through the screens a player
// uses, each playing a level; after the game is started again their gold and
// their voyages are their own.
//
// First run: the first player is signed on without asking; the profile button
// opens the manager, where "ANNE" is signed on and chosen; she starts a
// voyage and plays its first level; the game quits as the next one is dealt.
// Second run: ANNE is still the player; the "More" pop-up's profiles entry
// opens the manager, where "BEN" is signed on and chosen; he plays a free
// game and quits in the menu. Third run: the list is read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Strings.h"
#include "frame/Frame.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "platform/Input.h"
#include "quest/LevelEndScreen.h"
#include "quest/ObjectivesDone.h"
#include "quest/ShowObjectives.h"
#include "quest/ProfileManager.h"
#include "screens/EnterText.h"
#include "screens/LogScreen.h"
#include "screens/MainMenu.h"
#include "screens/Mapa.h"
#include "screens/MorePopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "support/GameSession.h"
#include "support/ScriptedPlayer.h"
#include "support/TablePlayer.h"
#include "table/Flights.h"
#include "table/MainGame.h"

namespace {

bool on(const char* screen) { return upperAscii(currentScreen) == screen; }

bool menuInView() {
  const TMainMenu& menu = mainMenu();
  return on("MAIN-MENU") && menu.fade == 0 && menu.dFade == 0 && profileManagerScreen().ekran == nullptr &&
         enterText().ekran == nullptr && (morePopUp().ekran != &menu || morePopUp().alpha == 0);
}

bool managerOpen() {
  const TProfileManagerScreen& s = profileManagerScreen();
  return s.ekran == &mainMenu() && s.alpha == 1 && s.dAlpha == 1 && enterText().ekran == nullptr;
}

bool entryOpen() { return enterText().ekran == &profileManagerScreen() && enterText().alpha == 1 && enterText().dAlpha == 1; }

std::string current() { return currentProfile() ? currentProfile()->name : "(none)"; }

// A scripted player at the table: a playable card when there is one, else
// the deck; "ok" on the stage's objectives; at the summary, "go".
class TablePlayer {
 public:
  // True once "go" has been taken on the summary.
  bool step(int frame) {
    // The stage's objectives as the level is dealt, and those reached at its end: "ok".
    for (TObjectivesPanel* panel : {static_cast<TObjectivesPanel*>(RunSlot<TShowObjectives>::get()),
                                    static_cast<TObjectivesPanel*>(RunSlot<TObjectivesDone>::get())})
      if (panel && panel->state == "WAIT") {
        if (frame % 20 == 0) Input::injectKeyPress(keys::kEnter);
        return false;
      }
    if (TLevelEndScreen* summary = levelEndScreen(); summary && summary->state == "WAIT") {
      sawSummary_ = true;
      const TGuiObject* go = summary->Gui->getItem("go");
      if (frame % 20 == 0) Input::injectClick(go->dim.x + go->dim.w / 2, go->dim.y + go->dim.h / 2);
      return false;
    }
    if (sawSummary_) return true;
    TMainGame& t = mainGame();
    if (!t.level || t.state != "NORMAL" || frame < nextAction_ || !flights().empty()) return false;
    nextAction_ = playOneMove(t, frame);
    return false;
  }

 private:
  int nextAction_ = 0;
  bool sawSummary_ = false;
};

class TwoPlayers : public GameSession {
 protected:
  // Boots the game and runs it with the steps taken in order until it quits;
  // whether every step was taken.
  bool runScript(std::vector<Step> steps) {
    auto next = std::make_shared<size_t>(0);
    onEachFrame([steps, next, this](int f) {
      frame = f;
      if (f > 60000) {
        ADD_FAILURE() << "stalled at step " << *next;
        quitGame();
      }
      if (*next < steps.size() && steps[*next].ready()) steps[(*next)++].act();
    });
    EXPECT_TRUE(boot());
    EXPECT_EQ(runToEnd(), 0);
    shutdownGame();
    return *next == steps.size();
  }
  // On the open profile manager: "new", the name typed, and the new player chosen.
  static std::vector<Step> signOn(const std::string& typed, const std::string& name) {
    const auto chosen = [name] {
      const TProfilePtr& selected = profileManagerScreen().clicked;
      return managerOpen() && selected && selected->name == name;
    };
    return {{managerOpen, [] { clickWidget(*profileManagerScreen().Gui, "new"); }},
            {entryOpen, [typed] { Input::injectText(typed); }},
            {[name] { return enterText().entry == name; }, [] { Input::injectKeyPress(keys::kEnter); }},
            {chosen, [] { clickWidget(*profileManagerScreen().Gui, "OK"); }}};
  }
  int frame = 0;  // of the run, for the player at the table
};

TEST_F(TwoPlayers, EachKeepsTheirOwnGoldAndVoyageAcrossARestart) {
  // --- first run: the first player, then ANNE, who sails her first level.
  int anneGold = -1;
  std::string firstPlayer, greeting, firstPlayerName, greetingForAnne;
  TablePlayer anneAtTable;
  const bool firstRun = runScript(then(
      then({{[] { return menuInView() && currentProfile(); },
             [&] {
               // The very first player is named without asking.
               firstPlayer = current();
               firstPlayerName = profileManager().txtFirstPlayer;
               greetingForAnne = mainMenu().txtHello[1] + "ANNE";
               clickWidget(*mainMenu().Gui, "manager");
             }}},
           signOn("anne", "ANNE")),
      {{[] { return menuInView() && current() == "ANNE"; },
        [&] {
          greeting = mainMenu().Gui->getItemAs<TButton>("manager")->_txt;
          clickWidget(*mainMenu().Gui, "PLAY");
        }},
       {[] { return on("MAPA") && mapa().fade == 0 && mapa().dFade == 0 && !logScreen().ekran; },
        [] { clickWidget(*mapa().Gui, "play"); }},
       {[] { return logScreen().ekran == &mapa() && logScreen().backP >= 1; }, [] { clickWidget(*logScreen().Gui, "OK"); }},
       {[&] { return on("MAIN-GAME") && anneAtTable.step(frame); }, [] {}},
       // The next level is dealt: she leaves the game there.
       {[] { return on("MAIN-GAME") && currentProfile()->levelID == 2 && mainGame().state == "NORMAL"; },
        [&] {
          anneGold = currentProfile()->score;
          quitGame();
        }}}));
  EXPECT_TRUE(firstRun);
  EXPECT_EQ(firstPlayer, firstPlayerName);
  EXPECT_EQ(greeting, greetingForAnne);
  EXPECT_GT(anneGold, 0);

  // --- second run: ANNE is still the player; BEN signs on through "More".
  int benGold = -1;
  std::string playerAtStart;
  TablePlayer benAtTable;
  const bool secondRun = runScript(then(
      then({{menuInView,
             [&] {
               playerAtStart = current();
               clickWidget(*mainMenu().Gui, "MORE");
             }},
            {[] { return morePopUp().ekran == &mainMenu() && morePopUp().alpha == 1 && morePopUp().dAlpha == 1; },
             [] { clickWidget(*morePopUp().Gui, "PROFILES"); }}},
           signOn("ben", "BEN")),
      {{[] { return menuInView() && current() == "BEN"; }, [] { clickWidget(*mainMenu().Gui, "FREEPLAY"); }},
       {[&] { return on("FREE-PLAY") && benAtTable.step(frame); }, [] {}},
       // Back on the menu he leaves the game.
       {menuInView,
        [&] {
          benGold = currentProfile()->score;
          quitGame();
        }}}));
  EXPECT_TRUE(secondRun);
  EXPECT_EQ(playerAtStart, "ANNE");
  EXPECT_GT(benGold, 0);

  // --- third run: each player as they left the game.
  ASSERT_TRUE(boot());
  TProfileManager& list = profileManager();
  ASSERT_EQ(list.profiles.size(), 3u);
  EXPECT_EQ(current(), "BEN");
  const TProfile& first = *list.profiles[0];
  const TProfile& anne = *list.profiles[1];
  const TProfile& ben = *list.profiles[2];
  EXPECT_EQ(first.name, list.txtFirstPlayer);
  EXPECT_EQ(anne.name, "ANNE");
  EXPECT_EQ(ben.name, "BEN");
  EXPECT_EQ(anne.score, anneGold);
  EXPECT_EQ(ben.score, benGold);
  EXPECT_EQ(first.score, 0);
  // ANNE's voyage: her first level recorded, the second under way.
  EXPECT_EQ(anne.stageID, 0);
  EXPECT_EQ(anne.levelID, 2);
  ASSERT_NE(anne.getStageData(0), nullptr);
  EXPECT_TRUE(anne.questLevel != nullptr) << "her table waits where she left it";
  // BEN played free: no voyage of his own, none of hers.
  EXPECT_TRUE(ben.stages.empty());
  EXPECT_EQ(ben.questLevel, nullptr);
  EXPECT_EQ(ben.tryb, "FREE-PLAY");
  EXPECT_TRUE(first.stages.empty());
  EXPECT_NE(anne.getMyID(), ben.getMyID());
}

}  // namespace
