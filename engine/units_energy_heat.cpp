// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Energy and heat. Temperature is the only quantity with offsets.
// Constants stand as the converter has always used them: they are not to be
// replaced by more precise values, and each quantity keeps its own.
#include "unit_tables.h"

#include "unit_rules.h"

namespace tavolen {

using namespace rules;

namespace {

// base unit "kilojoule (kJ)"
constexpr Unit kEnergyUnits[] = {
    Times("megaton TNT", E(4.2, 12)),
    Times("gigawatt-hour (GWh)", E(3.6, 9)),
    Times("gigajoule (GJ)", 1000000),
    Times("kilowatt-hour (kWh)", 3600),
    Times("horsepower-hour (hp·h)", 2684.52),
    Times("megajoule (MJ)", 1000),
    Times("kilocalorie (kcal)", 4.1868),
    Times("watt-hour (Wh)", 3.6),
    Times("British thermal unit (Btu)", 1.055),
    Base("kilojoule (kJ)"),
    Times("calorie (cal)", 0.0041868),
    Times("foot-pound force (ft·lbf)", 0.001355818),
    Per("joule (W·s)  (newton-metre)  (J)", 1000),
    Per("millijoule (mJ)", 1000000),
    Per("microjoule (µJ)", Pow10(9)),
    Per("nanojoule (nJ)", Pow10(12)),
    Per("attojoule (aJ)", Pow10(21)),
    Per("electron volt (eV)", E(6.24, 21)),
    Per("megaelectron volt (MeV)", E(6.24, 15)),
};

// base unit "watt (kg·m²/s³) (J/s) (N·m/s) (W)"
constexpr Unit kPowerUnits[] = {
    Times("megawatt (MW)", 1000000),
    Times("horsepower (broiler)", 9809.5),
    Times("kilocalorie per second (kcal/s)", 4186.8),
    Times("Btu per second (Btu/s)", 1055.06),
    Times("kilowatt (kW)", 1000),
    Times("horsepower (electric) (hp)", 746),
    Times("horsepower (metric)", 735.6554928),
    Times("Btu per minute (Btu/min)", 17.58707065),
    Times("calorie per second (cal/s)", 4.1868),
    Times("foot-pound force/second (ft·lbf/s)", 1.355818),
    Base("watt (kg·m²/s³) (J/s) (N·m/s) (W)"),
    Times("Btu per hour (Btu/h)", 0.293072),
    Per("milliwatt (mW)", 1000),
    Per("erg per second (erg/s)", 10000000),
};

// base unit "kilowatt per square metre (kW/m²)"
constexpr Unit kPowerDensityUnits[] = {
    Times("Btu per square inch-second", 1635),
    Times("megawatt/square metre (MW/m²)", 1000),
    Times("langley per second", 41.839777),
    Times("calorie/cm²-second (cal/cm²·s)", 41.839777),
    Times("Btu per square foot-second", 11.35716),
    Times("horsepower per square foot", 8.03),
    Times("watt per square inch (W/in²)", 1.55),
    Base("kilowatt per square metre (kW/m²)"),
    Per("watt per square foot (W/ft²)", 92.9),
    Per("Btu/square foot-hour (Btu/ft²·h)", 317),
    Per("watt per square metre (W/m²)", 1000),
    Per("horsepower per square mile", 3472000),
    Per("erg per square centimetre-second", 1000000),
};

// base unit "Celsius (°C)"
constexpr Unit kTemperatureUnits[] = {
    Base("Celsius (°C)"),
    Affine("Fahrenheit (°F)", {Rule::Op::SubDiv, 1.8, 32}, {Rule::Op::MulAdd, 1.8, 32}),
    Times("Réaumur (°Re)", 1.25),
    Affine("Kelvin (K)", {Rule::Op::Sub, {}, 273.15}, {Rule::Op::Add, {}, 273.15}),
    Affine("Rankine (°R)", {Rule::Op::DivSub, 1.8, 273.15}, {Rule::Op::AddMul, 1.8, 273.15}),
};

// base unit "watt/cm·°C (W/cm·°C)"
constexpr Unit kThermalConductivityUnits[] = {
    Times("kilowatt per metre-kelvin (kW/m·K)", 10),
    Times("calorie/second·cm·°C (cal/s·cm·°C)", 4.184),
    Base("watt/cm·°C (W/cm·°C)"),
    Per("Btu/hour foot-deg F (Btu/h·ft·°F)", 57.8),
    Per("watt/m·K (W/m·K) (kg·m/K·s³)", 100),
    Per("(Btu·in/h·ft²·°F)", 693),
};

}  // namespace

extern const Quantity kEnergy = {"Energy", "energy", "kilojoule (kJ)", kEnergyUnits};
extern const Quantity kPower = {"Power", "power", "watt (kg·m²/s³) (J/s) (N·m/s) (W)", kPowerUnits};
extern const Quantity kPowerDensity = {"Power Density", "powerdensity", "kilowatt per square metre (kW/m²)", kPowerDensityUnits};
extern const Quantity kTemperature = {"Temperature", "temperature", "Celsius (°C)", kTemperatureUnits};
extern const Quantity kThermalConductivity = {"Thermal Conductivity", "thermalconductivity", "watt/cm·°C (W/cm·°C)", kThermalConductivityUnits};

Outcome ConvertEnergy(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kEnergy, v, from, to); }
Outcome ConvertPower(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kPower, v, from, to); }
Outcome ConvertPowerDensity(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kPowerDensity, v, from, to); }
Outcome ConvertTemperature(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kTemperature, v, from, to); }
Outcome ConvertThermalConductivity(std::string_view v, std::string_view from, std::string_view to) { return ConvertQuantity(kThermalConductivity, v, from, to); }

}  // namespace tavolen
