#pragma once
// The per-machine data folder where settings and profiles are kept.
#include <string>

// Builds dataRoot from appFolderName and creates its folders.
void setupDataFolders();
// Makes sure the player's own account can read and write the folder or file:
// 1 when it can, 0 when it cannot be opened.
int grantFolderAccess(const std::string& path);
