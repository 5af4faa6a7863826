/*
 * Tests TProfileManager on the fixture's private data folder: making, renaming and deleting
 * profiles, loading the profile list back from disk, and telling the player about failed saves.
 * restart() empties the manager's list and current pointer and calls loadProfiles, so a test sees
 * only what save() or writeList left on disk. writeList writes a list file directly, so a test can
 * feed hand-made or damaged entries. filesOnDisk lets a test check where writes landed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "quest/ProfileName.h"
#include "resources/RCMFile.h"
#include "support/LogCapture.h"
#include "QuestFixture.h"

namespace {

class ProfileManagerTest : public QuestFixture {
 protected:
  void SetUp() override {
    // The base SetUp points dataRoot at the test's temporary folder, so the Profiles folder can
    // only be made after it.
    QuestFixture::SetUp();
    files::createFolder(dataRoot + "/Profiles");
  }

  // A fresh manager reading what is on disk, as the next start does.
  TProfileManager& restart() {
    // Clearing first keeps loadProfiles from adding to the old entries or leaving the old current
    // pointer in place.
    manager_->profiles.clear();
    manager_->profile = nullptr;
    manager_->loadProfiles();
    return *manager_;
  }

  // The count goes under "Profiles::i" as a float. Entries use 1-based keys, holding the name at
  // index 0 and the folder at index 1. For example, {{"A","x"}} gives Profile1 = "A" at 0 and "x"
  // at 1.
  void writeList(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& current) {
    auto list = newDataFile();
    list->setFloat("Profiles::i", static_cast<float>(entries.size()));
    list->setString("Profiles::ActProfile", current);
    for (size_t j = 0; j < entries.size(); ++j) {
      list->setString("Profiles::Profile" + std::to_string(j + 1), entries[j].first, 0);
      list->setString("Profiles::Profile" + std::to_string(j + 1), entries[j].second, 1);
    }
    // save returns 1 on success.
    ASSERT_EQ(list->save(TProfileManager::listPath()), 1);
  }

  // Every file below the data folder, relative to it.
  std::vector<std::string> filesOnDisk() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataRoot))
      if (entry.is_regular_file()) found.push_back(std::filesystem::relative(entry.path(), dataRoot).generic_string());
    // Sorting makes the result independent of directory iteration order.
    std::sort(found.begin(), found.end());
    return found;
  }
};

// With no list file yet, loadProfiles writes one with zero entries and "NULL" as the current
// profile, and nothing is current.
TEST_F(ProfileManagerTest, TheFirstStartWritesAnEmptyListAndNamesTheFirstPlayer) {
  manager_->loadProfiles();
  const auto list = loadDataFile(TProfileManager::listPath());
  EXPECT_EQ(list->getInt("Profiles::i"), 0);
  EXPECT_EQ(list->getString("Profiles::ActProfile"), "NULL");
  EXPECT_EQ(manager_->profile, nullptr);

  // The first profile is named "CAPTAIN" whatever text is passed, and it becomes current.
  TProfilePtr first = manager_->createNewProfile("whatever is typed");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "CAPTAIN");
  EXPECT_EQ(manager_->profile, first);

  // The score must survive save and a fresh load, and the list must name this profile as current.
  first->score = 4242;
  manager_->save();
  TProfileManager& next = restart();
  ASSERT_EQ(next.profiles.size(), 1u);
  ASSERT_NE(next.profile, nullptr);
  EXPECT_EQ(next.profile->name, "CAPTAIN");
  EXPECT_EQ(next.profile->score, 4242);
}

TEST_F(ProfileManagerTest, NamesAreCheckedWhereTheyEnter) {
  // The first profile takes "CAPTAIN", so "abc" below is the second entry.
  manager_->createNewProfile();
  ASSERT_NE(manager_->createNewProfile("abc"), nullptr);
  struct Case {
    const char* name;
    bool made;
  } cases[] = {
      {"ABC", false}, {" abc ", false}, {"", false},      {"   ", false},          {"A/B", false},
      {"..", false},  {"JO\nHN", false}, {"J\xFFO", false}, {"ABCDEFGHIJKLMNOP", false}, {"JACK", true},
  };
  // After the loop the list is CAPTAIN, abc and JACK. "ABC" and " abc " clash with "abc" or are
  // refused for their spaces, and only "JACK" is new and valid.
  for (const Case& c : cases) EXPECT_EQ(manager_->createNewProfile(c.name) != nullptr, c.made) << c.name;
  EXPECT_EQ(manager_->profiles.size(), 3u);

  // Renaming to its own name in other letters keeps the folder; to another's is refused.
  TProfilePtr abc = manager_->profiles[1];
  // folderNameOf upper-cases first, so "abc" and "Abc" share a folder and the rename must not move
  // it.
  const std::string folder = abc->getMyID();
  EXPECT_TRUE(manager_->renameProfile(*abc, "Abc"));
  EXPECT_EQ(abc->getMyID(), folder);
  // "jack" matches the existing JACK ignoring case, so the rename fails and the name set by the
  // previous rename stays.
  EXPECT_FALSE(manager_->renameProfile(*abc, "jack"));
  EXPECT_EQ(abc->name, "Abc");
}

TEST_F(ProfileManagerTest, ANewProfileNeverTakesADeletedOnesFolderWhichAddingItBackRestores) {
  manager_->createNewProfile();
  TProfilePtr jack = manager_->createNewProfile("JACK");
  jack->score = 700;
  manager_->save();
  const std::string oldFolder = jack->getMyID();
  // After deleting the current profile, the first listed one becomes current.
  manager_->deleteProfile(jack);
  EXPECT_EQ(manager_->profile, manager_->profiles.front()) << "the first listed became current";

  // The new folder must differ from the deleted one even though both names upper-case alike. It
  // must still pass isProfileFolderName, whose accepted forms include a "#n" suffix.
  TProfilePtr again = manager_->createNewProfile("jack");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->getMyID(), oldFolder);
  EXPECT_TRUE(isProfileFolderName(again->getMyID()));
  manager_->save();

  // The deleted entry is added back to the list by hand: the old profile is there.
  auto list = loadDataFile(TProfileManager::listPath());
  // The old entry is appended as entry n = count + 1, so after restart it is third: CAPTAIN, the
  // new jack, then the old JACK with its score of 700.
  const int n = list->getInt("Profiles::i") + 1;
  list->setFloat("Profiles::i", static_cast<float>(n));
  list->setString("Profiles::Profile" + std::to_string(n), "JACK", 0);
  list->setString("Profiles::Profile" + std::to_string(n), oldFolder, 1);
  ASSERT_EQ(list->save(TProfileManager::listPath()), 1);
  TProfileManager& next = restart();
  ASSERT_EQ(next.profiles.size(), 3u);
  EXPECT_EQ(next.profiles[2]->score, 700);
  EXPECT_EQ(next.profiles[2]->getMyID(), oldFolder);
  // Loading must leave the two listed names from comparing equal.
  EXPECT_FALSE(sameProfileName(next.profiles[1]->name, next.profiles[2]->name)) << "names stay apart";
}

TEST_F(ProfileManagerTest, ListedNamesAreRepairedAndNeverLeadOutsideTheProfileFolder) {
  // A profile on disk for a name that held a control character.
  TProfile stored;
  stored.name = "JOHN";
  // The folder comes from the name with the control character, so it differs from
  // folderNameOf("JOHN"). The profile is found through the listed folder, not its repaired name.
  stored.folder = folderNameOf("JO\x01HN");
  stored.score = 55;
  ASSERT_EQ(stored.save(), 1);
  // Four entries: a repairable name, an empty entry, a folder leading out of the data folder, and
  // a well-formed folder with no file behind it. Only the first may load.
  writeList({{"JO\x01HN", stored.folder}, {"", ""}, {"EVIL", "../../escaped"}, {"GONE", "71-79-78-69-"}},
            stored.folder);
  LogCapture log;
  TProfileManager& m = restart();
  // The captured log is printed when the count is wrong.
  ASSERT_EQ(m.profiles.size(), 1u) << log.text();
  EXPECT_EQ(m.profiles[0]->name, "JOHN");
  EXPECT_EQ(m.profiles[0]->score, 55);
  EXPECT_EQ(m.profile, m.profiles[0]);

  ASSERT_EQ(m.save(), 1);
  for (const std::string& file : filesOnDisk()) {
    // rfind with position 0 is a starts-with test. Every written file must lie under Profiles/.
    EXPECT_EQ(file.rfind("Profiles/", 0), 0u) << file;
    EXPECT_EQ(file.find(".."), std::string::npos) << file;
  }
  // A profile without a name has no folder and is never written, least of
  // all over the list.
  TProfile nameless;
  // A save without a name returns 0, and the list on disk still counts one entry.
  EXPECT_EQ(nameless.save(), 0);
  EXPECT_EQ(loadDataFile(TProfileManager::listPath())->getInt("Profiles::i"), 1);
}

TEST_F(ProfileManagerTest, TheCurrentProfileIsTheOneTheListNamesAndAMissingOneIsLeftOut) {
  manager_->createNewProfile();
  manager_->createNewProfile("ANNE");
  manager_->createNewProfile("MARY");
  // ANNE, the second listed, is made current so the saved list names her.
  manager_->profile = manager_->profiles[1];
  manager_->save();
  EXPECT_EQ(restart().profile->name, "ANNE");

  // Its folder gone, the current player is left out; the first listed plays.
  std::filesystem::remove_all(manager_->profiles[1]->folderPath());
  TProfileManager& m = restart();
  EXPECT_EQ(m.profiles.size(), 2u);
  EXPECT_EQ(m.profile, m.profiles[0]);
}

// takeNewSaveFailure reports a run of failed saves only once. The loop runs twice to show a
// success resets it, so the next failure is reported again.
TEST_F(ProfileManagerTest, APlayerIsToldOnceWhenProgressCannotBeSaved) {
  TProfilePtr p = manager_->createNewProfile();
  EXPECT_FALSE(manager_->takeNewSaveFailure());
  // The message shown for a failed save must exist before any save is tried.
  EXPECT_FALSE(manager_->txtNotSaved.empty());
  auto block = [&] {
    std::filesystem::remove_all(p->folderPath());
    // A regular file in place of the folder makes every save of this profile fail until it is
    // removed.
    std::ofstream(p->folderPath()) << "a file where the folder should be";
  };
  for (int spell = 0; spell < 2; ++spell) {
    block();
    EXPECT_EQ(manager_->save(), 0);
    EXPECT_TRUE(manager_->takeNewSaveFailure());
    EXPECT_EQ(manager_->save(), 0);
    EXPECT_FALSE(manager_->takeNewSaveFailure()) << "told once, not after every screen";
    files::removeFile(p->folderPath());
    EXPECT_EQ(manager_->save(), 1);
    EXPECT_FALSE(manager_->takeNewSaveFailure());
  }
}

}  // namespace
