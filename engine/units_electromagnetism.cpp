// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Electricity and magnetism.
// Constants stand as the converter has always used them: they are not to be
// replaced by more precise values, and each quantity keeps its own.
#include "unit_tables.h"

#include "unit_rules.h"

namespace tavolen {

using namespace rules;

namespace {

// base unit "farad (F) (A²·s^4/kg·m²)"
constexpr Unit kCapacitanceUnits[] = {
    Times("abfarad", Pow10(9)),
    Base("farad (F) (A²·s^4/kg·m²)"),
    Per("statfarad", E(8.99, 11)),
};

// base unit "coulomb (C) (A·s)"
constexpr Unit kChargeUnits[] = {
    Times("faraday (F)", 96500),
    Times("ampere-hour (A·h)", 3600),
    Base("coulomb (C) (A·s)"),
    Per("statcoulomb", E(3, 9)),
    Per("franklin (Fr)", E(3, 9)),
    Per("electron charge (e)", E(6.24, 18)),
};

// base unit "microsiemens (µS)"
constexpr Unit kConductanceUnits[] = {
    Times("siemens (S) (A²·s³/kg·m²)", Pow10(6)),
    Times("mho (mho)", Pow10(6)),
    Base("microsiemens (µS)"),
    Base("micromho (µmho)"),
    Per("statmho", E(8.99, 5)),
};

// base unit "kilovolt per metre (kV/m)"
constexpr Unit kElectricFieldStrengthUnits[] = {
    Times("volt per mil (V/mil)", 39.37),
    Times("kilovolt per inch (kV/in)", 39.37),
    Base("kilovolt per metre (kV/m)"),
    Per("volt per metre (V/m) (kg·m/A·s³)", 1000),
    Per("newton per coulomb (N/C)", 1000),
};

// base unit "ampere per metre (A/m)"
constexpr Unit kMagneticFieldStrengthUnits[] = {
    Times("kiloampere per metre (kA/m)", 1000),
    Times("oersted (Oe)", 79.6),
    Times("ampere-turn per inch (At/in)", 39.37),
    Base("ampere per metre (A/m)"),
    Base("ampere-turn per metre (At/m)"),
    Base("newton per weber"),
};

// base unit "microweber (µWb)"
constexpr Unit kMagneticFluxUnits[] = {
    Times("weber (Wb) (kg·m²/A·s²)", 1000000),
    Times("milliweber (mWb)", 1000),
    Base("microweber (µWb)"),
    Per("unit pole (emu)", 7.96),
    Per("maxwell (Mx)", 100),
    Per("line of force", 100),
};

// base unit "gauss (G)"
constexpr Unit kMagneticFluxDensityUnits[] = {
    Times("tesla (T) (kg/A·s²)", 10000),
    Times("weber per square metre (Wb/m²)", 10000),
    Base("gauss (G)"),
    Base("maxwell/square centimetre (Mx/cm²)"),
    Per("maxwell/square inch (Mx/in²)", 6.45),
    Per("line per square inch", 6.45),
    Per("gamma", 99975),
};

// base unit "ampere-turn (At)"
constexpr Unit kMagnetomotiveForceUnits[] = {
    Times("kiloampere (kA)", 1000),
    Base("ampere-turn (At)"),
    Base("ampere (A)"),
    Per("gilbert (Gb)", 1.257),
    Per("oersted-centimetre", 1.257),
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
