// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Every unit against its definition. The definitions are worked out here
// from exact ones (the inch, the pound, standard gravity, the gallons, the
// calories, the IT Btu, the 2019 SI constants, the IAU's astronomical unit),
// never from another unit's rounded factor. A unit's value in its quantity's
// base unit is its SI value over the base unit's SI value.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"
#include "test_support.h"

namespace tavolen {
namespace {

using std::numbers::pi;

// Where a definition comes from.
constexpr const char* kSI = "SI Brochure (2019)";
constexpr const char* kNIST = "NIST SP 811, Appendix B";
constexpr const char* kIAU = "IAU 2012 B2 / 2015 B2";
constexpr const char* kCanada = "Weights and Measures Act (Canada), Schedule II";
// Kitchen measures no statute fixes: the customary fraction of the imperial
// fluid ounce that lies nearest the written constant.
constexpr const char* kCustomary = "customary fraction of the imperial fluid ounce";

// Exact definitions, in SI units.
constexpr double kInch = 0.0254;
constexpr double kFoot = 12 * kInch;
constexpr double kYard = 3 * kFoot;
constexpr double kMile = 5280 * kFoot;
constexpr double kNauticalMile = 1852;
constexpr double kSquareInch = kInch * kInch;
constexpr double kSquareFoot = kFoot * kFoot;
constexpr double kCubicInch = kInch * kInch * kInch;
constexpr double kCubicFoot = kFoot * kFoot * kFoot;
constexpr double kLitre = 1e-3;
constexpr double kCubicCentimetre = 1e-6;
constexpr double kUSGallon = 231 * kCubicInch;
constexpr double kUSFluidOunce = kUSGallon / 128;
constexpr double kImperialGallon = 4.54609e-3;
constexpr double kImperialFluidOunce = kImperialGallon / 160;
constexpr double kUSBushel = 2150.42 * kCubicInch;
constexpr double kUSDryGallon = kUSBushel / 8;
constexpr double kPound = 0.45359237;
constexpr double kStandardGravity = 9.80665;
constexpr double kPoundForce = kPound * kStandardGravity;
constexpr double kKilogramForce = kStandardGravity;
constexpr double kAtmosphere = 101325;
constexpr double kITCalorie = 4.1868;
constexpr double kThermochemicalCalorie = 4.184;
constexpr double kITBtu = 1055.05585262;
constexpr double kHorsepower = 550 * kFoot * kPoundForce;
constexpr double kElectricHorsepower = 746;
constexpr double kMetricHorsepower = 75 * kKilogramForce;
constexpr double kC = 299792458;
constexpr double kE = 1.602176634e-19;
constexpr double kAvogadro = 6.02214076e23;
constexpr double kAstronomicalUnit = 149597870700;
constexpr double kDay = 86400;
constexpr double kYear = 365 * kDay;
constexpr double kDegree = pi / 180;
constexpr double kGrad = pi / 200;
// CGS units: the esu ones through c in cm/s, the emu ones through 4π.
constexpr double kStatfarad = 1e9 / ((100 * kC) * (100 * kC));
constexpr double kStatcoulomb = 1 / (10 * kC);
constexpr double kOersted = 1000 / (4 * pi);
constexpr double kMaxwell = 1e-8;

struct Definition {
  std::string_view quantity;
  std::string_view unit;
  double si;  // one of the unit, in SI units
  const char* source;
};

// Every unit but the temperatures, quantity by quantity in catalogue order.
const Definition kDefinitions[] = {
    {"Length", "parsec (pc)", 648000 / pi * kAstronomicalUnit, kIAU},
    {"Length", "light year", kC * 365.25 * kDay, kIAU},
    {"Length", "astronomical unit (AU)", kAstronomicalUnit, kIAU},
    {"Length", "US nautical mile (nmi)", kNauticalMile, kNIST},
    {"Length", "US statute mile (mi)", kMile, kNIST},  // the international, not the survey mile
    {"Length", "kilometre (km)", 1000, kSI},
    {"Length", "cable (US)", 720 * kFoot, kNIST},  // 120 fathoms
    {"Length", "furlong", 660 * kFoot, kNIST},
    {"Length", "cable (UK)", 600 * kFoot, kNIST},  // 100 fathoms, not 1/10 nautical mile
    {"Length", "fathom", 6 * kFoot, kNIST},
    {"Length", "metre (m)", 1, kSI},
    {"Length", "yard (yd)", kYard, kNIST},
    {"Length", "foot (ft)", kFoot, kNIST},
    {"Length", "inch (in)", kInch, kNIST},
    {"Length", "centimetre (cm)", 1e-2, kSI},
    {"Length", "millimetre (mm)", 1e-3, kSI},
    {"Length", "mil (mil)", kInch / 1000, kNIST},
    {"Length", "micrometre (micron)  (µm)", 1e-6, kSI},
    {"Length", "picometre (pm)", 1e-12, kSI},
    {"Length", "femtometre (fermi)  (fm)", 1e-15, kSI},
    {"Length", "angstrom (Å)", 1e-10, kNIST},
    {"Length", "caliber", kInch / 100, kNIST},

    {"Area", "square mile (mi²)", kMile * kMile, kNIST},
    {"Area", "square kilometre (km²)", 1e6, kSI},
    {"Area", "hectare (ha)", 1e4, kNIST},
    {"Area", "acre", 43560 * kSquareFoot, kNIST},
    {"Area", "square metre (m²)", 1, kSI},
    {"Area", "square yard (yd²)", kYard * kYard, kNIST},
    {"Area", "square foot (ft²)", kSquareFoot, kNIST},
    {"Area", "square inch (in²)", kSquareInch, kNIST},
    {"Area", "square centimetre (cm²)", 1e-4, kSI},
    {"Area", "square millimetre (mm²)", 1e-6, kSI},
    {"Area", "square nanometre (nm²)", 1e-18, kSI},
    {"Area", "are (a)", 100, kNIST},
    {"Area", "barn (b)", 1e-28, kNIST},

    {"Volume (Liquid)", "cubic metre (m³)", 1, kSI},
    {"Volume (Liquid)", "cubic yard (yd³)", kYard * kYard * kYard, kNIST},
    {"Volume (Liquid)", "barrel of oil (U.S.)", 42 * kUSGallon, kNIST},
    {"Volume (Liquid)", "cubic foot (ft³)", kCubicFoot, kNIST},
    {"Volume (Liquid)", "gallon (UK,CAN) (gal)", kImperialGallon, kCanada},
    {"Volume (Liquid)", "gallon (U.S.) (gal)", kUSGallon, kNIST},
    {"Volume (Liquid)", "quart (UK,CAN) (qt)", kImperialGallon / 4, kCanada},
    {"Volume (Liquid)", "cubic decimetre (dm³)", kLitre, kSI},
    {"Volume (Liquid)", "litre (l)", kLitre, kSI},
    {"Volume (Liquid)", "quart (U.S.) (qt)", kUSGallon / 4, kNIST},
    {"Volume (Liquid)", "pint (U.S.) (pt)", kUSGallon / 8, kNIST},
    {"Volume (Liquid)", "pint (UK,CAN) (pt)", kImperialGallon / 8, kCanada},
    {"Volume (Liquid)", "cup (UK)", 10 * kImperialFluidOunce, kCustomary},  // half a pint, not 250 ml
    {"Volume (Liquid)", "cup (CAN)", 8 * kImperialFluidOunce, kCustomary},  // not 250 ml
    {"Volume (Liquid)", "cup (U.S.)", 8 * kUSFluidOunce, kNIST},  // not the 240 ml of labels
    {"Volume (Liquid)", "fluid ounce (UK,CAN) (fl oz)", kImperialFluidOunce, kCanada},
    {"Volume (Liquid)", "fluid ounce (U.S.)", kUSFluidOunce, kNIST},
    {"Volume (Liquid)", "cubic inch (in³)", kCubicInch, kNIST},
    {"Volume (Liquid)", "tablespoon (UK)", kImperialFluidOunce * 5 / 8, kCustomary},  // not 15 ml
    {"Volume (Liquid)", "tablespoon (CAN)", kImperialFluidOunce / 2, kCustomary},     // not 15 ml
    {"Volume (Liquid)", "tablespoon (U.S.)", kUSFluidOunce / 2, kNIST},
    {"Volume (Liquid)", "teaspoon (U.S.)", kUSFluidOunce / 6, kNIST},
    {"Volume (Liquid)", "teaspoon (CAN)", kImperialFluidOunce / 6, kCustomary},  // not 5 ml
    {"Volume (Liquid)", "cubic centimetre (cm³)", kCubicCentimetre, kSI},
    {"Volume (Liquid)", "millilitre (ml)", kCubicCentimetre, kSI},
    {"Volume (Liquid)", "drop (approx.)", kCubicCentimetre / 20, kSI},  // the metric drop
    {"Volume (Liquid)", "minim (U.S.)", kUSFluidOunce / 480, kNIST},
    {"Volume (Liquid)", "minim (UK,CAN)", kImperialFluidOunce / 480, kCanada},

    {"Volume (Dry)", "cord", 128 * kCubicFoot, kNIST},
    {"Volume (Dry)", "cubic metre (m³)", 1, kSI},
    {"Volume (Dry)", "cubic yard (yd³)", kYard * kYard * kYard, kNIST},
    {"Volume (Dry)", "bushel (UK,CAN) (bu)", 8 * kImperialGallon, kCanada},
    {"Volume (Dry)", "bushel (U.S.)", kUSBushel, kNIST},
    {"Volume (Dry)", "cubic foot (ft³)", kCubicFoot, kNIST},
    {"Volume (Dry)", "gallon (U.S. dry) (gal)", kUSDryGallon, kNIST},
    {"Volume (Dry)", "gallon (CAN) (gal)", kImperialGallon, kCanada},
    {"Volume (Dry)", "quart (U.S. dry) (qt)", kUSDryGallon / 4, kNIST},
    {"Volume (Dry)", "quart (CAN) (qt)", kImperialGallon / 4, kCanada},
    {"Volume (Dry)", "cubic decimetre (dm³)", kLitre, kSI},
    {"Volume (Dry)", "pint (U.S. dry) (pt)", kUSDryGallon / 8, kNIST},
    {"Volume (Dry)", "cubic inch (in³)", kCubicInch, kNIST},
    {"Volume (Dry)", "litre (l)", kLitre, kSI},

    {"Time", "millenium", 1000 * kYear, kNIST},  // years of 365 days
    {"Time", "century", 100 * kYear, kNIST},
    {"Time", "decade", 10 * kYear, kNIST},
    {"Time", "year (a)", kYear, kNIST},          // 365 days, not the Julian year
    {"Time", "month", kYear / 12, kNIST},        // 1/12 of that year, not of the Julian
    {"Time", "week", 7 * kDay, kNIST},
    {"Time", "day (d)", kDay, kSI},
    {"Time", "hour (h)", 3600, kSI},
    {"Time", "minute (min)", 60, kSI},
    {"Time", "second (s)", 1, kSI},
    {"Time", "millisecond (ms)", 1e-3, kSI},
    {"Time", "microsecond (µs)", 1e-6, kSI},
    {"Time", "nanosecond (ns)", 1e-9, kSI},
    {"Time", "picosecond (ps)", 1e-12, kSI},

    {"Velocity", "speed of light (c)", kC, kSI},
    {"Velocity", "miles per second (mi/s)", kMile, kNIST},
    {"Velocity", "kilometres per second (km/s)", 1000, kSI},
    {"Velocity", "metres per second (m/s)", 1, kSI},
    {"Velocity", "miles per hour (mi/h)", kMile / 3600, kNIST},
    {"Velocity", "knots", kNauticalMile / 3600, kNIST},
    {"Velocity", "foot per second (ft/s)", kFoot, kNIST},
    {"Velocity", "kilometres per hour (km/h)", 1000.0 / 3600, kSI},
    {"Velocity", "inches per second (in/s)", kInch, kNIST},
    {"Velocity", "centimetres per second (cm/s)", 1e-2, kSI},

    {"Acceleration", "metres per second squared (m/s²)", 1, kSI},
    {"Acceleration", "miles per hour-second (mi/h·s)", kMile / 3600, kNIST},
    {"Acceleration", "foot per second squared (ft/s²)", kFoot, kNIST},
    {"Acceleration", "Galileo (Gal)", 1e-2, kNIST},
    {"Acceleration", "g (g)", kStandardGravity, kNIST},

    {"Angle", "revolution (r)", 2 * pi, kSI},
    {"Angle", "right angle (L)", pi / 2, kSI},
    {"Angle", "radian (rad)", 1, kSI},
    {"Angle", "degree (°)", kDegree, kSI},
    {"Angle", "grad (g)", kGrad, kNIST},
    {"Angle", "minute (')", kDegree / 60, kSI},
    {"Angle", "second ('')", kDegree / 3600, kSI},

    {"Angular Velocity", "revolution per second (r/s)", 2 * pi, kSI},
    {"Angular Velocity", "radian per second (rad/s)", 1, kSI},
    {"Angular Velocity", "revolution per minute (r/min)", 2 * pi / 60, kSI},
    {"Angular Velocity", "degree per second (°/s)", kDegree, kSI},
    {"Angular Velocity", "grad per second", kGrad, kNIST},
    {"Angular Velocity", "revolution per hour (r/h)", 2 * pi / 3600, kSI},
    {"Angular Velocity", "revolution per day (r/d)", 2 * pi / kDay, kSI},

    {"Flow", "cubic metre per second (m³/s)", 1, kSI},
    {"Flow", "cubic yard per second (yd³/s)", kYard * kYard * kYard, kNIST},
    {"Flow", "cubic foot per second (ft³/s)", kCubicFoot, kNIST},
    {"Flow", "gallon/second (UK,CAN) (gal/s)", kImperialGallon, kCanada},
    {"Flow", "gallon/second (U.S.) (gal/s)", kUSGallon, kNIST},
    {"Flow", "cubic decimetre/second (dm³/s)", kLitre, kSI},
    {"Flow", "litre per second (l/s)", kLitre, kSI},
    {"Flow", "cubic foot per minute (ft³/min)", kCubicFoot / 60, kNIST},
    {"Flow", "gallon/minute (UK,CAN) (gal/min)", kImperialGallon / 60, kCanada},
    {"Flow", "fluid ounce per second (UK,CAN)", kImperialFluidOunce, kCanada},
    {"Flow", "fluid ounce per second (U.S.)", kUSFluidOunce, kNIST},
    {"Flow", "litre per minute (l/min)", kLitre / 60, kSI},
    {"Flow", "cubic centimetre/second (cm³/s)", kCubicCentimetre, kSI},
    {"Flow", "millilitre per second (ml/s)", kCubicCentimetre, kSI},
    {"Flow", "gallon per day (UK,CAN) (gal/d)", kImperialGallon / kDay, kCanada},
    {"Flow", "gallon per day (U.S.) (gal/d)", kUSGallon / kDay, kNIST},
    {"Flow", "gallon/minute (U.S.) (gal/min)", kUSGallon / 60, kNIST},

    {"Mass", "tonne (metric ton) (t)", 1000, kSI},
    {"Mass", "ton (tn)", 2000 * kPound, kNIST},  // the short ton
    {"Mass", "slug", kPoundForce / kFoot, kNIST},
    {"Mass", "kilogram (kg)", 1, kSI},
    {"Mass", "stone", 14 * kPound, kCanada},
    {"Mass", "pound (lb)", kPound, kNIST},
    {"Mass", "ounce (troy) (ozt)", kPound * 480 / 7000, kNIST},
    {"Mass", "ounce (oz)", kPound / 16, kNIST},
    {"Mass", "gram (g)", 1e-3, kSI},
    {"Mass", "milligram (mg)", 1e-6, kSI},
    {"Mass", "grain (gr)", kPound / 7000, kNIST},
    {"Mass", "carat", 2e-4, kNIST},  // the metric carat

    {"Force", "kip", 1000 * kPoundForce, kNIST},
    {"Force", "kilonewton (kN)", 1000, kSI},
    {"Force", "pound force (avoirdupois)  (lbf)", kPoundForce, kNIST},
    {"Force", "newton (N)", 1, kSI},
    {"Force", "poundal (pdl)", kPound * kFoot, kNIST},
    {"Force", "millinewton (mN)", 1e-3, kSI},
    {"Force", "dyne (dyn)", 1e-5, kNIST},
    {"Force", "kilogram force (kgf)", kKilogramForce, kNIST},

    {"Torque", "kilogram force-metre (kgf·m)", kKilogramForce, kNIST},
    {"Torque", "pound force-foot (lbf·ft)", kPoundForce * kFoot, kNIST},
    {"Torque", "newton-metre (N·m) (kg·m²/s²)", 1, kSI},
    {"Torque", "pound force-inch (lbf·in)", kPoundForce * kInch, kNIST},
    {"Torque", "ounce force-inch (ozf·in)", kPoundForce / 16 * kInch, kNIST},
    {"Torque", "millinewton-metre (mN·m)", 1e-3, kSI},
    {"Torque", "gram force-centimetre", kKilogramForce / 1000 / 100, kNIST},
    {"Torque", "dyne-centimetre (dyn·cm)", 1e-7, kNIST},

    {"Density", "pound per cubic inch (lb/in³)", kPound / kCubicInch, kNIST},
    {"Density", "ton per cubic yard (tn/yd³)", 2000 * kPound / (kYard * kYard * kYard), kNIST},  // short ton
    {"Density", "gram per cubic centimetre (g/cm³)", 1000, kSI},
    {"Density", "pound per cubic foot (lb/ft³)", kPound / kCubicFoot, kNIST},
    {"Density", "ounce per gallon (CAN,UK)", kPound / 16 / kImperialGallon, kNIST},
    {"Density", "kilogram per cubic metre (kg/m³)", 1, kSI},
    {"Density", "gram per cubic metre (g/m³)", 1e-3, kSI},
    {"Density", "milligram per cubic metre (mg/m³)", 1e-6, kSI},

    {"Pressure and Stress", "kilopascals (kPa)", 1000, kSI},
    {"Pressure and Stress", "pascals (Pa)", 1, kSI},
    {"Pressure and Stress", "atmospheres (atm)", kAtmosphere, kNIST},
    {"Pressure and Stress", "megapascals (MPa)", 1e6, kSI},
    {"Pressure and Stress", "psi (lbf/in²)", kPoundForce / kSquareInch, kNIST},
    // The conventional inch of mercury (13595.1 kg/m³), nearer the written
    // constant than the 32 °F figure; the 39.2 °F inch of water as NIST gives it.
    {"Pressure and Stress", "inch of Hg (0°C) (inHg)", 13595.1 * kStandardGravity * kInch, kNIST},
    {"Pressure and Stress", "inch of water (4°C) (inH2O)", 249.082, kNIST},
    // The torr; the conventional millimetre of mercury lies within 2e-7 of it.
    {"Pressure and Stress", "torr (0°C) (mmHg)", kAtmosphere / 760, kNIST},
    {"Pressure and Stress", "pound force/square foot (lbf/ft²)", kPoundForce / kSquareFoot, kNIST},

    {"Dynamic Viscosity", "reyn", kPoundForce / kSquareInch, kNIST},
    {"Dynamic Viscosity", "pound force-second/square foot", kPoundForce / kSquareFoot, kNIST},
    {"Dynamic Viscosity", "poundal-second per square foot", kPound * kFoot / kSquareFoot, kNIST},
    {"Dynamic Viscosity", "newton-second/m² (N·s/m²)", 1, kSI},
    {"Dynamic Viscosity", "poise (P) (g/cm·s) (1/rhe)", 0.1, kNIST},
    {"Dynamic Viscosity", "millinewton-second/m² (mN·s/m²)", 1e-3, kSI},

    {"Kinematic Viscosity", "square metre per second (m²/s)", 1, kSI},
    {"Kinematic Viscosity", "square foot per second (ft²/s)", kSquareFoot, kNIST},
    {"Kinematic Viscosity", "square centimetre/s (cm²/s)", 1e-4, kSI},
    {"Kinematic Viscosity", "square millimetre per second (mm²/s)", 1e-6, kSI},
    {"Kinematic Viscosity", "stokes (St)", 1e-4, kNIST},

    {"Energy", "megaton TNT", 4.184e15, kNIST},
    {"Energy", "gigawatt-hour (GWh)", 3.6e12, kSI},
    {"Energy", "gigajoule (GJ)", 1e9, kSI},
    {"Energy", "kilowatt-hour (kWh)", 3.6e6, kSI},
    {"Energy", "horsepower-hour (hp·h)", kHorsepower * 3600, kNIST},
    {"Energy", "megajoule (MJ)", 1e6, kSI},
    {"Energy", "kilocalorie (kcal)", 1000 * kITCalorie, kNIST},
    {"Energy", "watt-hour (Wh)", 3600, kSI},
    {"Energy", "British thermal unit (Btu)", kITBtu, kNIST},  // not the thermochemical or 59 °F Btu
    {"Energy", "kilojoule (kJ)", 1000, kSI},
    {"Energy", "calorie (cal)", kITCalorie, kNIST},
    {"Energy", "foot-pound force (ft·lbf)", kFoot * kPoundForce, kNIST},
    {"Energy", "joule (W·s)  (newton-metre)  (J)", 1, kSI},
    {"Energy", "millijoule (mJ)", 1e-3, kSI},
    {"Energy", "microjoule (µJ)", 1e-6, kSI},
    {"Energy", "nanojoule (nJ)", 1e-9, kSI},
    {"Energy", "attojoule (aJ)", 1e-18, kSI},
    {"Energy", "electron volt (eV)", kE, kSI},
    {"Energy", "megaelectron volt (MeV)", kE * 1e6, kSI},

    {"Power", "megawatt (MW)", 1e6, kSI},
    {"Power", "horsepower (broiler)", 9809.5, kNIST},
    {"Power", "kilocalorie per second (kcal/s)", 1000 * kITCalorie, kNIST},
    {"Power", "Btu per second (Btu/s)", kITBtu, kNIST},
    {"Power", "kilowatt (kW)", 1000, kSI},
    {"Power", "horsepower (electric) (hp)", kElectricHorsepower, kNIST},
    {"Power", "horsepower (metric)", kMetricHorsepower, kNIST},
    {"Power", "Btu per minute (Btu/min)", kITBtu / 60, kNIST},
    {"Power", "calorie per second (cal/s)", kITCalorie, kNIST},
    {"Power", "foot-pound force/second (ft·lbf/s)", kFoot * kPoundForce, kNIST},
    {"Power", "watt (kg·m²/s³) (J/s) (N·m/s) (W)", 1, kSI},
    {"Power", "Btu per hour (Btu/h)", kITBtu / 3600, kNIST},
    {"Power", "milliwatt (mW)", 1e-3, kSI},
    {"Power", "erg per second (erg/s)", 1e-7, kNIST},

    {"Power Density", "Btu per square inch-second", kITBtu / kSquareInch, kNIST},
    {"Power Density", "megawatt/square metre (MW/m²)", 1e6, kSI},
    {"Power Density", "langley per second", kThermochemicalCalorie / 1e-4, kNIST},
    {"Power Density", "calorie/cm²-second (cal/cm²·s)", kThermochemicalCalorie / 1e-4, kNIST},  // not IT
    {"Power Density", "Btu per square foot-second", kITBtu / kSquareFoot, kNIST},
    // The electric horsepower, nearer the written constants than the mechanical one.
    {"Power Density", "horsepower per square foot", kElectricHorsepower / kSquareFoot, kNIST},
    {"Power Density", "watt per square inch (W/in²)", 1 / kSquareInch, kNIST},
    {"Power Density", "kilowatt per square metre (kW/m²)", 1000, kSI},
    {"Power Density", "watt per square foot (W/ft²)", 1 / kSquareFoot, kNIST},
    {"Power Density", "Btu/square foot-hour (Btu/ft²·h)", kITBtu / 3600 / kSquareFoot, kNIST},
    {"Power Density", "watt per square metre (W/m²)", 1, kSI},
    {"Power Density", "horsepower per square mile", kElectricHorsepower / (kMile * kMile), kNIST},
    {"Power Density", "erg per square centimetre-second", 1e-7 / 1e-4, kNIST},

    {"Thermal Conductivity", "kilowatt per metre-kelvin (kW/m·K)", 1000, kSI},
    {"Thermal Conductivity", "calorie/second·cm·°C (cal/s·cm·°C)", kThermochemicalCalorie * 100, kNIST},
    {"Thermal Conductivity", "watt/cm·°C (W/cm·°C)", 100, kSI},
    {"Thermal Conductivity", "Btu/hour foot-deg F (Btu/h·ft·°F)", kITBtu / 3600 / kFoot * 1.8, kNIST},
    {"Thermal Conductivity", "watt/m·K (W/m·K) (kg·m/K·s³)", 1, kSI},
    {"Thermal Conductivity", "(Btu·in/h·ft²·°F)", kITBtu / 3600 * kInch / kSquareFoot * 1.8, kNIST},

    {"Capacitance", "abfarad", 1e9, kNIST},
    {"Capacitance", "farad (F) (A²·s^4/kg·m²)", 1, kSI},
    {"Capacitance", "statfarad", kStatfarad, kNIST},

    {"Charge", "faraday (F)", kAvogadro * kE, kSI},
    {"Charge", "ampere-hour (A·h)", 3600, kSI},
    {"Charge", "coulomb (C) (A·s)", 1, kSI},
    {"Charge", "statcoulomb", kStatcoulomb, kNIST},
    {"Charge", "franklin (Fr)", kStatcoulomb, kNIST},
    {"Charge", "electron charge (e)", kE, kSI},

    {"Conductance", "siemens (S) (A²·s³/kg·m²)", 1, kSI},
    {"Conductance", "mho (mho)", 1, kNIST},
    {"Conductance", "microsiemens (µS)", 1e-6, kSI},
    {"Conductance", "micromho (µmho)", 1e-6, kNIST},
    {"Conductance", "statmho", kStatfarad, kNIST},  // the esu of conductance: 1 statF/s

    {"Electric Field Strength", "volt per mil (V/mil)", 1 / (kInch / 1000), kNIST},
    {"Electric Field Strength", "kilovolt per inch (kV/in)", 1000 / kInch, kNIST},
    {"Electric Field Strength", "kilovolt per metre (kV/m)", 1000, kSI},
    {"Electric Field Strength", "volt per metre (V/m) (kg·m/A·s³)", 1, kSI},
    {"Electric Field Strength", "newton per coulomb (N/C)", 1, kSI},

    {"Magnetic Field Strength", "kiloampere per metre (kA/m)", 1000, kSI},
    {"Magnetic Field Strength", "oersted (Oe)", kOersted, kNIST},
    {"Magnetic Field Strength", "ampere-turn per inch (At/in)", 1 / kInch, kNIST},
    {"Magnetic Field Strength", "ampere per metre (A/m)", 1, kSI},
    {"Magnetic Field Strength", "ampere-turn per metre (At/m)", 1, kNIST},
    {"Magnetic Field Strength", "newton per weber", 1, kSI},

    {"Magnetic Flux", "weber (Wb) (kg·m²/A·s²)", 1, kSI},
    {"Magnetic Flux", "milliweber (mWb)", 1e-3, kSI},
    {"Magnetic Flux", "microweber (µWb)", 1e-6, kSI},
    {"Magnetic Flux", "unit pole (emu)", 4 * pi * kMaxwell, kNIST},
    {"Magnetic Flux", "maxwell (Mx)", kMaxwell, kNIST},
    {"Magnetic Flux", "line of force", kMaxwell, kNIST},

    {"Magnetic Flux Density", "tesla (T) (kg/A·s²)", 1, kSI},
    {"Magnetic Flux Density", "weber per square metre (Wb/m²)", 1, kSI},
    {"Magnetic Flux Density", "gauss (G)", 1e-4, kNIST},
    {"Magnetic Flux Density", "maxwell/square centimetre (Mx/cm²)", kMaxwell / 1e-4, kNIST},
    {"Magnetic Flux Density", "maxwell/square inch (Mx/in²)", kMaxwell / kSquareInch, kNIST},
    {"Magnetic Flux Density", "line per square inch", kMaxwell / kSquareInch, kNIST},
    {"Magnetic Flux Density", "gamma", 1e-9, kNIST},

    {"Magnetomotive Force", "kiloampere (kA)", 1000, kSI},
    {"Magnetomotive Force", "ampere-turn (At)", 1, kNIST},
    {"Magnetomotive Force", "ampere (A)", 1, kSI},
    {"Magnetomotive Force", "gilbert (Gb)", 10 / (4 * pi), kNIST},
    {"Magnetomotive Force", "oersted-centimetre", kOersted / 100, kNIST},

    {"Illumination", "phot (ph)", 1e4, kNIST},
    {"Illumination", "lumen/square centimetre (lm/cm²)", 1e4, kSI},
    {"Illumination", "foot candle (fc)", 1 / kSquareFoot, kNIST},
    {"Illumination", "lumen per square foot (lm/ft²)", 1 / kSquareFoot, kNIST},
    {"Illumination", "lux (lx) (cd·sr/m²)", 1, kSI},
    {"Illumination", "lumen per square metre (lm/m²)", 1, kSI},
    {"Illumination", "candela steradian per square metre", 1, kSI},

    {"Light", "candela/square centimetre (cd/cm²)", 1e4, kSI},
    {"Light", "lambert (L)", 1e4 / pi, kNIST},
    {"Light", "candela per square inch (cd/in²)", 1 / kSquareInch, kNIST},
    {"Light", "kilocandela/square metre (kcd/m²)", 1000, kSI},
    {"Light", "candela per square foot (cd/ft²)", 1 / kSquareFoot, kNIST},
    {"Light", "foot-lambert (fL)", 1 / pi / kSquareFoot, kNIST},
    {"Light", "candela per square metre (cd/m²)", 1, kSI},
    {"Light", "apostilb (asb)", 1 / pi, kNIST},
};

// The temperatures are affine: points on each scale with their Celsius value.
struct TemperaturePoint {
  std::string_view unit;
  double value;
  double celsius;
};

const TemperaturePoint kTemperaturePoints[] = {
    {"Celsius (°C)", -40, -40},      {"Celsius (°C)", 100, 100},
    {"Fahrenheit (°F)", 32, 0},      {"Fahrenheit (°F)", 212, 100},    {"Fahrenheit (°F)", -40, -40},
    {"Réaumur (°Re)", 0, 0},         {"Réaumur (°Re)", 80, 100},
    {"Kelvin (K)", 0, -273.15},      {"Kelvin (K)", 373.15, 100},
    {"Rankine (°R)", 0, -273.15},    {"Rankine (°R)", 491.67, 0},      {"Rankine (°R)", 671.67, 100},
};

// A millionth: the most a unit's factor may stray from its definition.
constexpr double kTolerance = 1e-6;

const Definition* DefinitionOf(std::string_view quantity, std::string_view unit) {
  for (const Definition& d : kDefinitions)
    if (d.quantity == quantity && d.unit == unit) return &d;
  return nullptr;
}

bool Near(double got, double want) { return std::abs(got - want) <= kTolerance * std::abs(want); }

// The units of quantity that stray from their definitions, each with what it
// gives. One of the unit must reach the base as the definition says, and the
// definition's base value must come back as one.
std::vector<std::string> Strays(const Quantity& quantity) {
  std::vector<std::string> strays;
  auto stray = [&](const Unit& unit, const std::string& why) {
    strays.push_back(std::string(unit.displayText) + ": " + why);
  };
  if (quantity.displayName == "Temperature") {
    for (const Unit& unit : quantity.units) {
      const ResolvedUnit rules = Resolve(quantity, unit);
      bool seen = false;
      for (const TemperaturePoint& p : kTemperaturePoints) {
        if (p.unit != unit.displayText) continue;
        seen = true;
        // Near zero a relative bound means nothing; these are exact points.
        const double toBase = rules.toBase.Apply(p.value), fromBase = rules.fromBase.Apply(p.celsius);
        if (std::abs(toBase - p.celsius) > 1e-9 || std::abs(fromBase - p.value) > 1e-9) {
          stray(unit, testing::Text(p.value) + " gives " + testing::Text(toBase) + " °C, " +
                          testing::Text(p.celsius) + " °C gives " + testing::Text(fromBase));
          break;  // one entry per unit
        }
      }
      if (!seen) stray(unit, "no reference points");
    }
    return strays;
  }
  const Definition* base = DefinitionOf(quantity.displayName, quantity.baseUnit);
  for (const Unit& unit : quantity.units) {
    const Definition* definition = DefinitionOf(quantity.displayName, unit.displayText);
    if (definition == nullptr || base == nullptr) {
      stray(unit, "no definition");
      continue;
    }
    const double inBase = definition->si / base->si;
    const ResolvedUnit rules = Resolve(quantity, unit);
    const double toBase = rules.toBase.Apply(1), back = rules.fromBase.Apply(inBase);
    if (!Near(toBase, inBase) || !Near(back, 1))
      stray(unit, "1 gives " + testing::Text(toBase) + " base units, the definition " +
                      testing::Text(inBase) + " (" + definition->source + "); back: " + testing::Text(back));
  }
  return strays;
}

TEST(EngineReference, EveryUnitWithinAMillionthOfItsDefinition) {
  std::size_t units = 0;
  for (const Quantity& q : Catalogue()) {
    units += q.units.size();
    for (const std::string& stray : Strays(q)) ADD_FAILURE() << q.displayName << ", " << stray;
  }
  EXPECT_EQ(units, 308u);
}

// Every definition is one of a catalogue unit's; none is left over or doubled.
TEST(EngineReference, EveryDefinitionIsACatalogueUnitOnce) {
  for (const Definition& d : kDefinitions) {
    SCOPED_TRACE(std::string(d.quantity) + ": " + std::string(d.unit));
    const Quantity* q = FindQuantity(d.quantity);
    ASSERT_NE(q, nullptr);
    EXPECT_NE(FindUnit(*q, d.unit), nullptr);
    EXPECT_EQ(DefinitionOf(d.quantity, d.unit), &d);
  }
  for (const TemperaturePoint& p : kTemperaturePoints)
    EXPECT_NE(FindUnit(*FindQuantity("Temperature"), p.unit), nullptr) << p.unit;
}

// A copy of quantity whose unit `text` carries the rules of `planted`.
struct PlantedQuantity {
  std::vector<Unit> units;
  Quantity quantity;

  PlantedQuantity(const Quantity& original, std::string_view text, Rule toBase, Rule fromBase)
      : units(original.units.begin(), original.units.end()), quantity(original) {
    for (Unit& u : units)
      if (u.displayText == text) u = {u.displayText, toBase, fromBase};
    quantity.units = units;
  }
};

Rule Mul(double k) { return {Rule::Op::Mul, k, 0}; }
Rule Div(double k) { return {Rule::Op::Div, k, 0}; }

// The check has teeth: a constant a hundred thousandth off, either way and in
// either rule, is caught and named; half a millionth passes.
TEST(EngineReference, AConstantPlantedOffIsCaught) {
  const Quantity& length = *FindQuantity("Length");
  const Quantity& energy = *FindQuantity("Energy");
  const Quantity& temperature = *FindQuantity("Temperature");
  const std::vector<std::string> none;
  ASSERT_EQ(Strays(length), none);

  for (double off : {1 + 1e-5, 1 - 1e-5}) {
    SCOPED_TRACE(off);
    PlantedQuantity inch(length, "inch (in)", Mul(0.0254 * off), Div(0.0254 * off));
    ASSERT_EQ(Strays(inch.quantity).size(), 1u);
    EXPECT_EQ(Strays(inch.quantity)[0].rfind("inch (in): ", 0), 0u) << Strays(inch.quantity)[0];

    PlantedQuantity backOnly(length, "inch (in)", Mul(0.0254), Div(0.0254 * off));
    EXPECT_EQ(Strays(backOnly.quantity).size(), 1u);

    PlantedQuantity joule(energy, "joule (W·s)  (newton-metre)  (J)", Div(1000 * off), Mul(1000 * off));
    EXPECT_EQ(Strays(joule.quantity).size(), 1u);

    PlantedQuantity fahrenheit(temperature, "Fahrenheit (°F)", {Rule::Op::SubDiv, 1.8 * off, 32},
                               {Rule::Op::MulAdd, 1.8 * off, 32});
    EXPECT_EQ(Strays(fahrenheit.quantity).size(), 1u);
  }

  PlantedQuantity close(length, "inch (in)", Mul(0.0254 * (1 + 5e-7)), Div(0.0254 * (1 + 5e-7)));
  EXPECT_EQ(Strays(close.quantity), none);
}

}  // namespace
}  // namespace tavolen
