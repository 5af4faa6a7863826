/*
 * Maps game paths to disk paths: backslashes become slashes, and when the exact path is missing
 * each component is matched ignoring case. Reads and writes go through resolve first. A write goes
 * to a hidden temporary beside the target, which is synced and given normal permissions, then
 * renamed over the target. The test hook runs before each such rename, and leftover temporaries
 * can later be swept by their name.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/TextCodec.h"

namespace fs = std::filesystem;

namespace files {

namespace {

RenameHook gRenameHook;

// Every rename that puts a written file in place.
bool renameFile(const std::string& from, const std::string& to) {
  if (gRenameHook) gRenameHook(from, to);
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// What writeBeside puts between the file's name and the six random characters.
constexpr const char* kTemporaryMark = ".tmp-";

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Only ASCII letters are folded; other bytes must match exactly.
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

// Finds the entry of `folder` named `name` ignoring case, or "".
std::string matchInFolder(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // An empty folder means the current one; a folder that cannot be listed gives no match.
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return "";
  for (const auto& entry : it) {
    std::string candidate = entry.path().filename().string();
    if (equalsIgnoreCase(candidate, name)) return candidate;
  }
  return "";
}

}  // namespace

std::string normalise(const std::string& path) {
  std::string out = path;
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string resolve(const std::string& path) {
  std::string norm = normalise(path);
  std::error_code ec;
  // The common case costs one exists check; the component walk runs only when the exact path is
  // missing.
  if (norm.empty() || fs::exists(norm, ec)) return norm;

  // An absolute path starts from the root; empty components from doubled slashes are dropped.
  fs::path current = (!norm.empty() && norm[0] == '/') ? fs::path("/") : fs::path();
  std::stringstream parts(norm);
  std::string part;
  bool first = true;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == ".") {
      // A leading "." is kept so the result stays relative; later "." components are dropped.
      if (first && part == ".") current = ".";
      first = false;
      continue;
    }
    first = false;
    fs::path exact = current / part;
    // Example: "Data/Music/Theme.ogg" on a disk holding "data/music/theme.ogg" is rebuilt one
    // component at a time, each found by matchInFolder. ".." is taken as it is.
    if (part == ".." || fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    std::string found = matchInFolder(current, part);
    // When any component has no match, the whole normalised input comes back, not a partly
    // resolved path.
    if (found.empty()) return norm;
    current /= found;
  }
  return current.string();
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(resolve(path), ec);
}

bool isFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(resolve(path), ec);
}

bool isDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(resolve(path), ec);
}

namespace {
// A regular file opened for reading; nothing when it is missing or cannot be opened.
std::optional<std::ifstream> openRegularFile(const std::string& path) {
  std::string real = resolve(path);
  std::error_code ec;
  if (!fs::is_regular_file(real, ec)) return std::nullopt;
  std::ifstream in(real, std::ios::binary);
  if (!in) return std::nullopt;
  return in;
}
}  // namespace

std::optional<std::string> readAll(const std::string& path) {
  auto in = openRegularFile(path);
  if (!in) return std::nullopt;
  std::ostringstream data;
  data << in->rdbuf();
  if (in->bad()) return std::nullopt;
  return data.str();
}

std::optional<std::string> readStart(const std::string& path, size_t maxBytes) {
  auto in = openRegularFile(path);
  if (!in) return std::nullopt;
  std::string data(maxBytes, '\0');
  in->read(data.data(), static_cast<std::streamsize>(maxBytes));
  if (in->bad()) return std::nullopt;
  // gcount is how many bytes the read got, so for a shorter file the buffer shrinks to its length.
  data.resize(static_cast<size_t>(in->gcount()));
  return data;
}

std::optional<std::string> readText(const std::string& path) {
  auto bytes = readAll(path);
  if (!bytes) return std::nullopt;
  return textcodec::decode(*bytes);
}

std::optional<std::string> writeBeside(const std::string& path, const std::string& bytes) {
  std::string target = resolve(path);
  fs::path folder = fs::path(target).parent_path();
  // Example: "saves/slot1.dat" gives the pattern "saves/.slot1.dat.tmp-XXXXXX"; mkstemp replaces
  // the six X's and creates the file.
  std::string pattern = (folder.empty() ? std::string(".") : folder.string()) + "/." +
                        fs::path(target).filename().string() + kTemporaryMark + "XXXXXX";
  std::vector<char> tmpName(pattern.begin(), pattern.end());
  tmpName.push_back('\0');
  int fd = mkstemp(tmpName.data());
  if (fd < 0) return std::nullopt;

  bool ok = true;
  size_t written = 0;
  // A write may store fewer bytes than asked, so the loop goes on from where it stopped; an
  // interrupted write is retried.
  while (ok && written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
    } else {
      written += static_cast<size_t>(n);
    }
  }
  // Keep the permissions a plain new file would get (mkstemp creates 0600).
  mode_t mask = umask(0);
  // The umask can only be read by setting it, so the old mask is put straight back.
  umask(mask);
  if (ok) ok = fchmod(fd, 0666 & ~mask) == 0;
  // The bytes are synced before writeAtomic or moveFile renames the file into place.
  if (ok) ok = fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    std::remove(tmpName.data());
    return std::nullopt;
  }
  return std::string(tmpName.data());
}

bool writeAtomic(const std::string& path, const std::string& bytes) {
  const auto written = writeBeside(path, bytes);
  if (!written) return false;
  // If the rename fails, the temporary is removed so nothing is left behind.
  if (renameFile(*written, resolve(path))) return true;
  std::remove(written->c_str());
  return false;
}

bool isTemporaryName(const std::string& name) {
  const size_t mark = name.rfind(kTemporaryMark);
  // Example: ".a.tmp-Ab12Cd" matches, because it starts with a dot and has exactly six characters
  // after the last mark; "a.tmp-Ab12Cd" and ".a.tmp-Ab12Cde" do not.
  return name.size() > 1 && name[0] == '.' && mark != std::string::npos &&
         name.size() == mark + std::strlen(kTemporaryMark) + 6;
}

int removeTemporaries(const std::string& folder) {
  int removed = 0;
  for (const std::string& name : listFolder(folder))
    if (isTemporaryName(name) && isFile(folder + "/" + name) && removeFile(folder + "/" + name)) ++removed;
  return removed;
}

void setRenameHook(RenameHook hook) { gRenameHook = std::move(hook); }

void syncFolder(const std::string& folder) {
  const int fd = ::open(resolve(folder).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

bool writeText(const std::string& path, const std::string& utf8) {
  return writeAtomic(path, textcodec::encode(utf8));
}

bool moveFile(const std::string& from, const std::string& to) {
  return renameFile(resolve(from), resolve(to));
}

bool removeFile(const std::string& path) {
  std::error_code ec;
  fs::remove(resolve(path), ec);
  // Success means the path is gone afterwards, so removing a path that never existed also returns
  // true.
  return !fs::exists(resolve(path), ec);
}

bool createFolder(const std::string& path) {
  std::string real = resolve(path);
  std::error_code ec;
  if (fs::is_directory(real, ec)) return true;
  fs::create_directories(real, ec);
  return fs::is_directory(real, ec);
}

bool ensureOwnerAccess(const std::string& path) {
  std::string real = resolve(path);
  struct stat st {};
  if (stat(real.c_str(), &st) != 0) return false;
  mode_t wanted = S_ISDIR(st.st_mode) ? (S_IRUSR | S_IWUSR | S_IXUSR) : (S_IRUSR | S_IWUSR);
  // The owner's bits are added to the existing mode, leaving group and others as they were; access
  // then checks that this process can really use the entry.
  if ((st.st_mode & wanted) != wanted && chmod(real.c_str(), st.st_mode | wanted) != 0) return false;
  return access(real.c_str(), S_ISDIR(st.st_mode) ? (R_OK | W_OK | X_OK) : (R_OK | W_OK)) == 0;
}

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(resolve(path), ec);
  if (ec) return names;
  for (const auto& entry : it) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string absolutePath(const std::string& path) {
  std::error_code ec;
  fs::path abs = fs::absolute(resolve(path), ec);
  if (ec) return normalise(path);
  return abs.lexically_normal().string();
}

std::string workingFolder() {
  std::error_code ec;
  return fs::current_path(ec).string();
}

std::string applicationDataFolder() {
  if (const char* own = std::getenv("QUILLMERE_DATA_HOME"); own && *own) return normalise(own);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return normalise(xdg);
  const char* home = std::getenv("HOME");
  // Without HOME, the folder is ".local/share" under the working folder.
  return normalise(std::string(home && *home ? home : ".") + "/.local/share");
}

}  // namespace files
