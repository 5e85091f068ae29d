// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program-wide settings: the values every window shares and the one
// settings file, read and written a key at a time. The file is "tavoln.ini"
// beside the executable wherever a write there can be done safely (a
// portable copy); an installed program, whose folder takes no file, keeps
// its settings per user instead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/ini_text.h"

namespace tavolen {

inline constexpr std::string_view iniFileName = "tavoln.ini";
inline constexpr std::string_view defaultShellProgram = "c:\\windows\\calc.exe";

// The program's directory ending in a separator; set once at start-up,
// before the first setting is read.
extern std::string appPath;
// The program "&Run Shell Program..." starts; read at start-up with GetINI.
extern std::string shellProgram;
// Decimal places of results, 0..3 once loaded.
extern std::int16_t decimalPlaces;

// The directory text as it is when it already ends in a separator ('/', or
// the '\' of a drive root such as "C:\"), else with '/' appended. An empty
// text stays empty: the file is then looked for in the
// working directory rather than at the file-system root.
std::string BuildAppPath(std::string_view programDirectory);

// appPath + iniFileName: the file beside the program.
std::filesystem::path SettingsFile();

// $XDG_CONFIG_HOME/tavolen/tavoln.ini, with ~/.config for an unset or
// relative XDG_CONFIG_HOME. Empty when there is no home folder either.
std::filesystem::path UserSettingsFile();

// True for a folder that installed programs share (/usr/bin, /usr/local/bin,
// the folder this build installs into) and for the bin folder of an install
// under any prefix (the install puts a mark in its share folder): settings
// never go there, even for a user who could write it.
bool IsInstalledProgramFolder(const std::filesystem::path& folder);

// Where settings are written: the file beside the program when it can be
// written there (profile::CanWrite: a writable folder, a file not marked
// read-only), the user can trust it (profile::Distrust), it is not too
// large to read and the program is not an installed one, else the per-user
// file. Settings are read from that file; a per-user file not there yet
// reads as the file beside the program, whose text it starts with on its
// first write.
std::filesystem::path WrittenSettingsFile();

// "tavolen --settings-path": prints the file the running executable keeps
// its settings in (WrittenSettingsFile()) on standard output, and on
// standard error why a file is not read; the exit status.
int PrintSettingsPath();

// Finds the settings file and reads it (Store::Load): at start-up, once
// appPath is set, and as each dialog opens. Until the next, GetINI serves
// every key from that read without touching a file, and a write through
// WriteINI or WriteINIKeys is seen at once.
void LoadSettings();

// One key of the settings file with a default: the stored value (up to 254
// characters), the default when the file, section or key is absent, "" for a
// key present with an empty value.
std::string GetINI(std::string_view section, std::string_view key, std::string_view defaultValue);

// Writes one key at once, creating file, section and key as needed. Non-zero
// on success; callers ignore it. A failed write says why in one line on
// standard error, once per file for the whole run.
int WriteINI(std::string_view section, std::string_view key, std::string_view value);

// Writes several keys of one section in one replacement of the file, so a
// kill leaves all of them old or all new (the closing keys). Non-zero on
// success.
int WriteINIKeys(std::string_view section, std::initializer_list<ini::KeyValue> pairs);
int WriteINIKeys(std::string_view section, std::span<const ini::KeyValue> pairs);

// A whole number as the settings hold it: blanks around, optional sign,
// decimal digits with an optional fraction ("5", "-2", "2.5", ".5", "5."),
// rounded to the nearest with halves to even (2.5 -> 2, 3.5 -> 4, 0.7 -> 1).
// Nothing when the text is no such number or the result does not fit int16.
std::optional<std::int16_t> ReadWholeNumber(std::string_view text);
// The same reading for 32-bit values.
std::optional<std::int32_t> ReadWholeNumber32(std::string_view text);

// GetINI read as a whole number; the default when the value is empty, not a
// number or out of the 16-bit range.
std::int16_t GetINIWholeNumber(std::string_view section, std::string_view key,
                               std::int16_t defaultValue);

// A window position in twips. Read as 32 bits: on today's screens a window
// right of 2184 pixels lies beyond 32767 twips, and its position must survive.
std::int32_t GetINIPosition(std::string_view section, std::string_view key,
                            std::int32_t defaultValue);

// "settings"/"numericformatting" (default 3), clamped to 0..3, into
// decimalPlaces. The clamped value is not written back.
void LoadNumberFormat();

}  // namespace tavolen
