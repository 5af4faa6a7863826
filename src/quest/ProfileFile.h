#pragma once
// The profile file "profile.dat": every key of a profile, in the order the
// game has always written them. Group names match regardless of letter case,
// so "profile::" and "Profile::" keys land in one group; the misspelt
// "proflie::" group is written too, as older readers expect it.
//
// Reading makes every value sane: counts are bounded by what the file holds,
// numbers by what the game can show, ids that name no stage or card are left
// out (and said so), and the stored ids of catalogues still to come are kept
// as they are, to be written back unchanged.
#include <memory>
#include <string>
#include <vector>

class TProfile;
class TRCMFile;

class TProfileFile {
 public:
  // The fingerprints of the tables saved together with the profile.
  static constexpr const char* kQuestLevelCheck = "profile::questLevelCheck";
  static constexpr const char* kFreePlayLevelCheck = "profile::freePlayLevelCheck";

  static std::unique_ptr<TRCMFile> write(const TProfile& profile);
  // Fills the profile from the file; the quest level is read separately.
  // Gives the damaged values, "key = stored value" each, read as their
  // nearest bound (none for a sound file).
  static std::vector<std::string> read(TProfile& profile, TRCMFile& file);
  // Whether a stored file is a profile at all (the test of its last good copy).
  static bool looksLikeProfile(const TRCMFile& file);
};
