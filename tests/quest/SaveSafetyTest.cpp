// A voyage survives kills and damaged files: the profile and its table always
// come from one save, the profile list never forgets a player, damaged values
// are damage, broken game content leaves the player's files alone, and
// "continue" never starts a new voyage.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "app/Control.h"
#include "platform/Files.h"
#include "quest/ProfileFile.h"
#include "quest/QuestTable.h"
#include "resources/RCMFile.h"
#include "support/LogCapture.h"
#include "QuestFixture.h"

namespace {

class NoTable : public TQuestTable {
 public:
  void setLevel(const TLevelPtr& level) override { given = level; }
  bool playing() const override { return true; }
  int cardsLeft() const override { return 0; }
  void clearSalvos() override {}
  void showObjectivesFirst() override {}
  TLevelPtr given;
};

std::string readFile(const std::string& path) { return files::readAll(path).value_or("<missing>"); }

// The file with the first match of `pattern` replaced (it must match).
void rewrite(const std::string& path, const std::string& pattern, const std::string& replacement) {
  const std::string text = readFile(path);
  const std::string changed = std::regex_replace(text, std::regex(pattern), replacement,
                                                 std::regex_constants::format_first_only);
  ASSERT_NE(changed, text) << pattern << " in " << path;
  std::ofstream(path, std::ios::trunc | std::ios::binary) << changed;
}

class SaveSafety : public QuestFixture {
 public:
  TProfileManager& m() { return *manager_; }
  // A start of the game: the list and every profile read again from disk.
  TProfileManager& restart() {
    manager_->profiles.clear();
    manager_->profile = nullptr;
    manager_->loadProfiles();
    return *manager_;
  }

  // Two players, ANNE (current, with a level of stage 2 in progress, saved
  // twice: gold 100 then 200) and BEN.
  void twoPlayers() {
    TProfile& ben = *manager_->createNewProfile();
    ASSERT_TRUE(manager_->renameProfile(ben, "BEN"));
    ben.score = 7;
    ASSERT_EQ(manager_->save(), 1);
    TProfile& anne = *manager_->createNewProfile("ANNE");
    anne.stageID = 2;
    anne.stage = levels_->getStageById(2);
    anne.levelID = 1;
    anne.loadMyLevel();
    anne.where = "Main-GAME";
    for (int gold : {100, 200}) {
      anne.score = gold;
      anne.questLevel->score = static_cast<float>(gold);
      ASSERT_EQ(manager_->save(), 1);
    }
    deckOfAnne_ = anne.questLevel->deck.size();
  }
  std::string anneFolder() const { return dataRoot + "/Profiles/" + TProfile::folderNameOf("ANNE"); }
  TProfilePtr named(const std::string& name) {
    for (const TProfilePtr& p : manager_->profiles)
      if (p->name == name) return p;
    return nullptr;
  }

  size_t deckOfAnne_ = 0;
  ScopedRunObject<NoTable, TQuestTable> table_;
};

// A child saves again and again, each save with its own gold, written into
// the profile and into its table, and alternating between two levels of the
// stage (two different deals); it is killed just before the k-th rename of
// its files, for every rename of two whole saves in turn. After each kill the
// profile loads with the table of its own save, never older than the last
// save that returned.
TEST_F(SaveSafety, AKillAtEachRenameLeavesAProfileWithTheTableOfItsOwnSave) {
  twoPlayers();
  int renamesPerSave = 0;
  files::setRenameHook([&](const std::string&, const std::string&) { ++renamesPerSave; });
  ASSERT_EQ(manager_->save(), 1);
  files::setRenameHook(nullptr);
  ASSERT_GE(renamesPerSave, 6) << "list, profile and table, each with its last good copy";

  int confirmed = 200;
  for (int k = 1; k <= 2 * renamesPerSave; ++k) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      TProfileManager& m = restart();
      int renames = 0;
      files::setRenameHook([&](const std::string&, const std::string&) {
        if (++renames == k) raise(SIGKILL);
      });
      for (int gold = m.profile->score + 1;; ++gold) {
        TProfile& p = *m.profile;
        p.levelID = 1 + gold % 2;
        p.loadMyLevel();
        p.score = gold;
        p.questLevel->score = static_cast<float>(gold);
        if (m.save() == 1 && write(pipeEnds[1], &gold, sizeof gold) != sizeof gold) _exit(2);
      }
    }
    close(pipeEnds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "killed at rename " << k;
    int gold = 0;
    while (read(pipeEnds[0], &gold, sizeof gold) == sizeof gold) confirmed = gold;
    close(pipeEnds[0]);

    LogCapture log;
    TProfileManager& m = restart();
    ASSERT_EQ(m.profiles.size(), 2u) << "rename " << k;
    TProfilePtr anne = named("ANNE");
    ASSERT_NE(anne, nullptr);
    EXPECT_EQ(m.profile, anne) << "rename " << k;
    EXPECT_GE(anne->score, confirmed) << "rename " << k << ": nothing older than the last save";
    EXPECT_LE(anne->score, confirmed + 1) << "rename " << k;
    ASSERT_NE(anne->questLevel, nullptr) << "rename " << k;
    EXPECT_EQ(anne->questLevel->score, anne->score) << "rename " << k << ": the table of another save";
    EXPECT_EQ(anne->levelID, 1 + anne->score % 2) << "rename " << k;
    EXPECT_EQ(log.countContaining("dealt again"), 0) << log.text();
    EXPECT_EQ(named("BEN")->score, 7);
    confirmed = anne->score;
    // A kill leaves its half-written file behind; the next start removes it.
    for (const std::string& name : files::listFolder(anneFolder()))
      EXPECT_FALSE(files::isTemporaryName(name)) << name << " after rename " << k;
  }
}

// Each damaged file: what loads, what the log says, and what is on disk
// after two more saves.
TEST_F(SaveSafety, DamagedFilesLoseNoPlayerAndNoVoyage) {
  struct Case {
    const char* what;
    std::function<void(SaveSafety&)> damage;
    const char* said;
    std::function<void(SaveSafety&)> loaded;
    std::function<void(SaveSafety&)> afterTwoSaves;
  };
  const std::string list = TProfileManager::listPath();
  auto bothListed = [list](SaveSafety&) {
    const auto file = loadDataFile(list);
    EXPECT_EQ(file->getFloat("Profiles::i"), 2) << readFile(list);
    EXPECT_EQ(file->getString("Profiles::ActProfile"), TProfile::folderNameOf("ANNE")) << readFile(list);
  };
  auto anneAsSaved = [](SaveSafety& t) {
    ASSERT_EQ(t.m().profiles.size(), 2u);
    ASSERT_NE(t.m().profile, nullptr);
    EXPECT_EQ(t.m().profile->name, "ANNE");
    EXPECT_EQ(t.m().profile->score, 200);
    ASSERT_NE(t.m().profile->questLevel, nullptr);
    EXPECT_EQ(t.m().profile->questLevel->score, 200);
  };
  auto damageList = [list](const std::string& pattern, const std::string& by) {
    return [=](SaveSafety&) {
      rewrite(list, pattern, by);
      rewrite(TSaveFile::lastGoodPath(list), pattern, by);
    };
  };
  const Case cases[] = {
      {"a list counting nan profiles", damageList("i = [0-9.]+", "i = nan"), "listed again", anneAsSaved, bothListed},
      {"a list counting -1 profiles", damageList("i = [0-9.]+", "i = -1"), "listed again", anneAsSaved, bothListed},
      {"a list without its current player", damageList("\\s*ActProfile = \"[^\"]*\"", ""), "plays now",
       [](SaveSafety& t) {
         ASSERT_NE(t.m().profile, nullptr) << "the first listed player plays";
         EXPECT_EQ(t.m().profile->name, "BEN");
       },
       [list](SaveSafety&) { EXPECT_NE(loadDataFile(list)->getString("Profiles::ActProfile"), "NULL"); }},
      {"a list naming one of two players", damageList("i = [0-9.]+", "i = 1"), "listed again", anneAsSaved, bothListed},
      {"no list at all",
       [list](SaveSafety&) {
         files::removeFile(list);
         files::removeFile(TSaveFile::lastGoodPath(list));
       },
       "listed again", anneAsSaved, bothListed},
      {"a profile whose file and last good copy are both damaged",
       [](SaveSafety& t) {
         const std::string path = t.anneFolder() + "/profile.dat";
         std::ofstream(path, std::ios::trunc) << "profile {";
         std::ofstream(TSaveFile::lastGoodPath(path), std::ios::trunc) << "";
       },
       "stays on the list",
       [](SaveSafety& t) {
         ASSERT_EQ(t.m().profiles.size(), 1u);
         EXPECT_EQ(t.m().profile->name, "BEN");
       },
       [list](SaveSafety&) {
         const auto file = loadDataFile(list);
         EXPECT_EQ(file->getFloat("Profiles::i"), 2) << readFile(list);
         EXPECT_EQ(file->getString("Profiles::Profile2", 1), TProfile::folderNameOf("ANNE")) << "ANNE is still listed";
       }},
      {"gold that is not a number",
       [](SaveSafety& t) { rewrite(t.anneFolder() + "/profile.dat", "score = [0-9.]+", "score = nan"); },
       "loading its last good copy",
       [](SaveSafety& t) {
         ASSERT_NE(t.named("ANNE"), nullptr);
         EXPECT_EQ(t.named("ANNE")->score, 100) << "the save before";
         ASSERT_NE(t.named("ANNE")->questLevel, nullptr);
         EXPECT_EQ(t.named("ANNE")->questLevel->score, 100) << "with the table of that save";
       },
       [](SaveSafety& t) { EXPECT_EQ(t.named("ANNE")->score, 100); }},
      {"a calendar beyond any voyage, no good copy",
       [](SaveSafety& t) {
         const std::string path = t.anneFolder() + "/profile.dat";
         rewrite(path, "aktDay = [0-9.]+", "aktDay = 1e30");
         files::removeFile(TSaveFile::lastGoodPath(path));
       },
       "aktDay = 1e30",
       [](SaveSafety& t) {
         EXPECT_EQ(t.named("ANNE")->aktDay, 1000000) << "bounded";
         EXPECT_EQ(t.named("ANNE")->score, 200);
       },
       [](SaveSafety&) {}},
      {"negative gold", [](SaveSafety& t) { rewrite(t.anneFolder() + "/profile.dat", "score = [0-9.]+", "score = -5"); },
       "loading its last good copy", [](SaveSafety& t) { EXPECT_EQ(t.named("ANNE")->score, 100); },
       [](SaveSafety&) {}},
      {"a table with a negative deck count",
       [](SaveSafety& t) { rewrite(t.anneFolder() + "/questlevel.lvl", "(deck \\{\\s*i = )[0-9.]+", "$1-3"); },
       "dealt again",
       [](SaveSafety& t) {
         ASSERT_NE(t.named("ANNE")->questLevel, nullptr);
         EXPECT_EQ(t.named("ANNE")->score, 200);
         EXPECT_EQ(t.named("ANNE")->questLevel->score, 0) << "a fresh deal of the same level";
         EXPECT_GE(t.named("ANNE")->questLevel->deck.size() + 1, t.deckOfAnne_) << "a whole deck";
       },
       [](SaveSafety& t) {
         EXPECT_EQ(loadDataFile(t.anneFolder() + "/questlevel.lvl")->getFloat("level::deck::i"),
                   static_cast<float>(t.named("ANNE")->questLevel->deck.size()));
       }},
      {"a table of another save",
       [](SaveSafety& t) {
         const std::string table = t.anneFolder() + "/questlevel.lvl";
         rewrite(table, "score = [0-9.]+", "score = 555");
         rewrite(TSaveFile::lastGoodPath(table), "score = [0-9.]+", "score = 555");
       },
       "dealt again",
       [](SaveSafety& t) {
         ASSERT_NE(t.named("ANNE")->questLevel, nullptr);
         EXPECT_NE(t.named("ANNE")->questLevel->score, 555);
       },
       [](SaveSafety&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dataRoot + "/Profiles");
    manager_->profiles.clear();
    manager_->profile = nullptr;
    manager_->loadProfiles();
    twoPlayers();
    c.damage(*this);
    LogCapture log;
    restart();
    EXPECT_GE(log.countContaining(c.said), 1) << log.text();
    c.loaded(*this);
    EXPECT_EQ(manager_->save(), 1);
    EXPECT_EQ(manager_->save(), 1);
    c.afterTwoSaves(*this);
    restart();
    c.loaded(*this);
  }
}

// With the card catalogue damaged the saved table cannot be laid out: the
// player's level stays on disk untouched, named in the message, and comes
// back whole once the game's content is repaired.
TEST_F(SaveSafety, BrokenGameContentLeavesTheLevelInProgressAlone) {
  twoPlayers();
  const std::string table = anneFolder() + "/questlevel.lvl";
  const std::string tableBefore = readFile(table);
  TempFolder broken;
  const std::string damagedCards = broken / "cards.dat";
  std::ofstream(damagedCards) << std::regex_replace(readFile("data/cards.dat"), std::regex("id = 1[0-9]\\b"), "id = 999");
  loadCardCatalogue(damagedCards);

  LogCapture log;
  restart();
  EXPECT_EQ(log.countContaining(damagedCards), 1) << log.text();
  EXPECT_EQ(named("ANNE")->questLevel, nullptr);
  EXPECT_EQ(manager_->save(), 1);
  EXPECT_EQ(manager_->save(), 1);
  EXPECT_EQ(readFile(table), tableBefore) << "the table is not saved over";
  EXPECT_EQ(loadDataFile(anneFolder() + "/profile.dat")->getFloat("profile::questLevel"), 1);

  loadCardCatalogue();
  restart();
  ASSERT_NE(named("ANNE")->questLevel, nullptr);
  EXPECT_EQ(named("ANNE")->questLevel->score, 200);
  EXPECT_EQ(named("ANNE")->questLevel->deck.size(), deckOfAnne_);
}

// "Continue" on a profile whose resume screen was lost goes back to the
// table: the voyage on disk is the same, byte for byte.
TEST_F(SaveSafety, ContinueWithItsScreenLostResumesTheTableAndChangesNothingOnDisk) {
  twoPlayers();
  named("ANNE")->where.clear();
  ASSERT_EQ(manager_->save(), 1);
  const std::string profile = anneFolder() + "/profile.dat";
  const std::string before = readFile(profile), tableBefore = readFile(anneFolder() + "/questlevel.lvl");
  restart();
  EXPECT_EQ(Control::RESUME_Quest(), "MAIN-GAME");
  ASSERT_NE(table_->given, nullptr);
  EXPECT_EQ(table_->given->score, 200) << "the table as it was left";
  ASSERT_EQ(manager_->save(), 1);
  EXPECT_EQ(readFile(profile), before);
  EXPECT_EQ(readFile(anneFolder() + "/questlevel.lvl"), tableBefore);
}

// A profile that the list forgot is not brought back when the player deleted
// it; listing it again by hand does.
TEST_F(SaveSafety, ADeletedProfileStaysDeletedUntilListedAgainByHand) {
  twoPlayers();
  manager_->deleteProfile(named("BEN"));
  restart();
  ASSERT_EQ(manager_->profiles.size(), 1u);
  EXPECT_EQ(named("BEN"), nullptr);
  EXPECT_TRUE(files::isDirectory(dataRoot + "/Profiles/" + TProfile::folderNameOf("BEN"))) << "nothing removed";
  rewrite(TProfileManager::listPath(), "i = [0-9.]+", "i = 2\n\tProfile2 = \"BEN\", \"" + TProfile::folderNameOf("BEN") + "\"");
  restart();
  ASSERT_NE(named("BEN"), nullptr);
  EXPECT_EQ(named("BEN")->score, 7);
}

}  // namespace
