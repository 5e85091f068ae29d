// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// One conversion: when a value is read, when the rules run, and what the
// caller gets back when something is missing or out of range.
#include <stdexcept>
#include <string>

#include "engine/catalogue.h"
#include "engine/pipeline.h"
#include "engine/routines.h"
#include "test_support.h"

namespace tavolen {
namespace {

using testing::IsKind;
using testing::IsValue;
using testing::SameDouble;
using Kind = Outcome::Kind;

const Quantity& Q(const char* name) {
  const Quantity* q = FindQuantity(name);
  if (q == nullptr) throw std::runtime_error(std::string("no quantity ") + name);
  return *q;
}

TEST(EngineConversion, NoResultWhileAUnitIsNotChosen) {
  for (const char* quantity : {"Length", "Mass", "Temperature"}) {
    SCOPED_TRACE(quantity);
    const Quantity& q = Q(quantity);
    std::string base(q.baseUnit);
    EXPECT_TRUE(IsKind(ConvertQuantity(q, "12", "", ""), Kind::NoResult));
    EXPECT_TRUE(IsKind(ConvertQuantity(q, "12", base, ""), Kind::NoResult));
    EXPECT_TRUE(IsKind(ConvertQuantity(q, "12", "", base), Kind::NoResult));
    EXPECT_TRUE(IsKind(ConvertQuantity(q, "12", base, "no such unit"), Kind::NoResult));
    EXPECT_TRUE(IsValue(ConvertQuantity(q, "12", base, base), 12));
  }
}

// The to-base rule runs as soon as the initial unit is known.
TEST(EngineConversion, BaseValueOverflowsWithNoFinalUnitChosen) {
  EXPECT_TRUE(IsKind(ConvertQuantity(Q("Length"), "1e308", "kilometre (km)", ""), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Length", "1e308", "kilometre (km)", ""), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Length", "-1e308", "kilometre (km)", ""), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Length", "1e308", "kilometre (km)", "metre (m)"), Kind::Overflow));
  // Without the initial unit nothing runs, so nothing overflows.
  EXPECT_TRUE(IsKind(Convert("Length", "1e308", "", "kilometre (km)"), Kind::NoResult));
}

// Strict quantities read the value only once an initial unit is chosen.
TEST(EngineConversion, WithoutAnInitialUnitNothingIsRead) {
  EXPECT_TRUE(IsKind(Convert("Length", "12a", "", ""), Kind::NoResult));
  EXPECT_TRUE(IsKind(Convert("Length", "12a", "", "metre (m)"), Kind::NoResult));
  EXPECT_TRUE(IsKind(Convert("Length", "1e999", "", "metre (m)"), Kind::NoResult));
  EXPECT_TRUE(IsKind(Convert("Length", "12a", "metre (m)", ""), Kind::NotANumber));
}

// "Mass" reads before looking at the units, so its overflow needs no unit.
TEST(EngineConversion, MassReadsLenientlyEvenWithoutUnits) {
  EXPECT_TRUE(IsKind(Convert("Mass", "1e999", "", ""), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Mass", "1e999", "", "pound (lb)"), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Mass", "1e999kg", "pound (lb)", ""), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Mass", "12a", "", ""), Kind::NoResult));
  EXPECT_TRUE(IsKind(Convert("Mass", "abc", "pound (lb)", ""), Kind::NoResult));
}

TEST(EngineConversion, TrailingLettersRefusedInLengthButReadInMass) {
  EXPECT_TRUE(IsKind(Convert("Length", "12a", "metre (m)", "foot (ft)"), Kind::NotANumber));
  EXPECT_TRUE(IsValue(Convert("Mass", "12a", "pound (lb)", "ounce (oz)"), 12 * 16.0));
  EXPECT_TRUE(IsValue(Convert("Mass", "abc", "pound (lb)", "ounce (oz)"), 0));
}

TEST(EngineConversion, BlanksOnlyAreNoNumberExceptInMass) {
  EXPECT_TRUE(IsKind(Convert("Length", "   ", "metre (m)", "foot (ft)"), Kind::NotANumber));
  EXPECT_TRUE(IsKind(Convert("Temperature", " ", "Celsius (°C)", "Kelvin (K)"), Kind::NotANumber));
  EXPECT_TRUE(IsValue(Convert("Mass", "   ", "kilogram (kg)", "pound (lb)"), 0));
}

// An empty value stops before any rule; so does a name that is no quantity.
TEST(EngineConversion, EmptyValueOrUnknownQuantityGivesNoResult) {
  EXPECT_TRUE(IsKind(Convert("Length", "", "metre (m)", "foot (ft)"), Kind::NoResult));
  EXPECT_TRUE(IsKind(Convert("Mass", "", "pound (lb)", "pound (lb)"), Kind::NoResult));
  EXPECT_TRUE(IsKind(Convert("", "12", "metre (m)", "foot (ft)"), Kind::NoResult));
  EXPECT_TRUE(IsKind(Convert("length", "12", "metre (m)", "foot (ft)"), Kind::NoResult));
  EXPECT_TRUE(IsKind(Convert("Lenght", "1e999", "metre (m)", "foot (ft)"), Kind::NoResult));
}

TEST(EngineConversion, TypedNumberOverflowIsReported) {
  EXPECT_TRUE(IsKind(Convert("Length", "1e309", "metre (m)", "metre (m)"), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Temperature", "-1e309", "Celsius (°C)", ""), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Mass", "1e309", "pound (lb)", "pound (lb)"), Kind::Overflow));
}

// A result beyond the range, on the way back from the base unit.
TEST(EngineConversion, ResultOverflowIsReported) {
  EXPECT_TRUE(IsKind(Convert("Length", "1e300", "metre (m)", "femtometre (fermi)  (fm)"), Kind::Overflow));
  EXPECT_TRUE(IsKind(Convert("Area", "-1e290", "square metre (m²)", "barn (b)"), Kind::Overflow));
  EXPECT_TRUE(IsValue(Convert("Length", "1e300", "metre (m)", "kilometre (km)"), 1e300 / 1000));
}

// Too small for a double is no failure: it reads and converts as 0.
TEST(EngineConversion, UnderflowIsNoFailure) {
  EXPECT_TRUE(IsValue(Convert("Length", "1e-400", "metre (m)", "kilometre (km)"), 0));
  EXPECT_TRUE(IsValue(Convert("Area", "1e-300", "barn (b)", "square metre (m²)"), 0));
  EXPECT_TRUE(IsValue(Convert("Length", "1e-310", "kilometre (km)", "metre (m)"), 1e-310 * 1000));
}

// A display text that stands in two quantities takes the chosen quantity's rule.
TEST(EngineConversion, SharedTextsTakeTheChosenQuantitysRule) {
  EXPECT_TRUE(IsValue(Convert("Volume (Liquid)", "1", "litre (l)", "cubic centimetre (cm³)"), 1000));
  EXPECT_TRUE(IsValue(Convert("Volume (Dry)", "1", "litre (l)", "cubic foot (ft³)"), 1 / 28.316846592));
  EXPECT_TRUE(IsValue(Convert("Force", "1", "kilogram force (kgf)", "newton (N)"), 9.80665));
  EXPECT_TRUE(IsValue(Convert("Volume (Liquid)", "1", "cubic inch (in³)", "cubic centimetre (cm³)"), 16.387064));
  EXPECT_TRUE(IsValue(Convert("Volume (Dry)", "1", "cubic inch (in³)", "cubic foot (ft³)"), 1 / 1728.0));
  EXPECT_TRUE(IsValue(Convert("Torque", "1", "kilogram force-metre (kgf·m)", "newton-metre (N·m) (kg·m²/s²)"),
                      9.80665));
  EXPECT_TRUE(IsKind(Convert("Force", "1", "kilogram force-metre (kgf·m)", "newton (N)"), Kind::NoResult));
}

// The energy rules know an erg the lists do not offer; no lookup may find it.
TEST(EngineConversion, UnofferedErgIsNotAUnit) {
  EXPECT_EQ(FindUnit(Q("Energy"), "erg  (dyne-centimetre)"), nullptr);
  EXPECT_TRUE(IsKind(Convert("Energy", "1", "erg  (dyne-centimetre)", "kilojoule (kJ)"), Kind::NoResult));
}

// The named routines are the quantity's conversion and nothing else.
using Routine = Outcome (*)(std::string_view, std::string_view, std::string_view);

struct RoutineRow {
  const char* quantity;
  Routine routine;
  const char* value;
  const char* from;
  const char* to;
};

const RoutineRow kRoutines[] = {
    {"Acceleration", ConvertAcceleration, "2.5", "g (g)", "metres per second squared (m/s²)"},
    {"Angle", ConvertAngle, "2.5", "revolution (r)", "grad (g)"},
    {"Angular Velocity", ConvertAngularVelocity, "2.5", "revolution per second (r/s)", "revolution per day (r/d)"},
    {"Area", ConvertArea, "2.5", "acre", "barn (b)"},
    {"Capacitance", ConvertCapacitance, "2.5", "statfarad", "abfarad"},
    {"Charge", ConvertCharge, "2.5", "faraday (F)", "franklin (Fr)"},
    {"Conductance", ConvertConductance, "2.5", "statmho", "mho (mho)"},
    {"Density", ConvertDensity, "2.5", "ounce per gallon (CAN,UK)", "ton per cubic yard (tn/yd³)"},
    {"Dynamic Viscosity", ConvertDynamicViscosity, "2.5", "reyn", "poise (P) (g/cm·s) (1/rhe)"},
    {"Electric Field Strength", ConvertElectricFieldStrength, "2.5", "kilovolt per inch (kV/in)",
     "newton per coulomb (N/C)"},
    {"Energy", ConvertEnergy, "2.5", "horsepower-hour (hp·h)", "electron volt (eV)"},
    {"Flow", ConvertFlow, "2.5", "gallon per day (U.S.) (gal/d)", "cubic yard per second (yd³/s)"},
    {"Force", ConvertForce, "2.5", "poundal (pdl)", "dyne (dyn)"},
    {"Illumination", ConvertIllumination, "2.5", "lumen/square centimetre (lm/cm²)", "lumen per square metre (lm/m²)"},
    {"Kinematic Viscosity", ConvertKinematicViscosity, "2.5", "square foot per second (ft²/s)", "stokes (St)"},
    {"Length", ConvertLength, "2.5", "astronomical unit (AU)", "angstrom (Å)"},
    {"Light", ConvertLight, "2.5", "foot-lambert (fL)", "apostilb (asb)"},
    {"Magnetic Field Strength", ConvertMagneticFieldStrength, "2.5", "kiloampere per metre (kA/m)", "oersted (Oe)"},
    {"Magnetic Flux", ConvertMagneticFlux, "2.5", "milliweber (mWb)", "unit pole (emu)"},
    {"Magnetic Flux Density", ConvertMagneticFluxDensity, "2.5", "line per square inch", "gamma"},
    {"Magnetomotive Force", ConvertMagnetomotiveForce, "2.5", "kiloampere (kA)", "gilbert (Gb)"},
    {"Mass", ConvertMass, "2.5 kg", "ounce (troy) (ozt)", "grain (gr)"},
    {"Power", ConvertPower, "2.5", "horsepower (metric)", "erg per second (erg/s)"},
    {"Power Density", ConvertPowerDensity, "2.5", "horsepower per square mile", "Btu per square inch-second"},
    {"Pressure and Stress", ConvertPressureAndStress, "2", "atmospheres (atm)", "psi (lbf/in²)"},
    {"Temperature", ConvertTemperature, "2.5", "Rankine (°R)", "Fahrenheit (°F)"},
    {"Thermal Conductivity", ConvertThermalConductivity, "2.5", "(Btu·in/h·ft²·°F)",
     "Btu/hour foot-deg F (Btu/h·ft·°F)"},
    {"Time", ConvertTime, "2.5", "century", "picosecond (ps)"},
    {"Torque", ConvertTorque, "2.5", "ounce force-inch (ozf·in)", "gram force-centimetre"},
    {"Velocity", ConvertVelocity, "2.5", "miles per second (mi/s)", "knots"},
    {"Volume (Dry)", ConvertVolumeDry, "2.5", "pint (U.S. dry) (pt)", "bushel (U.S.)"},
    {"Volume (Liquid)", ConvertVolumeLiquid, "2.5", "minim (UK,CAN)", "barrel of oil (U.S.)"},
};

TEST(EngineRoutines, EachNamedRoutineIsItsQuantitysConversion) {
  ASSERT_EQ(std::size(kRoutines), Catalogue().size());
  for (const RoutineRow& row : kRoutines) {
    SCOPED_TRACE(row.quantity);
    const Quantity& q = Q(row.quantity);
    ASSERT_NE(FindUnit(q, row.from), nullptr) << row.from;
    ASSERT_NE(FindUnit(q, row.to), nullptr) << row.to;
    Outcome expected = ConvertQuantity(q, row.value, row.from, row.to);
    Outcome got = row.routine(row.value, row.from, row.to);
    ASSERT_EQ(expected.kind, Kind::Value);
    EXPECT_TRUE(IsValue(got, expected.value));
    // Routines never fall back on another quantity's table.
    EXPECT_TRUE(IsKind(row.routine("1", "no such unit", row.to), Kind::NoResult));
  }
}

TEST(EngineRoutines, SampleAgreesWithTheTables) {
  EXPECT_TRUE(IsValue(ConvertPressureAndStress("2", "atmospheres (atm)", "psi (lbf/in²)"),
                      2 * 101.325 / 6.894757));
  EXPECT_TRUE(IsValue(ConvertMass("2.5 kg", "ounce (troy) (ozt)", "grain (gr)"),
                      2.5 / 14.583333333333334 / 0.00014285714285714287));
  EXPECT_TRUE(IsValue(ConvertTemperature("2.5", "Rankine (°R)", "Fahrenheit (°F)"),
                      (((2.5 / 1.8) - 273.15) * 1.8) + 32));
}

}  // namespace
}  // namespace tavolen
