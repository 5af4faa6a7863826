/*
 * Keeps the game's player profiles: it reads the profile list and each listed folder's profile.dat
 * (falling back to last good copies), brings back the tables saved with a profile, and creates,
 * renames, deletes, chooses and saves profiles. loadProfiles runs first: it reads the list through
 * _loadListed, then lists again any profile folder the list left out and not marked as
 * deliberately unlisted, and picks the current player. All methods share profiles, unreadable_
 * (listed but unloadable entries), the current profile, and the counters listedNames_ and
 * deletedSinceSave_, which save uses to refuse a list that lost names without a deletion.
 * Creating, adding, renaming and deleting each end by calling save.
 */
#include "quest/ProfileManager.h"

#include <algorithm>

#include "cards/CardCatalogue.h"
#include "cards/FileNumbers.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "platform/Files.h"
#include "quest/LevelManager.h"
#include "quest/ProfileFile.h"
#include "quest/ProfileName.h"
#include "resources/ContentCheck.h"
#include "resources/DataFolder.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

TProfileManager& profileManager() { return runObject<TProfileManager>("profile manager"); }

// Gives null when no manager is in its run slot, so this can be asked before the manager exists.
TProfile* currentProfile() {
  TProfileManager* manager = RunSlot<TProfileManager>::get();
  return manager ? manager->profile.get() : nullptr;
}

namespace {

// A stored file counts as a profile list only when it has a "Profiles" group holding an "i" entry.
bool isProfileList(const TRCMFile& file) {
  const TRCMGroup* group = file._grupa ? file._grupa->getGroup("Profiles") : nullptr;
  return group && group->getEntry("i");
}

// The folder part of a path: "a/b/profile.dat" gives "a/b", and a path with no slash gives ".".
std::string folderOfFile(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

// listFile_ gets isProfileList as its test of whether a stored list file is good.
TProfileManager::TProfileManager() : listFile_(isProfileList) {}

std::string TProfileManager::listPath() { return dataRoot + "/Profiles/profile.dat"; }

// Texts are taken by line number from kTexts; loadProfiles and createNewProfile treat an empty
// txtFirstPlayer as a sign that this has not run yet.
void TProfileManager::setup() {
  auto texts = loadTxtFile(kTexts);
  txtAlready = txtLine(texts, 5);
  txtUsuniecieProfilu1 = txtLine(texts, 8);
  txtUsuniecieProfilu2 = txtLine(texts, 9);
  txtFirstPlayer = txtLine(texts, 10);
  txtNotSaved = txtLine(texts, 11);
}

namespace {

// Reads the profile file at `copy` (the file at `path` or its last good copy).
// The damaged values it held, each named with its key.
std::vector<std::string> readProfile(TProfile& loaded, const std::string& path, const std::string& copy,
                                     std::unique_ptr<TRCMFile>& file) {
  // url is the profile's own path even when the bytes come from its last good copy.
  loaded.url = path;
  file = loadDataFile(copy);
  return TProfileFile::read(loaded, *file);
}

// Joins with commas: {"a", "b"} gives "a, b", and an empty vector gives "".
std::string joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += (all.empty() ? "" : ", ") + text;
  return all;
}

// The table saved together with the profile file: the level file (or its last
// good copy) whose fingerprint the profile names; a file saved before
// fingerprints were written is taken as it is.
std::optional<std::string> tableOf(TSaveFile& tables, const std::string& levelPath, const TRCMFile& profileFile,
                                   const char* checkKey) {
  // An empty fingerprint key means the file predates fingerprints, so any good copy serves; an
  // empty optional means no usable table.
  const std::string check = profileFile.getString(checkKey);
  return check.empty() ? tables.goodCopy(levelPath) : tables.copyWithFingerprint(levelPath, check);
}

}  // namespace

// Gives null when neither the file nor its last good copy is good; otherwise the profile, with any
// damaged values already bounded by the reader.
TProfilePtr TProfileManager::loadProfile(const std::string& path) {
  auto loaded = std::make_shared<TProfile>();
  const auto copy = loaded->profileFile.goodCopy(path);
  if (!copy) return nullptr;
  std::unique_ptr<TRCMFile> file;
  std::vector<std::string> damage = readProfile(*loaded, path, *copy, file);
  // Values no game could have saved are damage: the last good copy, when it
  // holds none, is loaded instead; else the values are bounded and named.
  if (!damage.empty() && *copy == path && loaded->profileFile.isGoodFile(TSaveFile::lastGoodPath(path))) {
    auto older = std::make_shared<TProfile>();
    std::unique_ptr<TRCMFile> olderFile;
    // The older copy replaces the loaded profile only if it reads with no damage at all; otherwise
    // the damaged file stays, bounded, and olderFile is dropped.
    if (readProfile(*older, path, TSaveFile::lastGoodPath(path), olderFile).empty()) {
      older->profileFile.loaded(TSaveFile::lastGoodPath(path));
      logWarning("profile", path + " holds damaged values (" + joined(damage) + "); loading its last good copy.");
      loaded = older;
      file = std::move(olderFile);
      damage.clear();
    }
  }
  if (!damage.empty())
    logWarning("profile", path + " holds damaged values (" + joined(damage) + "); each is read as the nearest value a game can have.");

  // The level tables are looked for in the same folder as the profile file.
  const std::string folder = folderOfFile(path);
  // A level in progress comes back as it was, without a new deal, and only
  // with the table saved together with this profile.
  if (file->getFloat("profile::questLevel") != 0) {
    const auto table = tableOf(loaded->questLevelFile, folder + "/questlevel.lvl", *file, TProfileFile::kQuestLevelCheck);
    TLevelPtr restored = table ? loadLevelFile(*table, 0, 1, 1) : nullptr;
    // facesLeftOut counts cards of the table that the loader had to leave out.
    if (restored && restored->facesLeftOut() > 0) {
      // The game's own content is damaged, not the table: it stays on disk
      // untouched until the content is repaired.
      loaded->keptQuestLevelCheck = TSaveFile::fingerprint(files::readAll(*table).value_or(""));
      logError("profile", "The level in progress of \"" + loaded->name + "\" (" + *table +
                              ") names cards that the card catalogue " +
                              (RunSlot<TCardCatalogue>::get() ? cardCatalogue().cataloguePath : "data/cards.dat") +
                              " lacks: the game's content is damaged. The level is kept as it is; repair the game to play it on.");
    } else if (restored && !restored->cards.empty()) {
      // A table is only taken when it still holds cards; an empty one falls through to a new deal.
      loaded->questLevel = restored;
    } else if (RunSlot<TLevelManager>::get()) {
      loaded->loadMyLevel();
      logWarning("profile", "The table of \"" + loaded->name + "\" was not saved whole with the profile " + path +
                                "; stage " + std::to_string(loaded->stageID) + ", level " + std::to_string(loaded->levelID) +
                                " is dealt again from its level file.");
    }
  }
  // The free-play table is kept only when it has cards and nothing was left out; otherwise it is
  // quietly not restored.
  if (const auto table = tableOf(loaded->freePlayLevelFile, folder + "/freePlayLevel.lvl", *file,
                                 TProfileFile::kFreePlayLevelCheck)) {
    TLevelPtr restored = loadLevelFile(*table, 0, 0, 0);
    if (restored && !restored->cards.empty() && restored->facesLeftOut() == 0) loaded->freePlayLevel = restored;
  }
  return loaded;
}

// All state is cleared first, so calling this again reloads from disk rather than adding to what
// is held.
void TProfileManager::loadProfiles() {
  if (txtFirstPlayer.empty()) setup();
  profiles.clear();
  unreadable_.clear();
  profile = nullptr;
  listedNames_ = deletedSinceSave_ = 0;
  removeLeftoverTemporaries();
  const std::string folder = dataRoot + "/Profiles";
  // With no list, no last good copy and no profile folders to find, an empty list is saved first
  // (zero names, current "NULL").
  if (!files::exists(listPath()) && !files::exists(TSaveFile::lastGoodPath(listPath())) && _unlistedFolders().empty())
    save();
  std::string wanted;
  if (const auto copy = listFile_.goodCopy(listPath())) {
    const auto list = loadDataFile(*copy);
    // The current player's folder is compared in upper case, so list and folder names match
    // whatever their letter case.
    wanted = upperAscii(list->getString("Profiles::ActProfile"));
    _loadListed(*list, wanted);
  } else {
    logError("profile", "The profile list " + listPath() + " is damaged and has no good copy; it is made again from the profile folders.");
  }
  // The list is an index of the folders: a profile it does not name (a
  // damaged or older list) is listed again, unless the player deleted it.
  for (const std::string& unlisted : _unlistedFolders()) {
    TProfilePtr loaded = loadProfile(folder + "/" + unlisted + "/profile.dat");
    if (!loaded) continue;
    std::string name = repairedProfileName(loaded->name);
    _addLoaded(loaded, unlisted, name.empty() ? txtFirstPlayer : name);
    // An unlisted folder becomes current only if the list itself found no current player.
    if (!profile && upperAscii(unlisted) == wanted) profile = loaded;
    logWarning("profile", "The profile list did not name the profile \"" + loaded->name + "\" (folder " + unlisted +
                              "); it is listed again.");
  }
  // Falls back to the first profile in list order.
  if (!profile && !profiles.empty()) {
    findAktProfile();
    logWarning("profile", "The profile list names no current player that could be loaded (\"" + wanted + "\"); \"" +
                              profile->name + "\" plays now.");
  }
  // The number of names now held; save refuses to write fewer unless profiles were deleted since.
  listedNames_ = static_cast<int>(profiles.size() + unreadable_.size());
  deletedSinceSave_ = 0;
  _setupCurrent();
}

void TProfileManager::_loadListed(const TRCMFile& list, const std::string& wanted) {
  // Entries are numbered from 1, as save writes them.
  const int listed = filenumbers::listCount(list, "Profiles::i");
  for (int j = 1; j <= listed; ++j) {
    const std::string key = "Profiles::Profile" + std::to_string(j);
    // A numbered key with no values is skipped, not counted as unreadable.
    if (list.valueCount(key) == 0) continue;
    const std::string listedName = list.getString(key, 0), listedFolder = list.getString(key, 1);
    std::string name = repairedProfileName(listedName);
    if (name.empty()) name = txtFirstPlayer;
    // The folder is the one listed; a list made by hand may only name the player.
    const std::string folder = isProfileFolderName(listedFolder) ? listedFolder : folderNameOf(name);
    // A second entry naming a folder already taken (loaded or unreadable) is left out.
    if (!isProfileFolderName(folder) || _folderListed(folder)) {
      logWarning("profile", "The list names the profile \"" + listedName + "\" without a folder of its own; left out.");
      continue;
    }
    const std::string path = dataRoot + "/Profiles/" + folder + "/profile.dat";
    TProfilePtr loaded = loadProfile(path);
    // No loadable file and no folder drops the entry; a folder with no loadable file keeps the
    // entry as unreadable.
    if (!loaded && !files::isDirectory(dataRoot + "/Profiles/" + folder)) {
      logWarning("profile", "The profile \"" + listedName + "\" has no folder at " + dataRoot + "/Profiles/" + folder +
                                "; left out.");
      continue;
    }
    if (!loaded) {
      // Kept on the list, so that a repaired file loads again at the next start.
      logWarning("profile", "The profile \"" + listedName + "\" cannot be loaded from " + path +
                                " (missing or damaged, with no good copy); it stays on the list but cannot be played.");
      unreadable_.push_back({listedName, folder});
      continue;
    }
    _addLoaded(loaded, folder, name);
    // Matches either the folder used or the one listed; a later match overrides an earlier one.
    if (upperAscii(folder) == wanted || upperAscii(listedFolder) == wanted) profile = loaded;
  }
}

// The name from the list wins over the name stored in the file, made unique against the profiles
// added so far.
void TProfileManager::_addLoaded(const TProfilePtr& loaded, const std::string& folder, const std::string& name) {
  loaded->pomUrl = dataRoot + "/Profiles/" + folder + "/profile.dat";
  loaded->folder = folder;
  const std::string stored = loaded->name;
  loaded->name = _uniqueName(name);
  // An info line is only logged when the list renamed a profile that had a stored name.
  if (!stored.empty() && loaded->name != stored && name != stored)
    logInfo("profile", "The profile in folder " + folder + " is named \"" + loaded->name + "\" by the list.");
  if (loaded->name != name) logWarning("profile", "The profile \"" + name + "\" is now named \"" + loaded->name + "\".");
  profiles.push_back(loaded);
}

// Folder names are compared exactly here, letter case included.
bool TProfileManager::_folderListed(const std::string& folder) const {
  return std::any_of(profiles.begin(), profiles.end(), [&](const TProfilePtr& p) { return p->getMyID() == folder; }) ||
         std::any_of(unreadable_.begin(), unreadable_.end(), [&](const ListEntry& e) { return e.folder == folder; });
}

// A folder counts only with a profile-like name, not already listed, no unlisted mark, and a
// profile file or last good copy inside.
std::vector<std::string> TProfileManager::_unlistedFolders() const {
  std::vector<std::string> unlisted;
  const std::string root = dataRoot + "/Profiles/";
  for (const std::string& name : files::listFolder(dataRoot + "/Profiles"))
    if (isProfileFolderName(name) && files::isDirectory(root + name) && !_folderListed(name) &&
        !files::exists(root + name + "/" + kUnlistedMark) &&
        (files::exists(root + name + "/profile.dat") || files::exists(TSaveFile::lastGoodPath(root + name + "/profile.dat"))))
      unlisted.push_back(name);
  return unlisted;
}

// Nothing is written when the folder is gone; the mark keeps _unlistedFolders from listing it
// again.
void TProfileManager::_markUnlisted(const std::string& folder, const std::string& why) {
  if (files::isDirectory(folder))
    files::writeText(folder + "/" + kUnlistedMark, "The profile in this folder " + why +
                                                       "; its files are kept. Add it to the profile list to play it again.\n");
}

// Temporaries are removed from the data folder, the profiles folder and each profile-named folder
// beneath it.
void TProfileManager::removeLeftoverTemporaries() {
  int removed = files::removeTemporaries(dataRoot + "/Data") + files::removeTemporaries(dataRoot + "/Profiles");
  for (const std::string& name : files::listFolder(dataRoot + "/Profiles"))
    if (isProfileFolderName(name)) removed += files::removeTemporaries(dataRoot + "/Profiles/" + name);
  if (removed > 0) logInfo("profile", "Removed " + std::to_string(removed) + " unfinished save file(s) left by an earlier run.");
}

// Only the current profile is set up; nothing happens with no current player.
void TProfileManager::_setupCurrent() {
  if (!profile) return;
  profile->setupAllSwords();
  profile->setupAllMagicCards();
  profile->setupMapStages();
}

// Failing on the list file or on any of the current profile's three save files.
bool TProfileManager::_saveFailing() const {
  return listFile_.failing() ||
         (profile && (profile->profileFile.failing() || profile->questLevelFile.failing() ||
                      profile->freePlayLevelFile.failing()));
}

// Reports a new failure once: the flag is cleared as it is read.
bool TProfileManager::takeNewSaveFailure() {
  const bool told = newSaveFailure_;
  newSaveFailure_ = false;
  return told;
}

// Returns 1 only if both the list and the current listed profile were saved.
int TProfileManager::save() {
  const bool wasFailing = _saveFailing();
  const int names = static_cast<int>(profiles.size() + unreadable_.size());
  bool saved = true;
  // For example, listedNames_ 3 with one deletion allows 2 names; holding only 1 refuses the save.
  if (names < listedNames_ - deletedSinceSave_) {
    // Only the player forgets a profile: a shorter list is a fault, never saved.
    logError("profile", "The profile list would name " + std::to_string(names) + " profiles instead of " +
                            std::to_string(listedNames_) + " without any deleted; it is not saved.");
    saved = false;
  } else {
    auto list = newDataFile();
    list->setFloat("Profiles::i", static_cast<float>(names));
    // "NULL" is written when there is no current player.
    list->setString("Profiles::ActProfile", profile ? profile->getMyID() : "NULL");
    // Loaded profiles are numbered first, then unreadable entries, from 1, the order _loadListed
    // reads back.
    int j = 0;
    auto entry = [&](const std::string& name, const std::string& folder) {
      const std::string key = "Profiles::Profile" + std::to_string(++j);
      list->setString(key, name, 0);
      list->setString(key, folder, 1);
    };
    for (const TProfilePtr& listed : profiles) entry(listed->name, listed->getMyID());
    for (const ListEntry& kept : unreadable_) entry(kept.name, kept.folder);
    files::createFolder(dataRoot + "/Profiles");
    saved = listFile_.save(listPath(), list->bytes(listPath()), "the profile list");
    if (saved) {
      grantFolderAccess(listPath());
      // The baseline moves only after a successful write, so a failed save keeps counting the
      // deletions.
      listedNames_ = names;
      deletedSinceSave_ = 0;
    }
  }
  // A player not on the list (the screens' preview) is never written.
  const bool listed = std::find(profiles.begin(), profiles.end(), profile) != profiles.end();
  // The profile is still saved when the list was refused, but the result then stays 0.
  if (profile && listed) saved = profile->save() == 1 && saved;
  // Set only on a change from working to failing, so a lasting failure is reported once.
  if (!saved && !wasFailing && _saveFailing()) newSaveFailure_ = true;
  return saved ? 1 : 0;
}

std::string TProfileManager::nameProblem(const std::string& name, const TProfile* renamed) const {
  const std::string problem = profileNameProblem(name);
  if (!problem.empty()) return problem;
  // The stock text is used when the texts file gave no line for it.
  if (nameTaken(name, renamed)) return txtAlready.empty() ? "the name is taken" : txtAlready;
  return "";
}

// The profile being renamed is not counted against itself.
bool TProfileManager::nameTaken(const std::string& name, const TProfile* renamed) const {
  return std::any_of(profiles.begin(), profiles.end(), [&](const TProfilePtr& other) {
    return other.get() != renamed && sameProfileName(other->name, name);
  });
}

// Tries the base folder, then base#2, base#3, and so on, skipping listed folders and anything on
// disk; the kept profile's own folder counts as free.
std::string TProfileManager::_freeFolderFor(const std::string& name, const TProfile* keep) const {
  const std::string base = folderNameOf(std::string(trimBlanks(name)));
  if (keep && keep->getMyID() == base) return base;
  for (int n = 1;; ++n) {
    const std::string folder = n == 1 ? base : base + "#" + std::to_string(n);
    if (keep && keep->getMyID() == folder) return folder;
    const bool listed = std::any_of(profiles.begin(), profiles.end(),
                                    [&](const TProfilePtr& p) { return p->getMyID() == folder; });
    if (!listed && !files::exists(dataRoot + "/Profiles/" + folder)) return folder;
  }
}

// For example, "Anna" taken gives "Anna2", and if that is taken too, "Anna3"; the number is added
// to the original name each time.
std::string TProfileManager::_uniqueName(const std::string& name) const {
  std::string unique = name;
  for (int n = 2; std::any_of(profiles.begin(), profiles.end(),
                              [&](const TProfilePtr& p) { return sameProfileName(p->name, unique); });
       ++n)
    unique = name + std::to_string(n);
  return unique;
}

TProfilePtr TProfileManager::createNewProfile(const std::string& name) {
  if (txtFirstPlayer.empty()) setup();
  // The very first profile ignores the given name and takes the first-player text.
  const bool first = !profile && profiles.empty();
  TProfilePtr created = first ? _appendProfile(txtFirstPlayer) : _appendProfile(name);
  if (!created) return nullptr;
  profile = created;
  save();
  return created;
}

// Unlike createNewProfile, the current player does not change.
TProfilePtr TProfileManager::addProfile(const std::string& name) {
  TProfilePtr created = _appendProfile(name);
  if (!created) return nullptr;
  // Its folder is made now, so the list never names a profile without one.
  created->save();
  save();
  return created;
}

// Returns null, adding nothing, when the trimmed name has a problem; the profile is appended
// before any save.
TProfilePtr TProfileManager::_appendProfile(const std::string& name) {
  const std::string wanted(trimBlanks(name));
  if (const std::string problem = nameProblem(wanted); !problem.empty()) {
    logWarning("profile", "No profile is made for the name \"" + wanted + "\": " + problem);
    return nullptr;
  }
  auto created = std::make_shared<TProfile>();
  created->name = wanted;
  created->folder = _freeFolderFor(wanted, nullptr);
  created->url = created->profilePath();
  profiles.push_back(created);
  return created;
}

bool TProfileManager::renameProfile(TProfile& renamed, const std::string& name) {
  const std::string wanted(trimBlanks(name));
  if (const std::string problem = nameProblem(wanted, &renamed); !problem.empty()) {
    logWarning("profile", "The profile \"" + renamed.name + "\" keeps its name; \"" + wanted + "\": " + problem);
    return false;
  }
  const std::string oldFolder = renamed.folderPath();
  // A profile whose name still leads to its own folder keeps it, so nothing is marked.
  renamed.folder = _freeFolderFor(wanted, &renamed);
  renamed.name = wanted;
  // The old folder stays on disk, marked, so that the list is not made to
  // name it again as a second player.
  if (renamed.folderPath() != oldFolder) _markUnlisted(oldFolder, "was renamed to \"" + wanted + "\"");
  save();
  return true;
}

// Does nothing for a profile not held; each deletion raises the count that lets save write a
// shorter list.
void TProfileManager::deleteProfile(const TProfilePtr& deleted) {
  const auto before = profiles.size();
  profiles.erase(std::remove(profiles.begin(), profiles.end(), deleted), profiles.end());
  if (profiles.size() == before) return;
  ++deletedSinceSave_;
  // Its folder stays on disk, marked so that the list is not made to name it
  // again; listing it again by hand brings the profile back.
  if (deleted) _markUnlisted(deleted->folderPath(), "was deleted by the player");
  // A deleted current player is replaced by the first remaining profile, or by none.
  if (profile == deleted) {
    findAktProfile();
    _setupCurrent();
  }
  save();
}

// Only a profile already held can be chosen.
void TProfileManager::chooseProfile(const TProfilePtr& chosen) {
  if (std::find(profiles.begin(), profiles.end(), chosen) == profiles.end()) return;
  profile = chosen;
  _setupCurrent();
}

// Points the current player at the held object with the same folder id; if several match, the last
// one wins.
void TProfileManager::getAktProfile() {
  if (!profile) return;
  const std::string id = profile->getMyID();
  for (const TProfilePtr& listed : profiles)
    if (listed->getMyID() == id) profile = listed;
}

void TProfileManager::findAktProfile() { profile = profiles.empty() ? nullptr : profiles.front(); }

// The texts need 11 lines and the dates 13.
void TProfileManager::checkContent(ContentCheck& check) {
  check.needText(kTexts, "profile manager", "texts", 11);
  check.needText(kDates, "profile manager", "calendar dates", 13);
  // Each month's line names the month for every one of its 28 days.
  const auto dates = files::readText(languagePath(kDates));
  if (!dates) return;
  const std::vector<std::string> lines = splitLines(*dates);
  // Only the first 12 lines are checked; 27 bars divide a line into 28 day names.
  for (size_t month = 0; month < 12 && month < lines.size(); ++month)
    if (std::count(lines[month].begin(), lines[month].end(), '|') != 27)
      check.problem(languagePath(kDates), "line " + std::to_string(month + 1) + " does not name the month for 28 days",
                    "profile manager", "calendar dates");
}
