// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "cli/resolve.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace tavolen::cli {

void PrintTo(const Problem::Candidate& c, std::ostream* os) {
  *os << '"' << c.text << '"';
  if (!c.quantity.empty()) *os << " [" << c.quantity << ']';
}

namespace {

using Kind = Problem::Kind;
using Candidates = std::vector<Problem::Candidate>;

std::string_view NameOf(const Quantity* q) { return q ? q->displayName : "(none)"; }

// What may not reach a terminal raw in a message: controls, what reorders,
// breaks or hides text, and bytes of no UTF-8.
TEST(CliQuoted, EscapesWhatWouldRestyleReorderBreakOrHide) {
  const struct {
    std::string_view text, shown;
  } cases[] = {
      {"km", "\"km\""},
      {"p\xc3\xa9\xe2\x82\xac", "\"p\xc3\xa9\xe2\x82\xac\""},  // UTF-8 stands
      {"a\nb\tc\rd", "\"a\\nb\\tc\\rd\""},
      {"\x1b[31m\x7f", "\"\\x1B[31m\\x7F\""},
      {"\xc2\x9b", "\"\\u009B\""},
      {"\xe2\x80\xae" "ft", "\"\\u202Eft\""},
      {"\xe2\x81\xa7" "L\xe2\x81\xa9", "\"\\u2067L\\u2069\""},
      {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\"\\u200E\\u200F\\u061C\""},  // marks
      {"a\xe2\x80\xa8" "b\xe2\x80\xa9", "\"a\\u2028b\\u2029\""},          // separators
      {"\xe2\x80\x8bm\xef\xbb\xbf", "\"\\u200Bm\\uFEFF\""},               // invisible
      {"\xef\xbb\xbfLength", "\"\\uFEFFLength\""},                        // a BOM in front
      {"\xe2\x80", "\"\\xE2\\x80\""},
      {"\xff\xfe", "\"\\xFF\\xFE\""},
      {"\xed\xa0\x80", "\"\\xED\\xA0\\x80\""},  // a surrogate
      {"\xc0\xaf", "\"\\xC0\\xAF\""},           // an overlong form
  };
  for (const auto& c : cases) EXPECT_EQ(Quoted(c.text), c.shown) << c.shown;
}

struct QuantityCase {
  const char* name;
  const char* expected;  // the quantity, or nullptr when there is a problem
  Kind kind = Kind::UnknownQuantity;
  Candidates candidates = {};
};

void PrintTo(const QuantityCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

// Letters and digits of a label, the rest as '_'.
std::string Identifier(std::string_view label) {
  std::string name;
  for (char ch : label) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

class CliResolveQuantity : public testing::TestWithParam<QuantityCase> {};

TEST_P(CliResolveQuantity, Tiers) {
  const QuantityCase& c = GetParam();
  const QuantityResolution r = ResolveQuantity(c.name);
  if (c.expected != nullptr) {
    EXPECT_EQ(NameOf(r.quantity), c.expected);
    return;
  }
  EXPECT_EQ(r.quantity, nullptr) << NameOf(r.quantity);
  EXPECT_EQ(r.problem.kind, c.kind);
  if (!c.candidates.empty()) {
    EXPECT_EQ(r.problem.candidates, c.candidates);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliResolveQuantity,
    testing::Values(
        QuantityCase{"Length", "Length"},
        // "Magnetic Flux" is also a prefix of "Magnetic Flux Density": exact wins.
        QuantityCase{"Magnetic Flux", "Magnetic Flux"},
        QuantityCase{"pressureandstress", "Pressure and Stress"},
        QuantityCase{"PressureAndStress", "Pressure and Stress"},
        QuantityCase{"volume(dry)", "Volume (Dry)"},
        QuantityCase{"magnetic flux", "Magnetic Flux"},
        QuantityCase{"pres", "Pressure and Stress"},
        QuantityCase{"TEMP", "Temperature"},
        QuantityCase{"magnetic", nullptr, Kind::AmbiguousQuantity,
                     {{"Magnetic Field Strength", {}},
                      {"Magnetic Flux", {}},
                      {"Magnetic Flux Density", {}}}},
        QuantityCase{"volume", nullptr, Kind::AmbiguousQuantity,
                     {{"Volume (Dry)", {}}, {"Volume (Liquid)", {}}}},
        // Not a prefix: the names that contain it are offered.
        QuantityCase{"flux", nullptr, Kind::UnknownQuantity,
                     {{"Magnetic Flux", {}}, {"Magnetic Flux Density", {}}}},
        QuantityCase{"", nullptr, Kind::UnknownQuantity}),
    [](const testing::TestParamInfo<QuantityCase>& info) {
      return std::to_string(info.index) + "_" + Identifier(info.param.name);
    });

TEST(CliResolveQuantityUnknown, OffersEveryQuantityWhenNothingIsLike) {
  const QuantityResolution r = ResolveQuantity("Weight");
  ASSERT_EQ(r.quantity, nullptr);
  EXPECT_EQ(r.problem.kind, Kind::UnknownQuantity);
  ASSERT_EQ(r.problem.candidates.size(), Catalogue().size());
  EXPECT_EQ(r.problem.candidates.front().text, "Acceleration");
}

struct ConversionCase {
  const char* label;
  const char* scope;  // -q, or nullptr
  const char* from;
  const char* to;
  // when resolved:
  const char* quantity = nullptr;
  const char* fromText = nullptr;
  const char* toText = nullptr;
  // otherwise:
  Kind kind = Kind::UnknownUnit;
  Candidates candidates = {};
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.label; }

class CliResolveConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(CliResolveConversion, Table) {
  const ConversionCase& c = GetParam();
  const Quantity* scope = nullptr;
  if (c.scope != nullptr) {
    scope = FindQuantity(c.scope);
    ASSERT_NE(scope, nullptr) << c.scope;
  }
  const ConversionResolution r = ResolveConversion(scope, c.from, c.to);
  if (c.quantity != nullptr) {
    ASSERT_TRUE(r.ok()) << r.problem.message;
    EXPECT_EQ(r.quantity->displayName, c.quantity);
    EXPECT_EQ(r.from->displayText, c.fromText);
    EXPECT_EQ(r.to->displayText, c.toText);
    return;
  }
  ASSERT_FALSE(r.ok()) << "resolved to " << r.quantity->displayName;
  EXPECT_EQ(r.problem.kind, c.kind) << r.problem.message;
  EXPECT_EQ(r.problem.candidates, c.candidates) << r.problem.message;
  EXPECT_FALSE(r.problem.hint.empty());
}

constexpr const char* kAtm = "atmospheres (atm)";
constexpr const char* kPsi = "psi (lbf/in²)";
constexpr const char* kPressure = "Pressure and Stress";

INSTANTIATE_TEST_SUITE_P(
    Table, CliResolveConversion,
    testing::Values(
        ConversionCase{"exact", nullptr, kAtm, kPsi, kPressure, kAtm, kPsi},
        ConversionCase{"symbol", nullptr, "atm", "lbf/in²", kPressure, kAtm, kPsi},
        ConversionCase{"prefix", nullptr, "psi", "atmos", kPressure, kPsi, kAtm},
        ConversionCase{"prefix ignoring case", nullptr, "KILOPASCALS", "Torr", kPressure,
                       "kilopascals (kPa)", "torr (0°C) (mmHg)"},
        // Symbols keep their case: millijoule and megajoule stay apart.
        ConversionCase{"symbol is case-sensitive", "Energy", "mJ", "MJ", "Energy",
                       "millijoule (mJ)", "megajoule (MJ)"},
        // "g" is the symbol of three units in three quantities; "Gal" picks one.
        ConversionCase{"symbol before prefix", nullptr, "g", "Gal", "Acceleration", "g (g)",
                       "Galileo (Gal)"},
        // "Btu" is a prefix of seven more units of Power and Power Density.
        ConversionCase{"symbol before prefix again", nullptr, "Btu", "kJ", "Energy",
                       "British thermal unit (Btu)", "kilojoule (kJ)"},
        ConversionCase{"quantity inferred", nullptr, "kg", "lb", "Mass", "kilogram (kg)",
                       "pound (lb)"},
        // "inch" fits units of Length and of Pressure; "cm" only Length.
        ConversionCase{"the other unit narrows the quantity", nullptr, "inch", "cm", "Length",
                       "inch (in)", "centimetre (cm)"},
        ConversionCase{"given quantity", "Volume (Dry)", "litre (l)", "cubic metre (m³)",
                       "Volume (Dry)", "litre (l)", "cubic metre (m³)"},
        ConversionCase{"same unit twice", nullptr, "m", "m", "Length", "metre (m)", "metre (m)"},

        ConversionCase{"ambiguous prefix", nullptr, "ounce", "g", nullptr, nullptr, nullptr,
                       Kind::AmbiguousUnit,
                       {{"ounce (troy) (ozt)", "Mass"}, {"ounce (oz)", "Mass"}}},
        ConversionCase{"ambiguous symbol in a given quantity", "Volume (Liquid)", "gal", "l",
                       nullptr, nullptr, nullptr, Kind::AmbiguousUnit,
                       {{"gallon (UK,CAN) (gal)", {}}, {"gallon (U.S.) (gal)", {}}}},
        ConversionCase{"ambiguous TO", nullptr, "kPa", "inch of", nullptr, nullptr, nullptr,
                       Kind::AmbiguousUnit,
                       {{"inch of Hg (0°C) (inHg)", kPressure},
                        {"inch of water (4°C) (inH2O)", kPressure}}},
        ConversionCase{"quantity ambiguous", nullptr, "cubic foot (ft³)", "cubic metre (m³)", nullptr,
                       nullptr, nullptr, Kind::AmbiguousQuantity,
                       {{"cubic foot (ft³)", "Volume (Dry)"}, {"cubic foot (ft³)", "Volume (Liquid)"},
                        {"cubic metre (m³)", "Volume (Dry)"}, {"cubic metre (m³)", "Volume (Liquid)"}}},
        // The rows a new user tried: each converts, suggests or asks which.
        ConversionCase{"mile is the statute mile", nullptr, "mile", "km", "Length",
                       "US statute mile (mi)", "kilometre (km)"},
        ConversionCase{"American spelling", nullptr, "meter", "ft", "Length", "metre (m)",
                       "foot (ft)"},
        ConversionCase{"irregular plural", nullptr, "feet", "m", "Length", "foot (ft)", "metre (m)"},
        ConversionCase{"plural", nullptr, "inches", "cm", "Length", "inch (in)", "centimetre (cm)"},
        ConversionCase{"a slip suggests the nearest", nullptr, "psii", "atm", nullptr, nullptr,
                       nullptr, Kind::UnknownUnit, {{"psi (lbf/in²)", kPressure}}},
        ConversionCase{"charge or temperature reads as temperature", nullptr, "C", "F",
                       "Temperature", "Celsius (°C)", "Fahrenheit (°F)"},
        ConversionCase{"-q settles charge", "Charge", "C", "F", "Charge", "coulomb (C) (A·s)",
                       "faraday (F)"},
        ConversionCase{"-q settles charge or temperature", "Temperature", "C", "F", "Temperature",
                       "Celsius (°C)", "Fahrenheit (°F)"},
        ConversionCase{"symbol in another case", nullptr, "kwh", "J", "Energy",
                       "kilowatt-hour (kWh)", "joule (W·s)  (newton-metre)  (J)"},
        ConversionCase{"a word of the name", nullptr, "nautical", "m", "Length",
                       "US nautical mile (nmi)", "metre (m)"},
        ConversionCase{"unknown, names containing it offered", nullptr, "naut", "m", nullptr,
                       nullptr, nullptr, Kind::UnknownUnit, {{"US nautical mile (nmi)", "Length"}}},
        ConversionCase{"unknown, nothing like it", nullptr, "m", "cubits", nullptr, nullptr,
                       nullptr, Kind::UnknownUnit, {}},
        ConversionCase{"unknown in a given quantity", "Temperature", "centigrade", "K", nullptr,
                       nullptr, nullptr, Kind::UnknownUnit,
                       {{"Celsius (°C)", {}}, {"Fahrenheit (°F)", {}}, {"Réaumur (°Re)", {}},
                        {"Kelvin (K)", {}}, {"Rankine (°R)", {}}}},
        ConversionCase{"empty name", nullptr, "", "m", nullptr, nullptr, nullptr, Kind::UnknownUnit,
                       {}},
        ConversionCase{"no common quantity", nullptr, "kg", "m", nullptr, nullptr, nullptr,
                       Kind::NoCommonQuantity, {{"kilogram (kg)", "Mass"}, {"metre (m)", "Length"}}}),
    [](const testing::TestParamInfo<ConversionCase>& info) {
      return Identifier(info.param.label);
    });

TEST(CliDescribe, MessageCandidatesAndHintOnTheirOwnLines) {
  const ConversionResolution r = ResolveConversion(nullptr, "ounce", "g");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(Describe(r.problem, "tavolen-convert"),
            "tavolen-convert: unit name \"ounce\" is ambiguous; it fits:\n"
            "  ounce (troy) (ozt)  [Mass]\n"
            "  ounce (oz)  [Mass]\n"
            "tavolen-convert: " + r.problem.hint + "\n");
}

}  // namespace
}  // namespace tavolen::cli
