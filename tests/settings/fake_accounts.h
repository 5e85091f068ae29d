// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Accounts as a test chooses them: a file given to another user without
// root, and a group that holds others or the owner alone, whatever the
// host's own users and groups are.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "settings/trust.h"

namespace tavolen::testing {

class FakeAccounts : public trust::Accounts {
 public:
  // Someone neither the user nor root; no such account need exist.
  static uid_t AnotherUser() { return ::geteuid() == 4242 ? 4243 : 4242; }

  // The file, or the link itself, by its inode.
  void GiveToAnotherUser(const std::filesystem::path& file) {
    struct stat st {};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0) << file;
    others_.insert({st.st_dev, st.st_ino});
  }
  void SayGroupHoldsOwnerAlone(gid_t group, bool alone) { groups_[group] = alone; }

  uid_t Owner(const struct stat& st) const override {
    return others_.contains({st.st_dev, st.st_ino}) ? AnotherUser() : st.st_uid;
  }
  bool GroupHoldsOnly(gid_t group, uid_t owner) const override {
    const auto said = groups_.find(group);
    return said != groups_.end() ? said->second : trust::Accounts::GroupHoldsOnly(group, owner);
  }

 private:
  std::set<std::pair<dev_t, ino_t>> others_;
  std::map<gid_t, bool> groups_;
};

}  // namespace tavolen::testing
