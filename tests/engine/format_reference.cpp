// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The first formatter, built on std::string: slow but plain, kept as the
// reference the fast one must match caption for caption.
#include "format_reference.h"

// GCC 12 warns falsely about std::string::replace when optimising (its bug
// 105329); this file is the plain std::string code the fast one is held to.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace tavolen::reference {
namespace {

// |x| as significant digits and the decimal exponent of the first one, taken
// from the shortest decimal that reads back as x. Rounding works on these
// digits: a result the program would print as 2.675 rounds to 2.68, not to
// the 2.67 its binary value (2.67499999...) would give. Halves go away from
// zero.
struct Decimal {
  std::string digits;  // no leading zeros, at least one digit
  int exponent = 0;    // value = 0.d1d2d3... x 10^(exponent + 1)
};

// A normal double's shortest decimal lies so close to its exact value that
// both round alike at every length the patterns keep, except next to a half.
// A subnormal's can lie far off (5e-324 stands for 4.94065...e-324), so a
// subnormal takes its exact digits instead.
Decimal Shortest(double magnitude) {
  char buffer[800];
  const bool subnormal = magnitude != 0 && magnitude < DBL_MIN;
  auto [end, ec] = subnormal ? std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                             std::chars_format::scientific, 770)
                             : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                             std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(end - buffer));  // d.dddde[+-]xx
  size_t e = text.find('e');
  Decimal d;
  for (char c : text.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  d.exponent);
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero; a carry out
// of the first digit moves the exponent up. keep may be 0 or negative.
Decimal RoundTo(Decimal d, int keep) {
  if (keep < 0) {
    d.digits.clear();
    return d;
  }
  if (static_cast<size_t>(keep) >= d.digits.size()) {
    d.digits.append(static_cast<size_t>(keep) - d.digits.size(), '0');
    return d;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  return d;
}

std::string Ordinary(double magnitude, int places) {
  if (magnitude == 0) return places > 0 ? "." + std::string(places, '0') : std::string();
  Decimal d = Shortest(magnitude);
  d = RoundTo(d, d.exponent + 1 + places);
  // Now digits hold every digit down to the last decimal place.
  int intCount = d.exponent + 1;
  std::string integer, fraction;
  if (intCount > 0) {
    integer = d.digits.substr(0, static_cast<size_t>(std::min<int>(intCount, d.digits.size())));
    integer.append(static_cast<size_t>(std::max<int>(0, intCount - static_cast<int>(integer.size()))), '0');
    fraction = d.digits.size() > static_cast<size_t>(intCount) ? d.digits.substr(static_cast<size_t>(intCount)) : "";
  } else {
    fraction = std::string(static_cast<size_t>(-intCount), '0') + d.digits;
  }
  fraction.resize(static_cast<size_t>(places), '0');
  // "#" writes no leading zeros, and nothing at all for an integer part of 0.
  size_t nonZero = integer.find_first_not_of('0');
  integer = nonZero == std::string::npos ? "" : integer.substr(nonZero);
  return places > 0 ? integer + "." + fraction : integer;
}

std::string Exponent(double magnitude, int places) {
  Decimal d = RoundTo(Shortest(magnitude), 1 + places);
  std::string text(1, d.digits[0]);
  if (places > 0) text += "." + d.digits.substr(1, static_cast<size_t>(places));
  text += d.exponent < 0 ? "E-" : "E+";
  text += std::to_string(d.exponent < 0 ? -d.exponent : d.exponent);
  return text;
}

}  // namespace

std::string FormatResult(double x, int decimalPlaces) {
  const int places = std::clamp(decimalPlaces, 0, 5);
  const double magnitude = std::fabs(x);
  std::string text;
  if (x == 0 || (magnitude > 0.001 && magnitude < 1000000000)) {
    text = Ordinary(magnitude, places);
  } else {
    text = Exponent(magnitude, places);
  }
  // A negative value that rounds to zero is written without its sign
  // ("-0.4" with no decimals gives "0", "-0.002" with one gives ".0").
  bool roundedToZero = text.find_first_not_of("0.") == std::string::npos;
  if (std::signbit(x) && x != 0 && !roundedToZero) text.insert(text.begin(), '-');
  return text.empty() ? "0" : text;
}

}  // namespace tavolen::reference
