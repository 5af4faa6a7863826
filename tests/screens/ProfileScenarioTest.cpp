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

#include <string>

#include "core/Globals.h"
#include "core/Strings.h"
#include "frame/Frame.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "platform/Input.h"
#include "quest/LevelEndScreen.h"
#include "quest/ProfileManager.h"
#include "screens/EnterText.h"
#include "screens/LogScreen.h"
#include "screens/MainMenu.h"
#include "screens/Mapa.h"
#include "screens/MorePopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "support/GameSession.h"
#include "table/Flights.h"
#include "table/MainGame.h"

namespace {

void click(TGui& gui, const char* name) {
  TGuiObject* widget = gui.getItem(name);
  ASSERT_NE(widget, nullptr) << name;
  Input::injectClick(widget->dim.x, widget->dim.y);
}

bool on(const char* screen) { return upperAscii(currentScreen) == screen; }

bool menuInView() {
  const TMainMenu& menu = mainMenu();
  return on("MAIN-MENU") && menu.fade == 0 && menu.dFade == 0 && profileManagerScreen().ekran == nullptr &&
         enterText().ekran == nullptr && morePopUp().alpha == 0;
}

bool managerOpen() {
  const TProfileManagerScreen& s = profileManagerScreen();
  return s.ekran == &mainMenu() && s.alpha == 1 && s.dAlpha == 1 && enterText().ekran == nullptr;
}

bool entryOpen() { return enterText().ekran == &profileManagerScreen() && enterText().alpha == 1 && enterText().dAlpha == 1; }

std::string current() { return currentProfile() ? currentProfile()->name : "(none)"; }

// A scripted player at the table: a playable card when there is one, else
// the deck; at the summary, "go".
class TablePlayer {
 public:
  // True once the summary has been left.
  bool step(int frame) {
    if (TLevelEndScreen* summary = levelEndScreen(); summary && summary->state == "WAIT") {
      sawSummary_ = true;
      const TGuiObject* go = summary->Gui->getItem("go");
      if (frame % 20 == 0) Input::injectClick(go->dim.x + go->dim.w / 2, go->dim.y + go->dim.h / 2);
      return false;
    }
    TMainGame& t = mainGame();
    if (sawSummary_) return t.state != "END";
    if (!t.level || t.state != "NORMAL" || frame < nextAction_ || !flights().empty()) return false;
    nextAction_ = frame + 6;
    for (const TCardPtr& card : t.level->cards)
      if (card->side == 1 && card->odkryta && t.fitsPile(*card)) {
        Input::injectClick(card->x, card->y);
        return false;
      }
    Input::injectClick(460, 690);
    nextAction_ = frame + 36;
    return false;
  }

 private:
  int nextAction_ = 0;
  bool sawSummary_ = false;
};

class TwoPlayers : public GameSession {
 protected:
  // Runs the game with `script` called on each frame until it quits; the
  // phase the script stood at.
  template <class Script>
  void runScript(int& phase, int done, Script script) {
    onEachFrame([&phase, script](int frame) mutable {
      if (frame > 60000) {
        ADD_FAILURE() << "stalled in phase " << phase;
        quitGame();
      }
      script(frame);
    });
    ASSERT_TRUE(boot());
    EXPECT_EQ(runToEnd(), 0);
    EXPECT_EQ(phase, done);
    shutdownGame();
  }
};

TEST_F(TwoPlayers, EachKeepsTheirOwnGoldAndVoyageAcrossARestart) {
  // --- first run: the first player, then ANNE, who sails her first level.
  int phase = 0, anneGold = -1, waitUntil = 0;
  std::string firstPlayer, greeting, firstPlayerName, greetingForAnne;
  TablePlayer anneAtTable;
  runScript(phase, 9, [&](int frame) {
    if (frame < waitUntil) return;
    switch (phase) {
      case 0:  // the very first player is named without asking
        if (!menuInView() || !currentProfile()) return;
        firstPlayer = current();
        firstPlayerName = profileManager().txtFirstPlayer;
        greetingForAnne = mainMenu().txtHello[1] + "ANNE";
        click(*mainMenu().Gui, "manager");
        phase = 1;
        return;
      case 1:
        if (!managerOpen()) return;
        click(*profileManagerScreen().Gui, "new");
        phase = 2;
        return;
      case 2:
        if (!entryOpen()) return;
        Input::injectText("anne");
        phase = 3;
        return;
      case 3:
        if (enterText().entry != "ANNE") return;
        Input::injectKeyPress(keys::kEnter);
        phase = 4;
        return;
      case 4:
        if (!managerOpen() || !profileManagerScreen().clicked) return;
        EXPECT_EQ(profileManagerScreen().clicked->name, "ANNE");
        click(*profileManagerScreen().Gui, "OK");
        phase = 5;
        return;
      case 5:
        if (!menuInView()) return;
        greeting = mainMenu().Gui->getItemAs<TButton>("manager")->_txt;
        click(*mainMenu().Gui, "PLAY");
        phase = 6;
        return;
      case 6:
        if (!on("MAPA") || mapa().fade != 0 || mapa().dFade != 0 || logScreen().ekran) return;
        click(*mapa().Gui, "play");
        phase = 7;
        return;
      case 7:
        if (logScreen().ekran != &mapa() || logScreen().backP < 1) return;
        click(*logScreen().Gui, "OK");
        waitUntil = frame + 30;
        phase = 8;
        return;
      case 8:
        if (!on("MAIN-GAME") || !anneAtTable.step(frame)) return;
        phase = 9;
        return;
      case 9:  // the next level is dealt: she leaves the game there
        if (mainGame().state != "NORMAL") return;
        anneGold = currentProfile()->score;
        quitGame();
    }
  });
  EXPECT_EQ(firstPlayer, firstPlayerName);
  EXPECT_EQ(greeting, greetingForAnne);
  EXPECT_GT(anneGold, 0);

  // --- second run: ANNE is still the player; BEN signs on through "More".
  phase = 0;
  waitUntil = 0;
  int benGold = -1;
  std::string playerAtStart;
  TablePlayer benAtTable;
  runScript(phase, 8, [&](int frame) {
    switch (phase) {
      case 0:
        if (!menuInView()) return;
        playerAtStart = current();
        click(*mainMenu().Gui, "MORE");
        phase = 1;
        return;
      case 1:
        if (morePopUp().alpha != 1 || morePopUp().dAlpha != 1) return;
        click(*morePopUp().Gui, "PROFILES");
        phase = 2;
        return;
      case 2:
        if (!managerOpen()) return;
        click(*profileManagerScreen().Gui, "new");
        phase = 3;
        return;
      case 3:
        if (!entryOpen()) return;
        Input::injectText("ben");
        phase = 4;
        return;
      case 4:
        if (enterText().entry != "BEN") return;
        Input::injectKeyPress(keys::kEnter);
        phase = 5;
        return;
      case 5:
        if (!managerOpen() || !profileManagerScreen().clicked || profileManagerScreen().clicked->name != "BEN") return;
        click(*profileManagerScreen().Gui, "OK");
        phase = 6;
        return;
      case 6:
        if (!menuInView() || current() != "BEN") return;
        click(*mainMenu().Gui, "FREEPLAY");
        phase = 7;
        return;
      case 7:
        if (!on("FREE-PLAY") || !benAtTable.step(frame)) return;
        phase = 8;
        return;
      case 8:  // back on the menu
        if (!menuInView()) return;
        benGold = currentProfile()->score;
        quitGame();
    }
  });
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
