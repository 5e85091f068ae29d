// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "format.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/shortest.h"

namespace tavolen {
namespace {

constexpr std::uint64_t kPow10[] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000};

// Rounding works on the shortest decimal that reads back as x: a result
// the program would print as 2.675 rounds to 2.68, not to the 2.67 its binary
// value (2.67499999...) would give. Halves go away from zero.
//
// Leading significant digits of |x| (no leading zeros) and the decimal
// exponent of the first: value = d1.d2d3... x 10^exponent. More digits than
// the patterns ever look at are not kept.
struct Digits {
  char d[17];
  int count = 0;
  int exponent = 0;
};

// The first `keep` digits as a whole number, rounded on the digit after them
// (5 or more rounds up); keep may be 0 (then the result is 0 or 1) or less.
std::uint64_t Leading(const Digits& s, int keep) {
  if (keep < 0) return 0;
  std::uint64_t n = 0;
  for (int i = 0; i < keep; ++i) n = n * 10 + static_cast<unsigned>(i < s.count ? s.d[i] - '0' : 0);
  if (keep < s.count && s.d[keep] >= '5') ++n;
  return n;
}

// |x| x 10^places rounded to a whole number, decided from the binary value
// where that gives the same as the shortest decimal. The product p misses
// the exact |x| x 10^places by at most half its ulp, which is at most
// 10^places ulps of x; the shortest decimal lies within half an ulp of x.
// So outside eight such ulps around a half, p, the exact value and the
// shortest decimal all lie on the same side of it. Says no next to a half;
// the caller then rounds the shortest digits.
bool RoundExactly(double magnitude, int places, std::uint64_t& n) {
  static constexpr double kScale[] = {1, 10, 100, 1000, 10000, 100000};
  const double scale = kScale[places];
  const double p = magnitude * scale;  // below 1e14: whole and fraction are exact
  const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(p));
  const double aboveHalf = (p - static_cast<double>(whole)) - 0.5;
  // 2^floor(log2 |x|), and from it an ulp of x (x is normal here).
  const double power = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) &
                                             0x7FF0000000000000ull);
  const double margin = power * 0x1p-49 * scale;  // eight ulps of x, scaled
  if (std::fabs(aboveHalf) <= margin) return false;
  n = whole + (aboveHalf > 0 ? 1 : 0);
  return true;
}

// The exponent notation's fast road works in extended precision: where
// long double is no wider than double it is not taken.
constexpr bool kExtended = std::numeric_limits<long double>::digits >= 64;

// 10^k as the nearest long double, for k over the whole double range and the
// places beyond it.
class ExtendedPowers {
 public:
  static constexpr int kLowest = -330, kHighest = 340;
  ExtendedPowers() {
    for (int k = kLowest; k <= kHighest; ++k) {
      char text[8] = {'1', 'e'};
      char* end = std::to_chars(text + 2, text + sizeof text, k).ptr;
      std::from_chars(text, end, power_[k - kLowest]);
    }
  }
  long double operator()(int k) const { return power_[k - kLowest]; }

 private:
  long double power_[kHighest - kLowest + 1] = {};
};

const ExtendedPowers& Powers() {
  static const ExtendedPowers powers;
  return powers;
}

// The exponent notation's mantissa m (1 + places digits) and exponent of a
// normal |x|, decided from the binary value as RoundExactly does: y = |x| x
// 10^(places - e) in extended precision lies within a few 2^-63 of its true
// value, the shortest decimal within 2^-53 of x; away from a half both
// round alike. Says no next to a half.
bool RoundExponentExactly(double magnitude, int places, std::uint64_t& m, int& exponent) {
  if constexpr (!kExtended) {
    return false;
  } else {
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    int e = (binary * 78913) >> 18;  // floor(binary x log10 2): the exponent or one below
    const ExtendedPowers& power = Powers();
    long double y = static_cast<long double>(magnitude) * power(places - e);
    if (y >= static_cast<long double>(kPow10[places + 1])) {
      ++e;
      y = static_cast<long double>(magnitude) * power(places - e);
    }
    if (y < static_cast<long double>(kPow10[places])) return false;
    const auto whole = static_cast<std::uint64_t>(y);
    const long double aboveHalf = (y - static_cast<long double>(whole)) - 0.5L;
    if (std::fabs(aboveHalf) <= y * 0x1p-50L) return false;
    m = whole + (aboveHalf > 0 ? 1 : 0);
    if (m == kPow10[places + 1]) {  // 9.9996 -> 10.000: 1.000 and one more
      m = kPow10[places];
      ++e;
    }
    exponent = e;
    return true;
  }
}

// Without a loop: how many digits a result has changes from one line of a
// batch to the next, and a loop's exit would be mispredicted each time.
// bit_width x log10 2 is the count or one more; n | 1 counts as n does (no
// power of ten from 10 up is odd) and gives 0 one digit.
int DigitCount(std::uint64_t n) {
  const int guess = (std::bit_width(n | 1) * 1233) >> 12;
  return std::min(guess + ((n | 1) >= kPow10[guess] ? 1 : 0), 17);
}

// "00" to "99": two digits per division halves the chain of divisions.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` digits of n backwards, ending just before end.
char* WriteBackwards(char* end, std::uint32_t n, int count) {
  for (; count >= 2; count -= 2) {
    const std::uint32_t pair = n % 100;
    n /= 100;
    end -= 2;
    end[0] = kPairs[2 * pair];
    end[1] = kPairs[2 * pair + 1];
  }
  if (count == 1) *--end = static_cast<char>('0' + n % 10);
  return end;
}

// The eight digits of n (below 10^8) as text in one word, the first digit
// in the byte lowest in memory: each step splits every lane of the word in
// two at once (four digits, two, one), with no table and no loop.
std::uint64_t EightDigits(std::uint32_t n) {
  static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);
  constexpr bool little = std::endian::native == std::endian::little;
  const std::uint64_t x = little ? (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32)
                                 : (n % 10000) | (static_cast<std::uint64_t>(n / 10000) << 32);
  const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Full;  // v / 100 for v below 10^4
  const std::uint64_t rest = x - hundreds * 100;
  const std::uint64_t y = little ? hundreds | (rest << 16) : rest | (hundreds << 16);
  const std::uint64_t tens = ((y * 103) >> 10) & 0x000F000F000F000Full;  // v / 10 for v below 100
  const std::uint64_t ones = y - tens * 10;
  return (little ? tens | (ones << 8) : ones | (tens << 8)) | 0x3030303030303030ull;
}

Digits NormalShortestDigits(double magnitude) {
  const shortest::Decimal decimal = shortest::Of(magnitude);
  const int n = DigitCount(decimal.significand);
  // Seventeen places written, zeros past the significant ones: the same
  // work whatever their number, in two stores of eight and one.
  const std::uint64_t all = decimal.significand * kPow10[17 - n];
  const std::uint64_t first = EightDigits(static_cast<std::uint32_t>(all / 1000000000));
  const auto last = static_cast<std::uint32_t>(all % 1000000000);
  const std::uint64_t second = EightDigits(last / 10);
  Digits s;
  std::memcpy(s.d, &first, 8);
  std::memcpy(s.d + 8, &second, 8);
  s.d[16] = static_cast<char>('0' + last % 10);
  s.count = n;
  s.exponent = decimal.exponent + n - 1;
  return s;
}

// A normal double's shortest decimal lies so close to its exact value that
// both round alike at every length the patterns keep, except next to a half.
// A subnormal's can lie far off (5e-324 stands for 4.94065...e-324), so a
// subnormal takes its exact digits instead, from std::to_chars.
Digits ShortestDigits(double magnitude) {
  if (magnitude >= DBL_MIN) return NormalShortestDigits(magnitude);
  char buffer[800];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 770);
  Digits s;
  const char* p = buffer;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.' && s.count < static_cast<int>(sizeof s.d)) s.d[s.count++] = *p;
  ++p;  // d.dddde[+-]xx
  const bool negative = *p++ == '-';
  int e = 0;
  for (; p < end; ++p) e = e * 10 + (*p - '0');
  s.exponent = negative ? -e : e;
  return s;
}

// n / 10^places and n % 10^places. The ordinary range keeps the integer part
// at or below 10^9 and so both within 32 bits; constant divisors are cheap.
void Split(std::uint64_t n, int places, std::uint32_t& integer, std::uint32_t& fraction) {
  std::uint64_t q = n;
  switch (places) {
    case 1: q = n / 10; break;
    case 2: q = n / 100; break;
    case 3: q = n / 1000; break;
    case 4: q = n / 10000; break;
    case 5: q = n / 100000; break;
    default: break;
  }
  integer = static_cast<std::uint32_t>(q);
  fraction = static_cast<std::uint32_t>(n - q * kPow10[places]);
}

// n / 10^places with places decimals; "#" writes nothing for an integer
// part of 0, and 0 with no places is "0" (the text that would be empty).
// Written from its end, with no copies.
char* WriteOrdinary(char* p, std::uint64_t n, int places) {
  std::uint32_t integer = 0, fraction = 0;
  Split(n, places, integer, fraction);
  const int integerDigits = integer != 0 || places == 0 ? DigitCount(integer) : 0;
  char* end = p + integerDigits + (places > 0 ? 1 + places : 0);
  char* q = WriteBackwards(end, fraction, places);
  if (places > 0) *--q = '.';
  WriteBackwards(q, integer, integerDigits);
  return end;
}

// m holds 1 + places digits, the first from 1 to 9.
char* WriteExponent(char* p, std::uint64_t m, int exponent, int places) {
  std::uint32_t first = 0, rest = 0;
  Split(m, places, first, rest);
  char* end = p + 1 + (places > 0 ? 1 + places : 0);
  char* q = WriteBackwards(end, rest, places);
  if (places > 0) *--q = '.';
  *--q = static_cast<char>('0' + first);
  p = end;
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  const auto e = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
  const int digits = DigitCount(e);
  WriteBackwards(p + digits, e, digits);
  return p + digits;
}

// The caption of a finite x; digits, when given, are ShortestDigits(|x|).
std::size_t Caption(double x, int places, const Digits* digits, char* out) {
  const double magnitude = std::fabs(x);
  char* p = out;
  if (x == 0 || (magnitude > 0.001 && magnitude < 1000000000)) {
    std::uint64_t n = 0;
    if (x != 0 && !RoundExactly(magnitude, places, n)) {
      const Digits s = digits != nullptr ? *digits : ShortestDigits(magnitude);
      n = Leading(s, s.exponent + 1 + places);
    }
    // A negative value that rounds to zero is written without its sign
    // ("-0.4" with no decimals gives "0", "-0.002" with one gives ".0").
    if (std::signbit(x) && n != 0) *p++ = '-';
    p = WriteOrdinary(p, n, places);
  } else {
    std::uint64_t m = 0;
    int exponent = 0;
    // Subnormals take their exact digits; given digits cost less than the road.
    if (digits != nullptr || magnitude < DBL_MIN ||
        !RoundExponentExactly(magnitude, places, m, exponent)) {
      const Digits s = digits != nullptr ? *digits : ShortestDigits(magnitude);
      m = Leading(s, 1 + places);
      exponent = s.exponent;
      if (m == kPow10[places + 1]) {  // 9.995 -> 10.00: 1.000 and one more
        m = kPow10[places];
        ++exponent;
      }
    }
    if (std::signbit(x)) *p++ = '-';
    p = WriteExponent(p, m, exponent, places);
  }
  return static_cast<std::size_t>(p - out);
}

std::size_t NotFinite(double x, char* out) {
  const auto [end, ec] = std::to_chars(out, out + kCaptionCapacity, std::isnan(x) ? std::fabs(x) : x);
  return static_cast<std::size_t>(end - out);
}

// std::to_chars(x) from the shortest digits: fixed or scientific, whichever
// is shorter, fixed on a tie. A fixed text of a whole number from 2^53 up
// writes the value's exact digits, not the shortest; that one, rare, goes to
// std::to_chars itself.
char* WriteRaw(char* p, double x, const Digits& s) {
  const int n = s.count;  // the shortest digits have no trailing zeros
  const int e = s.exponent;
  const int scientific = n + (n > 1 ? 1 : 0) + 2 + (e >= 100 || e <= -100 ? 3 : 2);
  const int fixed = e >= 0 ? std::max(e + 1, n + (n > e + 1 ? 1 : 0)) : n + 1 - e;
  if (fixed <= scientific && e + 1 >= n && std::fabs(x) >= 0x1p53)
    return std::to_chars(p, p + 24, x).ptr;
  if (std::signbit(x)) *p++ = '-';
  if (fixed <= scientific) {
    if (e < 0) {
      *p++ = '0';
      *p++ = '.';
      p = std::fill_n(p, -e - 1, '0');
      return std::copy(s.d, s.d + n, p);
    }
    if (e + 1 >= n) {
      p = std::copy(s.d, s.d + n, p);
      return std::fill_n(p, e + 1 - n, '0');
    }
    p = std::copy(s.d, s.d + e + 1, p);
    *p++ = '.';
    return std::copy(s.d + e + 1, s.d + n, p);
  }
  *p++ = s.d[0];
  if (n > 1) {
    *p++ = '.';
    p = std::copy(s.d + 1, s.d + n, p);
  }
  *p++ = 'e';
  *p++ = e < 0 ? '-' : '+';
  const int a = e < 0 ? -e : e;
  if (a < 10) *p++ = '0';
  return std::to_chars(p, p + 3, a).ptr;
}

}  // namespace

std::size_t FormatResult(double x, int decimalPlaces, char* out) {
  if (!std::isfinite(x)) return NotFinite(x, out);
  return Caption(x, std::clamp(decimalPlaces, 0, 5), nullptr, out);
}

std::string FormatResult(double x, int decimalPlaces) {
  char text[kCaptionCapacity];
  return std::string(text, FormatResult(x, decimalPlaces, text));
}

std::string FormatResult(double x, int decimalPlaces, DecimalMark mark) {
  std::string caption = FormatResult(x, decimalPlaces);
  if (mark == DecimalMark::Comma) std::replace(caption.begin(), caption.end(), '.', ',');
  return caption;
}

std::size_t FormatCaptionAndRaw(double x, int decimalPlaces, char* out) {
  const int places = std::clamp(decimalPlaces, 0, 5);
  char* p = out;
  const double magnitude = std::fabs(x);
  if (!std::isfinite(x) || magnitude < DBL_MIN) {  // zero, subnormal, inf, NaN: rare
    p += FormatResult(x, places, p);
    *p++ = '\t';
    return static_cast<std::size_t>(std::to_chars(p, out + kAnswerCapacity, x).ptr - out);
  }
  const Digits s = ShortestDigits(magnitude);
  p += Caption(x, places, &s, p);
  *p++ = '\t';
  return static_cast<std::size_t>(WriteRaw(p, x, s) - out);
}

}  // namespace tavolen
