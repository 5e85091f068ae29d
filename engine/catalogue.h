// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The quantities and units the converter knows. Fixed at build time.
#pragma once

#include <span>
#include <string_view>

namespace tavolen {

// A constant as the unit tables write it. Value() forms a composed constant
// (a × 10^n, 10^n, 2 × π) with that arithmetic in double precision; the
// conversions use it formed once, when the catalogue is built (FormedRule).
struct Constant {
  enum class Form : unsigned char { Plain, Composed, PowerOfTen, Twice, TwoPi };
  Form form = Form::Plain;
  double a = 0;
  int n = 0;

  constexpr Constant() = default;
  constexpr Constant(double plain) : a(plain) {}  // NOLINT: tables read better without casts
  constexpr Constant(Form f, double factor, int power) : form(f), a(factor), n(power) {}

  double Value() const;
  friend constexpr bool operator==(const Constant&, const Constant&) = default;
};

// One step from a unit to the base unit or back. The affine forms exist for
// temperatures only; "offset" is the a of (x - a) / c and its relatives.
struct Rule {
  enum class Op : unsigned char {
    Identity,
    Mul,     // x * k
    Div,     // x / k
    SubDiv,  // (x - offset) / k
    MulAdd,  // (x * k) + offset
    Sub,     // x - offset
    Add,     // x + offset
    DivSub,  // (x / k) - offset
    AddMul,  // (x + offset) * k
  };
  Op op = Op::Identity;
  Constant k{};
  double offset = 0;

  double Apply(double x) const;
  friend constexpr bool operator==(const Rule&, const Rule&) = default;
};

struct Unit {
  std::string_view displayText;
  Rule toBase;
  Rule fromBase;
};

enum class ValueReading : unsigned char { Strict, Lenient };

struct Quantity {
  std::string_view displayName;
  std::string_view settingsKey;
  std::string_view baseUnit;
  std::span<const Unit> units;  // catalogue order
  ValueReading reading = ValueReading::Strict;
};

// All 32 quantities, in the order the quantity list shows them.
std::span<const Quantity> Catalogue();

// Exact, character-for-character lookups; nullptr when nothing matches.
// Both go through an index built once, at the first lookup.
const Quantity* FindQuantity(std::string_view displayName);
const Unit* FindUnit(const Quantity& quantity, std::string_view displayText);

// A rule with its constant already formed: the same operation in the same
// order, with k = Constant::Value() taken once.
struct FormedRule {
  Rule::Op op = Rule::Op::Identity;
  double k = 1;
  double offset = 0;

  double Apply(double x) const {
    switch (op) {
      case Rule::Op::Identity: return x;
      case Rule::Op::Mul: return x * k;
      case Rule::Op::Div: return x / k;
      case Rule::Op::SubDiv: return (x - offset) / k;
      case Rule::Op::MulAdd: return (x * k) + offset;
      case Rule::Op::Sub: return x - offset;
      case Rule::Op::Add: return x + offset;
      case Rule::Op::DivSub: return (x / k) - offset;
      case Rule::Op::AddMul: return (x + offset) * k;
    }
    return x;
  }
};

// A unit resolved once: what a conversion needs without looking at texts.
struct ResolvedUnit {
  const Unit* unit = nullptr;
  FormedRule toBase;
  FormedRule fromBase;
};

// FindUnit's unit in its resolved form; nullptr when nothing matches or the
// quantity is none of the catalogue's.
const ResolvedUnit* FindResolvedUnit(const Quantity& quantity, std::string_view displayText);

// The resolved form of unit, one of quantity.units. For the catalogue's
// quantities it was formed once, when the index was built.
ResolvedUnit Resolve(const Quantity& quantity, const Unit& unit);

}  // namespace tavolen
