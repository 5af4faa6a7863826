#pragma once
// Files and folders as the game sees them.
//
// Paths may use backslashes and may differ in letter case from the files on
// disk (content and code spell some names differently): every lookup first
// tries the exact path and then matches each component ignoring case.
// Every file the game writes is replaced atomically, so a crash or a full disk
// never leaves a half-written file behind.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace files {

// Backslashes become slashes.
std::string normalise(const std::string& path);

// The path of an existing entry matching `path` ignoring letter case; the
// normalised path itself when nothing matches.
std::string resolve(const std::string& path);

bool exists(const std::string& path);
bool isFile(const std::string& path);
bool isDirectory(const std::string& path);

// The whole file as bytes; nothing when it cannot be read.
std::optional<std::string> readAll(const std::string& path);
// The first `maxBytes` bytes of the file (all of it when shorter); nothing
// when it cannot be read.
std::optional<std::string> readStart(const std::string& path, size_t maxBytes);
// The whole file decoded as text (UTF-8); nothing when it cannot be read.
std::optional<std::string> readText(const std::string& path);

// Replaces the file with `bytes` through a temporary file in the same folder.
// Returns false, leaving any old file untouched, when anything fails.
bool writeAtomic(const std::string& path, const std::string& bytes);
// Writes `bytes` to a new temporary file beside `path` (".<name>.tmp-XXXXXX"),
// synced to the disk, for a later moveFile into place: its path, or nothing
// (and nothing left behind) when anything fails.
std::optional<std::string> writeBeside(const std::string& path, const std::string& bytes);
// Whether a file name is one of writeBeside's temporary files.
bool isTemporaryName(const std::string& name);
// Removes the temporary files a write that was killed left in the folder; how many.
int removeTemporaries(const std::string& folder);
// Makes the folder's entries (a rename in it) last through a power cut.
void syncFolder(const std::string& folder);

// Tests only: runs just before every rename that puts a written file in
// place (moveFile, writeAtomic), with its two paths; empty: none.
using RenameHook = std::function<void(const std::string& from, const std::string& to)>;
void setRenameHook(RenameHook hook);
// Encodes the text (Latin-1 or UTF-16 LE, see TextCodec) and writes it atomically.
bool writeText(const std::string& path, const std::string& utf8);

// Renames a file, replacing whatever `to` names, in one step; false when it fails.
bool moveFile(const std::string& from, const std::string& to);
// Removes a file; true when nothing is left at the path.
bool removeFile(const std::string& path);

// Creates the folder and any missing parents; true when it exists afterwards.
bool createFolder(const std::string& path);
// Makes sure the owner may read, write and enter the folder or file; true when it
// exists and is accessible afterwards. It never opens anything to other users.
bool ensureOwnerAccess(const std::string& path);

std::vector<std::string> listFolder(const std::string& path);

std::string absolutePath(const std::string& path);
std::string workingFolder();

// The machine's application data folder: $QUILLMERE_DATA_HOME, else
// $XDG_DATA_HOME, else ~/.local/share.
std::string applicationDataFolder();

}  // namespace files
