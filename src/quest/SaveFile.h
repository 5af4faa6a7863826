#pragma once
// One file the game saves the player's progress in (a profile, the profile
// list, a level in progress), kept safe against crashes and damage.
//
// A save writes the new file beside the present one and syncs it; then the
// present file, when it is good, becomes the last good copy
// ("<name>.last-good"); then the new file is renamed into place. Whenever the
// game is killed, the folder holds the file, and a file found damaged or
// empty on loading gives way to its last good copy. A save that fails is
// reported once, not after every screen, until a save succeeds again.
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

  // Saves `bytes` as the file at `path` (nothing: the writer refused them,
  // which counts as a failed save). True on success.
  bool save(const std::string& path, const std::optional<std::string>& bytes, const std::string& what);
  // The copy to load: `path` when it is good, else its last good copy when
  // that is (saying so in the log), else nothing.
  std::optional<std::string> goodCopy(const std::string& path);
  // The good copy (`path` or its last good copy) whose bytes have that
  // fingerprint: the one saved together with the file that names it.
  std::optional<std::string> copyWithFingerprint(const std::string& path, const std::string& fingerprint);
  // The copy at `path` was loaded: the next save keeps it as the last good
  // copy. (goodCopy and copyWithFingerprint say so themselves.)
  void loaded(const std::string& path);

  bool isGoodFile(const std::string& path) const;
  // The last save failed (and was reported).
  bool failing() const { return failureReported_; }
  static std::string lastGoodPath(const std::string& path) { return path + ".last-good"; }
  // A short text that tells saved files apart (64-bit FNV-1a, in hex).
  static std::string fingerprint(const std::string& bytes);

 private:
  GoodTest isGood_;
  bool failureReported_ = false;
  // The bytes last loaded or saved: what the next save keeps as the last
  // good copy. Not the file on disk, which a killed save may have replaced
  // by one that belongs to no saved profile.
  std::optional<std::string> known_;
};
