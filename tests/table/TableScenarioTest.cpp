// A whole level played by clicks alone: the game boots off-screen with a fixed
// seed straight into free play, deals a level of data/levels/ with its
// animation, and a scripted player plays it to its end (a playable card when
// there is one, else the deck), taking one play back with the undo button on
// the way. The table reaches its end, shows the free-play summary, and once
// "go" is pressed hands its result to the controller.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "core/Globals.h"
#include "effects/Emitters.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "platform/Input.h"
#include "quest/LevelEndScreen.h"
#include "support/GameSession.h"
#include "table/Flights.h"
#include "table/MainGame.h"
#include "table/ResourceList.h"

namespace {

class TableScenario : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    setenv("QUILLMERE_START_SCREEN", "FREE-PLAY", 1);
  }
  void TearDown() override {
    unsetenv("QUILLMERE_START_SCREEN");
    GameSession::TearDown();
  }
};

// What the scripted player saw.
struct Seen {
  int plays = 0, deckClicks = 0, dealFlights = 0;
  bool sawNormal = false;
  // The undo: the score before the play taken back, and after the undo.
  int undoPhase = 0;  // 0 waiting, 1 played, 2 clicked undo, 3 checked
  float scoreBeforePlay = -1, scoreAfterUndo = -1;
  size_t cardsBeforePlay = 0, cardsAfterUndo = 0;
  std::string result, finalState;
  bool summaryWaited = false, summaryFreePlay = false;
  int finalCards = -1;
  float finalScore = 0;
};

bool calm() { return flights().empty() && resourceList().empty() && emitterList().empty(); }

TEST_F(TableScenario, AScriptedPlayerPlaysADealtLevelToItsEndByClicks) {
  Seen seen;
  int nextAction = 0;
  onEachFrame([&](int frame) {
    if (frame > 40000) {
      ADD_FAILURE() << "the level never ended";
      quitGame();
    }
    if (!RunSlot<TMainGame>::get()) return;
    TMainGame& t = mainGame();
    // The summary over the table: "go" once its buttons work.
    if (TLevelEndScreen* summary = levelEndScreen(); summary && summary->state == "WAIT") {
      seen.summaryWaited = true;
      seen.summaryFreePlay = summary->Gui->getItem("free_levelTotal_value")->_v == 1;
      const TGuiObject* go = summary->Gui->getItem("go");
      if (frame % 20 == 0) Input::injectClick(go->dim.x + go->dim.w / 2, go->dim.y + go->dim.h / 2);
      return;
    }
    if (!seen.result.empty()) {
      // Back on the main menu: leave the game, answering yes to its question.
      if (frame % 30 == 25) Input::injectKeyPress(keys::kEscape);
      if (frame % 30 == 10) Input::injectKeyPress(keys::kEnter);
      return;
    }
    if (!t.wynik.empty()) {
      seen.result = t.wynik;
      seen.finalState = t.state;
      seen.finalCards = static_cast<int>(t.level->cards.size());
      seen.finalScore = t.level->score;
      return;
    }
    if (!t.level) return;
    if (t.state == "BEGIN") seen.dealFlights = std::max(seen.dealFlights, static_cast<int>(flights().flyingCards.size()));
    if (t.state != "NORMAL") return;
    seen.sawNormal = true;
    if (frame < nextAction) return;
    nextAction = frame + 6;
    // One play is taken back with the undo button once everything has landed.
    if (seen.undoPhase == 1 && calm()) {
      Input::injectClick(318, 732);
      seen.undoPhase = 2;
      return;
    }
    if (seen.undoPhase == 2) {
      if (!calm()) return;
      seen.scoreAfterUndo = t.level->score;
      seen.cardsAfterUndo = t.level->cards.size();
      seen.undoPhase = 3;
    }
    if (!flights().empty()) return;
    for (const TCardPtr& card : t.level->cards) {
      if (card->side != 1 || !card->odkryta || !t.fitsPile(*card)) continue;
      if (seen.undoPhase == 0 && t.level->undos > 0 && calm()) {
        seen.scoreBeforePlay = t.level->score;
        seen.cardsBeforePlay = t.level->cards.size();
        seen.undoPhase = 1;
      }
      Input::injectClick(card->x, card->y);
      ++seen.plays;
      return;
    }
    // Nothing to play: the deck (its clicks are half a second apart at least).
    Input::injectClick(460, 690);
    ++seen.deckClicks;
    nextAction = frame + 36;
  });
  ASSERT_TRUE(boot());
  EXPECT_EQ(runToEnd(), 0);

  EXPECT_GT(seen.dealFlights, 20) << "the cards were dealt in flight";
  EXPECT_TRUE(seen.sawNormal);
  EXPECT_GT(seen.plays, 5);
  EXPECT_GT(seen.deckClicks, 0);
  EXPECT_TRUE(seen.summaryWaited) << "the summary showed and waited for the player";
  EXPECT_TRUE(seen.summaryFreePlay) << "in its free-play variant";
  EXPECT_EQ(seen.result, "GET-NEXT-LEVEL");
  EXPECT_EQ(seen.finalState, "END");
  EXPECT_GT(seen.finalScore, 0);
  ASSERT_EQ(seen.undoPhase, 3) << "the undo was clicked and checked";
  EXPECT_FLOAT_EQ(seen.scoreAfterUndo, seen.scoreBeforePlay) << "the undone play pays nothing";
  EXPECT_EQ(seen.cardsAfterUndo, seen.cardsBeforePlay);
}

}  // namespace
