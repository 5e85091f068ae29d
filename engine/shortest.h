// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The shortest decimal of a double: the fewest digits that read back as it,
// and of those the nearest it (an even last digit on a tie), which are the
// digits std::to_chars writes. Computed exactly, in integers, from 126-bit
// upper approximations of powers of ten; about twice as fast as asking
// std::to_chars and reading its text.
#pragma once

#include <cstdint>
#include <span>

namespace tavolen::shortest {

// significand x 10^exponent; the significand has no trailing zero.
struct Decimal {
  std::uint64_t significand = 0;
  int exponent = 0;
};

// x positive, finite and normal (DBL_MIN or more).
Decimal Of(double x);

// What the tests check against their definitions.
struct PowerOfTen {
  std::uint64_t high, low;  // g = high x 2^63 + low, low below 2^63
};
inline constexpr int kLowestPower = -324, kHighestPower = 292;
std::span<const PowerOfTen> Powers();  // g for k from kLowestPower on

// floor(q log10 2), floor(log10(3/4 x 2^q)), floor(e log2 10), for |q| and |e| to 1100.
constexpr int FloorLog10Pow2(int q) { return static_cast<int>((q * 661971961083LL) >> 41); }
constexpr int FloorLog10ThreeQuartersPow2(int q) {
  return static_cast<int>((q * 661971961083LL - 274743187321LL) >> 41);
}
constexpr int FloorLog2Pow10(int e) { return static_cast<int>((e * 913124641741LL) >> 38); }

}  // namespace tavolen::shortest
