// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// One key at a time in a file of the Windows initialization-file layout, read
// and written the way GetPrivateProfileString / WritePrivateProfileString do it.
//
//   [section]          section line; the name between '[' and the last ']'
//   key=value          key line; the key is what stands before the first '='
//   ;comment           comment (the first non-blank character is ';')
//
// Section and key names match without regard to ASCII case; blanks (spaces,
// tabs) around names and values do not count; of duplicate sections or keys
// the first one wins, and a key is looked up in that first section only;
// lines before the first section belong to no section. One pair of enclosing
// double or single quotes is taken off a value. A line ends at LF, CR LF or a
// lone CR; its text ends at its first NUL. A UTF-8 byte order mark is
// skipped. The file's bytes are taken as they are (UTF-8 by convention).
//
// A write splits lines where the reader does: it keeps every line it does not
// change byte for byte, in a rewritten line only the value the reader sees
// changes, and its own lines get the file's line ending. A write is a new
// file renamed over the old one, never a rewrite in place: where that cannot
// be done, nothing is written. Leftovers of killed writes are removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tavolen::profile {

// Files larger than this are not read: they yield defaults, and writes to
// them fail (WhyNotRead says so). A settings file is a few hundred bytes.
inline constexpr std::uintmax_t maxFileSize = 16u * 1024 * 1024;

// Like GetPrivateProfileString with a buffer of bufferSize characters: the
// value, or defaultValue (less its trailing blanks) when the file, the section
// or the key is absent or the file cannot be read or trusted (Distrust); either cut to
// bufferSize - 1 characters. A key present with an empty value gives "".
// Characters are UTF-8 code points when the text is valid UTF-8, else bytes.
std::string ReadString(const std::filesystem::path& file, std::string_view section,
                       std::string_view key, std::string_view defaultValue,
                       std::size_t bufferSize = 255);

// The text ReadString reads keys from, with its refusals: nothing when the
// file is absent or cannot be read or trusted. For many keys from one read.
std::optional<std::string> ReadText(const std::filesystem::path& file);

// ReadString over a text ReadText gave; nothing reads as no file.
std::string ReadStringIn(const std::optional<std::string>& text, std::string_view section,
                         std::string_view key, std::string_view defaultValue,
                         std::size_t bufferSize = 255);

// Like WritePrivateProfileString: creates the file, the section (at the end of
// the file) and the key (after the last key line of its section) as needed,
// or replaces the value of the first matching key. False when nothing could
// be written; then the file is as it was. A symbolic link of the user's own
// is written through to its file; a link that leads nowhere, or one of
// another user, is not written, nor is a file the user cannot trust
// (Distrust) or one over maxFileSize.
//
// No call can add lines of its own: the value is cut at its first CR, LF or
// NUL, and a section or key name holding one is refused (false). Names are
// taken without surrounding blanks; a name that is empty, and a key holding
// '=' or starting with '[' or ';', cannot be stored either: false. The value is written as given,
// so surrounding blanks and one pair of enclosing quotes do not survive a round trip, as with the
// Windows service.
bool WriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value);

// WriteString on a file that, while absent, starts as a copy of seed's text
// (only of a seed the user can trust; else it starts empty).
bool WriteStringFrom(const std::filesystem::path& file, const std::filesystem::path& seed,
                     std::string_view section, std::string_view key, std::string_view value);

// One key and its value, for writing several keys at once.
using KeyValue = std::pair<std::string_view, std::string_view>;

// WriteString for several keys of one section in one replacement of the
// file: afterwards it holds all the new values or, whatever stops the
// write, all the old ones. Nothing is written when any name is refused.
bool WriteStrings(const std::filesystem::path& file, std::string_view section,
                  std::span<const KeyValue> pairs);
bool WriteStringsFrom(const std::filesystem::path& file, const std::filesystem::path& seed,
                      std::string_view section, std::span<const KeyValue> pairs);

// Only files the user can trust are read (as seed too) or rewritten: owned
// by the user or root, by their links as well, writable by no one else (a
// group write bit counts unless the group holds the owner alone), in a
// folder no one else can write unless it is sticky. Why a file fails that,
// in a few words; nothing for a trusted file or none at all.
std::optional<std::string> Distrust(const std::filesystem::path& file);

// Why a file that is there is not read: Distrust, or a size over
// maxFileSize. Nothing when it is read, or absent.
std::optional<std::string> WhyNotRead(const std::filesystem::path& file);

// For tests that cannot give a file to another user: from now on the file
// (by its inode) counts as another user's, until ForgetPretendedOwners.
void PretendAnotherUserOwns(const std::filesystem::path& file);
void ForgetPretendedOwners();

// Whether a write to file can be done: its folder takes a new file, and the
// file, if present, is not marked read-only by its permission bits (for root
// neither) and has an owner and group the new file can be given.
bool CanWrite(const std::filesystem::path& file);

}  // namespace tavolen::profile
