#pragma once
// The card table: the screen that plays one level to its end. It deals the
// layout with an animation, takes the player's clicks on table cards and on
// the deck, applies the play rule, runs its string-valued state machine,
// raises the one-frame events the tutorial reads, and returns a result string
// to the controller. A click on a playable card starts its flight in the same
// frame; nothing waits on a timer the player did not ask for.
//
// The effects and the cards act on the table through TEffectTable and
// TCardTable, which it serves from its run slot.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "cards/Level.h"
#include "effects/EffectTable.h"
#include "frame/Ekran.h"
#include "quest/QuestTable.h"
#include "table/Cannon.h"
#include "table/DriveScoring.h"
#include "table/TableHud.h"
#include "table/UndoList.h"

class ContentCheck;

class TMainGame : public TEkran, public TEffectTable, public TCardTable, public TQuestTable {
 public:
  static constexpr int CONST_WAIT_TIME = 1000;
  // The deck's clickable area.
  static constexpr float kDeckX = 368, kDeckY = 610, kDeckW = 184, kDeckH = 135;

  TMainGame();
  ~TMainGame() override;

  int setup() override;
  static void checkContent(ContentCheck& check);

  // Takes the level to play: its cover check as dealt, state "BEGIN", the
  // cards updated once, its magic faces marked.
  void setLevel(const TLevelPtr& newLevel) override;
  void showObjectivesFirst() override { objectivesFirst_ = true; }
  bool playing() const override { return tablePlays(); }
  int cardsLeft() const override { return level ? static_cast<int>(level->cards.size()) : 0; }
  void clearSalvos() override {
    cannon.salvoBalls.clear();
    cannon.droppedBalls.clear();
  }
  // Starts a visit: the deal animation, the first pile card, the undo budget.
  void prepare();
  // Plays the level to its end; the result for the controller.
  std::string mainLoop();
  // Free play: a level of "data/levels/" dealt afresh, then played.
  std::string freePlay();
  // One frame of the table's loop, its buttons included.
  void frame();
  int update() override;
  int draw() override;
  // The buttons take the table's opacity (they fade in with the panels).
  void _updateGui() override;

  // --- the rules -----------------------------------------------------------------
  // One rank above or below; the Ace lies between the King and the 2.
  static bool checkSequence(const TCardData& a, const TCardData& b);
  // The pile's top as the play rule sees it: the face of the last flight
  // started toward the pile, else the pile's last face.
  TCardDataPtr getFirstCard() const;
  void useCard(const TCardPtr& card);
  // Water: particles, and the water cleared when it was the last; 1 then.
  int useCardCheck(const TCard& card);
  void useStormCard(const TCardPtr& card);
  // A storm card's copy on its way to the pile; the card stays on the table.
  void flyStormCopyToPile(const TCardPtr& card);
  // The card's place in the level's drawing order.
  int cardIndex(const TCard& card) const;
  void useMagicCard(const TCardPtr& card);
  // The player clicked the deck (debounced by 500 ms): a long drive ends with
  // its trail and turns no card; otherwise the next card turns; an empty deck
  // with no drive to end ends the level.
  void deckClicked();
  // Turns the next deck card (also the bonus turn of a drive trail); nothing
  // while a deck card flies, once the level has ended, or with an empty deck.
  void addDeckCard() override;
  // The next deck card sets off for the pile; with an empty deck the level ends.
  void _prepareDeckCard();
  // The level's end by the cards left; runs once per level.
  void END_LEVEL();
  void goDiceGame();
  void goPerfect();
  // The options over the table (the options button or Escape, in play), and
  // what their answer means: back to the map, the level again (through
  // white), or the main menu.
  void goMenu();
  void restartLevel();
  // The undo button.
  void undo();
  bool thereIsCardFlying() const;
  void shakeGoodCards();
  void resetEvents();
  // Stores the state upper-cased; "NORMAL" is refused while aiming the cannon.
  void setState(const std::string& name);

  // --- TEffectTable ----------------------------------------------------------------
  int driveN() const override { return level ? level->driveN : 0; }
  float driveMN() const override { return level ? level->driveMN : 1; }
  void setDriveMN(float value) override;
  int longestDrive() const override { return level ? level->longestDrive : 0; }
  void setLongestDrive(int value) override;
  bool ownsItem(const std::string& pwrId) const override;
  // The player's best multiplier ever (the profile's), raised as a trail lands.
  float bestMultiplier() const override;
  void setBestMultiplier(float value) override;
  void playSound(const std::string& name) override;
  void create5MultiplierEffect() override;
  void create7MultiplierEffect() override;
  TDim getComboDim() const override;
  void clearUndoList() override { undoList.clear(); }

  // --- TCardTable ------------------------------------------------------------------
  void pickSword(const TCardPtr& card, bool runCover) override;
  void hammerLeaves(const TCardPtr& card) override;
  bool tablePlays() const override { return state == "NORMAL"; }
  bool fitsPile(const TCard& card) const override;
  bool waitsForShot() const override { return state == "WAIT-FOR-SHOT"; }
  bool hintsShown() const override { return TCard::hinted() || mirefield; }

  TLevelPtr level;
  std::string state;
  TDriveScoring scoring;
  TUndoList undoList;
  TTableHud hud;
  TCannon cannon{*this};

  int lastCardIsFromDeck = 0;
  int isNewLevel = 0;
  bool objectivesFirst_ = false;  // a resumed level opens with the stage's objectives
  int64_t clickTime = 0;
  int EVENT_COMBO_END = 0;
  int EVENT_CardTapped = 0, EVENT_StormCardTapped = 0, EVENT_DeckTapped = 0, EVENT_CardsMissed = 0;
  int EVENT_Fire = 0, EVENT_Undo = 0, EVENT_WildCardBought = 0;
  std::vector<TCardPtr> showedCards, goodCards, goodCards2;
  TCardPtr over;
  int mirefield = 0;
  int64_t waitTime = 0;
  std::vector<TCardPtr> pomList;
  int bylPerfect = 0;
  int pomDeckCardsLeft = 0;
  // The opacity of the panels and buttons: they fade in once the deal is done.
  float tableA = 0, dTableA = 0;
  // Runs the options screen over the given screen; its answer. Set by the
  // run, whose options live above the table.
  std::function<std::string(TEkran*)> optionsScreen;
  // The closing fade is drawn in white (a restart) rather than black.
  bool whiteFade = false;

 private:
  void _load();
  void _prepareBegin();
  void _clearEffects();
  void _handleButtons();
  void _updateState();
  void _updateCards();
  void checkOver();
  void _checkDeck();
  void _update_hint();
  void _updateGuiStates();
  void _flyMarkedCards();
  void deckCardsFlyOut();
  void _perfectWin();
  void _endScreen();
  void _drawWhiteFade() const;
  // A drive that has just ended is judged once: its awards, and the stage's
  // long-drive objectives it reached.
  void _judgeEndedDrive();
  void _raiseLongestDrives();
  void _showStageObjectives();
  // The objectives panel's lines, met as far as the stage and this level have come.
  void _readObjectives();
  bool _ended() const { return levelEnded_; }
  TTableHud::Figures _figures() const;
  TDim _spotPoint() const;

  bool loaded_ = false;
  std::string levelPath_;  // the file of the level in play, for a restart
  bool levelEnded_ = false;
  bool endLevelNextFrame_ = false;
  float bestMultiplier_ = 1;  // without a player
  int64_t nextPerfectCard_ = 0;
  int drivesJudged_ = 0;
  float playSeconds_ = 0;  // time in play (state "NORMAL"), for the summary
  bool playableChecked_ = false;  // this frame has looked for playable cards
};

// The table screen of the run.
TMainGame& mainGame();
