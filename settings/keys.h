// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Every key of the settings file, with its section and the default it reads
// as when absent: the one place that names them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace tavolen::keys {

struct Key {
  std::string_view section;
  std::string_view name;
  std::string_view defaultValue;
};

inline constexpr Key kLoadMetricTable{"settings", "loadmetrictable", "0"};
inline constexpr Key kLoadPhysicalTable{"settings", "loadphysicaltable", "0"};
inline constexpr Key kShellProgram{"settings", "shellprog", defaultShellProgram};
inline constexpr Key kNumericFormatting{"settings", "numericformatting", "3"};
inline constexpr Key kClock{"settings", "clock", "0"};
// The main window's frame corner in twips.
inline constexpr Key kLeft{"settings", "left", "200"};
inline constexpr Key kTop{"settings", "top", "200"};

// Whether the main window offers a quantity: "1" or "0" under the
// quantity's settings key (engine catalogue), in section "units".
inline constexpr std::string_view kUnitsSection = "units";
constexpr Key Offered(std::string_view quantityKey) { return {kUnitsSection, quantityKey, "1"}; }

// GetINI with the key's section and default.
inline std::string Read(const Key& key) { return GetINI(key.section, key.name, key.defaultValue); }
// "1" reads as on; anything else as off.
inline bool ReadFlag(const Key& key) { return Read(key) == "1"; }
// GetINIWholeNumber and GetINIPosition with the key's section and default.
inline std::int16_t ReadWholeNumber(const Key& key) {
  return GetINIWholeNumber(key.section, key.name, tavolen::ReadWholeNumber(key.defaultValue).value_or(0));
}
inline std::int32_t ReadPosition(const Key& key) {
  return GetINIPosition(key.section, key.name, ReadWholeNumber32(key.defaultValue).value_or(0));
}
inline int Write(const Key& key, std::string_view value) { return WriteINI(key.section, key.name, value); }
inline int WriteFlag(const Key& key, bool on) { return Write(key, on ? "1" : "0"); }

}  // namespace tavolen::keys
