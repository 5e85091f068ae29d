// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Mass, force and fluids.
// Constants stand as the converter has always used them: they are not to be
// replaced by more precise values, and each quantity keeps its own.
#include "unit_tables.h"

#include "unit_rules.h"

namespace tavolen {

using namespace rules;

namespace {

// base unit "pound (lb)"
constexpr Unit kMassUnits[] = {
    Times("tonne (metric ton) (t)", 2204.6226),
    Times("ton (tn)", 2000),
    Times("slug", 32.17),
    Times("kilogram (kg)", 2.20462),
    Times("stone", 14),
    Base("pound (lb)"),
    Per("ounce (troy) (ozt)", 14.58),
    Per("ounce (oz)", 16),
    Times("gram (g)", 0.00220462),
    Times("milligram (mg)", 2.20462e-06),
    Times("grain (gr)", 0.000142856),
    Times("carat", 0.000440924),
};

// base unit "newton (N)"
constexpr Unit kForceUnits[] = {
    Times("kip", 4448.2),
    Times("kilonewton (kN)", 1000),
    Times("pound force (avoirdupois)  (lbf)", 4.448222),
    Base("newton (N)"),
    Per("poundal (pdl)", 7.233),
    Per("millinewton (mN)", 1000),
    Per("dyne (dyn)", 100000),
    Times("kilogram force (kgf)", 9.80665),
};

// base unit "newton-metre (N·m) (kg·m²/s²)"
constexpr Unit kTorqueUnits[] = {
    Times("kilogram force-metre (kgf·m)", 9.81),
    Times("pound force-foot (lbf·ft)", 1.356),
    Base("newton-metre (N·m) (kg·m²/s²)"),
    Per("pound force-inch (lbf·in)", 8.85),
    Per("ounce force-inch (ozf·in)", 141.6),
    Per("millinewton-metre (mN·m)", 1000),
    Per("gram force-centimetre", 10200),
    Per("dyne-centimetre (dyn·cm)", 10000000),
};

// base unit "pound per cubic foot (lb/ft³)"
constexpr Unit kDensityUnits[] = {
    Times("pound per cubic inch (lb/in³)", 1728),
    Times("ton per cubic yard (tn/yd³)", 74.0804),
    Times("gram per cubic centimetre (g/cm³)", 62.4098),
    Base("pound per cubic foot (lb/ft³)"),
    Per("ounce per gallon (CAN,UK)", 2.569),
    Per("kilogram per cubic metre (kg/m³)", 16.02),
    Per("gram per cubic metre (g/m³)", 16020),
    Per("milligram per cubic metre (mg/m³)", 16020000),
};

// base unit "kilopascals (kPa)"
constexpr Unit kPressureAndStressUnits[] = {
    Base("kilopascals (kPa)"),
    Per("pascals (Pa)", 1000),
    Times("atmospheres (atm)", 101.3171226),
    Times("megapascals (MPa)", 1000),
    Times("psi (lbf/in²)", 6.894757),
    Times("inch of Hg (0°C) (inHg)", 3.38639),
    Times("inch of water (4°C) (inH2O)", 0.249082),
    Per("torr (0°C) (mmHg)", 7.5),
    Times("pound force/square foot (lbf/ft²)", 0.04788026),
};

// base unit "newton-second/m² (N·s/m²)"
constexpr Unit kDynamicViscosityUnits[] = {
    Times("reyn", 6893.13024),
    Times("pound force-second/square foot", 47.86896),
    Times("poundal-second per square foot", 1.488),
    Base("newton-second/m² (N·s/m²)"),
    Per("poise (P) (g/cm·s) (1/rhe)", 10),
    Per("millinewton-second/m² (mN·s/m²)", 1000),
};

// base unit "square millimetre per second (mm²/s)"
constexpr Unit kKinematicViscosityUnits[] = {
    Times("square metre per second (m²/s)", 1000000),
    Times("square foot per second (ft²/s)", 92903.04),
    Times("square centimetre/s (cm²/s)", 100),
    Base("square millimetre per second (mm²/s)"),
    Times("stokes (St)", 100),
};

}  // namespace

extern const Quantity kMass = {"Mass", "mass", "pound (lb)", kMassUnits, ValueReading::Lenient};
extern const Quantity kForce = {"Force", "force", "newton (N)", kForceUnits};
extern const Quantity kTorque = {"Torque", "torque", "newton-metre (N·m) (kg·m²/s²)", kTorqueUnits};
extern const Quantity kDensity = {"Density", "density", "pound per cubic foot (lb/ft³)", kDensityUnits};
extern const Quantity kPressureAndStress = {"Pressure and Stress", "pressureandstress", "kilopascals (kPa)", kPressureAndStressUnits};
extern const Quantity kDynamicViscosity = {"Dynamic Viscosity", "dynamicviscosity", "newton-second/m² (N·s/m²)", kDynamicViscosityUnits};
extern const Quantity kKinematicViscosity = {"Kinematic Viscosity", "kinematicviscosity", "square millimetre per second (mm²/s)", kKinematicViscosityUnits};

Outcome ConvertMass(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kMass, v, from, to); }
Outcome ConvertForce(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kForce, v, from, to); }
Outcome ConvertTorque(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kTorque, v, from, to); }
Outcome ConvertDensity(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kDensity, v, from, to); }
Outcome ConvertPressureAndStress(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kPressureAndStress, v, from, to); }
Outcome ConvertDynamicViscosity(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kDynamicViscosity, v, from, to); }
Outcome ConvertKinematicViscosity(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kKinematicViscosity, v, from, to); }

}  // namespace tavolen
