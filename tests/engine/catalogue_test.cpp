// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The catalogue's records: names, keys, base units, unit texts and the shape
// of every rule, plus a sample of constants worked out independently.
#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"
#include "engine/pipeline.h"
#include "test_support.h"

namespace tavolen {
namespace {

using testing::IsValue;
using testing::SameDouble;

struct QuantityRow {
  std::string_view name;
  std::string_view key;
  std::string_view base;
  size_t units;
};

// The quantity list, in its order.
constexpr QuantityRow kQuantities[] = {
    {"Acceleration", "acceleration", "foot per second squared (ft/s²)", 5},
    {"Angle", "angle", "radian (rad)", 7},
    {"Angular Velocity", "angularvelocity", "radian per second (rad/s)", 7},
    {"Area", "area", "square metre (m²)", 13},
    {"Capacitance", "capacitance", "farad (F) (A²·s^4/kg·m²)", 3},
    {"Charge", "charge", "coulomb (C) (A·s)", 6},
    {"Conductance", "conductance", "microsiemens (µS)", 5},
    {"Density", "density", "pound per cubic foot (lb/ft³)", 8},
    {"Dynamic Viscosity", "dynamicviscosity", "newton-second/m² (N·s/m²)", 6},
    {"Electric Field Strength", "electricfieldstrength", "kilovolt per metre (kV/m)", 5},
    {"Energy", "energy", "kilojoule (kJ)", 19},
    {"Flow", "flow", "cubic decimetre/second (dm³/s)", 17},
    {"Force", "force", "newton (N)", 8},
    {"Illumination", "illumination", "foot candle (fc)", 7},
    {"Kinematic Viscosity", "kinematicviscosity", "square millimetre per second (mm²/s)", 5},
    {"Length", "length", "metre (m)", 22},
    {"Light", "light", "kilocandela/square metre (kcd/m²)", 8},
    {"Magnetic Field Strength", "magneticfieldstrength", "ampere per metre (A/m)", 6},
    {"Magnetic Flux", "magneticflux", "microweber (µWb)", 6},
    {"Magnetic Flux Density", "magneticfluxdensity", "gauss (G)", 7},
    {"Magnetomotive Force", "magnetomotiveforce", "ampere-turn (At)", 5},
    {"Mass", "mass", "pound (lb)", 12},
    {"Power", "power", "watt (kg·m²/s³) (J/s) (N·m/s) (W)", 14},
    {"Power Density", "powerdensity", "kilowatt per square metre (kW/m²)", 13},
    {"Pressure and Stress", "pressureandstress", "kilopascals (kPa)", 9},
    {"Temperature", "temperature", "Celsius (°C)", 5},
    {"Thermal Conductivity", "thermalconductivity", "watt/cm·°C (W/cm·°C)", 6},
    {"Time", "time", "second (s)", 14},
    {"Torque", "torque", "newton-metre (N·m) (kg·m²/s²)", 8},
    {"Velocity", "velocity", "metres per second (m/s)", 10},
    {"Volume (Dry)", "volume(dry)", "cubic foot (ft³)", 14},
    {"Volume (Liquid)", "volume(liquid)", "cubic centimetre (cm³)", 28},
};

TEST(EngineCatalogue, QuantitiesInListOrderWithKeysBaseUnitsAndCounts) {
  auto all = Catalogue();
  ASSERT_EQ(all.size(), std::size(kQuantities));
  size_t total = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    const QuantityRow& want = kQuantities[i];
    SCOPED_TRACE(std::string(want.name));
    EXPECT_EQ(all[i].displayName, want.name);
    EXPECT_EQ(all[i].settingsKey, want.key);
    EXPECT_EQ(all[i].baseUnit, want.base);
    EXPECT_EQ(all[i].units.size(), want.units);
    EXPECT_EQ(FindQuantity(want.name), &all[i]);
    total += all[i].units.size();
  }
  EXPECT_EQ(total, 308u);
}

TEST(EngineCatalogue, SettingsKeyIsTheNameLowerCaseWithoutBlanks) {
  for (const Quantity& q : Catalogue()) {
    std::string key;
    for (char c : q.displayName)
      if (c != ' ') key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    EXPECT_EQ(q.settingsKey, key) << q.displayName;
  }
}

TEST(EngineCatalogue, OnlyMassReadsLeniently) {
  for (const Quantity& q : Catalogue())
    EXPECT_EQ(q.reading, q.displayName == "Mass" ? ValueReading::Lenient : ValueReading::Strict)
        << q.displayName;
}

TEST(EngineCatalogue, LookupsAreExact) {
  EXPECT_EQ(FindQuantity("length"), nullptr);
  EXPECT_EQ(FindQuantity("Length "), nullptr);
  EXPECT_EQ(FindQuantity(""), nullptr);
  EXPECT_EQ(FindQuantity("Volume(Dry)"), nullptr);
  const Quantity* length = FindQuantity("Length");
  ASSERT_NE(length, nullptr);
  EXPECT_NE(FindUnit(*length, "micrometre (micron)  (µm)"), nullptr);
  EXPECT_EQ(FindUnit(*length, "micrometre (micron) (µm)"), nullptr);
  EXPECT_EQ(FindUnit(*length, "Metre (m)"), nullptr);
  EXPECT_EQ(FindUnit(*length, "metre (m) "), nullptr);
  EXPECT_EQ(FindUnit(*length, ""), nullptr);
  // A text of another quantity is not found here.
  EXPECT_EQ(FindUnit(*length, "litre (l)"), nullptr);
}

TEST(EngineCatalogue, UnitTextsAreUniqueWithinEachQuantity) {
  for (const Quantity& q : Catalogue()) {
    std::set<std::string_view> seen;
    for (const Unit& u : q.units) EXPECT_TRUE(seen.insert(u.displayText).second) << q.displayName << ": " << u.displayText;
  }
}

bool IsIdentity(const Rule& r) { return r.op == Rule::Op::Identity; }

TEST(EngineCatalogue, BaseUnitIsTheFirstIdentityUnit) {
  for (const Quantity& q : Catalogue()) {
    SCOPED_TRACE(std::string(q.displayName));
    const Unit* base = FindUnit(q, q.baseUnit);
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(IsIdentity(base->toBase));
    EXPECT_TRUE(IsIdentity(base->fromBase));
    auto first = std::find_if(q.units.begin(), q.units.end(),
                              [](const Unit& u) { return IsIdentity(u.toBase) && IsIdentity(u.fromBase); });
    ASSERT_NE(first, q.units.end());
    EXPECT_EQ(first->displayText, q.baseUnit);
  }
}

// Units equal to the base unit, besides the base unit itself; no other unit
// may have an identity rule.
TEST(EngineCatalogue, IdentityRulesOnlyWhereTheUnitEqualsTheBase) {
  const std::set<std::string_view> equalToBase = {
      "millilitre (ml)", "litre per second (l/s)", "micromho (µmho)", "ampere-turn per metre (At/m)",
      "newton per weber", "maxwell/square centimetre (Mx/cm²)", "ampere (A)", "lumen per square foot (lm/ft²)",
  };
  size_t found = 0;
  for (const Quantity& q : Catalogue()) {
    for (const Unit& u : q.units) {
      bool identity = IsIdentity(u.toBase) || IsIdentity(u.fromBase);
      if (u.displayText == q.baseUnit) continue;
      if (equalToBase.count(u.displayText)) {
        ++found;
        EXPECT_TRUE(IsIdentity(u.toBase) && IsIdentity(u.fromBase)) << u.displayText;
      } else {
        EXPECT_FALSE(identity) << q.displayName << ": " << u.displayText;
      }
    }
  }
  EXPECT_EQ(found, equalToBase.size());
}

Rule::Op Inverse(Rule::Op op) {
  switch (op) {
    case Rule::Op::Identity: return Rule::Op::Identity;
    case Rule::Op::Mul: return Rule::Op::Div;
    case Rule::Op::Div: return Rule::Op::Mul;
    case Rule::Op::SubDiv: return Rule::Op::MulAdd;
    case Rule::Op::MulAdd: return Rule::Op::SubDiv;
    case Rule::Op::Sub: return Rule::Op::Add;
    case Rule::Op::Add: return Rule::Op::Sub;
    case Rule::Op::DivSub: return Rule::Op::AddMul;
    case Rule::Op::AddMul: return Rule::Op::DivSub;
  }
  return op;
}

bool IsAffine(Rule::Op op) {
  return op != Rule::Op::Identity && op != Rule::Op::Mul && op != Rule::Op::Div;
}

TEST(EngineCatalogue, FromBaseIsTheInverseOperationWithTheSameConstants) {
  for (const Quantity& q : Catalogue()) {
    for (const Unit& u : q.units) {
      SCOPED_TRACE(std::string(q.displayName) + ": " + std::string(u.displayText));
      EXPECT_EQ(u.fromBase.op, Inverse(u.toBase.op));
      EXPECT_EQ(u.fromBase.k, u.toBase.k);
      EXPECT_TRUE(SameDouble(u.fromBase.offset, u.toBase.offset));
      if (IsAffine(u.toBase.op)) {
        EXPECT_EQ(q.displayName, "Temperature");
      } else {
        EXPECT_TRUE(SameDouble(u.toBase.offset, 0));
      }
      if (u.toBase.op != Rule::Op::Identity && u.toBase.op != Rule::Op::Sub) {
        double k = u.toBase.k.Value();
        EXPECT_TRUE(std::isfinite(k) && k > 0) << testing::Text(k);
      }
    }
  }
}

// Relative to the largest magnitude met on the way, since an offset rule
// loses the low bits of a small value against 273.15.
TEST(EngineCatalogue, FromBaseUndoesToBaseNumerically) {
  const double values[] = {1, -1, 0.5, 123.456, -7.25, 1e-5, 98765.4321, 3.0e7};
  for (const Quantity& q : Catalogue()) {
    for (const Unit& u : q.units) {
      for (double v : values) {
        double b = u.toBase.Apply(v);
        double back = u.fromBase.Apply(b);
        double scale = std::max({std::fabs(v), std::fabs(b), std::fabs(u.toBase.offset)});
        EXPECT_LE(std::fabs(back - v), 4 * DBL_EPSILON * scale)
            << q.displayName << ": " << u.displayText << " with " << testing::Text(v) << " came back as "
            << testing::Text(back);
      }
    }
  }
}

// Decodes UTF-8; returns false on a malformed sequence.
bool CodePoints(std::string_view s, std::vector<char32_t>& out) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || s.size() - i <= static_cast<size_t>(extra)) return false;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int j = 1; j <= extra; ++j) {
      unsigned char cc = static_cast<unsigned char>(s[i + j]);
      if ((cc >> 6) != 0x2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

TEST(EngineCatalogue, TextsHoldOnlyAsciiAndTheSevenLatinCharacters) {
  // ² ³ · ° µ (micro sign, not Greek mu) é Å (Latin letter, not the angstrom sign)
  const std::u32string allowed = U"\u00B2\u00B3\u00B7\u00B0\u00B5\u00E9\u00C5";
  auto check = [&](std::string_view text) {
    std::vector<char32_t> cps;
    ASSERT_TRUE(CodePoints(text, cps)) << "malformed UTF-8: " << text;
    for (char32_t cp : cps) {
      bool ok = (cp >= 0x20 && cp < 0x7F) || allowed.find(cp) != std::u32string::npos;
      if (!ok) {
        char hex[16];
        auto [end, ec] = std::to_chars(hex, hex + sizeof hex, static_cast<std::uint32_t>(cp), 16);
        ADD_FAILURE() << text << " holds U+" << std::string(hex, end);
      }
    }
  };
  for (const Quantity& q : Catalogue()) {
    check(q.displayName);
    check(q.baseUnit);
    for (const Unit& u : q.units) check(u.displayText);
  }
}

TEST(EngineCatalogue, SpecialCharactersAreTheRightCodePoints) {
  const Quantity* length = FindQuantity("Length");
  const Quantity* temperature = FindQuantity("Temperature");
  const Quantity* conductance = FindQuantity("Conductance");
  ASSERT_TRUE(length && temperature && conductance);
  EXPECT_NE(FindUnit(*length, "angstrom (\u00C5)"), nullptr);
  EXPECT_NE(FindUnit(*length, "micrometre (micron)  (\u00B5m)"), nullptr);
  EXPECT_NE(FindUnit(*temperature, "R\u00E9aumur (\u00B0Re)"), nullptr);
  EXPECT_NE(FindUnit(*conductance, "microsiemens (\u00B5S)"), nullptr);
  EXPECT_EQ(FindUnit(*conductance, "microsiemens (\u03BCS)"), nullptr);
}

// Exactly these texts hold two blanks in a row; a stray double blank would
// make a unit impossible to find by the text the lists show.
TEST(EngineCatalogue, TextsWithTwoBlanks) {
  const std::set<std::pair<std::string_view, std::string_view>> expected = {
      {"Length", "micrometre (micron)  (µm)"},
      {"Length", "femtometre (fermi)  (fm)"},
      {"Force", "pound force (avoirdupois)  (lbf)"},
      {"Energy", "joule (W·s)  (newton-metre)  (J)"},
  };
  std::set<std::pair<std::string_view, std::string_view>> found;
  for (const Quantity& q : Catalogue()) {
    EXPECT_EQ(q.displayName.find("  "), std::string_view::npos);
    for (const Unit& u : q.units) {
      if (u.displayText.find("  ") != std::string_view::npos) found.insert({q.displayName, u.displayText});
      EXPECT_NE(u.displayText.front(), ' ') << u.displayText;
      EXPECT_NE(u.displayText.back(), ' ') << u.displayText;
    }
  }
  EXPECT_EQ(found, expected);
}

// One unit's value of 1 (or another v) in the base unit, worked out here from
// the tables' text rather than from the engine's records.
struct ConstantRow {
  const char* quantity;
  const char* unit;
  const char* value;
  double toBase;    // the value typed in the unit, taken to the base unit
  double fromBase;  // the same value as a base value, taken to the unit
};

double Pow10(int n) { return std::pow(10.0, n); }
double Pi() { return 4 * std::atan(1.0); }

const ConstantRow kConstants[] = {
    {"Length", "parsec (pc)", "1", 3.085677581491367e16, 1 / 3.085677581491367e16},
    {"Length", "parsec (pc)", "0.7", 0.7 * 3.085677581491367e16, 0.7 / 3.085677581491367e16},
    {"Length", "micrometre (micron)  (µm)", "0.1", 0.1 / (1 * Pow10(6)), 0.1 * (1 * Pow10(6))},
    {"Length", "angstrom (Å)", "3", 3 / (1 * Pow10(10)), 3 * (1 * Pow10(10))},
    // A division stays a division: 3.1 × 0.01 would differ.
    {"Length", "centimetre (cm)", "3.1", 3.1 / 100, 3.1 * 100},
    {"Area", "barn (b)", "1", 1 / Pow10(28), 1 * Pow10(28)},
    {"Area", "square mile (mi²)", "1", 2589988, 1 / 2589988.0},
    // (v × 3.1536) × 10^10 would differ here.
    {"Time", "millenium", "0.7", 0.7 * (3.1536 * Pow10(10)), 0.7 / (3.1536 * Pow10(10))},
    {"Time", "picosecond (ps)", "7", 7 / (1 * Pow10(12)), 7 * (1 * Pow10(12))},
    {"Angle", "revolution (r)", "1", 1 * (2 * Pi()), 1 / (2 * Pi())},
    {"Angle", "revolution (r)", "0.3", 0.3 * (2 * Pi()), 0.3 / (2 * Pi())},
    {"Angle", "second ('')", "0.3", 0.3 / 206264.80624709636, 0.3 * 206264.80624709636},
    {"Angular Velocity", "revolution per second (r/s)", "1", 1 * (2 * 3.141592654), 1 / (2 * 3.141592654)},
    {"Angular Velocity", "revolution per second (r/s)", "0.3", 0.3 * (2 * 3.141592654), 0.3 / (2 * 3.141592654)},
    {"Velocity", "kilometres per hour (km/h)", "1", 1 / 3.6, 1 * 3.6},
    {"Velocity", "kilometres per hour (km/h)", "0.7", 0.7 / 3.6, 0.7 * 3.6},
    {"Acceleration", "miles per hour-second (mi/h·s)", "1", 1.466666667, 1 / 1.466666667},
    {"Flow", "gallon per day (UK,CAN) (gal/d)", "1", 5.26168e-05, 1 / 5.26168e-05},
    {"Mass", "milligram (mg)", "0.3", 0.3 * 2.204622621848776e-06, 0.3 / 2.204622621848776e-06},
    {"Energy", "electron volt (eV)", "0.3", 0.3 / 6.241509074460763e21, 0.3 * 6.241509074460763e21},
    {"Energy", "attojoule (aJ)", "1", 1 / Pow10(21), Pow10(21)},
    {"Energy", "megaton TNT", "0.1", 0.1 * 4.184e12, 0.1 / 4.184e12},
    {"Capacitance", "statfarad", "1", 1 / 898755178736.8176, 898755178736.8176},
    {"Charge", "electron charge (e)", "0.3", 0.3 / 6.241509074460762e18, 0.3 * 6.241509074460762e18},
    {"Conductance", "statmho", "1", 1 / 898755.1787368177, 898755.1787368177},
    {"Magnetic Flux Density", "gamma", "1", 1 / 100000.0, 100000},
    // Temperature: the affine rules in their order of operations.
    {"Temperature", "Fahrenheit (°F)", "1", (1 - 32) / 1.8, (1 * 1.8) + 32},
    {"Temperature", "Fahrenheit (°F)", "98.6", (98.6 - 32) / 1.8, (98.6 * 1.8) + 32},
    {"Temperature", "Fahrenheit (°F)", "-17.3", (-17.3 - 32) / 1.8, (-17.3 * 1.8) + 32},
    {"Temperature", "Réaumur (°Re)", "1", 1 * 1.25, 1 / 1.25},
    {"Temperature", "Kelvin (K)", "1", 1 - 273.15, 1 + 273.15},
    {"Temperature", "Kelvin (K)", "0.1", 0.1 - 273.15, 0.1 + 273.15},
    {"Temperature", "Rankine (°R)", "1", (1 / 1.8) - 273.15, (1 + 273.15) * 1.8},
    {"Temperature", "Rankine (°R)", "0.7", (0.7 / 1.8) - 273.15, (0.7 + 273.15) * 1.8},
    {"Temperature", "Rankine (°R)", "-500.3", (-500.3 / 1.8) - 273.15, (-500.3 + 273.15) * 1.8},
};

void PrintTo(const ConstantRow& row, std::ostream* os) { *os << row.value; }

class UnitConstant : public ::testing::TestWithParam<ConstantRow> {};

TEST_P(UnitConstant, ToAndFromTheBaseUnit) {
  const ConstantRow& row = GetParam();
  const Quantity* q = FindQuantity(row.quantity);
  ASSERT_NE(q, nullptr);
  std::string base(q->baseUnit);
  EXPECT_TRUE(IsValue(ConvertQuantity(*q, row.value, row.unit, base), row.toBase)) << "to the base unit";
  EXPECT_TRUE(IsValue(ConvertQuantity(*q, row.value, base, row.unit), row.fromBase)) << "from the base unit";
}

std::string ConstantName(const ::testing::TestParamInfo<ConstantRow>& info) {
  return std::to_string(info.index) + "_" + testing::NamePart(info.param.quantity) + "_" +
         testing::NamePart(info.param.unit);
}

INSTANTIATE_TEST_SUITE_P(EngineSample, UnitConstant, ::testing::ValuesIn(kConstants), ConstantName);

}  // namespace
}  // namespace tavolen
