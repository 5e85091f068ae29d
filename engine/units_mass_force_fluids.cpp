// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Mass, force and fluids.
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

// base unit "pound (lb)"
constexpr Unit kMassUnits[] = {
    Times("tonne (metric ton) (t)", 2204.6226),
    Times("ton (tn)", 2000),
    Times("slug", 32.17404855643045),  // 9.80665 / 0.3048 lb
    Times("kilogram (kg)", 2.2046226218487757),  // 1 / 0.45359237
    Times("stone", 14),
    Base("pound (lb)"),
    Per("ounce (troy) (ozt)", 14.583333333333334),  // 7000/480 troy ounces to the pound
    Per("ounce (oz)", 16),
    Times("gram (g)", 0.002204622621848776),  // 0.001 / 0.45359237
    Times("milligram (mg)", 2.204622621848776e-06),  // 0.000001 / 0.45359237
    Times("grain (gr)", 0.00014285714285714287),  // 1/7000 lb
    Times("carat", 0.00044092452436975517),  // the metric carat, 200 mg
};

// base unit "newton (N)"
constexpr Unit kForceUnits[] = {
    Times("kip", 4448.2216152605),  // 1000 lbf
    Times("kilonewton (kN)", 1000),
    Times("pound force (avoirdupois)  (lbf)", 4.448222),
    Base("newton (N)"),
    Per("poundal (pdl)", 7.233013851209894),  // 1 / (0.45359237 × 0.3048)
    Per("millinewton (mN)", 1000),
    Per("dyne (dyn)", 100000),
    Times("kilogram force (kgf)", 9.80665),
};

// base unit "newton-metre (N·m) (kg·m²/s²)"
constexpr Unit kTorqueUnits[] = {
    Times("kilogram force-metre (kgf·m)", 9.80665),  // standard gravity, 9.80665 m/s²
    Times("pound force-foot (lbf·ft)", 1.3558179483314003),  // 4.4482216152605 × 0.3048
    Base("newton-metre (N·m) (kg·m²/s²)"),
    Per("pound force-inch (lbf·in)", 8.850745791327185),  // 1 / (4.4482216152605 × 0.0254)
    Per("ounce force-inch (ozf·in)", 141.61193266123496),  // 16 / (4.4482216152605 × 0.0254)
    Per("millinewton-metre (mN·m)", 1000),
    Per("gram force-centimetre", 10197.162129779283),  // 1 / 9.80665e-5
    Per("dyne-centimetre (dyn·cm)", 10000000),
};

// base unit "pound per cubic foot (lb/ft³)"
constexpr Unit kDensityUnits[] = {
    Times("pound per cubic inch (lb/in³)", 1728),
    Times("ton per cubic yard (tn/yd³)", 74.07407407407408),  // the short ton, 2000/27
    Times("gram per cubic centimetre (g/cm³)", 62.42796057614461),  // 1000 kg/m³
    Base("pound per cubic foot (lb/ft³)"),
    Per("ounce per gallon (CAN,UK)", 2.568698451774273),  // avoirdupois ounce per imperial gallon
    Per("kilogram per cubic metre (kg/m³)", 16.018463373960138),  // 0.45359237 / 0.3048³
    Per("gram per cubic metre (g/m³)", 16018.46337396014),  // 0.45359237 / 0.3048³ × 1000
    Per("milligram per cubic metre (mg/m³)", 16018463.37396014),  // 0.45359237 / 0.3048³ × 10^6
};

// base unit "kilopascals (kPa)"
constexpr Unit kPressureAndStressUnits[] = {
    Base("kilopascals (kPa)"),
    Per("pascals (Pa)", 1000),
    Times("atmospheres (atm)", 101.325),  // 101325 Pa
    Times("megapascals (MPa)", 1000),
    Times("psi (lbf/in²)", 6.894757),
    Times("inch of Hg (0°C) (inHg)", 3.38639),  // conventional, 3386.389 Pa
    Times("inch of water (4°C) (inH2O)", 0.249082),  // 39.2 °F, 249.082 Pa
    Per("torr (0°C) (mmHg)", 7.500616827041697),  // 760 / 101.325; the conventional mmHg is within 2e-7
    Times("pound force/square foot (lbf/ft²)", 0.04788026),
};

// base unit "newton-second/m² (N·s/m²)"
constexpr Unit kDynamicViscosityUnits[] = {
    Times("reyn", 6894.757293168362),  // lbf·s/in²
    Times("pound force-second/square foot", 47.880258980335846),  // lbf·s/ft²
    Times("poundal-second per square foot", 1.4881639435695537),  // 0.45359237 / 0.3048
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
