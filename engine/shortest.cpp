// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
//
// The method is Giulietti's ("The Schubfach way to render doubles", 2020):
// with k = floor(log10 2^q), the value c 2^q and the ends of the interval
// that rounds to it, all scaled by 10^-k, are computed to within a quarter
// and rounded to odd, which keeps every comparison below exact. Only one
// multiple of 10^(k+1) can lie in the interval (it is narrower); if it does,
// it is the shortest decimal. Otherwise one of the two multiples of 10^k
// beside the value lies in it, or both do and the nearer is taken.
#include "engine/shortest.h"

#include <bit>

namespace tavolen::shortest {
namespace {

constexpr PowerOfTen kPowers[] = {
#include "engine/shortest_powers.inc"
};
static_assert(std::size(kPowers) == kHighestPower - kLowestPower + 1);

constexpr int kMinExponent = -1074;  // of c 2^q, the lowest q
constexpr std::uint64_t kHidden = 1ull << 52;
constexpr std::uint64_t kMask63 = (1ull << 63) - 1;

// The high half of a x b.
std::uint64_t MultiplyHigh(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  return static_cast<std::uint64_t>((static_cast<unsigned __int128>(a) * b) >> 64);
#else
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32, bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t low = aLow * bLow, middle1 = aHigh * bLow, middle2 = aLow * bHigh;
  const std::uint64_t carry = ((low >> 32) + (middle1 & 0xFFFFFFFFu) + (middle2 & 0xFFFFFFFFu)) >> 32;
  return aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32) + carry;
#endif
}

// g cp / 2^127 rounded to odd (its lowest bit tells whether it was exact).
std::uint64_t RoundToOdd(const PowerOfTen& g, std::uint64_t cp) {
  const std::uint64_t x1 = MultiplyHigh(g.low, cp);
  const std::uint64_t y0 = g.high * cp;
  const std::uint64_t y1 = MultiplyHigh(g.high, cp);
  const std::uint64_t z = (y0 >> 1) + x1;
  const std::uint64_t vbp = y1 + (z >> 63);
  return vbp | (((z & kMask63) + kMask63) >> 63);
}

Decimal Trimmed(std::uint64_t f, int e) {
  // At most 17 digits, and most conversions' results keep all of them.
  while (f % 10 == 0) {
    f /= 10;
    ++e;
  }
  return {f, e};
}

}  // namespace

std::span<const PowerOfTen> Powers() { return kPowers; }

Decimal Of(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t c = kHidden | (bits & (kHidden - 1));
  const int q = biased - 1075;
  // A whole number below 2^53 is its own shortest decimal.
  if (q < 0 && q > -53) {
    const std::uint64_t f = c >> -q;
    if ((f << -q) == c) return Trimmed(f, 0);
  }
  const std::uint64_t out = c & 1;
  const std::uint64_t cb = c << 2;
  const std::uint64_t cbr = cb + 2;
  std::uint64_t cbl;
  int k;
  if (c != kHidden || q == kMinExponent) {
    cbl = cb - 2;  // neighbours at the same distance on both sides
    k = FloorLog10Pow2(q);
  } else {
    cbl = cb - 1;  // a power of two: the neighbour below is half as far
    k = FloorLog10ThreeQuartersPow2(q);
  }
  const int h = q + FloorLog2Pow10(-k) + 2;
  const PowerOfTen& g = kPowers[k - kLowestPower];
  const std::uint64_t vb = RoundToOdd(g, cb << h);
  const std::uint64_t vbl = RoundToOdd(g, cbl << h);
  const std::uint64_t vbr = RoundToOdd(g, cbr << h);

  const std::uint64_t s = vb >> 2;
  if (s >= 100) {
    const std::uint64_t sp10 = 10 * (s / 10);
    const std::uint64_t tp10 = sp10 + 10;
    const bool upin = vbl + out <= sp10 << 2;
    const bool wpin = (tp10 << 2) + out <= vbr;
    if (upin != wpin) return Trimmed(upin ? sp10 : tp10, k);
  }
  const std::uint64_t t = s + 1;
  const bool uin = vbl + out <= s << 2;
  const bool win = (t << 2) + out <= vbr;
  if (uin != win) return Trimmed(uin ? s : t, k);
  const auto cmp = static_cast<std::int64_t>(vb - ((s + t) << 1));
  return Trimmed(cmp < 0 || (cmp == 0 && (s & 1) == 0) ? s : t, k);
}

}  // namespace tavolen::shortest
