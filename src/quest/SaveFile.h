#pragma once
// One file the game saves the player's progress in (a profile, the profile
// list, a level in progress), kept safe against crashes and damage.
//
// Every write replaces the file atomically. Before it, the file on disk, when
// it is good, becomes the last good copy beside it ("<name>.last-good"): a
// kill between the two steps leaves the last good copy, and a file that is
// later found damaged or empty gives way to it on loading. A save that fails
// is reported once, not after every screen, until a save succeeds again.
#include <functional>
#include <optional>
#include <string>

class TRCMFile;

class TSaveFile {
 public:
  // What makes a stored file good enough to load, besides being non-empty
  // and parsing.
  using GoodTest = std::function<bool(const TRCMFile&)>;

  explicit TSaveFile(GoodTest isGood) : isGood_(std::move(isGood)) {}

  // Keeps the present file as the last good copy, then runs `write` (which
  // writes `path` atomically and says whether it did). True on success.
  bool save(const std::string& path, const std::function<bool(const std::string&)>& write, const std::string& what);
  // The copy to load: `path` when it is good, else its last good copy when
  // that is (saying so in the log), else nothing.
  std::optional<std::string> goodCopy(const std::string& path) const;

  bool isGoodFile(const std::string& path) const;
  // The last save failed (and was reported).
  bool failing() const { return failureReported_; }
  static std::string lastGoodPath(const std::string& path) { return path + ".last-good"; }

 private:
  GoodTest isGood_;
  bool failureReported_ = false;
};
