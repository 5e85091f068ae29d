// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Energy and heat. Temperature is the only quantity with offsets.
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

// base unit "kilojoule (kJ)"
constexpr Unit kEnergyUnits[] = {
    Times("megaton TNT", 4184000000000),  // 4.184e15 J
    Times("gigawatt-hour (GWh)", E(3.6, 9)),
    Times("gigajoule (GJ)", 1000000),
    Times("kilowatt-hour (kWh)", 3600),
    Times("horsepower-hour (hp·h)", 2684.52),  // the mechanical horsepower, 550 ft·lbf/s
    Times("megajoule (MJ)", 1000),
    Times("kilocalorie (kcal)", 4.1868),  // IT calorie
    Times("watt-hour (Wh)", 3.6),
    Times("British thermal unit (Btu)", 1.05505585262),  // IT Btu
    Base("kilojoule (kJ)"),
    Times("calorie (cal)", 0.0041868),  // IT calorie
    Times("foot-pound force (ft·lbf)", 0.001355818),
    Per("joule (W·s)  (newton-metre)  (J)", 1000),
    Per("millijoule (mJ)", 1000000),
    Per("microjoule (µJ)", Pow10(9)),
    Per("nanojoule (nJ)", Pow10(12)),
    Per("attojoule (aJ)", Pow10(21)),
    Per("electron volt (eV)", 6.241509074460763e+21),  // 1 / e
    Per("megaelectron volt (MeV)", 6241509074460763),  // 1 / e
};

// base unit "watt (kg·m²/s³) (J/s) (N·m/s) (W)"
constexpr Unit kPowerUnits[] = {
    Times("megawatt (MW)", 1000000),
    Times("horsepower (broiler)", 9809.5),  // boiler horsepower
    Times("kilocalorie per second (kcal/s)", 4186.8),  // IT calorie
    Times("Btu per second (Btu/s)", 1055.05585262),  // IT Btu
    Times("kilowatt (kW)", 1000),
    Times("horsepower (electric) (hp)", 746),
    Times("horsepower (metric)", 735.49875),  // 75 kgf·m/s
    Times("Btu per minute (Btu/min)", 17.584264210333334),  // IT Btu
    Times("calorie per second (cal/s)", 4.1868),  // IT calorie
    Times("foot-pound force/second (ft·lbf/s)", 1.355818),
    Base("watt (kg·m²/s³) (J/s) (N·m/s) (W)"),
    Times("Btu per hour (Btu/h)", 0.2930710701722222),  // IT Btu
    Per("milliwatt (mW)", 1000),
    Per("erg per second (erg/s)", 10000000),
};

// base unit "kilowatt per square metre (kW/m²)"
constexpr Unit kPowerDensityUnits[] = {
    Times("Btu per square inch-second", 1635.3398422406844),  // IT Btu
    Times("megawatt/square metre (MW/m²)", 1000),
    Times("langley per second", 41.84),  // thermochemical calorie per cm²
    Times("calorie/cm²-second (cal/cm²·s)", 41.84),  // thermochemical calorie
    Times("Btu per square foot-second", 11.356526682226976),  // IT Btu
    Times("horsepower per square foot", 8.029877170865452),  // electric horsepower, 746 W
    Times("watt per square inch (W/in²)", 1.5500031000062),  // 1 / 0.00064516 m²
    Base("kilowatt per square metre (kW/m²)"),
    Per("watt per square foot (W/ft²)", 92.90304),  // 0.09290304 m² per ft², in kW
    Per("Btu/square foot-hour (Btu/ft²·h)", 316.99833062815054),  // IT Btu
    Per("watt per square metre (W/m²)", 1000),
    Per("horsepower per square mile", 3471833.928064343),  // electric horsepower, as per square foot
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
    Times("calorie/second·cm·°C (cal/s·cm·°C)", 4.184),  // thermochemical calorie
    Base("watt/cm·°C (W/cm·°C)"),
    Per("Btu/hour foot-deg F (Btu/h·ft·°F)", 57.77893165429982),  // IT Btu
    Per("watt/m·K (W/m·K) (kg·m/K·s³)", 100),
    Per("(Btu·in/h·ft²·°F)", 693.3471798515978),  // IT Btu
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
