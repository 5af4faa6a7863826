/*
 * Writes one save file and picks the copy to load. save writes beside the target, keeps the bytes
 * last loaded or saved as the last good copy, and then renames the new file into place. goodCopy
 * and copyWithFingerprint record the bytes they pick, so the next save keeps what was actually
 * loaded.
 */
#include "quest/SaveFile.h"

#include <cstdint>
#include <cstdio>

#include "core/Log.h"
#include "platform/Files.h"
#include "resources/RCMFile.h"

namespace {

// The folder part of the path: "a/b/c.dat" gives "a/b", and a path without "/" gives ".".
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

bool TSaveFile::isGoodFile(const std::string& path) const {
  // Reading one byte is enough to turn away a missing or empty file before it is parsed.
  auto bytes = files::readStart(path, 1);
  if (!bytes || bytes->empty()) return false;
  auto file = std::make_unique<TRCMFile>();
  file->Load(path);
  return isGood_(*file);
}

bool TSaveFile::save(const std::string& path, const std::optional<std::string>& bytes, const std::string& what) {
  const std::optional<std::string> fresh = bytes ? files::writeBeside(path, *bytes) : std::nullopt;
  bool saved = fresh.has_value();
  if (saved) {
    // The copy last loaded or saved stays as the last good copy (a damaged
    // file is never kept: it would push out the good copy); it is written
    // whole before the file itself is replaced.
    std::optional<std::string> keep = known_;
    // When no bytes are known, the file on disk is kept only if it passes the same test as
    // loading.
    if (!keep && isGoodFile(path)) keep = files::readAll(path);
    if (keep) files::writeAtomic(lastGoodPath(path), *keep);
    // If the move fails, the new file is removed and known_ stays as it was, so the file on disk
    // and its copy still match.
    saved = files::moveFile(*fresh, path);
    if (saved) known_ = bytes;
    if (saved) files::syncFolder(folderOf(path));
    else files::removeFile(*fresh);
  }
  if (saved) {
    if (failureReported_) logInfo("profile", "Saved " + what + " again: " + path);
    failureReported_ = false;
    return true;
  }
  if (!failureReported_)
    logError("profile", "Could not save " + what + " to " + path + "; the file saved before is kept.");
  failureReported_ = true;
  return false;
}

void TSaveFile::loaded(const std::string& path) { known_ = files::readAll(path); }

std::optional<std::string> TSaveFile::goodCopy(const std::string& path) {
  if (isGoodFile(path)) {
    loaded(path);
    return path;
  }
  const std::string copy = lastGoodPath(path);
  if (!isGoodFile(copy)) return std::nullopt;
  loaded(copy);
  logWarning("profile", (files::isFile(path) ? "Damaged: " : "Missing: ") + path + "; loading its last good copy.");
  return copy;
}

std::optional<std::string> TSaveFile::copyWithFingerprint(const std::string& path, const std::string& wanted) {
  // The file itself is tried before its last good copy.
  for (const std::string& candidate : {path, lastGoodPath(path)}) {
    const auto bytes = files::readAll(candidate);
    if (bytes && fingerprint(*bytes) == wanted && isGoodFile(candidate)) {
      known_ = bytes;
      return candidate;
    }
  }
  return std::nullopt;
}

std::string TSaveFile::fingerprint(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // Sixteen zero-padded hex digits plus the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}
