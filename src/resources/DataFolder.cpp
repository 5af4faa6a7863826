/*
 * Creates the per-machine data folder with its Data and Profiles subfolders and grants the
 * player's account access to them. It warns once per data root when no usual home variable is set.
 */
#include "resources/DataFolder.h"

#include <cstdlib>

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/Files.h"

void setupDataFolders() {
  dataRoot = files::applicationDataFolder() + "/" + appFolderName;
  files::createFolder(dataRoot);
  for (const char* sub : {"/Data", "/Profiles"}) {
    const std::string folder = dataRoot + sub;
    if (!files::isDirectory(folder)) files::createFolder(folder);
    grantFolderAccess(folder);
  }
  // The path is normalised only after the folders are made, so the warning below shows the final
  // path.
  dataRoot = files::normalise(dataRoot);
  // Without any of the usual places the game saves below the working folder:
  // the player is told where, once.
  static std::string told;
  // A variable counts as set only when it is present and not empty.
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  // told holds the last root warned about, so calling again with the same root stays silent.
  if (!set("QUILLMERE_DATA_HOME") && !set("XDG_DATA_HOME") && !set("HOME") && told != dataRoot) {
    told = dataRoot;
    logWarning("app", "Neither HOME, XDG_DATA_HOME nor QUILLMERE_DATA_HOME is set: settings and profiles are saved in '" +
                          files::absolutePath(dataRoot) + "'.");
  }
}

int grantFolderAccess(const std::string& path) { return files::ensureOwnerAccess(path) ? 1 : 0; }
