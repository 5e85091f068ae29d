// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The unit finder: what each typed name finds, and that every unit can be
// found by its own text, symbol and name.
#include "engine/unit_finder.h"
#include "engine/unit_aliases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavolen {
namespace {

std::string Shown(const FoundUnits& found) {
  std::string s;
  for (const UnitRef& r : found.units)
    s.append(r.unit->displayText).append(" [").append(r.quantity->displayName).append("] ");
  return s;
}

struct FindCase {
  const char* typed;
  const char* scope;  // a quantity, or nullptr for all
  FoundBy by;
  std::vector<const char*> units;  // display texts, catalogue order; empty: nothing found
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class UnitFinderTable : public testing::TestWithParam<FindCase> {};

TEST_P(UnitFinderTable, FindsWhatItMust) {
  const FindCase& c = GetParam();
  const Quantity* scope = c.scope == nullptr ? nullptr : FindQuantity(c.scope);
  if (c.scope != nullptr) {
    ASSERT_NE(scope, nullptr);
  }
  const FoundUnits found = FindUnits(c.typed, scope);
  std::vector<std::string_view> texts;
  for (const UnitRef& r : found.units) texts.push_back(r.unit->displayText);
  EXPECT_EQ(texts, std::vector<std::string_view>(c.units.begin(), c.units.end())) << Shown(found);
  EXPECT_EQ(found.by, c.units.empty() ? FoundBy::Nothing : c.by) << Shown(found);
  if (scope == nullptr && !found.units.empty()) {
    EXPECT_TRUE(MightNameUnit(c.typed));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, UnitFinderTable,
    testing::Values(
        // the full text, exactly
        FindCase{"kilopascals (kPa)", nullptr, FoundBy::Text, {"kilopascals (kPa)"}},
        FindCase{"cubic metre (m³)", nullptr, FoundBy::Text, {"cubic metre (m³)", "cubic metre (m³)"}},
        // a symbol, case-sensitive, in any parentheses
        FindCase{"kPa", nullptr, FoundBy::Symbol, {"kilopascals (kPa)"}},
        FindCase{"mmHg", nullptr, FoundBy::Symbol, {"torr (0°C) (mmHg)"}},
        FindCase{"mJ", nullptr, FoundBy::Symbol, {"millijoule (mJ)"}},
        FindCase{"MJ", nullptr, FoundBy::Symbol, {"megajoule (MJ)"}},
        FindCase{"micron", nullptr, FoundBy::Symbol, {"micrometre (micron)  (µm)"}},
        FindCase{"N·m", nullptr, FoundBy::Symbol, {"newton-metre (N·m) (kg·m²/s²)"}},
        FindCase{"lbf", "Force", FoundBy::Symbol, {"pound force (avoirdupois)  (lbf)"}},
        // a temperature's symbol without its degree sign, or with deg
        FindCase{"C", nullptr, FoundBy::Symbol, {"coulomb (C) (A·s)", "Celsius (°C)"}},
        FindCase{"degC", nullptr, FoundBy::Symbol, {"Celsius (°C)"}},
        FindCase{"deg C", nullptr, FoundBy::Symbol, {"Celsius (°C)"}},
        FindCase{"°F", nullptr, FoundBy::Symbol, {"Fahrenheit (°F)"}},
        FindCase{"degRe", nullptr, FoundBy::Symbol, {"Réaumur (°Re)"}},
        // the text or the name, ignoring case, word by word
        FindCase{"KILOPASCALS (KPA)", nullptr, FoundBy::Name, {"kilopascals (kPa)"}},
        FindCase{"kilometre", nullptr, FoundBy::Name, {"kilometre (km)"}},
        FindCase{"kilowatt-hour", nullptr, FoundBy::Name, {"kilowatt-hour (kWh)"}},
        FindCase{"Kilowatt Hour", nullptr, FoundBy::Name, {"kilowatt-hour (kWh)"}},
        FindCase{"psi", nullptr, FoundBy::Name, {"psi (lbf/in²)"}},
        FindCase{"ounce", nullptr, FoundBy::Name, {"ounce (troy) (ozt)", "ounce (oz)"}},
        FindCase{"minute", nullptr, FoundBy::Name, {"minute (')", "minute (min)"}},
        FindCase{"US nautical mile", nullptr, FoundBy::Name, {"US nautical mile (nmi)"}},
        // the name without its qualifiers
        FindCase{"mile", nullptr, FoundBy::Qualified, {"US statute mile (mi)"}},
        FindCase{"statute mile", nullptr, FoundBy::Qualified, {"US statute mile (mi)"}},
        FindCase{"nautical mile", nullptr, FoundBy::Qualified, {"US nautical mile (nmi)"}},
        // the ordinary variants
        FindCase{"meter", nullptr, FoundBy::Variant, {"metre (m)"}},
        FindCase{"kilometers", nullptr, FoundBy::Variant, {"kilometre (km)"}},
        FindCase{"liter", "Volume (Liquid)", FoundBy::Variant, {"litre (l)"}},
        FindCase{"milliliters", nullptr, FoundBy::Variant, {"millilitre (ml)"}},
        FindCase{"feet", nullptr, FoundBy::Variant, {"foot (ft)"}},
        FindCase{"inches", nullptr, FoundBy::Variant, {"inch (in)"}},
        FindCase{"miles", nullptr, FoundBy::Variant, {"US statute mile (mi)"}},
        FindCase{"pounds", nullptr, FoundBy::Variant, {"pound (lb)"}},
        FindCase{"degrees", nullptr, FoundBy::Variant, {"degree (°)"}},
        FindCase{"centuries", nullptr, FoundBy::Variant, {"century"}},
        FindCase{"millennium", nullptr, FoundBy::Variant, {"millenium"}},
        FindCase{"square feet", nullptr, FoundBy::Variant, {"square foot (ft²)"}},
        FindCase{"degrees Celsius", nullptr, FoundBy::Variant, {"Celsius (°C)"}},
        FindCase{"degree fahrenheit", nullptr, FoundBy::Variant, {"Fahrenheit (°F)"}},
        FindCase{"kelvins", nullptr, FoundBy::Variant, {"Kelvin (K)"}},
        // µ typed as u, micro or Greek mu; a symbol in another case when one fits
        FindCase{"um", nullptr, FoundBy::SymbolVariant, {"micrometre (micron)  (µm)"}},
        FindCase{"us", nullptr, FoundBy::SymbolVariant, {"microsecond (µs)"}},
        FindCase{"microJ", nullptr, FoundBy::SymbolVariant, {"microjoule (µJ)"}},
        FindCase{"\xCE\xBCWb", nullptr, FoundBy::SymbolVariant, {"microweber (µWb)"}},
        FindCase{"kwh", nullptr, FoundBy::SymbolVariant, {"kilowatt-hour (kWh)"}},
        FindCase{"KPA", nullptr, FoundBy::SymbolVariant, {"kilopascals (kPa)"}},
        FindCase{"pt", "Volume (Liquid)", FoundBy::Symbol, {"pint (U.S.) (pt)", "pint (UK,CAN) (pt)"}},
        FindCase{"PT", "Volume (Liquid)", FoundBy::SymbolVariant,
                 {"pint (U.S.) (pt)", "pint (UK,CAN) (pt)"}},
        FindCase{"mj", "Energy", FoundBy::Nothing, {}},  // "MJ" or "mJ": case tells them apart
        // the name's words among others
        FindCase{"nautical", nullptr, FoundBy::Words, {"US nautical mile (nmi)"}},
        FindCase{"troy", nullptr, FoundBy::Symbol, {"ounce (troy) (ozt)"}},
        FindCase{"of oil", nullptr, FoundBy::Words, {"barrel of oil (U.S.)"}},
        FindCase{"inch of", nullptr, FoundBy::Words,
                 {"inch of Hg (0°C) (inHg)", "inch of water (4°C) (inH2O)"}},
        // everyday abbreviations, spelled-out powers and "/" parts
        FindCase{"mph", nullptr, FoundBy::Alias, {"miles per hour (mi/h)"}},
        FindCase{"MPH", nullptr, FoundBy::Alias, {"miles per hour (mi/h)"}},
        FindCase{"kph", nullptr, FoundBy::Alias, {"kilometres per hour (km/h)"}},
        FindCase{"km/hr", nullptr, FoundBy::Alias, {"kilometres per hour (km/h)"}},
        FindCase{"mi/hr", nullptr, FoundBy::Alias, {"miles per hour (mi/h)"}},
        FindCase{"kn", nullptr, FoundBy::Alias, {"knots"}},
        FindCase{"kN", nullptr, FoundBy::Symbol, {"kilonewton (kN)"}},
        FindCase{"hr", nullptr, FoundBy::Alias, {"hour (h)"}},
        FindCase{"hrs", nullptr, FoundBy::Alias, {"hour (h)"}},
        FindCase{"mins", nullptr, FoundBy::Alias, {"minute (min)"}},
        FindCase{"sec", nullptr, FoundBy::Alias, {"second (s)"}},
        FindCase{"yrs", nullptr, FoundBy::Alias, {"year (a)"}},
        FindCase{"lbs", nullptr, FoundBy::Alias, {"pound (lb)"}},
        FindCase{"tbsp", nullptr, FoundBy::Alias,
                 {"tablespoon (UK)", "tablespoon (CAN)", "tablespoon (U.S.)"}},
        FindCase{"cc", nullptr, FoundBy::Alias, {"cubic centimetre (cm³)"}},
        FindCase{"g/cc", nullptr, FoundBy::Alias, {"gram per cubic centimetre (g/cm³)"}},
        FindCase{"ly", nullptr, FoundBy::Alias, {"light year"}},
        FindCase{"Nm", nullptr, FoundBy::Alias,
                 {"joule (W·s)  (newton-metre)  (J)", "newton-metre (N·m) (kg·m²/s²)"}},
        FindCase{"N-m", "Torque", FoundBy::Alias, {"newton-metre (N·m) (kg·m²/s²)"}},
        FindCase{"m2", nullptr, FoundBy::Alias, {"square metre (m²)"}},
        FindCase{"m^2", nullptr, FoundBy::Alias, {"square metre (m²)"}},
        FindCase{"sq ft", nullptr, FoundBy::Alias, {"square foot (ft²)"}},
        FindCase{"sqft", nullptr, FoundBy::Alias, {"square foot (ft²)"}},
        FindCase{"sq mi", nullptr, FoundBy::Alias, {"square mile (mi²)"}},
        FindCase{"m3", "Volume (Liquid)", FoundBy::Alias, {"cubic metre (m³)"}},
        FindCase{"cu ft", "Volume (Liquid)", FoundBy::Alias, {"cubic foot (ft³)"}},
        FindCase{"cubic feet", "Volume (Liquid)", FoundBy::Variant, {"cubic foot (ft³)"}},
        FindCase{"in3", "Volume (Liquid)", FoundBy::Alias, {"cubic inch (in³)"}},
        FindCase{"kg/m3", nullptr, FoundBy::Alias, {"kilogram per cubic metre (kg/m³)"}},
        FindCase{"BTU", nullptr, FoundBy::SymbolVariant, {"British thermal unit (Btu)"}},
        FindCase{"T", nullptr, FoundBy::Symbol, {"tesla (T) (kg/A·s²)"}},
        // qualifiers narrow; a dry measure only when asked for
        FindCase{"US gallon", nullptr, FoundBy::Qualified, {"gallon (U.S.) (gal)"}},
        FindCase{"American gallon", nullptr, FoundBy::Qualified, {"gallon (U.S.) (gal)"}},
        FindCase{"imperial pint", nullptr, FoundBy::Qualified, {"pint (UK,CAN) (pt)"}},
        FindCase{"British gallon", nullptr, FoundBy::Qualified, {"gallon (UK,CAN) (gal)"}},
        FindCase{"Canadian cup", nullptr, FoundBy::Qualified, {"cup (CAN)"}},
        FindCase{"US dry gallon", nullptr, FoundBy::Qualified, {"gallon (U.S. dry) (gal)"}},
        FindCase{"liquid quart", nullptr, FoundBy::Qualified, {"quart (UK,CAN) (qt)", "quart (U.S.) (qt)"}},
        FindCase{"US gal", nullptr, FoundBy::Alias, {"gallon (U.S.) (gal)"}},
        FindCase{"US tbsp", nullptr, FoundBy::Alias, {"tablespoon (U.S.)"}},
        FindCase{"gallon", nullptr, FoundBy::Name,
                 {"gallon (CAN) (gal)", "gallon (UK,CAN) (gal)", "gallon (U.S.) (gal)"}},
        FindCase{"gallon", "Volume (Dry)", FoundBy::Name,
                 {"gallon (U.S. dry) (gal)", "gallon (CAN) (gal)"}},
        FindCase{"cup", nullptr, FoundBy::Name, {"cup (UK)", "cup (CAN)", "cup (U.S.)"}},
        FindCase{"US", nullptr, FoundBy::Symbol, {"cable (US)"}},
        FindCase{"imperial", nullptr, FoundBy::Nothing, {}},
        // no guess from a letter or two
        FindCase{"me", nullptr, FoundBy::Nothing, {}},
        FindCase{"mb", nullptr, FoundBy::Nothing, {}},
        FindCase{"of", nullptr, FoundBy::Nothing, {}},
        FindCase{"met", "Length", FoundBy::Prefix, {"metre (m)"}},
        // the start of the text, ignoring case
        FindCase{"kilom", nullptr, FoundBy::Prefix,
                 {"kilometre (km)", "kilometres per second (km/s)", "kilometres per hour (km/h)"}},
        FindCase{"atmos", nullptr, FoundBy::Prefix, {"atmospheres (atm)"}},
        FindCase{"Torr", nullptr, FoundBy::Name, {"torr (0°C) (mmHg)"}},
        FindCase{"TORR (0", nullptr, FoundBy::Prefix, {"torr (0°C) (mmHg)"}},
        // unknown names stay unknown
        FindCase{"", nullptr, FoundBy::Nothing, {}},
        FindCase{"psii", nullptr, FoundBy::Nothing, {}},
        FindCase{"xyzzy", nullptr, FoundBy::Nothing, {}},
        FindCase{"cubits", nullptr, FoundBy::Nothing, {}},
        FindCase{"mile", "Velocity", FoundBy::Words, {"miles per second (mi/s)", "miles per hour (mi/h)"}},
        FindCase{"qq", nullptr, FoundBy::Nothing, {}},
        FindCase{"deg", "Temperature", FoundBy::Nothing, {}}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::to_string(info.index); });

TEST(UnitFinderScope, ACopyOfACatalogueQuantityFindsTheCatalogueRecords) {
  const Quantity* pressure = FindQuantity("Pressure and Stress");
  ASSERT_NE(pressure, nullptr);
  const Quantity copy = *pressure;
  const FoundUnits found = FindUnits("mmHg", &copy);
  ASSERT_EQ(found.units.size(), 1u);
  EXPECT_EQ(found.units.front().unit, FindUnit(*pressure, "torr (0°C) (mmHg)"));
}

struct SuggestCase {
  const char* typed;
  std::vector<const char*> suggested;
};

TEST(UnitFinderSuggest, NearestNamesOnlyWhenClose) {
  const SuggestCase cases[] = {
      {"psii", {"psi (lbf/in²)"}},
      {"kilometr", {"kilometre (km)"}},
      {"fahrenhiet", {"Fahrenheit (°F)"}},  // a swap is one edit
      {"xyzzy", {}},
      {"zz", {}},
      {"", {}},
      {"mb", {}},  // too short to tell a slip, and no name holds it by chance
      {"mphh", {"miles per hour (mi/h)"}},  // an abbreviation a slip away
      {"tbspp", {"tablespoon (UK)", "tablespoon (CAN)", "tablespoon (U.S.)"}},
  };
  for (const SuggestCase& c : cases) {
    std::vector<std::string_view> got;
    for (const UnitRef& r : SuggestUnits(c.typed)) got.push_back(r.unit->displayText);
    EXPECT_EQ(got, std::vector<std::string_view>(c.suggested.begin(), c.suggested.end())) << c.typed;
  }
  // Long input costs no more than its length: nothing is near it.
  EXPECT_TRUE(SuggestUnits(std::string(128 * 1024, 'k')).empty());
  EXPECT_TRUE(FindUnits(std::string(128 * 1024, 'k')).units.empty());
  // Never more than three.
  EXPECT_LE(SuggestUnits("gallon/secnd").size(), 3u);
  EXPECT_FALSE(SuggestUnits("gallon/secnd").empty());
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool FindsIt(const FoundUnits& found, const Unit& unit) {
  return std::any_of(found.units.begin(), found.units.end(),
                     [&](const UnitRef& r) { return r.unit == &unit; });
}

// Found by a way that comes before any change of case: the typed text is
// another unit's own symbol or name ("G", the gauss, for the name of "g (g)";
// "newton-metre", a gloss of the joule, for the torque's unit), or an
// everyday abbreviation ("kn", the knot, for the kilonewton's "kN").
bool ForAnother(const FoundUnits& found) {
  return found.by == FoundBy::Symbol || found.by == FoundBy::Name || found.by == FoundBy::Alias;
}

// A dry measure is found by its symbol within its own quantity: unscoped,
// people mean the liquid one.
const Quantity* ScopeFor(const Quantity& q, const Unit& u) {
  return u.displayText.find("dry") != std::string_view::npos ? &q : nullptr;
}

// Another unit has a symbol that differs from this one in case alone.
bool CaseTellsApart(std::string_view symbol) {
  for (const Quantity& q : Catalogue())
    for (const Unit& u : q.units)
      for (std::string_view s : ParenthesisedTexts(u.displayText))
        if (s != symbol && Lower(s) == Lower(symbol)) return true;
  return false;
}

// Every unit answers to its full text, its symbols and its name, in any
// case: alone or among the others a name also fits. A symbol is
// case-sensitive, so one in another case may be another unit's own symbol
// ("MJ" for "mJ"), or nothing when case alone tells two apart ("mj").
TEST(UnitFinderEveryUnit, FoundByItsTextSymbolAndNameInAnyCase) {
  for (const Quantity& q : Catalogue()) {
    for (const Unit& u : q.units) {
      const std::string text(u.displayText);
      EXPECT_EQ(FindUnits(text).by, FoundBy::Text) << text;
      for (const std::string& typed : {text, Lower(text), Upper(text)})
        EXPECT_TRUE(FindsIt(FindUnits(typed), u)) << typed;

      std::string name;  // the text without its parentheses
      int depth = 0;
      for (char c : text) {
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (depth == 0) name += c;
      }
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (!name.empty()) {
        for (const std::string& typed : {name, Lower(name), Upper(name)}) {
          const FoundUnits found = FindUnits(typed);
          EXPECT_TRUE(FindsIt(found, u) || ForAnother(found)) << typed << " for " << text;
        }
      }

      for (std::string_view symbol : ParenthesisedTexts(text)) {
        EXPECT_TRUE(FindsIt(FindUnits(symbol, ScopeFor(q, u)), u)) << symbol << " for " << text;
      }
      for (std::string_view symbol : CompletionSymbols(text)) {
        for (const std::string& typed : {Lower(symbol), Upper(symbol)}) {
          const FoundUnits found = FindUnits(typed, ScopeFor(q, u));
          EXPECT_TRUE(FindsIt(found, u) || ForAnother(found) ||
                      (found.by == FoundBy::Nothing && CaseTellsApart(symbol)))
              << typed << " for " << text;
        }
      }
      // Within its own quantity as well.
      EXPECT_TRUE(FindsIt(FindUnits(Lower(text), &q), u)) << text;

      // The look before the search lets every such name through.
      std::vector<std::string> names = {text, Upper(text), name};
      for (std::string_view symbol : ParenthesisedTexts(text)) names.emplace_back(symbol);
      std::string word;
      for (char c : name + " ") {
        if (c == ' ' || c == '-') {
          if (!word.empty()) names.insert(names.end(), {word, word + "s", Upper(word)});
          word.clear();
        } else {
          word += c;
        }
      }
      for (const std::string& typed : names) {
        if (!MightNameUnit(typed)) {
          EXPECT_EQ(Shown(FindUnits(typed)), "") << typed << " for " << text;
        }
      }
    }
  }
}

// The look before the search is never wrong to refuse: whatever it
// refuses, the finder finds nothing for. Swept over the starts of every
// name word and abbreviation, and those with an ending added, whose fate
// only the finder's own rules tell.
TEST(UnitFinderMightName, RefusesOnlyWhatFindsNothing) {
  std::vector<std::string> typed;
  auto starts = [&](std::string_view w) {
    for (std::size_t n = 1; n <= w.size(); ++n) {
      const std::string start(w.substr(0, n));
      for (const char* ending : {"", "s", "es"}) typed.push_back(start + ending);
    }
  };
  for (const Quantity& q : Catalogue())
    for (const Unit& u : q.units) {
      std::string word;
      for (char c : std::string(u.displayText) + " ") {
        if (c == ' ' || c == '-' || c == '(' || c == ')') {
          starts(word);
          word.clear();
        } else {
          word += c;
        }
      }
    }
  for (const UnitAlias& alias : UnitAliases()) {
    starts(alias.typed);
    typed.push_back("u" + std::string(alias.typed));
  }
  std::size_t refused = 0;
  for (const std::string& t : typed) {
    if (MightNameUnit(t)) continue;
    ++refused;
    EXPECT_EQ(Shown(FindUnits(t)), "") << t;
  }
  EXPECT_GT(refused, 0u);  // the sweep reaches words it refuses
}

TEST(UnitFinderMightName, RefusesWordsThatNameNoUnit) {
  for (const char* word : {"firefox", "photos", "downloads", "the", "Firefox", "PHOTOS", "terminal", "settings",
                           "zz", "q", "xyz", "calendar", "music", "documents", "thunderbird"}) {
    EXPECT_FALSE(MightNameUnit(word)) << word;
    EXPECT_EQ(Shown(FindUnits(word)), "") << word;
  }
  // Beyond letters the look decides nothing; the finder does.
  for (const char* word : {"m2", "sq ft", "g/cc", "\xC2\xB5m", "deg. C", "5"}) EXPECT_TRUE(MightNameUnit(word)) << word;
  EXPECT_FALSE(MightNameUnit(""));
  EXPECT_FALSE(MightNameUnit(std::string(kLongestName + 1, 'm')));
}

}  // namespace
}  // namespace tavolen
