// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Electricity and magnetism.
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

// base unit "farad (F) (A²·s^4/kg·m²)"
constexpr Unit kCapacitanceUnits[] = {
    Times("abfarad", Pow10(9)),
    Base("farad (F) (A²·s^4/kg·m²)"),
    Per("statfarad", 898755178736.8176),  // c² × 10^-5
};

// base unit "coulomb (C) (A·s)"
constexpr Unit kChargeUnits[] = {
    Times("faraday (F)", 96485.33212331001),  // N_A × e
    Times("ampere-hour (A·h)", 3600),
    Base("coulomb (C) (A·s)"),
    Per("statcoulomb", 2997924580),  // 10 c
    Per("franklin (Fr)", 2997924580),  // 10 c
    Per("electron charge (e)", 6.241509074460762e+18),  // 1 / e
};

// base unit "microsiemens (µS)"
constexpr Unit kConductanceUnits[] = {
    Times("siemens (S) (A²·s³/kg·m²)", Pow10(6)),
    Times("mho (mho)", Pow10(6)),
    Base("microsiemens (µS)"),
    Base("micromho (µmho)"),
    Per("statmho", 898755.1787368177),  // c² × 10^-11
};

// base unit "kilovolt per metre (kV/m)"
constexpr Unit kElectricFieldStrengthUnits[] = {
    Times("volt per mil (V/mil)", 39.37007874015748),  // 1 / 0.0254
    Times("kilovolt per inch (kV/in)", 39.37007874015748),  // 1 / 0.0254
    Base("kilovolt per metre (kV/m)"),
    Per("volt per metre (V/m) (kg·m/A·s³)", 1000),
    Per("newton per coulomb (N/C)", 1000),
};

// base unit "ampere per metre (A/m)"
constexpr Unit kMagneticFieldStrengthUnits[] = {
    Times("kiloampere per metre (kA/m)", 1000),
    Times("oersted (Oe)", 79.57747154594767),  // 1000/4π
    Times("ampere-turn per inch (At/in)", 39.37007874015748),  // 1 / 0.0254
    Base("ampere per metre (A/m)"),
    Base("ampere-turn per metre (At/m)"),
    Base("newton per weber"),
};

// base unit "microweber (µWb)"
constexpr Unit kMagneticFluxUnits[] = {
    Times("weber (Wb) (kg·m²/A·s²)", 1000000),
    Times("milliweber (mWb)", 1000),
    Base("microweber (µWb)"),
    Per("unit pole (emu)", 7.957747154594767),  // 1 / (4π × 0.01)
    Per("maxwell (Mx)", 100),
    Per("line of force", 100),
};

// base unit "gauss (G)"
constexpr Unit kMagneticFluxDensityUnits[] = {
    Times("tesla (T) (kg/A·s²)", 10000),
    Times("weber per square metre (Wb/m²)", 10000),
    Base("gauss (G)"),
    Base("maxwell/square centimetre (Mx/cm²)"),
    Per("maxwell/square inch (Mx/in²)", 6.4516),  // 6.4516 cm² per in²
    Per("line per square inch", 6.4516),  // 6.4516 cm² per in²
    Per("gamma", 100000),  // 10^-9 T
};

// base unit "ampere-turn (At)"
constexpr Unit kMagnetomotiveForceUnits[] = {
    Times("kiloampere (kA)", 1000),
    Base("ampere-turn (At)"),
    Base("ampere (A)"),
    Per("gilbert (Gb)", 1.2566370614359172),  // 4π/10
    Per("oersted-centimetre", 1.2566370614359172),  // 4π/10
};

}  // namespace

extern const Quantity kCapacitance = {"Capacitance", "capacitance", "farad (F) (A²·s^4/kg·m²)", kCapacitanceUnits};
extern const Quantity kCharge = {"Charge", "charge", "coulomb (C) (A·s)", kChargeUnits};
extern const Quantity kConductance = {"Conductance", "conductance", "microsiemens (µS)", kConductanceUnits};
extern const Quantity kElectricFieldStrength = {"Electric Field Strength", "electricfieldstrength", "kilovolt per metre (kV/m)", kElectricFieldStrengthUnits};
extern const Quantity kMagneticFieldStrength = {"Magnetic Field Strength", "magneticfieldstrength", "ampere per metre (A/m)", kMagneticFieldStrengthUnits};
extern const Quantity kMagneticFlux = {"Magnetic Flux", "magneticflux", "microweber (µWb)", kMagneticFluxUnits};
extern const Quantity kMagneticFluxDensity = {"Magnetic Flux Density", "magneticfluxdensity", "gauss (G)", kMagneticFluxDensityUnits};
extern const Quantity kMagnetomotiveForce = {"Magnetomotive Force", "magnetomotiveforce", "ampere-turn (At)", kMagnetomotiveForceUnits};

Outcome ConvertCapacitance(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kCapacitance, v, from, to); }
Outcome ConvertCharge(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kCharge, v, from, to); }
Outcome ConvertConductance(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kConductance, v, from, to); }
Outcome ConvertElectricFieldStrength(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kElectricFieldStrength, v, from, to); }
Outcome ConvertMagneticFieldStrength(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kMagneticFieldStrength, v, from, to); }
Outcome ConvertMagneticFlux(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kMagneticFlux, v, from, to); }
Outcome ConvertMagneticFluxDensity(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kMagneticFluxDensity, v, from, to); }
Outcome ConvertMagnetomotiveForce(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kMagnetomotiveForce, v, from, to); }

}  // namespace tavolen
