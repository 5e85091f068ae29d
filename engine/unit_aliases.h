// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Everyday abbreviations that are no unit's symbol: "mph", "tbsp", "lbs".
// Only the unit finder reads this table.
#pragma once

#include <span>
#include <string_view>

namespace tavolen {

// typed stands for means, a symbol or name the finder already knows; a
// typed text with several rows stands for all of them. A typed text in
// lower case matches in any case ("MPH"); one with capitals matches as
// written ("Nm", not the nanometre's "nm").
struct UnitAlias {
  std::string_view typed;
  std::string_view means;
};

std::span<const UnitAlias> UnitAliases();

}  // namespace tavolen
