// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Reading a typed value and running one conversion through the base unit.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "format.h"

namespace tavolen {

struct Reading {
  enum class Status : unsigned char { Ok, NotANumber, Overflow };
  Status status = Status::NotANumber;
  double value = 0;
};

// Blanks around; optional sign; digits with at most one point and at least
// one digit; optional exponent E/e, optional sign, digits. The point is '.'
// whatever the locale. Too small for a double is no failure: it reads as the
// nearest double (0 or a subnormal).
Reading ReadStrict(std::string_view text);

// Blanks are ignored wherever they stand; the longest leading number counts
// and anything after it is dropped; no leading number reads as 0.
Reading ReadLenient(std::string_view text);

// A typed value as the readings take it from a locale that writes mark: with
// the comma, a comma stands for the point, so "1,5" reads as 1.5 and "1.5"
// still does, while "1,2.3" has two points and stays no number. Thousands
// separators are no part of a number with either mark.
std::string WithDecimalPoint(std::string_view typed, DecimalMark mark);

struct Outcome {
  enum class Kind : unsigned char {
    NoResult,    // a unit not chosen (or, from Convert, no value or no quantity)
    NotANumber,  // the value text does not read as a number
    Overflow,    // typed number, base value or result beyond a double
    Value,
  };
  Kind kind = Kind::NoResult;
  double value = 0;
};

// The value text read as the quantity reads it: leniently for "Mass",
// strictly for every other quantity.
Reading ReadValue(const Quantity& quantity, std::string_view text);

// A conversion whose units are resolved and whose value is read: what
// ConvertQuantity gives for the same texts when both units are known.
inline Outcome ConvertValue(const ResolvedUnit& from, const ResolvedUnit& to, const Reading& value);
// The same from the two rules alone: the initial unit's to the base, the
// final unit's from it.
inline Outcome ConvertValue(const FormedRule& toBase, const FormedRule& fromBase, const Reading& value);

// A quantity's conversion: value text, initial and final unit texts (the
// catalogue's own, never a translation). The to-base rule runs whenever the
// initial unit is known, so it can overflow with no final unit chosen. The
// main window's Calculate comes in here.
Outcome ConvertQuantity(const Quantity& quantity, std::string_view value,
                        std::string_view initialUnit, std::string_view finalUnit);

// The quantity by display name; an empty value or an unknown quantity gives
// no result. For tests and benchmarks: both programs hold the catalogue's
// records and go through ConvertQuantity (the window) or ConvertValue
// (tavolen-convert, which resolves the units itself).
Outcome Convert(std::string_view quantity, std::string_view value,
                std::string_view initialUnit, std::string_view finalUnit);

inline Outcome ConvertValue(const ResolvedUnit& from, const ResolvedUnit& to, const Reading& value) {
  return ConvertValue(from.toBase, to.fromBase, value);
}

inline Outcome ConvertValue(const FormedRule& toBase, const FormedRule& fromBase, const Reading& value) {
  if (value.status == Reading::Status::NotANumber) return {Outcome::Kind::NotANumber, 0};
  if (value.status == Reading::Status::Overflow) return {Outcome::Kind::Overflow, 0};
  const double base = toBase.Apply(value.value);
  if (!std::isfinite(base)) return {Outcome::Kind::Overflow, 0};
  const double result = fromBase.Apply(base);
  if (!std::isfinite(result)) return {Outcome::Kind::Overflow, 0};
  return {Outcome::Kind::Value, result};
}

}  // namespace tavolen
