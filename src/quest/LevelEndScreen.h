#pragma once
// The summary over the card table when a level ends: it scores the level
// (card bonus, the free-play 5 %, the multiplier), records it in the
// player's profile, pays the gold, judges the stage's objectives and, at the
// stage's last level, decides whether the stage is passed or lost. A quest
// and a free-play variant share one GUI document: items named "QUEST..." show
// in the quest, "FREE..." in free play.
//
// The gold is paid once: the played table is emptied in the same step, so a
// player who quits before "go" and resumes cannot finish the level again.
#include <functional>
#include <string>
#include <vector>

#include "cards/Level.h"
#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "quest/LevelScore.h"
#include "quest/ObjectiveText.h"

class ContentCheck;
class TProfile;
class TStage;
class TStageData;

class TLevelEndScreen : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/screen-endLevel/end-level.gui";
  static constexpr const char* kTexts = "txt/#LANG#/levelEndScreen.txt";
  static constexpr const char* kFolder = "gfx/gui/screen-endLevel/";
  static constexpr int kTextLines = 47;

  // What the table hands over about the level it played.
  struct PlayedLevel {
    TLevel* level = nullptr;
    int seconds = 0;                 // time played
    std::function<void()> animate;  // one frame of the table's moving parts
  };

  TLevelEndScreen() { id = "Level Summary"; }
  int setup() override;
  static void checkContent(ContentCheck& check);

  // Runs the summary over `table` until it has faded out: "LOSE-STAGE" when
  // the stage was lost, otherwise "".
  std::string mainLoop(TEkran* table, const PlayedLevel& played);
  // Scores, records and pays the level and fills the panel; mainLoop then
  // shows the goals just reached before the summary itself.
  void prepare(TEkran* table, const PlayedLevel& played);
  int update() override;
  int draw() override;

  // --- objectives of the current stage -------------------------------------------
  int checkAllObjectives() const;
  // Met during play, counting the level in progress.
  int objectiveAchieved(int i, const TLevel& inPlay) const;
  // Only a long-drive objective, by the in-play test.
  int objectiveAchieved1(int i, const TLevel& inPlay) const;
  // Met by the stored stage record.
  int objectiveAchieved2(int i) const;
  // 1 for every objective the table saw reached during play.
  std::vector<int> getObjectivesTab() const;
  void createObjectivesList();
  TObjectiveText createObjText(int kind, int value) const;
  // The summed score of the current stage record's levels (0 without one).
  int countScores() const;
  int isPerfect() const;
  // During play: crosses out on the objectives panel the long-drive
  // objectives the level in progress has just reached. A new level starts
  // with none marked (startLevel).
  void checkObjectivesInPlay(TEkran* table, const TLevel& inPlay);
  void startLevel() { achievedInPlay.clear(); }

  void goNext();
  void goShop();
  // Runs the shop over the summary; the "shop" button waits for it.
  std::function<void(TEkran&)> openShop;

  std::string state;
  float panelS = 0, dPanelS = 1, tAlpha = 0, dTAlpha = 0, scorePer = 0;
  std::vector<TObjectiveText> objectivesList;
  std::vector<int> achievedInPlay;  // objective indexes crossed out during play
  int _longestDrive = 0;
  float _longestMultiplier = 1;
  int _scores = 0;
  std::string _time;
  int _bonusScore = 0, _allStageScores = 0;
  float _allStageMultiplier = 0;
  int _allStageDrive = 0, _allMagicCards = 0, _foundMagicCards = 0, _additional = 0, _totalScore = 0;
  int _allObjectives = 0;
  int cardsObj = 0;
  int loadLevelAgain = 0;
  int cardsLeft = 0, deckCardsLeft = 0;
  float tabX = 0, tabY = 138, tabsAX = 0, tableW = 0;

  std::vector<std::string> texts;  // the text file's lines, from line 1 at index 0
  ImagePtr panel, panel2, cell, cell2, on, off, stars[3];
  ImageFontPtr font16, font20, font14, font22;

 private:
  const std::string& _txt(int line) const;
  TProfile* _player() const;
  bool _quest() const;
  TStage* _stage() const;
  TStageData* _record() const;
  void _prepareSelf();
  void _prepareStats();
  void _prepareObjectives();
  void _prepareGuiStats();
  void _prepareButtonsCheck();
  void _prepareCheck();
  void _setText(const std::string& item, const std::string& text);
  void _show(const std::string& item, bool shown);
  void _updateState();
  void _handleButtons();
  void _drawLevelTable();
  void _drawObjectives();

  TEkran* table_ = nullptr;
  PlayedLevel played_;
  std::vector<int> metBefore_;  // objectives met before this level was recorded
  bool paid_ = false;
};

// The level-end summary of the run, or nothing outside one.
TLevelEndScreen* levelEndScreen();
