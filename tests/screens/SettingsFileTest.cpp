/*
 * Checks how the options load and save the settings file in a temporary data folder. Each test
 * writes, damages or removes Data/settings.dat, runs the real load through loaded(), then checks
 * the resulting TSettings and the captured log. The fixture points the global dataRoot at its own
 * TempFolder in SetUp and puts the previous root back in TearDown, so every test starts with an
 * empty Data folder. Expected defaults come from a freshly constructed TSettings, not from copied
 * constants.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cards/CardCatalogue.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "platform/Files.h"
#include "resources/Settings.h"
#include "screens/Options.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

namespace {

// The exact text a first start must write: one settings group, one tab-indented key per line,
// volumes with nine decimals and a blank line after the closing brace.
const char* const kDefaultSettings =
    "settings {\n\tfullScreen = 1\n\twideScreen = 0\n\tcustomCursor = 0\n\tmusicVolume = 0.500000000\n"
    "\tsoundVolume = 0.500000000\n\tcardSet = 1\n\tnumerRewersu = 0\n}\n\n";

// The settings side of the options on a data folder of its own.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept so TearDown can restore it; otherwise later tests would go on using this test's folder.
    previousRoot_ = dataRoot;
    dataRoot = root_.path();
    // Only the folder is created; the missing file is what the first-start case relies on.
    std::filesystem::create_directories(root_ / "Data");
  }
  void TearDown() override { dataRoot = previousRoot_; }
  void writeSettings(const std::string& text) { std::ofstream(root_ / "Data/settings.dat") << text; }
  std::string settingsText() { return files::readAll(root_ / "Data/settings.dat").value_or("<missing>"); }
  // Returns the same TSettings object the load writes into, so callers see values after any
  // defaults, clamping or rewriting.
  TSettings& loaded() {
    options_->loadOptions();
    return *settings_;
  }

  TempFolder root_;
  std::string previousRoot_;
  ScopedRunObject<TSettings> settings_;
  ScopedRunObject<TCardCatalogue> catalogue_;
  ScopedRunObject<TOptions> options_;
};

// The why text labels which case failed when a loop checks several files.
void expectDefaults(const TSettings& s, const std::string& why) {
  const TSettings defaults;
  EXPECT_EQ(s.fullScreen, defaults.fullScreen) << why;
  EXPECT_EQ(s.wideScreen, defaults.wideScreen) << why;
  EXPECT_EQ(s.customCursor, defaults.customCursor) << why;
  EXPECT_FLOAT_EQ(s.musicVol, defaults.musicVol) << why;
  EXPECT_FLOAT_EQ(s.soundVol, defaults.soundVol) << why;
  EXPECT_EQ(s.cardSetId, defaults.cardSetId) << why;
  EXPECT_EQ(s.numerRewersu, defaults.numerRewersu) << why;
}

TEST_F(SettingsFile, FirstStartWritesTheDefaults) {
  LogCapture log;
  expectDefaults(loaded(), "first start");
  EXPECT_EQ(settingsText(), kDefaultSettings);
  EXPECT_EQ(log.count(LogLevel::kWarning), 0) << log.text();
}

TEST_F(SettingsFile, SavedSettingsLoadBackUnchanged) {
  TSettings& s = *settings_;
  s.fullScreen = 0;
  s.wideScreen = 1;
  s.customCursor = 1;
  s.musicVol = 0.25f;
  s.soundVol = 0.75f;
  s.cardSetId = 2;
  s.numerRewersu = 2;
  ASSERT_TRUE(options_->saveOptions());
  // Resetting in memory first shows that the values really came back from the file.
  s = TSettings();
  TSettings& back = loaded();
  EXPECT_EQ(back.fullScreen, 0);
  EXPECT_EQ(back.wideScreen, 1);
  EXPECT_EQ(back.customCursor, 1);
  EXPECT_FLOAT_EQ(back.musicVol, 0.25f);
  EXPECT_FLOAT_EQ(back.soundVol, 0.75f);
  EXPECT_EQ(back.cardSetId, 2);
  EXPECT_EQ(back.numerRewersu, 2);
}

TEST_F(SettingsFile, QuietVolumesAreSilenceAndCardSetZeroIsTheFirst) {
  // musicVolume 0.04 is below the 0.05 cut and reads as 0, while soundVolume of exactly 0.05 is
  // kept.
  writeSettings(
      "settings {\n\tfullScreen = 0\n\twideScreen = 0\n\tcustomCursor = 0\n\tmusicVolume = 0.04\n"
      "\tsoundVolume = 0.05\n\tcardSet = 0\n\tnumerRewersu = 0\n}\n");
  TSettings& s = loaded();
  EXPECT_FLOAT_EQ(s.musicVol, 0) << "below 0.05 is silence";
  EXPECT_FLOAT_EQ(s.soundVol, 0.05f);
  EXPECT_EQ(s.fullScreen, 0) << "a stored window stays a window";
  EXPECT_EQ(s.cardSetId, 1) << "card set 0 is read as 1";
}

// Damaged files: every value that is missing or cannot be read takes its
// default, every value out of range the nearest bound, and the log says once
// which file was damaged and what was used.
TEST_F(SettingsFile, DamagedFilesFallBackToTheDefaultsAndSaySo) {
  // Every listed case sets allDefaults, and each must still log exactly one damage line.
  struct Case {
    const char* why;
    std::string text;
    bool allDefaults;
  } cases[] = {
      {"empty", "", true},
      {"cut in the middle", std::string(kDefaultSettings).substr(0, 40), true},
      {"garbage", "\xFF\xFE garbage {{{", true},
      {"words for numbers",
       "settings {\n\tfullScreen = yes\n\twideScreen = 0\n\tcustomCursor = 0\n\tmusicVolume = loud\n"
       "\tsoundVolume = inf\n\tcardSet = nan\n\tnumerRewersu = 0\n}\n",
       true},
      {"group of another name", "options {\n\tfullScreen = 0\n\tmusicVolume = 0.1\n}\n", true},
  };
  // A new LogCapture for each case keeps counts from carrying over from the previous file.
  for (const Case& c : cases) {
    writeSettings(c.text);
    LogCapture log;
    const TSettings& s = loaded();
    if (c.allDefaults) expectDefaults(s, c.why);
    EXPECT_EQ(log.countContaining("settings.dat' is damaged"), 1) << c.why << "\n" << log.text();
  }
}

TEST_F(SettingsFile, ValuesOutOfRangeTakeTheNearestBound) {
  // Each value goes to its nearest bound: 7 to 1, -1 to 0, 1e30 to 1, 1e39 (beyond float range) to
  // 1, -3 to 0, and cardSet -1e30 up to 1.
  writeSettings(
      "settings {\n\tfullScreen = 7\n\twideScreen = -1\n\tcustomCursor = 1e30\n\tmusicVolume = 1e39\n"
      "\tsoundVolume = -3\n\tcardSet = -1e30\n\tnumerRewersu = 99\n}\n");
  LogCapture log;
  const TSettings& s = loaded();
  EXPECT_EQ(s.fullScreen, 1);
  EXPECT_EQ(s.wideScreen, 0);
  EXPECT_EQ(s.customCursor, 1);
  EXPECT_FLOAT_EQ(s.musicVol, 1) << "1e39 is loud, not silent";
  EXPECT_FLOAT_EQ(s.soundVol, 0);
  EXPECT_EQ(s.cardSetId, 1);
  // Only the start of the message is matched, so the order and names of the used values up to
  // musicVolume must stay as written.
  EXPECT_EQ(log.countContaining("is damaged; used fullScreen = 1, wideScreen = 0, customCursor = 1, musicVolume"), 1)
      << log.text();
}

// A readable file that lacks a key reads it as 0: an older file without
// "fullScreen" opens a window, it does not force full screen.
TEST_F(SettingsFile, AMissingKeyOfAReadableFileReadsAsZero) {
  // Only two keys are given, and the rest read as 0. cardSet 0 is then taken as 1, and none of
  // this counts as damage.
  writeSettings("settings {\n\twideScreen = 1\n\tmusicVolume = 0.25\n}\n");
  LogCapture log;
  const TSettings& s = loaded();
  EXPECT_EQ(s.fullScreen, 0);
  EXPECT_EQ(s.wideScreen, 1);
  EXPECT_EQ(s.customCursor, 0);
  EXPECT_FLOAT_EQ(s.musicVol, 0.25f);
  EXPECT_FLOAT_EQ(s.soundVol, 0);
  EXPECT_EQ(s.cardSetId, 1) << "card set 0 is the first";
  EXPECT_EQ(s.numerRewersu, 0);
  EXPECT_EQ(log.countContaining("fullScreen"), 0) << "a missing key is no damage\n" << log.text();
}

TEST_F(SettingsFile, AFolderThatCannotBeWrittenGivesTheDefaultsAndSaysSo) {
  if (geteuid() == 0) {
    // root writes anywhere: take away the folder itself instead.
    std::filesystem::remove_all(root_ / "Data");
    std::ofstream(root_ / "Data") << "a file where the folder should be";
  } else {
    // 0500 leaves the folder readable but not writable.
    chmod((root_ / "Data").c_str(), 0500);
  }
  LogCapture log;
  expectDefaults(loaded(), "unwritable");
  EXPECT_EQ(log.countContaining("cannot be read; the default settings are used"), 1) << log.text();
  // Gives write permission back so the temporary folder can be removed when root_ is destroyed.
  chmod((root_ / "Data").c_str(), 0700);
}

}  // namespace
