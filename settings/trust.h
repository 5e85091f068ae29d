// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Which settings files the user can trust, judged as OpenSSH judges its
// configuration files: every folder from the root down to the file, every
// symbolic link on the way and the file itself belong to the user or root,
// and no one else can write them (a group write bit counts unless the group
// holds the owner alone; a folder's write bits do not count when it is
// sticky). The walk opens each folder from the one before it, never by
// its whole path again, so nothing can be swapped in behind a check.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tavolen::trust {

// Who owns a file and who belongs to a group: the system's accounts, or a
// test's.
class Accounts {
 public:
  virtual ~Accounts() = default;
  virtual uid_t Owner(const struct stat& file) const { return file.st_uid; }
  // Whether no one but owner belongs to group (a user's private group).
  virtual bool GroupHoldsOnly(gid_t group, uid_t owner) const;
};

const Accounts& SystemAccounts();

// A descriptor closed with its holder.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept;
  ~Fd();
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// Where a walk to a file ended.
struct Reached {
  Fd folder;             // the file's folder, trusted with all above it
  std::string name;      // the file's name in folder
  std::string shown;     // the file's path, for messages
  bool present = false;  // something is there under that name
  struct stat st {};     // of what is there: of file when it opened
  Fd file;               // opened to read (without waiting), when it could be
  int error = 0;         // why the walk or the open failed; ENOENT: not there
  bool throughLink = false;        // the name was reached through a link
  // A link at the file's name is root's, not the user's own: it is read,
  // but a write could go anywhere its owner aimed it.
  bool linkOfOthers = false;
  std::optional<std::string> why;  // what another user may have put on the way
};

// Walks from the root folder to file (a relative one from the working
// folder), following links, and opens it if it is there.
Reached Walk(const std::filesystem::path& file, const Accounts& accounts);

// Whether another user can change a file: write bits for others, or for a
// group that holds someone besides its owner.
bool WritableByOthers(const struct stat& st, const Accounts& accounts);

}  // namespace tavolen::trust
