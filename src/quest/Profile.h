#pragma once
// One player: the quest position, the voyage calendar, the gold, what the
// player owns (shop items, swords, magic cards, awards), the tips still to
// show, the ship's log written so far and a record of every stage played.
// Every part of the game reaches the current player through the profile
// manager. The profile's files are written by TProfileFile.
//
// Lists that belong to catalogues still to come (shop items, awards, tips,
// event cards, ship's log entries) keep the stored ids and write them back
// unchanged, so nothing stored is lost.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/Level.h"
#include "cards/LevelPlayer.h"
#include "cards/Sword.h"
#include "quest/ProfileLog.h"
#include "quest/SaveFile.h"
#include "quest/ShopItem.h"
#include "quest/StageData.h"

class TStage;

class TProfile : public TLevelPlayer {
 public:
  TProfile();

  // --- files ---------------------------------------------------------------
  // The folder name of a player name: the name upper-cased, then the decimal
  // value of every UTF-16 code unit, each followed by "-" ("abc" gives
  // "65-66-67-"). One fixed mapping, the same on every machine.
  static std::string folderNameOf(const std::string& name);
  // This profile's folder name: the one it was given, else its name's.
  std::string getMyID() const;
  // dataRoot + "/Profiles/" + the folder name, and the files in it.
  std::string folderPath() const;
  std::string profilePath() const { return folderPath() + "/profile.dat"; }
  std::string questLevelPath() const { return folderPath() + "/questlevel.lvl"; }
  std::string freePlayLevelPath() const { return folderPath() + "/freePlayLevel.lvl"; }
  // Writes the profile file and the level in progress; 1 when all was saved.
  int save();

  // --- the quest -------------------------------------------------------------
  void QUEST_startNew();
  // Builds the level of the quest position into questLevel (none when the
  // stage has no such level).
  void loadMyLevel();
  // Advances after a finished quest level; the id of the next screen.
  std::string getNextLevel();
  // Records the quest level just finished with that score (not in free play).
  void UPDATE_levelAndStage(int score);
  // The player's longest drive raised to the level's; beating it marks the
  // level as a new record. The table calls it as a drive ends, the summary
  // once more for the drive that ended the level.
  void raiseLongestDrive(TLevel& level);
  // A quest can be resumed: a level is in progress, or the profile says where
  // the voyage stands.
  int canResumeQuest() const;
  // Where resuming the quest goes: the map when the player left it there, the
  // next level when this one was finished, the table when a level is in
  // progress, else the map. Never a new voyage.
  std::string resumeScreen() const;
  // A quest level lies on the table with cards to play.
  bool levelInProgress() const;
  // The stage's record holds the current level as passed.
  bool levelFinished() const;

  // --- stage records ---------------------------------------------------------
  TStageData* getStageData(int id) const;
  TStageData* getActStage() const { return getStageData(stageID); }
  int getActStageScores() const;
  void eraseStageData(int id);
  void resetActStageData();
  int isStagePassed(int id) const;
  int isStagePassed2(int id) const;
  int isStagesDone(int n) const;
  int inTutorialIsland() const { return stageID == 0 ? 1 : 0; }
  int hintLevel() const;
  // The quest level counted over the whole quest: stage x 10 + level - 10.
  int countLevelN() const { return stageID * 10 + levelID - 10; }
  int countPerfects() const;
  // Whether the map stop with that id lists the current stage among all its stages.
  int canShowLogForChapter(int mapStopId) const;

  // --- what the player owns ------------------------------------------------------
  int haveLog(int shipLogId) const;
  int haveAward(int awardId) const;
  int haveMagic(int id) const { return getMagicCard(id) ? 1 : 0; }
  TCardDataPtr getMagicCard(int id) const;
  TShopItemPtr getMyItem(const std::string& pwrId) const;
  TShopItemPtr getMyItem2(int id) const;
  int HaveMaxShip() const;
  int HaveMaxPowerUps() const;
  float getMaxDriveMultiplier() const { return getMyItem("MAX-MULTI-7") ? 7.0f : 5.0f; }
  void addMagicCard(const TCardDataPtr& card);
  void addAwaitingMagicCard(const TCardDataPtr& card);
  std::vector<TCardDataPtr> getAvailableMagicCards() const;
  TCardDataPtr getAvailableRandomMagicCard() const;
  void unlockMiniGame(int eventId);
  void resetLog();
  // The catalogue's magic faces are marked found exactly when this player found them.
  void setupAllMagicCards() const;
  // The chart's stops take this player's reveal flags.
  void setupMapStages() const;

  // --- the swords (cannon balls) and their panel --------------------------------
  void sortSwords();
  static void sortSwordsTemporary(std::vector<TCardDataPtr>& faces);
  void countSwordsPosition();
  void countSwordsPosition2();
  void setupAllSwords();
  // The place on the panel's arc of a sword at its present angle.
  static TDim getSwordDim(const TSword& sword);
  int getSwordRot(const TCardData& card) const;
  int getSwordRotTemporary(const TCardData& card) const;
  std::shared_ptr<TSword> getMySwordBySeqN(int n) const;
  // The sword faces of ranks 2 to 14 the player holds no sword of.
  std::vector<TCardDataPtr> getPotencialWildCards() const;
  // A new sword of kind 1, the kind every stored sword takes.
  static std::shared_ptr<TSword> newStoredSword();

  // The calendar date of a day of the voyage: day 0 is the 15th of month 8,
  // 1548; months have 28 days. Built from "txt/#LANG#/dates.txt".
  static std::string CountDateString(int day);

  // --- what a level being dealt reads of this player -----------------------------
  int questStage() const override { return stageID; }
  int questLevelNumber() const override { return levelID; }
  bool playsQuest() const override;
  bool ownsPower(const std::string& pwrId) const override { return getMyItem(pwrId) != nullptr; }
  int swordsOwned() const override { return static_cast<int>(swords.size()); }
  int magicCardsFound() const override { return static_cast<int>(magicCards.size()); }
  int magicCardsWanted() const override;
  TCardDataPtr foundMagicCard(int id) const override { return getMagicCard(id); }
  std::vector<TCardDataPtr> magicCardsToFind() const override { return getAvailableMagicCards(); }
  std::vector<TCardDataPtr> magicCardsWaiting() const override { return awaitingMagicCards; }

  std::string name;
  std::string url;         // the profile file it was loaded from
  std::string folder;      // its folder name; empty: the name's (folderNameOf)
  TLevelPtr questLevel;    // the quest level played or interrupted, or none
  TLevelPtr freePlayLevel;  // a free-play level in progress, or none
  TStage* stage = nullptr;  // the stage of the quest position
  int stageID = 1, levelID = 1;
  int addDays = 0;  // days the chosen voyage adds to the calendar
  int freeLevelNumber = 0, freeStageNumber = 0;
  int isQuestLevel = 0;
  int aktDay = 0;
  std::vector<TStageDataPtr> stages;
  std::vector<std::shared_ptr<TSword>> swords;
  std::vector<TShopItemPtr> items;
  std::vector<int> awards;  // award ids
  std::vector<TCardDataPtr> magicCards;
  std::vector<TCardDataPtr> awaitingMagicCards;  // placed on a table, not picked up yet
  std::vector<TCardDataPtr> stageCards;
  std::vector<int> unlockedMiniGames;  // ids of the event cards met
  std::vector<TProfileLog> profileLogs;
  int logSite = 0, maxSite = 0;
  std::vector<int> mapStagesUnlocked;  // reveal flags of the chart's stops, in their order
  int awaiting = 0;
  int AllCannonShots = 0;
  std::string where;  // the screen to resume the quest on
  int resources[3] = {0, 0, 0};
  int longestDrive = 0;
  float multiplier = 1;
  int score = 0;  // the gold the player owns
  int cardsLightUp = 1;
  int foundMagicCardsN = 0;  // magic cards found in the current level
  std::string tryb = "QUEST";  // "QUEST" or "FREE-PLAY"
  int time = 0;
  int ALL_SCORES = 0;
  float ALL_LONGEST_DRIVE = 0, ALL_HIGHEST_MULTIPLIER = 0;
  std::vector<int> lekcjeTutoriala;  // ids of the tips still to show
  int tutorialOn = 1;
  // Play-log figures of the current level.
  int logScore = 0, logCardsLeft = 0;
  std::string logPlayTime;
  int logMagicCardsPicked = 0, logScores = 0, logLongestDrive = 0, logDeckCardsLeft = 0;
  float logMultiplier = 0;
  std::string logWaterTime, logRocksTime;
  std::string pomUrl;  // the profile file's path when the manager loaded it
  // The fingerprint of a level in progress that is on disk but could not be
  // restored in this run (the game's content is damaged): saves keep it there.
  std::string keptQuestLevelCheck;

  TSaveFile profileFile, questLevelFile, freePlayLevelFile;
};

using TProfilePtr = std::shared_ptr<TProfile>;
