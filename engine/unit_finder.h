// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Finding units by the names people type: the command line, its completion
// and the window's unit lists all go through here.
#pragma once

#include <string_view>
#include <vector>

#include "engine/catalogue.h"

namespace tavolen {

struct UnitRef {
  const Quantity* quantity = nullptr;
  const Unit* unit = nullptr;
  friend bool operator==(const UnitRef&, const UnitRef&) = default;
};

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
//   SymbolVariant a symbol with "u" or "micro" for "µ", or in another case
//                 when case tells no symbols apart ("kwh", "KPA"; not "mw",
//                 which could be "MW" or "mW")
//   Words         the name's words among others ("nautical" in "US nautical
//                 mile"), variants included
//   Prefix        the start of the full text, ignoring case
// Case is folded for ASCII only. An empty name finds nothing.
enum class FoundBy : unsigned char {
  Nothing, Text, Symbol, Name, Qualified, Variant, SymbolVariant, Words, Prefix
};

struct FoundUnits {
  FoundBy by = FoundBy::Nothing;
  std::vector<UnitRef> units;  // catalogue order
};

// Over one quantity (a catalogue quantity or a copy of one), or over every
// quantity when scope is nullptr. The records found are the catalogue's own,
// so a conversion is the same whichever way a unit was named.
FoundUnits FindUnits(std::string_view typed, const Quantity* scope = nullptr);

// At most three units whose text, symbol or name is a few edits from typed
// (nearest first); none when nothing is close.
std::vector<UnitRef> SuggestUnits(std::string_view typed, const Quantity* scope = nullptr);

// The texts inside a unit's parentheses, in order ("W·s", "newton-metre", "J"
// for "joule (W·s)  (newton-metre)  (J)").
std::vector<std::string_view> ParenthesisedTexts(std::string_view displayText);

// What a unit is typed as when completing a name: its symbols (the
// parenthesised texts that are no qualifier such as "U.S." or "0°C").
std::vector<std::string_view> CompletionSymbols(std::string_view displayText);

}  // namespace tavolen
