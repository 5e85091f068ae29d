// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The text of a file of the Windows initialization-file layout, read and
// changed the way GetPrivateProfileString / WritePrivateProfileString do it.
// Pure: no file is touched here.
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
// skipped. The bytes are taken as they are (UTF-8 by convention).
//
// A change splits lines where the reader does: it keeps every line it does
// not change byte for byte, in a rewritten line only the value the reader
// sees changes, and its own lines get the text's line ending.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tavolen::ini {

// Like GetPrivateProfileString with a buffer of bufferSize characters: the
// value, or defaultValue (less its trailing blanks) when the section or the
// key is absent; either cut to bufferSize - 1 characters. A key present with
// an empty value gives "". An empty text is a file that is not there.
// Characters are UTF-8 code points when the text is valid UTF-8, else bytes.
std::string Value(std::string_view text, std::string_view section, std::string_view key,
                  std::string_view defaultValue, std::size_t bufferSize = 255);

// One key and its value, for writing several keys at once.
using KeyValue = std::pair<std::string_view, std::string_view>;

// Like WritePrivateProfileString for each pair in turn: the section (at the
// end of the text) and the key (after the last key line of its section) are
// added as needed, or the value of the first matching key is replaced.
//
// No call can add lines of its own: a value is cut at its first CR, LF or
// NUL, and a section or key name holding one is refused. Names are taken
// without surrounding blanks; a name that is empty, and a key holding '='
// or starting with '[' or ';', cannot be stored either. Refused: nothing,
// for all pairs. A value is written as given, so surrounding blanks and one
// pair of enclosing quotes do not survive a round trip, as with the Windows
// service.
std::optional<std::string> WithKeys(std::string_view text, std::string_view section,
                                    std::span<const KeyValue> pairs);

}  // namespace tavolen::ini
