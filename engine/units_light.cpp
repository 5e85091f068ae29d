// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Light: illuminance and luminance.
// Constants stand as the converter has always used them: they are not to be
// replaced by more precise values, and each quantity keeps its own.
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
    Times("lambert (L)", 3.183),
    Times("candela per square inch (cd/in²)", 1.55),
    Base("kilocandela/square metre (kcd/m²)"),
    Per("candela per square foot (cd/ft²)", 92.9),
    Per("foot-lambert (fL)", 292),
    Per("candela per square metre (cd/m²)", 1000),
    Per("apostilb (asb)", 3142),
};

}  // namespace

extern const Quantity kIllumination = {"Illumination", "illumination", "foot candle (fc)", kIlluminationUnits};
extern const Quantity kLight = {"Light", "light", "kilocandela/square metre (kcd/m²)", kLightUnits};

Outcome ConvertIllumination(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kIllumination, v, from, to); }
Outcome ConvertLight(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kLight, v, from, to); }

}  // namespace tavolen
