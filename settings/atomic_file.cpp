// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <vector>

namespace tavolen::atomic_file {
namespace {

int WriteAllAt(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n =
        ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Over the file-size limit a write would end the process (SIGXFSZ) with the
// temporary file half written; such a write fails up front instead.
bool WithinFileSizeLimit(std::size_t size) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return size <= limit.rlim_cur;
}

void SyncFolder(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string TempName(const std::string& name, unsigned attempt) {
  // pid, clock and attempt: unique among processes; the pid also tells a
  // later write whether the file's maker is gone.
  std::string out = "." + name + ".";
  char buf[64];
  const auto pid = static_cast<long long>(::getpid());
  const auto tick =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  auto r = std::to_chars(buf, buf + sizeof buf, pid);
  out.append(buf, r.ptr);
  out += '-';
  r = std::to_chars(buf, buf + sizeof buf, tick, 16);
  out.append(buf, r.ptr);
  out += '-';
  r = std::to_chars(buf, buf + sizeof buf, attempt);
  out.append(buf, r.ptr);
  return out + ".tmp";
}

// The pid in a name of TempName's pattern for this file, or 0.
long long TempNamePid(std::string_view entry, std::string_view name) {
  const std::string prefix = "." + std::string(name) + ".";
  if (!entry.starts_with(prefix) || !entry.ends_with(".tmp")) return 0;
  std::string_view rest = entry.substr(prefix.size(), entry.size() - prefix.size() - 4);
  const auto isHex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  };
  long long pid = 0;
  auto r = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (r.ec != std::errc() || pid <= 0 || r.ptr == rest.data() + rest.size() || *r.ptr != '-') return 0;
  rest.remove_prefix(static_cast<std::size_t>(r.ptr - rest.data()) + 1);
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos) return 0;
  for (char c : rest.substr(0, dash)) {
    if (!isHex(c)) return 0;
  }
  rest.remove_prefix(dash + 1);
  if (rest.empty()) return 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return 0;
  }
  return pid;
}

// Temporary files of this file's writes whose process is gone: left by a
// write that was killed. Only our own regular files.
void RemoveLeftovers(int folder, const std::string& name) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const long long pid = TempNamePid(entry->d_name, name);
    if (pid == 0 || pid == static_cast<long long>(::getpid())) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
      continue;
    ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(dir);
}

bool InGroup(gid_t gid) {
  if (gid == ::getegid()) return true;
  const int n = ::getgroups(0, nullptr);
  if (n <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(n));
  const int got = ::getgroups(n, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  }
  return false;
}

// The process's umask, read without setting it (which would change it for
// every thread meanwhile); unknown, it is taken as the strictest.
mode_t Umask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with("Umask:")) continue;
    std::string_view digits(line);
    digits.remove_prefix(6);
    while (!digits.empty() && (digits.front() == '\t' || digits.front() == ' ')) digits.remove_prefix(1);
    unsigned mask = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), mask, 8);
    if (r.ec == std::errc()) return static_cast<mode_t>(mask & 0777);
  }
  return 077;
}

// The new file gets its final owner, group and mode, or is not used. A new
// settings file follows the umask but is never writable by others: the
// program would not trust it.
int TakeOver(int fd, const struct stat* old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return errno;
  if (old == nullptr) {
    const mode_t mode = 0644 & ~Umask();
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
  }
  if ((now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
      ::fchown(fd, now.st_uid != old->st_uid ? old->st_uid : static_cast<uid_t>(-1), old->st_gid) != 0)
    return errno;
  // After the owner: a change of owner may clear set-id bits.
  if (::fchmod(fd, old->st_mode & 07777) != 0) return errno;
  if (::fstat(fd, &now) != 0) return errno;
  const bool same = now.st_uid == old->st_uid && now.st_gid == old->st_gid &&
                    (now.st_mode & 07777) == (old->st_mode & 07777);
  return same ? 0 : EPERM;
}

}  // namespace

bool MayReplace(int folder, const std::string& name, const struct stat& old) {
  if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0) return false;
  if (::faccessat(folder, name.c_str(), W_OK, 0) != 0) return false;
  if (::geteuid() == 0) return true;
  return old.st_uid == ::geteuid() && InGroup(old.st_gid);
}

bool FolderTakesFiles(int folder) {
  return ::faccessat(folder, ".", W_OK | X_OK, 0) == 0;
}

int Replace(int folder, const std::string& name, std::string_view data, const struct stat* old) {
  if (!WithinFileSizeLimit(data.size())) return EFBIG;
  RemoveLeftovers(folder, name);
  std::string temp;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = TempName(name, attempt);
    // For the owner alone until it is complete: no one else may open it
    // for writing meanwhile and write after the rename.
    fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return errno;
  int error = WriteAllAt(fd, data);
  if (error == 0) error = TakeOver(fd, old);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::renameat(folder, temp.c_str(), folder, name.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlinkat(folder, temp.c_str(), 0);
    return error;
  }
  SyncFolder(folder);
  return 0;
}

}  // namespace tavolen::atomic_file
