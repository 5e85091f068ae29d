// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Only abbreviations whose everyday meaning is one unit (or one unit in
// each quantity that has it); the qualifiers (US, imperial, dry...) then
// narrow them as they narrow any name. Abbreviations that are already a
// unit's symbol ("h", "min", "lb", "oz", "kcal", "cal", "Btu") need no row,
// nor do "square", "cubic", "sq", "cu" and ASCII powers ("m2", "ft^3"),
// which the finder spells out itself.
#include "engine/unit_aliases.h"

namespace tavolen {
namespace {

constexpr UnitAlias kAliases[] = {
    // speeds
    {"mph", "mi/h"},
    {"kph", "km/h"},
    {"kmh", "km/h"},
    {"kn", "knots"},
    // time
    {"hr", "h"},
    {"hrs", "h"},
    {"mins", "min"},
    {"sec", "s"},
    {"secs", "s"},
    {"yr", "year"},
    {"yrs", "year"},
    // mass
    {"lbs", "lb"},
    // volume
    {"tbsp", "tablespoon"},
    {"tsp", "teaspoon"},
    {"cc", "cm³"},
    // length
    {"ly", "light year"},
    // torque, and the joule that the energy list glosses as a newton-metre
    {"Nm", "N·m"},
    {"Nm", "newton-metre"},
    {"N m", "N·m"},
    {"N m", "newton-metre"},
    {"N-m", "N·m"},
    {"N-m", "newton-metre"},
};

}  // namespace

std::span<const UnitAlias> UnitAliases() { return kAliases; }

}  // namespace tavolen
