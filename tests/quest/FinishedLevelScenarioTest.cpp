// A stage sailed to from the chart, its first level played to its end in the
// booted game and paid, and the voyage sailed on to level 2; then the game is sent SIGTERM, as a desktop
// does at logout. It ends like a quit, saving; after a restart the finished
// level is recorded with its pay, the gold is paid once, and "continue"
// resumes level 2 on the table.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include "core/Globals.h"
#include "core/Strings.h"
#include "effects/Emitters.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "platform/Input.h"
#include "quest/LevelEndScreen.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "screens/LogScreen.h"
#include "screens/Mapa.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"
#include "support/TablePlayer.h"
#include "table/Flights.h"
#include "table/MainGame.h"
#include "table/ResourceList.h"

namespace {

class FinishedLevelScenario : public GameSession {
 protected:
  void TearDown() override {
    unsetenv("QUILLMERE_START_SCREEN");
    GameSession::TearDown();
  }
  // Boots into `screen` and runs `step` each frame until the game ends.
  int play(const char* screen, std::function<void(int)> step) {
    shutdownGame();
    setenv("QUILLMERE_START_SCREEN", screen, 1);
    onEachFrame([step = std::move(step)](int frame) {
      if (frame > 60000) {
        ADD_FAILURE() << "stalled";
        quitGame();
      }
      step(frame);
    });
    if (!boot()) return -1;
    return runToEnd();
  }
};

TEST_F(FinishedLevelScenario, SigtermAfterSailingOnKeepsTheFinishedLevelAndItsPay) {
  // A voyage past the harbour's lessons, on the chart.
  ASSERT_EQ(play("MAIN-MENU",
                 [](int) {
                   TProfile* p = currentProfile();
                   if (!p || upperAscii(currentScreen) != "MAIN-MENU") return;
                   p->QUEST_startNew();
                   auto harbour = std::make_shared<TStageData>();
                   harbour->id = 0;
                   harbour->passed = harbour->allReadyPassed = 1;
                   p->stages.push_back(harbour);
                   p->stageID = 0;
                   p->where = "MAPA";
                   quitGame();
                 }),
            0);

  int goldPaid = -1, goldBefore = -1, nextAction = 0;
  bool signalled = false;
  LogCapture log;
  int stage = -1;
  bool sailed = false;
  const int code = play("RESUME-QUEST", [&](int frame) {
    TProfile* p = currentProfile();
    if (!p || !RunSlot<TMainGame>::get()) return;
    // Set sail from the chart; the ship's log writes the stage's first entry.
    if (upperAscii(currentScreen) == "MAPA") {
      TLogScreen& log = logScreen();
      if (log.ekran == &mapa() && log.backP >= 1 && frame % 20 == 0) {
        TGuiObject* ok = log.Gui->getItem("OK");
        Input::injectClick(ok->dim.x, ok->dim.y);
      }
      if (!sailed && mapa().fade == 0 && mapa().dFade == 0 && log.ekran == nullptr) {
        TGuiObject* play = mapa().Gui->getItem("play");
        Input::injectClick(play->dim.x, play->dim.y);
        sailed = true;
      }
      return;
    }
    stage = p->stageID;
    if (goldBefore < 0) goldBefore = p->score;
    TMainGame& t = mainGame();
    if (TLevelEndScreen* summary = levelEndScreen(); summary && summary->state == "WAIT") {
      goldPaid = p->score - goldBefore;
      const TGuiObject* go = summary->Gui->getItem("go");
      if (frame % 20 == 0) Input::injectClick(go->dim.x + go->dim.w / 2, go->dim.y + go->dim.h / 2);
      return;
    }
    if (!t.level || t.state != "NORMAL") {
      // The stage's objectives (opening a resumed table, crossed out over
      // the summary) and the awards close with Enter.
      if (frame % 20 == 0 && t.state != "BEGIN") Input::injectKeyPress(keys::kEnter);
      return;
    }
    if (p->levelID == 2) {
      if (!signalled) raise(SIGTERM);
      signalled = true;
      return;
    }
    if (frame < nextAction || !flights().empty()) return;
    nextAction = playOneMove(t, frame);
  });
  EXPECT_EQ(code, 0) << "SIGTERM ends the game like a quit";
  ASSERT_GT(stage, 0) << "a stage past the harbour";
  ASSERT_TRUE(signalled);
  ASSERT_GT(goldPaid, 0);
  EXPECT_EQ(log.countContaining("Asked to end"), 1) << log.text();

  // The restart.
  int resumedLevel = 0, records = -1, levelPay = -1, gold = -1;
  std::string resume;
  ASSERT_EQ(play("MAIN-MENU",
                 [&](int) {
                   TProfile* p = currentProfile();
                   if (!p || upperAscii(currentScreen) != "MAIN-MENU") return;
                   gold = p->score;
                   if (const TStageData* record = p->getStageData(stage)) {
                     records = static_cast<int>(record->levels.size());
                     if (const TLevelData* first = record->getLevelData(1)) levelPay = first->scores;
                   }
                   resume = p->resumeScreen();
                   resumedLevel = p->levelInProgress() ? p->levelID : 0;
                   quitGame();
                 }),
            0);
  EXPECT_EQ(gold, goldBefore + goldPaid) << "paid once, and kept";
  EXPECT_EQ(records, 1) << "the stage's record holds the finished level";
  EXPECT_EQ(levelPay, goldPaid);
  EXPECT_EQ(resume, "MAIN-GAME");
  EXPECT_EQ(resumedLevel, 2) << "continue deals no finished level again";
}

}  // namespace
