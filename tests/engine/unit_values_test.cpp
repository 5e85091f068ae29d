// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Known conversions, checked bit for bit. The unit tables were transcribed by
// a script; these rows are the independent check that the constants and
// operations came out right: the values the written constants have always
// produced, and for a unit taken to its definition the value that gives (the
// definitions themselves are checked in reference_test.cpp).
#include <cmath>
#include <ostream>
#include <string>

#include "engine/pipeline.h"
#include "test_support.h"

namespace tavolen {
namespace {

using testing::IsKind;
using testing::IsValue;
using Kind = Outcome::Kind;

struct Row {
  const char* quantity;
  const char* from;
  const char* to;
  const char* value;
  Kind kind;
  double expected;  // only for Kind::Value
};

constexpr Kind V = Kind::Value;
constexpr Kind Over = Kind::Overflow;
constexpr Kind NaN = Kind::NotANumber;

const Row kRows[] = {
    // Length, area, volume, time and motion
    {"Length", "foot (ft)", "inch (in)", "1", V, 12.000000000000002},
    {"Length", "parsec (pc)", "light year", "1", V, 3.2615637771674333},
    {"Angle", "revolution (r)", "degree (°)", "1", V, 360},
    {"Angle", "right angle (L)", "degree (°)", "1", V, 89.99998127603166},
    {"Angular Velocity", "revolution per minute (r/min)", "revolution per second (r/s)", "60", V, 0.9999999987267604},
    {"Time", "year (a)", "day (d)", "1", V, 365},
    {"Time", "month", "day (d)", "1", V, 30.416666666666668},
    {"Length", "caliber", "inch (in)", "1", V, 0.01},
    {"Length", "inch (in)", "caliber", "1", V, 100},
    {"Volume (Dry)", "cubic metre (m³)", "litre (l)", "1", V, 1000.0000000000001},
    {"Volume (Liquid)", "cubic metre (m³)", "litre (l)", "1", V, 1000},
    {"Velocity", "knots", "kilometres per hour (km/h)", "1", V, 1.851999984},
    {"Velocity", "speed of light (c)", "kilometres per second (km/s)", "1", V, 299792.458},
    {"Area", "barn (b)", "square metre (m²)", "1", V, 1 / std::pow(10.0, 28)},
    {"Volume (Liquid)", "cup (U.S.)", "cup (U.S.)", "1", V, 1 * 236.5882365 / 236.5882365},
    {"Length", "parsec (pc)", "metre (m)", "1e300", Over, 0},
    {"Length", "parsec (pc)", "light year", "1e300", Over, 0},
    {"Length", "parsec (pc)", "femtometre (fermi)  (fm)", "1e300", Over, 0},
    {"Length", "foot (ft)", "inch (in)", "-1", V, -12.000000000000002},
    {"Length", "foot (ft)", "inch (in)", "0", V, 0},

    // Mass, force and fluids
    {"Mass", "kilogram (kg)", "pound (lb)", "1", V, 2.2046226218487757},
    {"Mass", "pound (lb)", "kilogram (kg)", "1", V, 0.45359237},
    {"Mass", "tonne (metric ton) (t)", "kilogram (kg)", "1", V, 999.9999900895622},
    {"Mass", "carat", "milligram (mg)", "1", V, 200},
    {"Force", "kip", "pound force (avoirdupois)  (lbf)", "1", V, 999.999913507127},
    {"Force", "kilogram force (kgf)", "newton (N)", "1", V, 9.80665},
    {"Torque", "kilogram force-metre (kgf·m)", "newton-metre (N·m) (kg·m²/s²)", "1", V, 9.80665},
    {"Pressure and Stress", "atmospheres (atm)", "torr (0°C) (mmHg)", "1", V, 760},
    {"Pressure and Stress", "atmospheres (atm)", "inch of Hg (0°C) (inHg)", "1", V, 29.92124356615747},
    {"Pressure and Stress", "inch of Hg (0°C) (inHg)", "inch of water (4°C) (inH2O)", "1", V, 13.595482612151821},
    {"Dynamic Viscosity", "reyn", "pound force-second/square foot", "1", V, 144},
    {"Kinematic Viscosity", "stokes (St)", "square centimetre/s (cm²/s)", "1", V, 1},
    {"Kinematic Viscosity", "square metre per second (m²/s)", "stokes (St)", "1", V, 10000},
    {"Density", "gram per cubic centimetre (g/cm³)", "kilogram per cubic metre (kg/m³)", "1", V, 999.9999999999999},
    // Mass reads leniently: trailing letters are dropped, letters alone read as 0.
    {"Mass", "pound (lb)", "pound (lb)", "12kg", V, 12},
    {"Mass", "pound (lb)", "pound (lb)", "kg", V, 0},
    {"Mass", "kilogram (kg)", "pound (lb)", "12abc", V, 26.455471462185308},
    // Every other quantity reads strictly and refuses both.
    {"Force", "newton (N)", "newton (N)", "12kg", NaN, 0},
    {"Force", "newton (N)", "newton (N)", "kg", NaN, 0},
    {"Pressure and Stress", "atmospheres (atm)", "psi (lbf/in²)", "12kg", NaN, 0},
    {"Density", "pound per cubic foot (lb/ft³)", "pound per cubic inch (lb/in³)", "abc", NaN, 0},
    {"Mass", "pound (lb)", "kilogram (kg)", "-1", V, -0.45359237},
    {"Mass", "carat", "milligram (mg)", "0", V, 0},

    // Energy and heat
    {"Temperature", "Celsius (°C)", "Fahrenheit (°F)", "100", V, 212},
    {"Temperature", "Fahrenheit (°F)", "Celsius (°C)", "-40", V, -40},
    {"Temperature", "Fahrenheit (°F)", "Kelvin (K)", "32", V, 273.15},
    {"Temperature", "Kelvin (K)", "Celsius (°C)", "0", V, -273.15},
    {"Temperature", "Celsius (°C)", "Rankine (°R)", "0", V, 491.66999999999996},
    {"Temperature", "Fahrenheit (°F)", "Rankine (°R)", "0", V, 459.66999999999996},
    {"Temperature", "Rankine (°R)", "Celsius (°C)", "491.67", V, 0},
    {"Temperature", "Fahrenheit (°F)", "Celsius (°C)", "98.6", V, 36.99999999999999},
    {"Temperature", "Réaumur (°Re)", "Celsius (°C)", "80", V, 100},
    {"Temperature", "Celsius (°C)", "Réaumur (°Re)", "100", V, 80},
    {"Energy", "megaton TNT", "joule (W·s)  (newton-metre)  (J)", "1", V, 4.184e+15},
    {"Energy", "gigawatt-hour (GWh)", "kilowatt-hour (kWh)", "1", V, 1000000},
    {"Energy", "electron volt (eV)", "joule (W·s)  (newton-metre)  (J)", "1", V, 1.6021766340000001e-19},
    {"Energy", "megaelectron volt (MeV)", "electron volt (eV)", "1", V, 999999.9999999999},
    {"Energy", "British thermal unit (Btu)", "joule (W·s)  (newton-metre)  (J)", "1", V, 1055.05585262},
    {"Power", "Btu per minute (Btu/min)", "Btu per second (Btu/s)", "60", V, 1},
    {"Power", "Btu per second (Btu/s)", "Btu per hour (Btu/h)", "1", V, 3600},
    {"Power", "kilocalorie per second (kcal/s)", "calorie per second (cal/s)", "1", V, 1000.0000000000001},
    {"Power", "horsepower (electric) (hp)", "kilowatt (kW)", "1", V, 0.746},
    {"Power", "horsepower (broiler)", "watt (kg·m²/s³) (J/s) (N·m/s) (W)", "1", V, 9809.5},
    {"Power Density", "langley per second", "calorie/cm²-second (cal/cm²·s)", "1", V, 1},
    {"Thermal Conductivity", "watt/m·K (W/m·K) (kg·m/K·s³)", "kilowatt per metre-kelvin (kW/m·K)", "1", V, 0.001},
    {"Thermal Conductivity", "calorie/second·cm·°C (cal/s·cm·°C)", "watt/m·K (W/m·K) (kg·m/K·s³)", "1", V, 418.40000000000003},
    {"Energy", "megaton TNT", "kilojoule (kJ)", "1e300", Over, 0},
    {"Energy", "megaton TNT", "megaton TNT", "1e300", Over, 0},
    // The base value is fine here; the result is what overflows.
    {"Energy", "kilojoule (kJ)", "attojoule (aJ)", "1e300", Over, 0},
    {"Energy", "kilojoule (kJ)", "kilojoule (kJ)", "1e300", V, 1e300},
    {"Temperature", "Kelvin (K)", "Celsius (°C)", "-10", V, -283.15},
    {"Temperature", "Celsius (°C)", "Fahrenheit (°F)", "0", V, 32},
    {"Power", "horsepower (electric) (hp)", "kilowatt (kW)", "-1", V, -0.746},

    // Electricity and magnetism
    {"Electric Field Strength", "volt per mil (V/mil)", "volt per metre (V/m) (kg·m/A·s³)", "1", V, 39370.07874015748},
    {"Electric Field Strength", "volt per mil (V/mil)", "kilovolt per inch (kV/in)", "1", V, 1},
    {"Electric Field Strength", "newton per coulomb (N/C)", "volt per metre (V/m) (kg·m/A·s³)", "1", V, 1},
    {"Charge", "faraday (F)", "coulomb (C) (A·s)", "1", V, 96485.33212331001},
    {"Charge", "ampere-hour (A·h)", "faraday (F)", "1", V, 0.03731137076254383},
    {"Charge", "coulomb (C) (A·s)", "electron charge (e)", "1", V, 6.241509074460762e+18},
    {"Charge", "statcoulomb", "franklin (Fr)", "1", V, 1},
    {"Capacitance", "abfarad", "statfarad", "1", V, 8.987551787368177e+20},
    {"Conductance", "siemens (S) (A²·s³/kg·m²)", "statmho", "1", V, 898755178736.8176},
    {"Conductance", "mho (mho)", "micromho (µmho)", "1", V, 1000000},
    {"Magnetic Field Strength", "oersted (Oe)", "ampere per metre (A/m)", "1", V, 79.57747154594767},
    {"Magnetic Field Strength", "ampere-turn per inch (At/in)", "ampere-turn per metre (At/m)", "1", V, 39.37007874015748},
    {"Magnetic Flux", "weber (Wb) (kg·m²/A·s²)", "maxwell (Mx)", "1", V, 100000000},
    {"Magnetic Flux", "unit pole (emu)", "maxwell (Mx)", "1", V, 12.566370614359174},
    {"Magnetic Flux Density", "tesla (T) (kg/A·s²)", "gamma", "1", V, 1e+09},
    {"Magnetic Flux Density", "gamma", "gauss (G)", "1", V, 1e-05},
    {"Magnetomotive Force", "gilbert (Gb)", "ampere-turn (At)", "1", V, 0.7957747154594768},
    {"Magnetomotive Force", "oersted-centimetre", "gilbert (Gb)", "1", V, 1},
    {"Capacitance", "abfarad", "farad (F) (A²·s^4/kg·m²)", "1e300", Over, 0},
    {"Capacitance", "abfarad", "statfarad", "1e300", Over, 0},
    // No rule has an offset: the sign carries through, and 0 stays 0.
    {"Electric Field Strength", "volt per mil (V/mil)", "volt per metre (V/m) (kg·m/A·s³)", "-1", V, -39370.07874015748},
    {"Charge", "ampere-hour (A·h)", "faraday (F)", "-1", V, -0.03731137076254383},
    {"Capacitance", "abfarad", "statfarad", "-1", V, -8.987551787368177e+20},
    {"Magnetic Flux", "unit pole (emu)", "maxwell (Mx)", "-1", V, -12.566370614359174},
    {"Magnetic Flux Density", "gamma", "gauss (G)", "-1", V, -1e-05},
    {"Magnetomotive Force", "gilbert (Gb)", "ampere-turn (At)", "-1", V, -0.7957747154594768},
    {"Conductance", "siemens (S) (A²·s³/kg·m²)", "statmho", "0", V, 0},
    {"Magnetic Field Strength", "oersted (Oe)", "ampere per metre (A/m)", "0", V, 0},
    {"Charge", "coulomb (C) (A·s)", "electron charge (e)", "-0", V, -0.0},

    // Light
    {"Illumination", "phot (ph)", "lux (lx) (cd·sr/m²)", "1", V, 9999.999612864},
    {"Illumination", "phot (ph)", "lumen/square centimetre (lm/cm²)", "1", V, 1},
    {"Illumination", "lux (lx) (cd·sr/m²)", "candela steradian per square metre", "1", V, 1},
    {"Illumination", "foot candle (fc)", "lux (lx) (cd·sr/m²)", "1", V, 10.76391},
    {"Light", "candela/square centimetre (cd/cm²)", "candela per square metre (cd/m²)", "1", V, 10000},
    {"Light", "lambert (L)", "candela per square metre (cd/m²)", "1", V, 3183.0988618379065},
    {"Light", "foot-lambert (fL)", "candela per square metre (cd/m²)", "1", V, 3.4262590996353905},
    {"Light", "apostilb (asb)", "candela per square metre (cd/m²)", "1", V, 0.31830988618379064},
    {"Light", "lambert (L)", "foot-lambert (fL)", "1", V, 929.0304},
    {"Light", "candela per square inch (cd/in²)", "kilocandela/square metre (kcd/m²)", "1", V, 1.5500031000062},
    {"Illumination", "phot (ph)", "foot candle (fc)", "1e306", Over, 0},
    {"Illumination", "phot (ph)", "lux (lx) (cd·sr/m²)", "1e306", Over, 0},
    {"Illumination", "phot (ph)", "lux (lx) (cd·sr/m²)", "-1", V, -9999.999612864},
    {"Light", "apostilb (asb)", "candela per square metre (cd/m²)", "-1", V, -0.31830988618379064},
    {"Light", "lambert (L)", "foot-lambert (fL)", "0", V, 0},
};

// Keeps the discovered test names short: the value text says enough next to
// the generated name.
void PrintTo(const Row& row, std::ostream* os) { *os << row.value; }

class KnownConversion : public ::testing::TestWithParam<Row> {};

TEST_P(KnownConversion, GivesExactly) {
  const Row& row = GetParam();
  ASSERT_NE(FindQuantity(row.quantity), nullptr) << row.quantity;
  Outcome outcome = Convert(row.quantity, row.value, row.from, row.to);
  if (row.kind == Kind::Value) {
    EXPECT_TRUE(IsValue(outcome, row.expected));
  } else {
    EXPECT_TRUE(IsKind(outcome, row.kind));
  }
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  const Row& r = info.param;
  std::string value = r.value[0] == '-' ? std::string("minus") + (r.value + 1) : r.value;
  return std::to_string(info.index) + "_" + testing::NamePart(r.quantity) + "_" + testing::NamePart(value) +
         "_" + testing::NamePart(r.from) + "_to_" + testing::NamePart(r.to);
}

INSTANTIATE_TEST_SUITE_P(EngineTables, KnownConversion, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace tavolen
