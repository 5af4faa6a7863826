#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Globals.h"
#include "platform/Files.h"
#include "screens/Options.h"
#include "support/GameSession.h"

namespace {

const char* const kDefaultSettings =
    "settings {\n\tfullScreen = 1\n\twideScreen = 0\n\tcustomCursor = 0\n\tmusicVolume = 0.500000000\n"
    "\tsoundVolume = 0.500000000\n\tcardSet = 1\n\tnumerRewersu = 0\n}\n\n";

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = dataRoot;
    dataRoot = root_.path();
    std::filesystem::create_directories(root_ / "Data");
  }
  void TearDown() override { dataRoot = previousRoot_; }
  void writeSettings(const std::string& text) { std::ofstream(root_ / "Data/settings.dat") << text; }
  std::string settingsText() { return files::readAll(root_ / "Data/settings.dat").value_or("<missing>"); }

  TempFolder root_;
  std::string previousRoot_;
};

TEST_F(SettingsFile, FirstStartWritesTheDefaults) {
  TOptions options;
  options.loadOptions();
  EXPECT_EQ(settingsText(), kDefaultSettings);
  EXPECT_EQ(options.fullScreen, 1);
  EXPECT_FLOAT_EQ(options.musicVol, 0.5f);
  EXPECT_EQ(options.cardSetId, 1);
}

TEST_F(SettingsFile, SavedSettingsLoadBackUnchanged) {
  TOptions saved;
  saved.fullScreen = 0;
  saved.wideScreen = 1;
  saved.customCursor = 1;
  saved.musicVol = 0.25f;
  saved.soundVol = 0.75f;
  saved.cardSetId = 2;
  saved.numerRewersu = 2;
  ASSERT_TRUE(saved.saveOptions());
  TOptions loaded;
  loaded.loadOptions();
  EXPECT_EQ(loaded.fullScreen, 0);
  EXPECT_EQ(loaded.wideScreen, 1);
  EXPECT_EQ(loaded.customCursor, 1);
  EXPECT_FLOAT_EQ(loaded.musicVol, 0.25f);
  EXPECT_FLOAT_EQ(loaded.soundVol, 0.75f);
  EXPECT_EQ(loaded.cardSetId, 2);
  EXPECT_EQ(loaded.numerRewersu, 2);
}

TEST_F(SettingsFile, QuietVolumesAndMissingKeysReadAsTheFileSays) {
  writeSettings("settings {\n\tmusicVolume = 0.04\n\tsoundVolume = 0.05\n}\n");
  TOptions options;
  options.loadOptions();
  EXPECT_FLOAT_EQ(options.musicVol, 0) << "below 0.05 is silence";
  EXPECT_FLOAT_EQ(options.soundVol, 0.05f);
  EXPECT_EQ(options.fullScreen, 0) << "a missing key reads as 0: a window";
  EXPECT_EQ(options.cardSetId, 1) << "card set 0 is read as 1";
}

TEST_F(SettingsFile, DamagedFilesLoadAsSaneSettings) {
  const std::string damaged[] = {
      std::string(kDefaultSettings).substr(0, 60),  // cut in the middle
      "settings {\n\tfullScreen = 7\n\twideScreen = -1\n\tcustomCursor = 1e30\n\tmusicVolume = 55\n"
      "\tsoundVolume = -3\n\tcardSet = -1e30\n\tnumerRewersu = 99\n}\n",
      "settings {\n\tmusicVolume = nan\n\tsoundVolume = inf\n\tnumerRewersu = -2\n}\n",
      "\xFF\xFE garbage {{{",
  };
  for (const std::string& text : damaged) {
    writeSettings(text);
    TOptions options;
    options.loadOptions();
    for (int flag : {options.fullScreen, options.wideScreen, options.customCursor})
      EXPECT_TRUE(flag == 0 || flag == 1) << text;
    EXPECT_GE(options.musicVol, 0) << text;
    EXPECT_LE(options.musicVol, 1) << text;
    EXPECT_GE(options.soundVol, 0) << text;
    EXPECT_LE(options.soundVol, 1) << text;
    EXPECT_GE(options.numerRewersu, 0) << text;
    EXPECT_LE(options.numerRewersu, 2) << text;
    EXPECT_NE(options.cardSetId, 0) << text;
  }
}

}  // namespace
