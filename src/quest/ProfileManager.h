#pragma once
// The players' profiles and the current one. Every part of the game reaches
// the current player through `profile` (or currentProfile()). The list lives
// in dataRoot + "/Profiles/profile.dat": each entry gives a player's name and
// the folder that holds the profile.
//
// Names are checked where they enter (creating, renaming) and repaired where
// they are read (the list file), so that every profile has a name that can be
// stored and a folder of its own: a name never leads a save to the list file
// or outside the profile folder, and a new profile never takes the folder of
// a deleted one, which stays on disk for its list entry to be added back.
//
// This object is the list itself, not a screen: players see and change it on
// the profile manager's screen (TProfileManagerScreen, screens/) and in the
// name entry (TEnterText), which hold no list of their own and change this
// one only through the operations below.
#include <memory>
#include <string>
#include <vector>

#include "cards/LevelPlayer.h"
#include "quest/Profile.h"
#include "quest/SaveFile.h"

class ContentCheck;
class TRCMFile;

class TProfileManager : public TLevelPlayers {
 public:
  static constexpr const char* kTexts = "txt/#LANG#/profileManager.txt";
  static constexpr const char* kDates = "txt/#LANG#/dates.txt";
  // The most players the screen lets the list hold.
  static constexpr size_t kMaxProfiles = 10;

  TProfileManager();

  TLevelPlayer* currentLevelPlayer() override { return profile.get(); }

  // Reads the texts of the profile list.
  void setup();
  // Loads every listed profile and makes the one the list names current; on
  // the very first start it writes an empty list.
  void loadProfiles();
  // Writes the list and then the current profile (a player not on the list,
  // like the screens' preview, is not written): 1 when both were saved.
  int save();
  // True once when saving has just begun to fail, so the player is told once
  // (not after every screen) until saving works again.
  bool takeNewSaveFailure();

  // Makes a profile, appends it, makes it current and saves everything. The
  // very first profile is named txtFirstPlayer whatever is asked; otherwise
  // `name` must be a free and valid name. Nothing when it is refused (said in the log).
  TProfilePtr createNewProfile(const std::string& name = "");
  // Makes a profile of a free and valid name, appends it and saves it and the
  // list; the current profile stays. Nothing when the name is refused.
  TProfilePtr addProfile(const std::string& name);
  // Gives the profile a new name (its folder follows it from this save on);
  // false when the name is refused.
  bool renameProfile(TProfile& renamed, const std::string& name);
  // Takes the profile off the list (its folder stays on disk); the first
  // listed profile becomes current when it was the current one. The one
  // place a profile leaves the list: a player's deletion is known here.
  void deleteProfile(const TProfilePtr& deleted);
  // Makes a listed profile current and sets the swords, the found magic
  // cards and the chart's stops up for it; nothing for an unlisted one.
  void chooseProfile(const TProfilePtr& chosen);
  // Why the name cannot be given (to `renamed`, or to a new profile when
  // none), or "" when it can: invalid (see profileNameProblem) or another
  // profile's name.
  std::string nameProblem(const std::string& name, const TProfile* renamed = nullptr) const;
  // Whether a listed profile other than `renamed` has that name, both
  // trimmed and upper-cased.
  bool nameTaken(const std::string& name, const TProfile* renamed = nullptr) const;

  // The listed profile whose folder is the current one's becomes current.
  void getAktProfile();
  // The first listed profile becomes current (none when the list is empty).
  void findAktProfile();

  // Loads the profile file at `path` (or its last good copy) with its level
  // in progress; nothing when there is no profile there.
  static TProfilePtr loadProfile(const std::string& path);
  static std::string listPath();
  // Removes the files that saves killed half-way left behind (in the
  // settings folder, the profile folder and each profile's folder).
  static void removeLeftoverTemporaries();
  // The file in the folder of a deleted profile (or of a renamed profile's
  // old name), so that the folder is not listed again by itself.
  static constexpr const char* kUnlistedMark = "left-off-the-list.txt";
  // The texts and files the list and the profiles read.
  static void checkContent(ContentCheck& check);

  TProfilePtr profile;                // the current profile, or none
  std::vector<TProfilePtr> profiles;  // in the list file's order
  std::string txtAlready, txtUsuniecieProfilu1, txtUsuniecieProfilu2, txtFirstPlayer;
  std::string txtNotSaved;  // told when saving the progress fails

 private:
  // A listed profile that could not be loaded: kept on the list as it was.
  struct ListEntry {
    std::string name, folder;
  };
  void _loadListed(const TRCMFile& list, const std::string& wanted);
  void _addLoaded(const TProfilePtr& loaded, const std::string& folder, const std::string& name);
  bool _folderListed(const std::string& folder) const;
  // Profile folders with a profile file that the list does not name, but
  // for those of deleted profiles.
  std::vector<std::string> _unlistedFolders() const;
  static void _markUnlisted(const std::string& folder, const std::string& why);
  // A folder for a profile of that name that no listed profile uses and no
  // deleted profile left on disk (except `keep`, the profile's own).
  std::string _freeFolderFor(const std::string& name, const TProfile* keep) const;
  // A repaired name that no earlier profile uses.
  std::string _uniqueName(const std::string& name) const;
  // A new profile of a free and valid name (trimmed) on the end of the list.
  TProfilePtr _appendProfile(const std::string& name);
  void _setupCurrent();
  bool _saveFailing() const;

  TSaveFile listFile_;
  bool newSaveFailure_ = false;
  std::vector<ListEntry> unreadable_;
  int listedNames_ = 0;       // names on the list as loaded or last saved
  int deletedSinceSave_ = 0;  // profiles the player deleted since then
};

// The profile manager of the run.
TProfileManager& profileManager();
// The current player's profile, or nothing when no profile is selected (or
// the game is not booted, as in tools and fuzzers).
TProfile* currentProfile();
