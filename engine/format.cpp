#include "format.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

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

// A normal double's shortest decimal lies so close to its exact value that
// both round alike at every length the patterns keep, except next to a half.
// A subnormal's can lie far off (5e-324 stands for 4.94065...e-324), so a
// subnormal takes its exact digits instead.
Digits ShortestDigits(double magnitude) {
  char buffer[800];
  const bool subnormal = magnitude < DBL_MIN;
  const auto [end, ec] = subnormal ? std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                   std::chars_format::scientific, 770)
                                   : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                   std::chars_format::scientific);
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
// where that gives the same as the shortest decimal: the product is formed
// exactly (p + err), and the shortest decimal lies within half an ulp of x,
// so outside a few ulps around a half both lie on the same side of it.
// Says no next to a half; the caller then rounds the shortest digits.
bool RoundExactly(double magnitude, int places, std::uint64_t& n) {
  static constexpr double kScale[] = {1, 10, 100, 1000, 10000, 100000};
  const double scale = kScale[places];
  const double p = magnitude * scale;  // below 1e14: its fraction is exact
  const double err = std::fma(magnitude, scale, -p);
  const double whole = std::floor(p);
  const double aboveHalf = (p - whole - 0.5) + err;
  // 2^floor(log2 |x|), and from it an ulp of x (x is normal here).
  const double power = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) &
                                             0x7FF0000000000000ull);
  const double margin = power * 0x1p-50 * scale;  // four ulps
  if (std::fabs(aboveHalf) <= margin) return false;
  n = static_cast<std::uint64_t>(whole) + (aboveHalf > 0 ? 1 : 0);
  return true;
}

int DigitCount(std::uint64_t n) {
  int count = 1;
  while (count < 17 && n >= kPow10[count]) ++count;
  return count;
}

// Writes the last `count` digits of n backwards, ending just before end.
char* WriteBackwards(char* end, std::uint64_t& n, int count) {
  for (int i = 0; i < count; ++i) {
    *--end = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return end;
}

// n / 10^places with places decimals; "#" writes nothing for an integer
// part of 0, and 0 with no places is "0" (the text that would be empty).
// Written from its end, digit by digit, with no copies.
char* WriteOrdinary(char* p, std::uint64_t n, int places) {
  const int integer = DigitCount(n) - places;  // digits before the point
  char* end = p + (integer > 0 ? integer : 0) + (places > 0 ? 1 + places : 0);
  char* q = WriteBackwards(end, n, places);
  if (places > 0) *--q = '.';
  if (integer > 0) WriteBackwards(q, n, integer);
  return end;
}

// m holds 1 + places digits, the first from 1 to 9.
char* WriteExponent(char* p, std::uint64_t m, int exponent, int places) {
  char* end = p + 1 + (places > 0 ? 1 + places : 0);
  char* q = WriteBackwards(end, m, places);
  if (places > 0) *--q = '.';
  *--q = static_cast<char>('0' + m);
  p = end;
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  std::uint64_t e = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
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
    const Digits s = digits != nullptr ? *digits : ShortestDigits(magnitude);
    std::uint64_t m = Leading(s, 1 + places);
    int exponent = s.exponent;
    if (m == kPow10[places + 1]) {  // 9.995 -> 10.00: 1.000 and one more
      m = kPow10[places];
      ++exponent;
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
