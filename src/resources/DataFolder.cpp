#include "resources/DataFolder.h"

#include "core/Globals.h"
#include "platform/Files.h"

void setupDataFolders() {
  dataRoot = files::applicationDataFolder() + "/" + appFolderName;
  files::createFolder(dataRoot);
  for (const char* sub : {"/Data", "/Profiles"}) {
    const std::string folder = dataRoot + sub;
    if (!files::isDirectory(folder)) files::createFolder(folder);
    grantFolderAccess(folder);
  }
  dataRoot = files::normalise(dataRoot);
}

int grantFolderAccess(const std::string& path) { return files::ensureOwnerAccess(path) ? 1 : 0; }
