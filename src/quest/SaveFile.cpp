#include "quest/SaveFile.h"

#include "core/Log.h"
#include "platform/Files.h"
#include "resources/RCMFile.h"

bool TSaveFile::isGoodFile(const std::string& path) const {
  auto bytes = files::readStart(path, 1);
  if (!bytes || bytes->empty()) return false;
  auto file = std::make_unique<TRCMFile>();
  file->Load(path);
  return isGood_(*file);
}

bool TSaveFile::save(const std::string& path, const std::function<bool(const std::string&)>& write,
                     const std::string& what) {
  // A damaged file is never kept: it would push out the good copy.
  if (isGoodFile(path)) files::moveFile(path, lastGoodPath(path));
  if (write(path)) {
    if (failureReported_) logInfo("profile", "Saved " + what + " again: " + path);
    failureReported_ = false;
    return true;
  }
  if (!failureReported_)
    logError("profile", "Could not save " + what + " to " + path + "; the last good copy is kept beside it.");
  failureReported_ = true;
  return false;
}

std::optional<std::string> TSaveFile::goodCopy(const std::string& path) const {
  if (isGoodFile(path)) return path;
  const std::string copy = lastGoodPath(path);
  if (!isGoodFile(copy)) return std::nullopt;
  logWarning("profile", (files::isFile(path) ? "Damaged: " : "Missing: ") + path + "; loading its last good copy.");
  return copy;
}
