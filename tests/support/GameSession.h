#pragma once
// Boots the whole game off-screen inside the test process: stepped clock,
// fixed seed, no logos, and a data folder of its own that is removed again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/StartUp.h"

// A temporary folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A copy of the built game folder made of links, so a test can add or remove
// files (marker files, broken content) without touching the real one.
class GameFolderCopy {
 public:
  GameFolderCopy();
  ~GameFolderCopy();
  const std::string& path() const { return folder_.path(); }
  // Replaces a linked file or folder by nothing.
  void remove(const std::string& relative);
  void write(const std::string& relative, const std::string& content);

 private:
  void materialise(const std::string& relativeFolder);
  TempFolder folder_;
  std::string previousWorkingFolder_;
};

class GameSession : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Boots the game; returns false if start-up itself ended the run.
  bool boot(BootOptions options = defaultOptions());
  static BootOptions defaultOptions();

  // Runs the controller until the game ends; the exit code of the run.
  int runToEnd();
  // Runs `body`, catching the end of the run; the exit code, or -1 when it did not end.
  int runCatchingExit(const std::function<void()>& body);

  // Calls `step` once per shown frame with the frame number counted from the
  // moment it was installed (from the first frame of start-up when installed
  // before boot).
  void onEachFrame(std::function<void(int frame)> step);

  const std::string& dataHome() const { return dataHome_.path(); }

  bool booted_ = false;

 private:
  TempFolder dataHome_;
  FrameHook pendingHook_;
};
