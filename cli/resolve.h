// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Finding quantities and units by the names people type on a command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"
#include "engine/unit_finder.h"

namespace tavolen::cli {

// A name is tried in tiers and the first tier with any match decides; more
// than one match in that tier is ambiguous.
//   quantities: exact display name; settings key (ignoring case); whole
//               display name ignoring case; prefix of it ignoring case.
//   units:      as the engine's unit finder tries them (engine/unit_finder.h).
// The whole-text tier lets "magnetic flux" pick "Magnetic Flux" although it
// is also a prefix of "Magnetic Flux Density". Case is folded for ASCII only.
// An empty name matches nothing.

using UnitRef = tavolen::UnitRef;

// text in double quotes for a message on a terminal: control characters
// (C0, DEL and C1), the bidirectional controls and marks (U+202A to U+202E,
// U+2066 to U+2069, U+200E, U+200F, U+061C), the line and paragraph
// separators (U+2028, U+2029), the invisible U+200B and U+FEFF, and bytes
// that are no UTF-8 are shown escaped: \n, \t, \r, \x1B, \u009B, \u202E,
// \uFEFF, \xFF. No argument can then move the cursor, ring or restyle the
// terminal, reorder what it shows, hide in a message or break its lines.
// The rest, UTF-8 included, stands as typed.
std::string Quoted(std::string_view text);

// The matches of the deciding tier, in catalogue order; empty when none.
std::vector<const Quantity*> MatchQuantities(std::string_view name);
// Over one quantity, or over every quantity when scope is nullptr.
std::vector<UnitRef> MatchUnits(std::string_view name, const Quantity* scope);

// What went wrong, what would be right and how to say it exactly.
struct Problem {
  enum class Kind : unsigned char {
    UnknownQuantity,
    AmbiguousQuantity,  // the name, or the two units, fit several quantities
    UnknownUnit,
    AmbiguousUnit,
    NoCommonQuantity,   // both units known, but no quantity holds both
    AmbiguousSplit,     // the words part into FROM and TO in more than one way
    Usage,              // not VALUE FROM [TO]
    NotANumber,         // the value is no number
    Overflow,           // the value or its conversion is too big for a double
  };
  struct Candidate {
    std::string text;      // a quantity's display name or a unit's display text
    std::string quantity;  // the unit's quantity when none was given; else empty
    friend bool operator==(const Candidate&, const Candidate&) = default;
  };
  Kind kind = Kind::UnknownUnit;
  std::string message;  // one line, without the program's name
  std::vector<Candidate> candidates;
  std::string hint;     // one line, may be empty
};

struct QuantityResolution {
  const Quantity* quantity = nullptr;  // set exactly when there is no problem
  Problem problem;
};

struct ConversionResolution {
  const Quantity* quantity = nullptr;  // all three set exactly when there is no problem
  const Unit* from = nullptr;
  const Unit* to = nullptr;
  Problem problem;
  // One line or empty: the reading set aside when bare C, F or K fit both
  // Temperature and another quantity and Temperature was taken.
  std::string note;
  bool ok() const { return quantity != nullptr; }
};

struct UnitResolution {
  const Quantity* quantity = nullptr;  // both set exactly when there is no problem
  const Unit* unit = nullptr;
  Problem problem;
  std::string note;  // as for a conversion
  bool ok() const { return quantity != nullptr; }
};

QuantityResolution ResolveQuantity(std::string_view name);

// One unit by name, in scope or in the one quantity that holds it; bare
// C, F and K prefer Temperature, with a note.
UnitResolution ResolveUnit(const Quantity* scope, std::string_view name);

// scope is the quantity given with -q, or nullptr: then it is the one
// quantity that holds both units. Readings that all give the same result
// (within 1e-12, relative) are no question: the first is taken ("m³" and
// "l" fit both volumes). When Temperature and other quantities hold the
// pair, Temperature is taken and the note names the others.
ConversionResolution ResolveConversion(const Quantity* scope, std::string_view from,
                                       std::string_view to);

// The problem as lines for standard error, each line ending in '\n':
// "<program>: <message>", the candidates indented one per line (with
// "  [quantity]" when known), then "<program>: <hint>".
std::string Describe(const Problem& problem, std::string_view program);

}  // namespace tavolen::cli
