// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/trust.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace tavolen::trust {

Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

// A group none but the owner belongs to (a user's private group) writes
// for the owner alone; every other group may hold someone else.
bool Accounts::GroupHoldsOnly(gid_t gid, uid_t owner) const {
  const group* gr = ::getgrgid(gid);
  if (gr == nullptr) return false;
  const passwd* ownerEntry = ::getpwuid(owner);
  if (ownerEntry == nullptr || ownerEntry->pw_name == nullptr) return false;
  const std::string ownerName = ownerEntry->pw_name;
  int members = 0;
  if (gr->gr_mem != nullptr) {
    for (char** member = gr->gr_mem; *member != nullptr; ++member) {
      if (ownerName != *member) return false;
      ++members;
    }
  }
  bool alone = true;
  ::setpwent();
  while (const passwd* pw = ::getpwent()) {
    if (pw->pw_gid != gid) continue;
    if (pw->pw_uid != owner) {
      alone = false;
      break;
    }
    ++members;
  }
  ::endpwent();
  return alone && members > 0;
}

const Accounts& SystemAccounts() {
  static const Accounts system;
  return system;
}

bool WritableByOthers(const struct stat& st, const Accounts& accounts) {
  if ((st.st_mode & S_IWOTH) != 0) return true;
  return (st.st_mode & S_IWGRP) != 0 && !accounts.GroupHoldsOnly(st.st_gid, accounts.Owner(st));
}

namespace {

// The user's own or root's: no one else chose what it says.
bool TrustedOwner(const struct stat& st, const Accounts& accounts) {
  const uid_t owner = accounts.Owner(st);
  return owner == ::geteuid() || owner == 0;
}

std::optional<std::string> DistrustFolder(const struct stat& st, const std::string& shown,
                                          const Accounts& accounts) {
  if (!TrustedOwner(st, accounts)) return "the folder " + shown + " belongs to another user";
  // In a sticky folder no one can remove or rename another's file.
  if ((st.st_mode & S_ISVTX) == 0 && WritableByOthers(st, accounts)) {
    return "other users can write in the folder " + shown;
  }
  return std::nullopt;
}

std::optional<std::string> DistrustFile(const struct stat& st, const std::string& shown,
                                        const Accounts& accounts) {
  if (!TrustedOwner(st, accounts)) return shown + " belongs to another user";
  if (WritableByOthers(st, accounts)) return "other users can write " + shown;
  return std::nullopt;
}

std::string Join(const std::string& folder, std::string_view name) {
  std::string out = folder;
  if (out.empty() || out.back() != '/') out += '/';
  return out.append(name);
}

std::string Parent(const std::string& shown) {
  const std::size_t slash = shown.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : shown.substr(0, slash);
}

// The parts of a path, "." left out; an absolute one starts at the root.
void Prepend(std::deque<std::string>& rest, std::string_view path) {
  std::deque<std::string> parts;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t slash = path.find('/', pos);
    if (slash == std::string_view::npos) slash = path.size();
    const std::string_view part = path.substr(pos, slash - pos);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    pos = slash + 1;
  }
  rest.insert(rest.begin(), parts.begin(), parts.end());
}

// The root folder, checked as every other.
bool OpenRoot(Fd& dir, std::string& shown, Reached& r, const Accounts& accounts) {
  dir = Fd(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  shown.assign(1, '/');  // (not = "/": a false alarm of GCC 12)
  struct stat st {};
  if (!dir || ::fstat(dir.get(), &st) != 0) {
    r.error = errno;
    return false;
  }
  r.why = DistrustFolder(st, shown, accounts);
  return !r.why;
}

constexpr int kMaxLinks = 40;

}  // namespace

Reached Walk(const fs::path& file, const Accounts& accounts) {
  Reached r;
  std::string path = file.string();
  if (path.empty()) {
    r.error = ENOENT;
    return r;
  }
  if (path.front() != '/') {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (ec) {
      r.error = ec.value();
      return r;
    }
    path = Join(here.string(), path);
  }
  std::deque<std::string> rest;
  Prepend(rest, path);
  Fd dir;
  std::string shown;
  if (!OpenRoot(dir, shown, r, accounts)) return r;
  int hops = 0;
  bool atName = false;  // a link at the file's name was followed
  while (!rest.empty()) {
    const std::string part = rest.front();
    rest.pop_front();
    const bool last = rest.empty();
    if (part == "..") {
      Fd up(::openat(dir.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
      struct stat st {};
      if (!up || ::fstat(up.get(), &st) != 0) {
        r.error = errno;
        return r;
      }
      shown = Parent(shown);
      if ((r.why = DistrustFolder(st, shown, accounts))) return r;
      dir = std::move(up);
      if (last) r.error = EISDIR;
      continue;
    }
    const std::string here = Join(shown, part);
    struct stat st {};
    if (::fstatat(dir.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      r.error = errno;
      if (last) {
        r.folder = std::move(dir);
        r.name = part;
        r.shown = here;
        r.throughLink = atName;
      }
      return r;
    }
    if (S_ISLNK(st.st_mode)) {
      if (!TrustedOwner(st, accounts)) {
        r.why = "the link " + here + " belongs to another user";
        return r;
      }
      if (last && accounts.Owner(st) != ::geteuid()) r.linkOfOthers = true;
      if (++hops > kMaxLinks) {
        r.error = ELOOP;
        return r;
      }
      std::string target(PATH_MAX, '\0');
      const ssize_t n = ::readlinkat(dir.get(), part.c_str(), target.data(), target.size());
      if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) {
        r.error = n < 0 ? errno : ENAMETOOLONG;
        return r;
      }
      target.resize(static_cast<std::size_t>(n));
      atName = atName || last;
      Prepend(rest, target);
      if (target.front() == '/' && !OpenRoot(dir, shown, r, accounts)) return r;
      continue;
    }
    if (!last) {
      Fd next(::openat(dir.get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!next || ::fstat(next.get(), &st) != 0) {
        r.error = errno;
        return r;
      }
      if ((r.why = DistrustFolder(st, here, accounts))) return r;
      dir = std::move(next);
      shown = here;
      continue;
    }
    r.present = true;
    r.name = part;
    r.shown = here;
    r.throughLink = atName;
    r.st = st;
    // Opened without waiting, and judged on what was opened: a FIFO put
    // there cannot block the read, nor a file put there after the look
    // at its name pass unseen.
    r.file = Fd(::openat(dir.get(), part.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!r.file) {
      r.error = errno;
    } else if (::fstat(r.file.get(), &r.st) != 0) {
      r.error = errno;
      r.file = Fd();
    }
    r.why = DistrustFile(r.st, here, accounts);
    r.folder = std::move(dir);
    return r;
  }
  r.error = EISDIR;  // the path named a folder
  return r;
}

}  // namespace tavolen::trust
