// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Finding units by the names people type: the command line, its completion
// and the window's unit lists all go through here.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"

namespace tavolen {

struct UnitRef {
  const Quantity* quantity = nullptr;
  const Unit* unit = nullptr;
  friend bool operator==(const UnitRef&, const UnitRef&) = default;
};

// Runs the tests in order over all items; the first test that accepts any
// item decides, and found holds the items it accepts, in order. Returns the
// deciding test's place, 1 for the first; 0 when none accepts anything.
template <class T, class... Tests>
std::size_t FirstTier(std::span<const T> items, std::vector<T>& found, Tests&&... tests) {
  std::size_t tier = 0, decided = 0;
  auto run = [&](auto& test) {
    ++tier;
    if (!found.empty()) return;
    for (const T& item : items)
      if (test(item)) found.push_back(item);
    if (!found.empty()) decided = tier;
  };
  (run(tests), ...);
  return decided;
}

// The ways a typed name can fit a unit, in the order they are tried; the
// first way that fits any unit decides, and every unit it fits is found.
//   Text          the full text, exactly
//   Symbol        the text in any of its parentheses, case-sensitive ("kPa",
//                 "mmHg", "C" for "coulomb (C) (A·s)"); a temperature's
//                 "°C" also as "C", "degC" or "deg C"
//   Name          the full text, or the name (the text without its
//                 parentheses), ignoring case, word by word ("kilowatt hour")
//   Qualified     the name without its qualifiers ("US", "statute"...):
//                 "mile" is "US statute mile (mi)"
//   Variant       the same after the ordinary variants: American and British
//                 spellings, plurals ("feet", "inches"), "degrees Celsius"
//   Alias         an everyday abbreviation (engine/unit_aliases.h: "mph",
//                 "tbsp"); "sq"/"square", "cu"/"cubic" and ASCII powers
//                 ("sq ft", "m2", "m^3", "kg/m3"); "/" parts rewritten
//                 one by one ("g/cc", "mi/hr"); a symbol after qualifiers
//                 ("US gal")
//   SymbolVariant a symbol with "u" or "micro" for "µ", or in another case
//                 when case tells no symbols apart ("kwh", "KPA"; not "mw",
//                 which could be "MW" or "mW")
//   Words         the name's words among others ("nautical" in "US nautical
//                 mile"), variants included
//   Prefix        the start of the full text, ignoring case
// Words and Prefix want at least three characters: no guess from a letter
// or two ("me" finds no metre).
//
// Qualifiers narrow every way but Text: US, U.S., American; UK, imperial,
// British; CAN, Canadian; dry; liquid. A unit whose text says "dry" is
// found only when "dry" is typed or scope is its quantity, as people mean
// the liquid measure otherwise. A name of qualifiers alone finds nothing
// but a symbol ("US" for "cable (US)").
// Case is folded for ASCII only. An empty name, or one longer than
// kLongestName bytes, finds nothing.
inline constexpr std::size_t kLongestName = 256;
enum class FoundBy : unsigned char {
  Nothing, Text, Symbol, Name, Qualified, Variant, Alias, SymbolVariant, Words, Prefix
};

struct FoundUnits {
  FoundBy by = FoundBy::Nothing;
  std::vector<UnitRef> units;  // catalogue order
};

// Over one quantity (a catalogue quantity or a copy of one), or over every
// quantity when scope is nullptr. The records found are the catalogue's own,
// so a conversion is the same whichever way a unit was named.
FoundUnits FindUnits(std::string_view typed, const Quantity* scope = nullptr);

// False only when FindUnits(typed) over every quantity finds nothing:
// a cheap look before the search for a word that is most likely no unit
// ("firefox", "photos"). Decides words of ASCII letters; true for the rest.
bool MightNameUnit(std::string_view typed);

// At most three units whose text, symbol, name or everyday abbreviation is a
// few edits from typed (nearest first); none when nothing is close. Costs
// time in proportion to typed's length, for any length.
std::vector<UnitRef> SuggestUnits(std::string_view typed, const Quantity* scope = nullptr);

// The texts inside a unit's parentheses, in order ("W·s", "newton-metre", "J"
// for "joule (W·s)  (newton-metre)  (J)").
std::vector<std::string_view> ParenthesisedTexts(std::string_view displayText);

// What a unit is typed as when completing a name: its symbols (the
// parenthesised texts that are no qualifier such as "U.S." or "0°C").
std::vector<std::string_view> CompletionSymbols(std::string_view displayText);

}  // namespace tavolen
