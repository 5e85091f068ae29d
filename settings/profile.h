// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The settings file on disk: read only when the user can trust it (trust.h),
// its keys found and changed in its text (ini_text.h), and written as a
// whole new file (atomic_file.h).
//
// A symbolic link of the user's own is written through to its file; a link
// that leads nowhere, or one of another user, is not written, nor is a file
// the user cannot trust or one over maxFileSize. Where a write cannot be
// done, nothing is written. Leftovers of killed writes are removed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/ini_text.h"
#include "settings/trust.h"

namespace tavolen::profile {

// Files larger than this are not read: they yield defaults, and writes to
// them fail (WhyNotRead says so). A settings file is a few hundred bytes.
inline constexpr std::uintmax_t maxFileSize = 16u * 1024 * 1024;

using ini::KeyValue;

// What one walk to a settings file finds.
struct Look {
  bool present = false;                   // something is there by that name
  std::optional<std::string> text;        // its text: a file read and trusted
  std::optional<std::string> whyNotRead;  // present, but not trusted or too large
  bool writable = false;                  // CanWrite
};
Look LookAt(const std::filesystem::path& file,
            const trust::Accounts& accounts = trust::SystemAccounts());

// The file's text, with the refusals of LookAt: nothing when it is absent
// or cannot be read or trusted.
std::optional<std::string> ReadText(const std::filesystem::path& file,
                                    const trust::Accounts& accounts = trust::SystemAccounts());

struct Written {
  bool ok = false;
  std::string text;                // the file's text after the write
  std::optional<std::string> why;  // why nothing was written
};

// ini::WithKeys on the file's text, stored by one replacement: afterwards
// the file holds all the new values or, whatever stops the write, all the
// old ones. A file still absent starts as a copy of seed's text (of a seed
// the user can trust; else it starts empty). A write that changes nothing
// touches nothing.
Written WriteKeys(const std::filesystem::path& file, const std::filesystem::path* seed,
                  std::string_view section, std::span<const KeyValue> pairs,
                  const trust::Accounts& accounts = trust::SystemAccounts());
bool WriteStrings(const std::filesystem::path& file, std::string_view section,
                  std::span<const KeyValue> pairs,
                  const trust::Accounts& accounts = trust::SystemAccounts());
bool WriteStringsFrom(const std::filesystem::path& file, const std::filesystem::path& seed,
                      std::string_view section, std::span<const KeyValue> pairs,
                      const trust::Accounts& accounts = trust::SystemAccounts());

// Why a file, or what another user may have put on its way, is not to be
// trusted, in a few words; nothing for a trusted file and for none at all.
std::optional<std::string> Distrust(const std::filesystem::path& file,
                                    const trust::Accounts& accounts = trust::SystemAccounts());

// Why a file that is there is not read: Distrust, or a size over
// maxFileSize. Nothing when it is read, or absent.
std::optional<std::string> WhyNotRead(const std::filesystem::path& file,
                                      const trust::Accounts& accounts = trust::SystemAccounts());

// Whether a write to file can be done: its folder takes a new file, and the
// file, if present, is not marked read-only by its permission bits (for root
// neither) and has an owner and group the new file can be given.
bool CanWrite(const std::filesystem::path& file,
              const trust::Accounts& accounts = trust::SystemAccounts());

}  // namespace tavolen::profile
