/*
 * Gives each test a game booted in-process, with its own data folder named through
 * QUILLMERE_DATA_HOME. It also offers a throw-away folder and a linked copy of the game folder
 * that can be edited. Frame hooks set before boot are held until startGame can take them. The end
 * of a run comes as a GameExit exception, which is turned into a return value.
 */
#include "support/GameSession.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/RunObjects.h"
#include "core/GameExit.h"
#include "frame/Frame.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "quillmere-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable buffer. On failure the
  // path stays empty, and the destructor then deletes nothing.
  char* made = mkdtemp(pattern.data());
  path_ = made ? made : "";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  if (!path_.empty()) fs::remove_all(path_, ec);
}

GameFolderCopy::GameFolderCopy() : previousWorkingFolder_(fs::current_path().string()) {
  for (const auto& entry : fs::directory_iterator(QUILLMERE_GAME_DIR))
    fs::create_symlink(entry.path(), fs::path(folder_.path()) / entry.path().filename());
  // The working folder moves into the copy, so relative game paths resolve there until the
  // destructor restores the previous folder.
  fs::current_path(folder_.path());
}

GameFolderCopy::~GameFolderCopy() { fs::current_path(previousWorkingFolder_); }

void GameFolderCopy::materialise(const std::string& relativeFolder) {
  // Linked folders on the way down become real folders of links, so that
  // changes below them never reach the real game folder.
  fs::path current(folder_.path());
  for (const auto& part : fs::path(relativeFolder)) {
    current /= part;
    // A link found on the way down is replaced by a real folder holding links to each entry of its
    // target, so edits below it stay in the copy.
    if (fs::is_symlink(current)) {
      fs::path target = fs::read_symlink(current);
      fs::remove(current);
      fs::create_directory(current);
      for (const auto& entry : fs::directory_iterator(target))
        fs::create_symlink(entry.path(), current / entry.path().filename());
    } else if (!fs::exists(current)) {
      fs::create_directory(current);
    }
  }
}

void GameFolderCopy::remove(const std::string& relative) {
  materialise(fs::path(relative).parent_path().string());
  // With the parents materialised, remove_all on a link deletes only the link and never its
  // target.
  fs::remove_all(fs::path(folder_.path()) / relative);
}

void GameFolderCopy::write(const std::string& relative, const std::string& content) {
  // The old entry goes first, so writing never goes through a link into the real game file.
  remove(relative);
  std::ofstream(fs::path(folder_.path()) / relative, std::ios::binary) << content;
}

BootOptions GameSession::defaultOptions() {
  BootOptions o;
  o.headless = true;
  o.steppedClock = true;
  o.seed = 1234;
  o.skipLogos = true;
  return o;
}

void GameSession::SetUp() { setenv("QUILLMERE_DATA_HOME", dataHome_.path().c_str(), 1); }

void GameSession::TearDown() {
  shutdownGame();
  unsetenv("QUILLMERE_DATA_HOME");
}

bool GameSession::boot(BootOptions options) {
  // An explicit hook in the options wins over one stored by onEachFrame before boot.
  if (!options.frameHook) options.frameHook = std::move(pendingHook_);
  try {
    startGame(options);
  } catch (const GameExit&) {
    return false;
  }
  booted_ = true;
  return true;
}

int GameSession::runCatchingExit(const std::function<void()>& body) {
  try {
    body();
  } catch (const GameExit& exit) {
    return exit.code;
  }
  return -1;
}

int GameSession::runToEnd() {
  return runCatchingExit([] {
    // The exit code comes from a GameExit thrown by either call; -1 means neither threw.
    runGame();
    quitGame();
  });
}

void GameSession::onEachFrame(std::function<void(int frame)> step) {
  // The count lives in a shared_ptr, so every copy of the hook advances the same counter, starting
  // from 0.
  auto counter = std::make_shared<int>(0);
  FrameHook hook = [step = std::move(step), counter] { step((*counter)++); };
  // Before boot there are no run objects to hold the hook, so it waits in pendingHook_ for boot to
  // pass on.
  if (runObjects()) setFrameHook(std::move(hook));
  else pendingHook_ = std::move(hook);
}
