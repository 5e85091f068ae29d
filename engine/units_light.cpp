// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Light: illuminance and luminance.
// Constants stand as the converter has always written them, and each
// quantity keeps its own, except where a constant lay more than a millionth
// from its unit's definition: such a row holds the definition, to double
// precision, and its comment names it (docs/accuracy.md lists them all).
// Where a text admits several definitions, the comment names the one taken:
// the nearest the written constant.
#include "unit_tables.h"

#include "unit_rules.h"

namespace tavolen {

using namespace rules;

namespace {

// base unit "foot candle (fc)"
constexpr Unit kIlluminationUnits[] = {
    Times("phot (ph)", 929.0304),
    Times("lumen/square centimetre (lm/cm²)", 929.0304),
    Base("foot candle (fc)"),
    Base("lumen per square foot (lm/ft²)"),
    Per("lux (lx) (cd·sr/m²)", 10.76391),
    Per("lumen per square metre (lm/m²)", 10.76391),
    Per("candela steradian per square metre", 10.76391),
};

// base unit "kilocandela/square metre (kcd/m²)"
constexpr Unit kLightUnits[] = {
    Times("candela/square centimetre (cd/cm²)", 10),
    Times("lambert (L)", 3.1830988618379066),  // 10/π
    Times("candela per square inch (cd/in²)", 1.5500031000062),  // 1 / 0.00064516 m², in kcd
    Base("kilocandela/square metre (kcd/m²)"),
    Per("candela per square foot (cd/ft²)", 92.90304),  // 0.09290304 m² per ft², in kcd
    Per("foot-lambert (fL)", 291.8635079601587),  // 1000π × 0.09290304
    Per("candela per square metre (cd/m²)", 1000),
    Per("apostilb (asb)", 3141.5926535897934),  // 1000π
};

}  // namespace

extern const Quantity kIllumination = {"Illumination", "illumination", "foot candle (fc)", kIlluminationUnits};
extern const Quantity kLight = {"Light", "light", "kilocandela/square metre (kcd/m²)", kLightUnits};

Outcome ConvertIllumination(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kIllumination, v, from, to); }
Outcome ConvertLight(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kLight, v, from, to); }

}  // namespace tavolen
