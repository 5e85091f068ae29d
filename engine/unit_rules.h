// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Building blocks of the unit tables. Only the table files include this.
#pragma once

#include "catalogue.h"

namespace tavolen::rules {

// a × 10^n
constexpr Constant E(double a, int n) { return {Constant::Form::Composed, a, n}; }
// 10^n
constexpr Constant Pow10(int n) { return {Constant::Form::PowerOfTen, 1, n}; }
// 2 × a, formed at each use
constexpr Constant Twice(double a) { return {Constant::Form::Twice, a, 0}; }
// 2 × π with π = 4 × atan(1)
constexpr Constant TwoPi() { return {Constant::Form::TwoPi, 0, 0}; }

// The base unit and the units equal to it.
constexpr Unit Base(std::string_view text) { return {text, {}, {}}; }
// v × k to the base, b ÷ k back.
constexpr Unit Times(std::string_view text, Constant k) {
  return {text, {Rule::Op::Mul, k, 0}, {Rule::Op::Div, k, 0}};
}
// v ÷ k to the base, b × k back.
constexpr Unit Per(std::string_view text, Constant k) {
  return {text, {Rule::Op::Div, k, 0}, {Rule::Op::Mul, k, 0}};
}
constexpr Unit Affine(std::string_view text, Rule toBase, Rule fromBase) {
  return {text, toBase, fromBase};
}

}  // namespace tavolen::rules
