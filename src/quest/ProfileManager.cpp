#include "quest/ProfileManager.h"

#include <algorithm>

#include "cards/FileNumbers.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "platform/Files.h"
#include "quest/ProfileFile.h"
#include "quest/ProfileName.h"
#include "resources/ContentCheck.h"
#include "resources/DataFolder.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

TProfileManager& profileManager() { return runObject<TProfileManager>("profile manager"); }

TProfile* currentProfile() {
  TProfileManager* manager = RunSlot<TProfileManager>::get();
  return manager ? manager->profile.get() : nullptr;
}

namespace {

bool isProfileList(const TRCMFile& file) {
  const TRCMGroup* group = file._grupa ? file._grupa->getGroup("Profiles") : nullptr;
  return group && group->getEntry("i");
}

std::string folderOfFile(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

TProfileManager::TProfileManager() : listFile_(isProfileList) {}

std::string TProfileManager::listPath() { return dataRoot + "/Profiles/profile.dat"; }

void TProfileManager::setup() {
  auto texts = loadTxtFile(kTexts);
  txtAlready = txtLine(texts, 5);
  txtUsuniecieProfilu1 = txtLine(texts, 8);
  txtUsuniecieProfilu2 = txtLine(texts, 9);
  txtFirstPlayer = txtLine(texts, 10);
  txtNotSaved = txtLine(texts, 11);
}

TProfilePtr TProfileManager::loadProfile(const std::string& path) {
  auto loaded = std::make_shared<TProfile>();
  const auto copy = loaded->profileFile.goodCopy(path);
  if (!copy) return nullptr;
  loaded->url = path;
  auto file = loadDataFile(*copy);
  TProfileFile::read(*loaded, *file);
  // A level in progress comes back as it was, without a new deal.
  if (file->getFloat("profile::questLevel") != 0) {
    if (const auto level = loaded->questLevelFile.goodCopy(folderOfFile(path) + "/questlevel.lvl")) {
      TLevelPtr restored = loadLevelFile(*level, 0, 1, 1);
      if (restored && !restored->cards.empty()) loaded->questLevel = restored;
    }
  }
  if (const auto level = loaded->freePlayLevelFile.goodCopy(folderOfFile(path) + "/freePlayLevel.lvl")) {
    TLevelPtr restored = loadLevelFile(*level, 0, 0, 0);
    if (restored && !restored->cards.empty()) loaded->freePlayLevel = restored;
  }
  return loaded;
}

void TProfileManager::loadProfiles() {
  if (txtFirstPlayer.empty()) setup();
  profiles.clear();
  profile = nullptr;
  if (!files::exists(listPath()) && !files::exists(TSaveFile::lastGoodPath(listPath()))) save();
  const auto copy = listFile_.goodCopy(listPath());
  if (!copy) {
    logError("profile", "The profile list " + listPath() + " is damaged and has no good copy; no profile is loaded.");
    return;
  }
  const auto list = loadDataFile(*copy);
  const std::string wanted = upperAscii(list->getString("Profiles::ActProfile"));
  const int listed = filenumbers::listCount(*list, "Profiles::i");
  for (int j = 1; j <= listed; ++j) {
    const std::string key = "Profiles::Profile" + std::to_string(j);
    if (list->valueCount(key) == 0) continue;
    const std::string listedName = list->getString(key, 0), listedFolder = list->getString(key, 1);
    std::string name = repairedProfileName(listedName);
    if (name.empty()) name = txtFirstPlayer;
    // The folder is the one listed; a list made by hand may only name the player.
    const std::string folder = isProfileFolderName(listedFolder) ? listedFolder : folderNameOf(name);
    const bool folderTaken = std::any_of(profiles.begin(), profiles.end(),
                                         [&](const TProfilePtr& p) { return p->getMyID() == folder; });
    if (!isProfileFolderName(folder) || folderTaken) {
      logWarning("profile", "The list names the profile \"" + listedName + "\" without a folder of its own; left out.");
      continue;
    }
    const std::string path = dataRoot + "/Profiles/" + folder + "/profile.dat";
    TProfilePtr loaded = loadProfile(path);
    if (!loaded) {
      logWarning("profile", "The profile \"" + listedName + "\" has no file at " + path + "; left out.");
      continue;
    }
    loaded->pomUrl = path;
    loaded->folder = folder;
    loaded->name = _uniqueName(name);
    if (loaded->name != listedName) logWarning("profile", "The profile \"" + listedName + "\" is now named \"" + loaded->name + "\".");
    profiles.push_back(loaded);
    if (upperAscii(folder) == wanted || upperAscii(listedFolder) == wanted) profile = loaded;
  }
  _setupCurrent();
}

void TProfileManager::_setupCurrent() {
  if (!profile) return;
  profile->setupAllSwords();
  profile->setupAllMagicCards();
  profile->setupMapStages();
}

bool TProfileManager::_saveFailing() const {
  return listFile_.failing() ||
         (profile && (profile->profileFile.failing() || profile->questLevelFile.failing() ||
                      profile->freePlayLevelFile.failing()));
}

bool TProfileManager::takeNewSaveFailure() {
  const bool told = newSaveFailure_;
  newSaveFailure_ = false;
  return told;
}

int TProfileManager::save() {
  const bool wasFailing = _saveFailing();
  auto list = newDataFile();
  list->setFloat("Profiles::i", static_cast<float>(profiles.size()));
  list->setString("Profiles::ActProfile", profile ? profile->getMyID() : "NULL");
  for (size_t j = 0; j < profiles.size(); ++j) {
    const std::string key = "Profiles::Profile" + std::to_string(j + 1);
    list->setString(key, profiles[j]->name, 0);
    list->setString(key, profiles[j]->getMyID(), 1);
  }
  files::createFolder(dataRoot + "/Profiles");
  bool saved = listFile_.save(listPath(), [&](const std::string& path) { return list->save(path) == 1; },
                              "the profile list");
  if (saved) grantFolderAccess(listPath());
  if (profile) saved = profile->save() == 1 && saved;
  if (!saved && !wasFailing && _saveFailing()) newSaveFailure_ = true;
  return saved ? 1 : 0;
}

std::string TProfileManager::nameProblem(const std::string& name, const TProfile* renamed) const {
  const std::string problem = profileNameProblem(name);
  if (!problem.empty()) return problem;
  if (nameTaken(name, renamed)) return txtAlready.empty() ? "the name is taken" : txtAlready;
  return "";
}

bool TProfileManager::nameTaken(const std::string& name, const TProfile* renamed) const {
  return std::any_of(profiles.begin(), profiles.end(), [&](const TProfilePtr& other) {
    return other.get() != renamed && sameProfileName(other->name, name);
  });
}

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
  const bool first = !profile && profiles.empty();
  TProfilePtr created = first ? _appendProfile(txtFirstPlayer) : _appendProfile(name);
  if (!created) return nullptr;
  profile = created;
  save();
  return created;
}

TProfilePtr TProfileManager::addProfile(const std::string& name) {
  TProfilePtr created = _appendProfile(name);
  if (!created) return nullptr;
  // Its folder is made now, so the list never names a profile without one.
  created->save();
  save();
  return created;
}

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
  renamed.folder = _freeFolderFor(wanted, &renamed);
  renamed.name = wanted;
  save();
  return true;
}

void TProfileManager::deleteProfile(const TProfilePtr& deleted) {
  profiles.erase(std::remove(profiles.begin(), profiles.end(), deleted), profiles.end());
  if (profile == deleted) {
    findAktProfile();
    _setupCurrent();
  }
  save();
}

void TProfileManager::chooseProfile(const TProfilePtr& chosen) {
  if (std::find(profiles.begin(), profiles.end(), chosen) == profiles.end()) return;
  profile = chosen;
  _setupCurrent();
}

void TProfileManager::getAktProfile() {
  if (!profile) return;
  const std::string id = profile->getMyID();
  for (const TProfilePtr& listed : profiles)
    if (listed->getMyID() == id) profile = listed;
}

void TProfileManager::findAktProfile() { profile = profiles.empty() ? nullptr : profiles.front(); }

void TProfileManager::checkContent(ContentCheck& check) {
  check.needText(kTexts, "profile manager", "texts", 11);
  check.needText(kDates, "profile manager", "calendar dates", 13);
  // Each month's line names the month for every one of its 28 days.
  const auto dates = files::readText(languagePath(kDates));
  if (!dates) return;
  const std::vector<std::string> lines = splitLines(*dates);
  for (size_t month = 0; month < 12 && month < lines.size(); ++month)
    if (std::count(lines[month].begin(), lines[month].end(), '|') != 27)
      check.problem(languagePath(kDates), "line " + std::to_string(month + 1) + " does not name the month for 28 days",
                    "profile manager", "calendar dates");
}
