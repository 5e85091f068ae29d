// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The settings of one program folder: the file found and read once, every
// key served from that read until the next. GetINI and WriteINI are thin
// wrappers over the program's store.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/profile.h"

namespace tavolen {

class Store {
 public:
  explicit Store(const trust::Accounts& accounts = trust::SystemAccounts());

  // Finds the file for the program in appPath and reads it: at start-up
  // and as a dialog opens. A file there that is not trusted or too large
  // is not read; one line on standard error says so, once per file and
  // reason for the whole run.
  void Load();

  // One key from the last Load, with no file touched; a first Get, or one
  // after appPath or the per-user folder moved, loads first.
  std::string Get(std::string_view section, std::string_view key, std::string_view defaultValue,
                  std::size_t bufferSize = 255);

  // Writes several keys of one section in one replacement of the file
  // (creating file, section and keys as needed); the next Get sees them
  // and whatever else the file held by then. False when nothing was
  // written: one line on standard error says why, once per file for the
  // whole run.
  bool Write(std::string_view section, std::span<const profile::KeyValue> pairs);

  // Where the settings are written (and read, once that file is there).
  const std::filesystem::path& WrittenFile();

 private:
  bool Current() const;

  const trust::Accounts& accounts_;
  bool loaded_ = false;
  std::string appPath_, configHome_, home_;  // what the file was found from
  std::filesystem::path beside_, written_;
  std::optional<std::string> text_;  // nothing: no file, or one not read
};

// The store GetINI and WriteINI use.
Store& ProgramStore();

}  // namespace tavolen
