// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "engine/shortest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tavolen::shortest {
namespace {

// Non-negative whole numbers of any size, enough to state the table's
// definition exactly.
class Big {
 public:
  explicit Big(std::uint64_t v = 0) {
    for (; v != 0; v >>= 32) words_.push_back(static_cast<std::uint32_t>(v));
  }
  Big& Multiply(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::uint32_t& w : words_) {
      carry += static_cast<std::uint64_t>(w) * m;
      w = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
  }
  Big& Add(std::uint64_t v) {  // v below 2^63
    std::uint64_t carry = v;
    for (std::size_t i = 0; carry != 0; ++i) {
      if (i == words_.size()) words_.push_back(0);
      carry += words_[i];
      words_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    return *this;
  }
  // times 2^twos 10^tens, both from 0 up
  Big& Scale(int twos, int tens) {
    for (; twos >= 31; twos -= 31) Multiply(1u << 31);
    Multiply(1u << twos);
    for (int i = 0; i < tens; ++i) Multiply(10);
    return *this;
  }
  friend bool operator<(const Big& a, const Big& b) {
    if (a.words_.size() != b.words_.size()) return a.words_.size() < b.words_.size();
    return std::lexicographical_compare(a.words_.rbegin(), a.words_.rend(), b.words_.rbegin(), b.words_.rend());
  }

 private:
  std::vector<std::uint32_t> words_;  // least significant first, no leading zero word
};

// a 2^twos 10^tens, for any signs of the exponents.
struct Term {
  Big a;
  int twos = 0, tens = 0;
};
// Whether x < y (or x <= y), both scaled by the same powers to whole numbers.
bool Less(Term x, Term y, bool orEqual = false) {
  const int twos = std::min(x.twos, y.twos), tens = std::min(x.tens, y.tens);
  x.a.Scale(x.twos - twos, x.tens - tens);
  y.a.Scale(y.twos - twos, y.tens - tens);
  return orEqual ? !(y.a < x.a) : x.a < y.a;
}
Big Of126(std::uint64_t high, std::uint64_t low) {  // high 2^63 + low, low below 2^63
  Big b(high);
  b.Scale(63, 0);
  return b.Add(low);
}

TEST(EngineShortest, FloorLogarithmsAreExact) {
  for (int e = -400; e <= 400; ++e) {
    const int p = FloorLog2Pow10(e);  // 2^p <= 10^e < 2^(p+1)
    EXPECT_TRUE(Less({Big(1), p, 0}, {Big(1), 0, e}, true) && Less({Big(1), 0, e}, {Big(1), p + 1, 0})) << e;
  }
  for (int q = -1100; q <= 1100; ++q) {
    const int k = FloorLog10Pow2(q);  // 10^k <= 2^q < 10^(k+1)
    EXPECT_TRUE(Less({Big(1), 0, k}, {Big(1), q, 0}, true) && Less({Big(1), q, 0}, {Big(1), 0, k + 1})) << q;
    const int k34 = FloorLog10ThreeQuartersPow2(q);  // 4 10^k <= 3 2^q < 4 10^(k+1)
    EXPECT_TRUE(Less({Big(4), 0, k34}, {Big(3), q, 0}, true) && Less({Big(3), q, 0}, {Big(4), 0, k34 + 1}))
        << q;
  }
}

// Each row is floor(10^-k 2^(125 - p)) + 1 with p = FloorLog2Pow10(-k):
// g - 1 <= 10^-k 2^(125 - p) < g.
TEST(EngineShortest, EveryPowerIsItsDefinition) {
  const auto powers = Powers();
  ASSERT_EQ(powers.size(), static_cast<std::size_t>(kHighestPower - kLowestPower + 1));
  for (int k = kLowestPower; k <= kHighestPower; ++k) {
    const PowerOfTen& g = powers[static_cast<std::size_t>(k - kLowestPower)];
    ASSERT_LT(g.low, 1ull << 63) << k;
    ASSERT_GT(g.low, 0u) << k;  // so that g - 1 keeps its high part
    const Term value{Big(1), 125 - FloorLog2Pow10(-k), -k};
    EXPECT_TRUE(Less({Of126(g.high, g.low - 1), 0, 0}, value, true) && Less(value, {Of126(g.high, g.low), 0, 0}))
        << k;
  }
}

// The digits std::to_chars writes, as significand x 10^exponent.
Decimal FromToChars(double x) {
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
  std::string digits;
  const char* p = text;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exponent = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {std::stoull(digits), exponent - static_cast<int>(digits.size()) + 1};
}

TEST(EngineShortest, DigitsAreToCharsDigits) {
  std::vector<double> values = {DBL_MIN, DBL_MAX, 1.0, 0.1, 0.3, 2.0 / 3, 5e-324 * 4503599627370496.0, 9007199254740991.0,
                                9007199254740992.0, 9007199254740994.0, 1e23, 1e22, 123456789012345678.0, 0.000001,
                                1.7976931348623157e308, 2.2250738585072014e-308, 4.35, 29.392, 1609.344};
  for (int e = -1022; e <= 1023; ++e) {  // powers of two and their neighbours: the narrow gap below
    const double p = std::ldexp(1.0, e);
    values.insert(values.end(), {p, std::nextafter(p, INFINITY)});
    if (e > -1022) values.push_back(std::nextafter(p, 0.0));
  }
  for (int e = -307; e <= 308; ++e) {  // powers of ten and their neighbours
    const double p = std::pow(10.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
  }
  std::mt19937_64 random(5);
  for (int i = 0; i < 400000; ++i) {
    const double x = std::fabs(std::bit_cast<double>(random()));
    if (std::isfinite(x) && x >= DBL_MIN) values.push_back(x);
    // short decimals: digits that read back exactly, at every length
    const std::string text = std::to_string(random() % 100000000000000000ull >> (random() % 57)) + "e" +
                             std::to_string(static_cast<int>(random() % 600) - 300);
    double y = 0;
    std::from_chars(text.data(), text.data() + text.size(), y);
    if (std::isfinite(y) && y >= DBL_MIN) values.push_back(y);
  }
  int failures = 0;
  for (double x : values) {
    const Decimal got = Of(x), want = FromToChars(x);
    if ((got.significand != want.significand || got.exponent != want.exponent) && ++failures <= 10)
      ADD_FAILURE() << "bits " << std::hex << std::bit_cast<std::uint64_t>(x) << std::dec << ": got "
                    << got.significand << "e" << got.exponent << ", std::to_chars " << want.significand << "e"
                    << want.exponent;
  }
}

}  // namespace
}  // namespace tavolen::shortest
