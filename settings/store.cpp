// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <system_error>
#include <vector>

#include "settings/settings.h"

namespace tavolen {

namespace fs = std::filesystem;

namespace {

// One line on standard error per file and reason for the whole run: every
// load asks again.
void Report(const fs::path& file, const std::string& why) {
  static std::set<std::string> said;
  std::string line = "tavolen: not reading " + file.string() + ": " + why + "\n";
  if (said.insert(line).second) std::fputs(line.c_str(), stderr);
}

// A root run of an installed program must not leave a file in /usr/bin
// that every user then reads; and a file another user could have written
// or swapped, or one too large to read, is neither read nor written.
fs::path Written(const fs::path& beside, const profile::Look& look) {
  if (!IsInstalledProgramFolder(beside.parent_path()) && !look.whyNotRead && look.writable) {
    return beside;
  }
  const fs::path user = UserSettingsFile();
  return user.empty() ? beside : user;
}

// The folders up to the per-user file, the missing ones made for the user
// alone, as the base-directory convention asks; made lists them.
bool MakeFolders(const fs::path& folder, std::vector<fs::path>& made) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  if (folder.empty() || folder == folder.parent_path() || !MakeFolders(folder.parent_path(), made))
    return false;
  if (::mkdir(folder.c_str(), 0700) == 0) {
    made.push_back(folder);
  } else if (errno != EEXIST) {
    return false;
  }
  return fs::is_directory(folder, ec);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

fs::path WrittenSettingsFile() {
  const fs::path beside = SettingsFile();
  return Written(beside, profile::LookAt(beside));
}

Store::Store(const trust::Accounts& accounts) : accounts_(accounts) {}

bool Store::Current() const {
  return loaded_ && appPath_ == appPath && configHome_ == Environment("XDG_CONFIG_HOME") &&
         home_ == Environment("HOME");
}

void Store::Load() {
  appPath_ = appPath;
  configHome_ = Environment("XDG_CONFIG_HOME");
  home_ = Environment("HOME");
  beside_ = SettingsFile();
  const profile::Look besideLook = profile::LookAt(beside_, accounts_);
  // Said also while the per-user file is read instead.
  if (besideLook.whyNotRead) Report(beside_, *besideLook.whyNotRead);
  written_ = Written(beside_, besideLook);
  text_ = besideLook.text;
  if (written_ != beside_) {
    // A per-user file not there yet reads as the file beside the program,
    // whose text it starts with on its first write.
    const profile::Look userLook = profile::LookAt(written_, accounts_);
    if (userLook.present) {
      if (userLook.whyNotRead) Report(written_, *userLook.whyNotRead);
      text_ = userLook.text;
    }
  }
  loaded_ = true;
}

std::string Store::Get(std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  if (!Current()) Load();
  return ini::Value(text_.value_or(std::string()), section, key, defaultValue, bufferSize);
}

const fs::path& Store::WrittenFile() {
  if (!Current()) Load();
  return written_;
}

bool Store::Write(std::string_view section, std::span<const profile::KeyValue> pairs) {
  if (!Current()) Load();
  profile::Written result;
  std::vector<fs::path> made;
  if (written_ == beside_) {
    result = profile::WriteKeys(beside_, nullptr, section, pairs, accounts_);
  } else if (!MakeFolders(written_.parent_path(), made)) {
    result.why = std::generic_category().message(errno);
  } else {
    // The file beside the program stays as it is; the per-user one starts
    // as its copy, if it is one the user can trust.
    result = profile::WriteKeys(written_, &beside_, section, pairs, accounts_);
  }
  if (result.ok) {
    text_ = std::move(result.text);
    return true;
  }
  // Only folders that hold the file stay.
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder) ::rmdir(folder->c_str());
  // One line per file for the whole run, as for a file not read.
  static std::set<fs::path> said;
  if (said.insert(written_).second) {
    const std::string line = "tavolen: cannot save the settings in " + written_.string() + ": " +
                             result.why.value_or("unknown error") + "\n";
    std::fputs(line.c_str(), stderr);
  }
  return false;
}

Store& ProgramStore() {
  static Store store;
  return store;
}

}  // namespace tavolen
