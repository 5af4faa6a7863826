/*
 * Tests TProfile against the quest catalogue the fixture loads. The areas covered are calendar
 * dates, moving on at a level or stage end, recording finished levels, starting a new quest,
 * saving and loading through TProfileFile with its last good copy, clamping wild values, resuming,
 * and laying out swords. FakeLogBook is installed as the ship's log to count end-of-stage calls
 * and choose whether an entry is written. richProfile fills every field, so a round trip compared
 * with difference covers them all. writeFile lets a test load hand-written profile text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/Files.h"
#include "quest/ProfileFile.h"
#include "quest/ShipLogBook.h"
#include "resources/RCMFile.h"
#include "support/LogCapture.h"
#include "QuestFixture.h"

namespace {

class FakeLogBook : public TShipLogBook {
 public:
  // Counts calls and returns hasEntry. The tests expect a true result to leave the calendar to the
  // log entry, which this fake never moves.
  bool writeEndOfStageEntry(TProfile&) override {
    ++calls;
    return hasEntry;
  }
  bool hasEntry = true;
  int calls = 0;
};

class ProfileTest : public QuestFixture {
 protected:
  // Adds a stage record with only its passed flag set and no levels.
  void passLevels(TProfile& p, int stage, bool passed) {
    auto record = std::make_shared<TStageData>();
    record->id = stage;
    record->passed = passed ? 1 : 0;
    p.stages.push_back(record);
  }

  // Everything a profile can hold, on stage 3 with its first level dealt.
  TProfile& richProfile() {
    // select makes the profile current, on stage 3 at level 1.
    TProfile& p = select(3, 1);
    p.name = "ROUND TRIP";
    p.aktDay = 41;
    p.addDays = 5;
    p.score = 123456;
    p.ALL_SCORES = 765432;
    p.ALL_LONGEST_DRIVE = 14;
    p.ALL_HIGHEST_MULTIPLIER = 3.7f;
    p.multiplier = 1.3f;
    p.longestDrive = 11;
    p.AllCannonShots = 4;
    p.time = 77;
    p.where = "Main-GAME";
    p.cardsLightUp = 0;
    for (int id : {3, 18, 40}) {
      auto item = std::make_shared<TShopItem>();
      item->id = id;
      p.items.push_back(item);
    }
    for (int n = 0; n < 3; ++n) p.swords.push_back(TProfile::newStoredSword());
    p.addMagicCard(getCardDataById(305));
    p.addMagicCard(getCardDataById(312));
    p.addAwaitingMagicCard(getCardDataById(320));
    p.stageCards.push_back(getCardDataById(305));
    p.awards = {2, 9};
    p.lekcjeTutoriala = {1, 4, 17};
    p.unlockedMiniGames = {1, 3};
    p.profileLogs = {{38, "Setting out", 0}, {101, "Gull \"Rock\" = {home}", 12}};
    p.mapStagesUnlocked = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int stage : {0, 1, 2}) {
      auto record = std::make_shared<TStageData>();
      record->id = stage;
      record->passed = record->allReadyPassed = 1;
      record->days = 10 + stage;
      for (int level = 1; level <= 2; ++level) {
        auto data = std::make_unique<TLevelData>();
        data->id = level;
        data->passed = 1;
        // Level 1 gets cardsLeft 0, multiplier 2.5, longestDrive 7 and scores 400. Level 2 gets 1,
        // 3.5, 8 and 800.
        data->cardsLeft = level - 1;
        data->multiplier = 1.5f + level;
        data->longestDrive = 6 + level;
        data->scores = 400 * level;
        record->levels.push_back(std::move(data));
      }
      // The stage's summary values come from its levels, so they are filled in before the record
      // is stored and written.
      record->findTheHighest();
      p.stages.push_back(record);
    }
    // Deals stage 3's first level so questLevel and its table are part of the save.
    p.loadMyLevel();
    // Set after dealing, so the load check can tell whether found cards were counted again.
    p.foundMagicCardsN = 2;
    return p;
  }

  static std::string difference(const TProfile& a, const TProfile& b) {
    // Writes both profiles to groups and returns their first difference, or "" when they match.
    return firstDifference(*TProfileFile::write(a)->_grupa, *TProfileFile::write(b)->_grupa);
  }

  std::string writeFile(const std::string& name, const std::string& text) {
    files::createFolder(dataHome_ / "hand");
    const std::string path = dataHome_ / ("hand/" + name);
    // The file lands in the "hand" sub-folder of the test's data folder.
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(ProfileTest, CalendarDatesCountTwelveMonthsOfTwentyEightDays) {
  struct Case {
    int day;
    const char* date;
  } cases[] = {
      {0, "15 August 1548"},     {13, "28 August 1548"},   {14, "1 September 1548"},
      {97, "28 November 1548"},  {125, "28 December 1548"}, {126, "1 January 1549"},
      {126 + 336, "1 January 1550"},
  };
  // Day 0 is 15 August, so August has 14 days left and day 14 is 1 September. After that, months
  // are 28 days long: day 98 would be 1 December and day 126 is 1 January. A year has 12 × 28 =
  // 336 days.
  for (const Case& c : cases) EXPECT_EQ(TProfile::CountDateString(c.day), c.date) << c.day;
}

TEST_F(ProfileTest, GetNextLevelMovesOnWithinAStageAndEndsItWhereTheVoyageSays) {
  // Installs FakeLogBook as the TShipLogBook for this test.
  ScopedRunObject<FakeLogBook, TShipLogBook> log;
  struct Case {
    const char* what;
    int stage;
    bool lastLevel, passed, logEntry;
    const char* next;
  } cases[] = {
      {"the middle of a stage", 5, false, false, true, "MAIN-GAME"},
      {"the last level of stage 0, passed", 0, true, true, true, "STORY2"},
      {"the last level of stage 0, not passed", 0, true, false, true, "STORY2"},
      {"stage 33 passed", 33, true, true, true, "STORY3"},
      {"stage 33 not passed", 33, true, false, true, "BASE"},
      {"stage 5 passed", 5, true, true, true, "BASE"},
      {"stage 5 passed, no end log entry", 5, true, true, false, "BASE"},
  };
  for (const Case& c : cases) {
    TProfile& p = select(c.stage, 1);
    // levelCount() is the stage's last level. Level 1 stands for the middle of a stage.
    p.levelID = c.lastLevel ? p.stage->levelCount() : 1;
    p.aktDay = 100;
    p.where = "Main-GAME";
    p.logWaterTime = p.logRocksTime = "12";
    // A record is added in every case, but only last-level cases read its passed flag.
    passLevels(p, c.stage, c.passed);
    log->hasEntry = c.logEntry;
    log->calls = 0;
    // Only stage 0 goes to STORY2, passed or not. Stage 33 leads to STORY3 when passed and sets
    // where to "MAPA". Every other stage end goes to BASE. logWaterTime is reset to "0" in all
    // cases.
    EXPECT_EQ(p.getNextLevel(), c.next) << c.what;
    EXPECT_EQ(p.logWaterTime, "0") << c.what;
    if (!c.lastLevel) {
      EXPECT_EQ(p.levelID, 2) << c.what;
      EXPECT_NE(p.questLevel, nullptr) << c.what;
      EXPECT_EQ(log->calls, 0) << c.what;
      continue;
    }
    EXPECT_EQ(p.getActStage()->allReadyPassed, c.passed ? 1 : 0) << c.what;
    EXPECT_EQ(p.where, c.stage == 33 && c.passed ? "MAPA" : "Main-GAME") << c.what;
    if (c.logEntry) {
      // With no entry written, getNextLevel adds 5 to 10 days itself.
      EXPECT_EQ(p.aktDay, 100) << c.what << ": the log entry moves the calendar";
    } else {
      EXPECT_GE(p.aktDay, 105) << c.what;
      EXPECT_LE(p.aktDay, 110) << c.what;
    }
  }
}

TEST_F(ProfileTest, WithoutTheShipsLogAStageEndAddsFiveToTenDays) {
  // No log book is installed in this test, and the stage end is expected to add 5 to 10 days.
  TProfile& p = select(7, 1);
  p.levelID = p.stage->levelCount();
  p.aktDay = 20;
  EXPECT_EQ(p.getNextLevel(), "BASE");
  EXPECT_GE(p.aktDay, 25);
  EXPECT_LE(p.aktDay, 30);
}

TEST_F(ProfileTest, FinishedLevelsAreRecordedInTheQuestOnly) {
  TProfile& p = select(4, 2);
  p.loadMyLevel();
  ASSERT_NE(p.questLevel, nullptr);
  p.questLevel->driveMN = 2.5f;
  p.questLevel->longestDrive = 9;
  // The level's driveMN is kept as the level's multiplier.
  p.UPDATE_levelAndStage(800);
  p.questLevel->driveMN = 1.2f;
  // The level record is replaced, not added again. The stage and all-time highest multipliers keep
  // the 2.5 of the first play.
  p.UPDATE_levelAndStage(300);  // the same level again: the latest play counts
  ASSERT_NE(p.getStageData(4), nullptr);
  const TLevelData* level = p.getStageData(4)->getLevelData(2);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(p.getStageData(4)->levels.size(), 1u);
  EXPECT_EQ(level->scores, 300);
  EXPECT_FLOAT_EQ(level->multiplier, 1.2f);
  EXPECT_EQ(p.getActStageScores(), 300);
  EXPECT_FLOAT_EQ(p.ALL_HIGHEST_MULTIPLIER, 2.5f);
  EXPECT_FLOAT_EQ(p.getStageData(4)->highestMultiplier, 2.5f);

  p.tryb = "FREE-PLAY";
  p.levelID = 3;
  // In free play nothing is recorded, not even for a new level 3.
  p.UPDATE_levelAndStage(999);
  EXPECT_EQ(p.getStageData(4)->levels.size(), 1u) << "free play leaves the records alone";
}

TEST_F(ProfileTest, QuestLevelsTakeTheShopItemsAndANewQuestKeepsTheCalendar) {
  TProfile& p = select(2, 1);
  for (int id : {18, 19, 20}) p.items.push_back(getShopItemById(id));  // two undos and the fair wind
  p.loadMyLevel();
  ASSERT_NE(p.questLevel, nullptr);
  // Holding the items changes the dealt level's undos and driveMN.
  EXPECT_EQ(p.questLevel->undos, 3);
  EXPECT_FLOAT_EQ(p.questLevel->driveMN, 1.5f);

  p.aktDay = 55;
  p.score = 9000;
  p.unlockedMiniGames = {2};
  p.ALL_LONGEST_DRIVE = 12;
  p.addMagicCard(getCardDataById(301));
  passLevels(p, 0, true);
  // A new quest clears score, stage records, items and the dealt level, returns to stage 0, and
  // marks the held card as not found again. It keeps the calendar, unlocked mini-games and
  // all-time records.
  p.QUEST_startNew();
  EXPECT_EQ(p.score, 0);
  EXPECT_TRUE(p.stages.empty());
  EXPECT_TRUE(p.items.empty());
  EXPECT_EQ(p.questLevel, nullptr);
  EXPECT_EQ(getCardDataById(301)->notFound, 1);
  EXPECT_EQ(p.stageID, 0);
  EXPECT_EQ(p.aktDay, 55);
  EXPECT_EQ(p.unlockedMiniGames, std::vector<int>{2});
  EXPECT_FLOAT_EQ(p.ALL_LONGEST_DRIVE, 12);
}

TEST_F(ProfileTest, ASavedProfileLoadsBackEqualWithItsLevelInProgress) {
  TProfile& p = richProfile();
  ASSERT_NE(p.questLevel, nullptr);
  ASSERT_EQ(p.save(), 1);
  // loadProfile reads a file by path alone, with no manager state needed.
  TProfilePtr loaded = TProfileManager::loadProfile(p.profilePath());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(difference(p, *loaded), "");
  EXPECT_EQ(loaded->name, "ROUND TRIP");
  EXPECT_EQ(loaded->profileLogs[1].title, "Gull \"Rock\" = {home}");
  EXPECT_EQ(loaded->swords.size(), 3u);
  // Loading takes the saved count of found cards rather than counting again.
  EXPECT_EQ(loaded->foundMagicCardsN, 2) << "found cards are not counted again";
  EXPECT_EQ(loaded->stage, p.stage);

  // The table comes back as it was, not dealt again.
  ASSERT_NE(loaded->questLevel, nullptr);
  // The dealt table is restored card by card, with positions and deck, rather than dealt again.
  ASSERT_EQ(loaded->questLevel->cards.size(), p.questLevel->cards.size());
  for (size_t i = 0; i < p.questLevel->cards.size(); ++i) {
    EXPECT_EQ(loaded->questLevel->cards[i]->cd, p.questLevel->cards[i]->cd) << i;
    EXPECT_EQ(loaded->questLevel->cards[i]->x, p.questLevel->cards[i]->x) << i;
  }
  EXPECT_EQ(loaded->questLevel->deck, p.questLevel->deck);

  // Saved and loaded again, it stays the same.
  loaded->folder = "99-";
  ASSERT_EQ(loaded->save(), 1);
  TProfilePtr again = TProfileManager::loadProfile(loaded->profilePath());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(difference(*loaded, *again), "");
  EXPECT_EQ(again->foundMagicCardsN, 2);
}

TEST_F(ProfileTest, MixedCaseGroupsLoadFullyAndAreWrittenAsOneGroup) {
  // "Profile" and "profile" are merged on load. Stage 1's levels come from the first group and its
  // id and passed flag from the second. "proflie" is kept apart. Level fields are in the order id,
  // passed, cardsLeft, multiplier, longestDrive, scores, so 640 is the score.
  const std::string path = writeFile("mixed.dat",
                                     "Profile {\n"
                                     "\tstageID = 4\n"
                                     "\tlevelId = 2\n"
                                     "\tstats {\n\t\tscore = 5000\n\t}\n"
                                     "\tstages {\n\t\tstage1 {\n\t\t\tlevels {\n"
                                     "\t\t\t\tlevel1 = 1, 1, 2, 1.5, 7, 640\n\t\t\t}\n\t\t}\n\t}\n"
                                     "}\n"
                                     "profile {\n"
                                     "\tname = \"MIXED\"\n"
                                     "\taktDay = 40\n"
                                     "\tstats {\n\t\tlongestDrive = 9\n\t}\n"
                                     "\tstages {\n\t\ti = 1\n\t\tstage1 {\n\t\t\tid = 4\n\t\t\tpassed = 1\n"
                                     "\t\t\tlevels {\n\t\t\t\ti = 1\n\t\t\t}\n\t\t}\n\t}\n"
                                     "}\n"
                                     "proflie {\n\tstages {\n\t\tstage1 {\n\t\t\tallReadyUnlocked = 0\n\t\t}\n\t}\n}\n");
  TProfilePtr p = TProfileManager::loadProfile(path);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->name, "MIXED");
  EXPECT_EQ(p->stageID, 4);
  EXPECT_EQ(p->levelID, 2);
  EXPECT_EQ(p->aktDay, 40);
  EXPECT_EQ(p->score, 5000);
  EXPECT_EQ(p->longestDrive, 9);
  ASSERT_NE(p->getStageData(4), nullptr);
  ASSERT_NE(p->getStageData(4)->getLevelData(1), nullptr);
  EXPECT_EQ(p->getStageData(4)->getLevelData(1)->scores, 640);

  const auto written = TProfileFile::write(*p);
  std::vector<std::string> groups;
  for (const auto& group : written->_grupa->_listaGrup) groups.push_back(group->_id);
  // The merged groups are written once as "profile", and "proflie" is written back unchanged.
  EXPECT_EQ(groups, (std::vector<std::string>{"profile", "proflie"}));
  EXPECT_EQ(written->valueCount("proflie::stages::stage1::allReadyUnlocked"), 1);
}

TEST_F(ProfileTest, WildValuesLoadAsSaneOnes) {
  // Each out-of-range value should load as a usable one: an unknown stage goes to 0, an unknown
  // level to 1, a negative day to 0, an unknown place to "MAPA" and an unknown mode to "QUEST".
  // Huge counts are bounded, and unknown or repeated cards are dropped. The score is capped at
  // 1000000000. Unknown stage 70 and level 500 are left out, and a cardsLeft of -4 becomes 0.
  const std::string path = writeFile("wild.dat",
                                     "profile {\n"
                                     "\tname = \"WILD\"\n\tstageID = 999\n\tlevelId = 77\n\taktDay = -5\n"
                                     "\twhere = \"END\"\n\ttryb = \"CHEAT\"\n\tfoundMagicCards = 1e30\n"
                                     "\tswords {\n\t\ti = 1000000000\n\t}\n"
                                     "\tmagicCards {\n\t\ti = 1000000000\n\t\tcards1 = 7\n\t\tcards2 = 9999\n"
                                     "\t\tcards3 = 305\n\t\tcards4 = 305\n\t}\n"
                                     "\titems {\n\t\ti = 2000000000\n\t\titem1 = 4\n\t}\n"
                                     "\tstats {\n\t\tscore = 1e30\n\t\tmultiplier = -1e30\n\t}\n"
                                     "\tstages {\n\t\ti = 1000000000\n"
                                     "\t\tstage1 {\n\t\t\tid = 3\n\t\t\tlevels {\n\t\t\t\ti = 99999\n"
                                     "\t\t\t\tlevel1 = 1, 1, -4, 1e30, 5, 100\n\t\t\t\tlevel2 = 500, 1, 0, 1, 1, 1\n"
                                     "\t\t\t}\n\t\t}\n"
                                     "\t\tstage2 {\n\t\t\tid = 70\n\t\t}\n"
                                     "\t}\n"
                                     "\tkalendarz {\n\t\tlogs = 1000000000\n\t}\n"
                                     "}\n");
  LogCapture log;
  TProfilePtr p = TProfileManager::loadProfile(path);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->stageID, 0);
  EXPECT_EQ(p->levelID, 1);
  EXPECT_EQ(p->aktDay, 0);
  EXPECT_EQ(p->where, "MAPA");
  EXPECT_EQ(p->tryb, "QUEST");
  EXPECT_LE(p->foundMagicCardsN, 1000);
  EXPECT_LE(p->swords.size(), 99u);
  ASSERT_EQ(p->magicCards.size(), 1u);
  EXPECT_EQ(p->magicCards[0]->id, 305);
  EXPECT_EQ(p->items.size(), 1u);
  EXPECT_EQ(p->score, 1000000000);
  EXPECT_GE(p->multiplier, 0);
  ASSERT_EQ(p->stages.size(), 1u) << "stage 70 does not exist";
  ASSERT_EQ(p->stages[0]->levels.size(), 1u) << "level 500 does not exist";
  EXPECT_EQ(p->stages[0]->levels[0]->cardsLeft, 0);
  EXPECT_LE(p->stages[0]->levels[0]->multiplier, 100);
  EXPECT_TRUE(p->profileLogs.empty());
  // At least two parts left out are logged as such.
  EXPECT_GE(log.countContaining("left out"), 2);
  EXPECT_EQ(p->save(), 1) << "what was loaded can be written";
}

TEST_F(ProfileTest, ADamagedOrEmptyProfileFallsBackToItsLastGoodCopy) {
  // Three kinds of damage: an empty file, a group cut short, and bytes that are not profile text.
  for (const char* damage : {"", "profile {\n\tname = \"HALF\"\n\tstats {\n", "\x01\x02garbage"}) {
    TProfile& p = select(2, 1);
    p.name = "SAFE";
    p.folder = TProfile::folderNameOf("SAFE");
    p.score = 100;
    ASSERT_EQ(p.save(), 1);
    p.score = 200;
    // The second save keeps the first, with its score of 100, as the last good copy.
    ASSERT_EQ(p.save(), 1);
    std::ofstream(p.profilePath(), std::ios::trunc) << damage;
    TProfilePtr loaded = TProfileManager::loadProfile(p.profilePath());
    ASSERT_NE(loaded, nullptr) << damage;
    EXPECT_EQ(loaded->score, 100) << "the copy before the last save";
    // Both files are removed, so the next kind of damage starts with no copy.
    files::removeFile(p.profilePath());
    files::removeFile(TSaveFile::lastGoodPath(p.profilePath()));
  }
}

TEST_F(ProfileTest, ASaveThatFailsIsReportedOnceAndNeverTruncatesTheFile) {
  TProfile& p = select(1, 1);
  p.name = "BLOCKED";
  // This fixture does not make the Profiles folder, and the blocking file needs it.
  files::createFolder(dataRoot + "/Profiles");
  std::ofstream(p.folderPath()) << "a file where the folder should be";
  LogCapture log;
  for (int n = 0; n < 3; ++n) EXPECT_EQ(p.save(), 0);
  // Three failures log "Could not save" once. The first success afterwards logs a message
  // containing "again" once.
  EXPECT_EQ(log.countContaining("Could not save"), 1);
  files::removeFile(p.folderPath());
  EXPECT_EQ(p.save(), 1);
  EXPECT_EQ(log.countContaining("again"), 1);
  EXPECT_NE(TProfileManager::loadProfile(p.profilePath()), nullptr);
}

TEST_F(ProfileTest, ResumingNeedsOnlyToKnowWhereThePlayerIs) {
  struct Case {
    const char* where;
    bool level;
    int resumable;
    const char* screen;
  } cases[] = {
      {"", false, 0, "MAPA"},            {"", true, 1, "MAIN-GAME"},
      {"MAPA", false, 1, "MAPA"},        {"Main-GAME", true, 1, "MAIN-GAME"},
      {"Main-GAME", false, 1, "MAPA"},   {"  ", false, 0, "MAPA"},
  };
  for (const Case& c : cases) {
    TProfile& p = select(5, 2);
    p.where = c.where;
    if (c.level) p.loadMyLevel();
    // An empty or blank place with no dealt level cannot resume. A dealt level resumes on the
    // table even with no place. A "Main-GAME" place with no level falls back to the map.
    EXPECT_EQ(p.canResumeQuest(), c.resumable) << c.where;
    EXPECT_EQ(p.resumeScreen(), c.screen) << c.where;
  }
}

TEST_F(ProfileTest, SwordsLieOnThePanelsArcInRankOrder) {
  TProfile& p = select(2, 1);
  for (int id : {209, 203, 214}) {
    auto sword = std::make_shared<TSword>();
    sword->sd = std::make_shared<TSwordData>();
    sword->sd->cd = getCardDataById(id);
    p.swords.push_back(sword);
  }
  // setupAllSwords sorts the swords by rank and gives each its index, angle and place on the
  // panel's arc.
  p.setupAllSwords();
  ASSERT_EQ(p.swords.size(), 3u);
  EXPECT_EQ(p.swords[0]->sd->cd->id, 203);
  EXPECT_EQ(p.swords[2]->sd->cd->id, 214);
  EXPECT_FLOAT_EQ(p.swords[1]->rot, 255.8f);
  EXPECT_EQ(p.swords[1]->myN, 1);
  const TDim at = TProfile::getSwordDim(*p.swords[0]);
  // The first sword lies at 254 degrees on an ellipse centred at (920, 1034) with radii 824 and
  // 424.
  EXPECT_NEAR(at.x, 920 + std::cos(254 * M_PI / 180) * 824, 0.01);
  EXPECT_NEAR(at.y, 1034 + std::sin(254 * M_PI / 180) * 424, 0.01);
  // The card with id 214 is held by the third sword, at index 2.
  EXPECT_EQ(p.getSwordRot(*getCardDataById(214)), 2);
  // The assertion message counts thirteen ranks, 2 to 14, less the three held: 10.
  EXPECT_EQ(p.getPotencialWildCards().size(), 10u) << "ranks 2 to 14 but the three held";
}

}  // namespace
