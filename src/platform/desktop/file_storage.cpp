/*
 * Each record operation first checks that the folder is open and the key valid, then names files
 * relative to one directory descriptor, held from construction to destruction. Reading collects
 * the whole file; a change to a name, by writing, removing or renaming, ends with a flush of the
 * folder. System errors come back as false or an empty optional, without telling which step
 * failed.
 */
#include "platform/desktop/file_storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace varnholt::desktop {
namespace {

// With the longest suffix, ".json.tmp", a name comes to at most 109 bytes, within the 255 that
// common Linux file systems allow.
constexpr std::size_t kMaxKeyLength = 100;

std::string fileName(std::string_view key) { return std::string(key) + ".json"; }
// Half-written replacements; never read as a record.
std::string temporaryName(std::string_view key) { return std::string(key) + ".json.tmp"; }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than offered: of 10 offered and 6 taken, the next round offers
    // the last 4.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Renames without ever replacing `to`: atomically where the file system can,
// otherwise as a second name that the old one then gives up.
bool renameNoReplace(int folder, const std::string& from, const std::string& to) {
  if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two mean that the file system or the kernel lacks the flag. Any other error is final,
  // such as EEXIST when `to` is taken; linkat refuses a taken name as well.
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) return false;
  return ::unlinkat(folder, from.c_str(), 0) == 0;
}

}  // namespace

FileStorage::FileStorage(std::string folder)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

FileStorage::~FileStorage() {
  if (folder_ >= 0) ::close(folder_);
}

bool FileStorage::validKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  for (const char c : key) {
    // A '.' or '/' fails here, so a key like "../x" never reaches the file system.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

std::optional<std::string> FileStorage::read(std::string_view key) {
  if (!usable() || !validKey(key)) return std::nullopt;
  const int fd = ::openat(folder_, fileName(key).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    // End of file. An empty record gives an empty string, which differs from nullopt.
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

bool FileStorage::write(std::string_view key, std::string_view bytes) {
  if (!usable() || !validKey(key)) return false;
  const std::string temporary = temporaryName(key);
  const int fd =
      ::openat(folder_, temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // Flushed before the rename, or a crash could leave the new name on the disk without its bytes.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close stands first so that it runs even after a failed write; its own error counts too.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::renameat(folder_, temporary.c_str(), folder_, fileName(key).c_str()) == 0;
  if (!ok) {
    ::unlinkat(folder_, temporary.c_str(), 0);
    return false;
  }
  // The new name is only durable once the folder is flushed too.
  return syncFolder();
}

bool FileStorage::remove(std::string_view key) {
  if (!usable() || !validKey(key)) return false;
  // A record that is already absent counts as removed.
  if (::unlinkat(folder_, fileName(key).c_str(), 0) != 0) return errno == ENOENT;
  return syncFolder();
}

bool FileStorage::rename(std::string_view from, std::string_view to) {
  if (!usable() || !validKey(from) || !validKey(to)) return false;
  if (!renameNoReplace(folder_, fileName(from), fileName(to))) return false;
  return syncFolder();
}

bool FileStorage::syncFolder() const { return ::fsync(folder_) == 0; }

std::optional<std::string> saveFolder() {
  char* path = SDL_GetPrefPath("", "varnholt");
  if (path == nullptr) return std::nullopt;
  std::string folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace varnholt::desktop
