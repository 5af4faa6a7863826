#include "platform/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/GameSession.h"

namespace fs = std::filesystem;

namespace {

TEST(Files, PathsMatchIgnoringLetterCaseAndBackslashes) {
  TempFolder dir;
  fs::create_directories(dir / "gfx/GUI/popUp");
  std::ofstream(dir / "gfx/GUI/popUp/Scroll.png") << "x";
  EXPECT_EQ(files::resolve(dir.path() + "\\GFX\\gui\\popup\\scroll.PNG"), dir / "gfx/GUI/popUp/Scroll.png");
  EXPECT_TRUE(files::isFile(dir.path() + "/gfx/gui/POPUP/scroll.png"));
  EXPECT_FALSE(files::exists(dir.path() + "/gfx/gui/popup/missing.png"));
  EXPECT_EQ(files::readAll(dir.path() + "/GFX/gui/popup/SCROLL.png").value_or(""), "x");
}

TEST(Files, AtomicWriteReplacesTheWholeFile) {
  TempFolder dir;
  const std::string path = dir / "profile.dat";
  ASSERT_TRUE(files::writeAtomic(path, "old contents"));
  ASSERT_TRUE(files::writeAtomic(path, "new"));
  EXPECT_EQ(files::readAll(path).value_or(""), "new");
  EXPECT_EQ(files::listFolder(dir.path()), std::vector<std::string>{"profile.dat"}) << "no temporary file left";
}

TEST(Files, FailedWriteReportsFailureAndKeepsNothingHalfDone) {
  TempFolder dir;
  EXPECT_FALSE(files::writeAtomic(dir / "no/such/folder/file.dat", "data"));
  EXPECT_TRUE(files::listFolder(dir.path()).empty());
}

TEST(Files, InterruptedWriteLeavesTheOldFileIntact) {
  TempFolder dir;
  const std::string path = dir / "settings.dat";
  const std::string old = "settings {\n\tfullScreen = 1\n}\n\n";
  ASSERT_TRUE(files::writeAtomic(path, old));
  const std::string huge(256u << 20, 'x');  // long enough to be killed in the middle
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    files::writeAtomic(path, huge);
    _exit(0);
  }
  usleep(20 * 1000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  const std::string now = files::readAll(path).value_or("");
  EXPECT_TRUE(now == old || now == huge) << "the file holds one whole version, never a part";
}

TEST(Files, TextIsWrittenAsLatin1OrUtf16) {
  TempFolder dir;
  ASSERT_TRUE(files::writeText(dir / "a.txt", "caf\xC3\xA9"));
  EXPECT_EQ(files::readAll(dir / "a.txt").value_or(""), std::string("caf\xE9", 4));
  ASSERT_TRUE(files::writeText(dir / "b.txt", "\xC5\x81\xC3\xB3""d\xC5\xBA"));
  EXPECT_EQ(files::readText(dir / "b.txt").value_or(""), "\xC5\x81\xC3\xB3""d\xC5\xBA");
}

}  // namespace
