/*
 * Boots the game in a test session and checks what start-up leaves behind: the data folder and its
 * sub-folders under the data home, the language and the open window. It also checks the switch to
 * a second folder when the settings cannot be read, where marker files are looked up, and that a
 * missing language file makes the boot fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

using StartUp = GameSession;

TEST_F(StartUp, CreatesTheDataFolderWithItsSubFolders) {
  ASSERT_TRUE(boot());
  EXPECT_EQ(dataRoot, dataHome() + "/Quillmere");
  EXPECT_TRUE(fs::is_directory(dataRoot + "/Data"));
  EXPECT_TRUE(fs::is_directory(dataRoot + "/Profiles"));
  EXPECT_EQ(language, "en");
  EXPECT_TRUE(graphics().isOpen());
  EXPECT_EQ(graphics().pixelWidth(), 1024);
}

TEST_F(StartUp, UnreadableSettingsSwitchToTheOkFolderAndSaySo) {
  // A folder where the settings file should be cannot be read as a file.
  fs::create_directories(dataHome() + "/Quillmere/Data/settings.dat");
  LogCapture log;
  ASSERT_TRUE(boot());
  EXPECT_EQ(appFolderName, "Quillmere-Ok");
  EXPECT_EQ(dataRoot, dataHome() + "/Quillmere-Ok");
  EXPECT_TRUE(fs::is_regular_file(dataRoot + "/Data/settings.dat"));
  // One line names both folders, so a player who misses the profiles knows where to look.
  int naming = 0;
  // The lines naming both folders are counted, not just found, so a repeated message fails the
  // test as surely as a missing one.
  for (const LogLine& line : log.lines())
    if (line.text.find(dataHome() + "/Quillmere'") != std::string::npos &&
        line.text.find(dataHome() + "/Quillmere-Ok'") != std::string::npos)
      ++naming;
  EXPECT_EQ(naming, 1) << log.text();
}

TEST_F(StartUp, MarkerFilesAreLookedUpInTheGameFolderOnly) {
  GameFolderCopy game;
  game.write("cheats.txt", "");
  // A marker in the data home, outside the game folder, must leave the play log off.
  std::ofstream(dataHome() + "/playLogOn.txt") << "";
  BootOptions options = defaultOptions();
  options.skipLogos = false;
  ASSERT_TRUE(boot(options));
  EXPECT_EQ(cheatsOn, 1);
  EXPECT_EQ(playLogOn, 0);
  EXPECT_EQ(noLogo, 0);
}

TEST_F(StartUp, MissingLanguageFileEndsTheProgram) {
  for (const char* file : {"txt/lang.txt", "txt/en/names.txt", "txt/en/gameTexts.txt"}) {
    GameFolderCopy game;
    game.remove(file);
    EXPECT_FALSE(boot()) << file;
    // Each failed boot is shut down, so the next file is tried from a fresh run.
    shutdownGame();
  }
}

}  // namespace
