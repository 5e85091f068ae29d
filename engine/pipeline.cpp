// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "pipeline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace tavolen {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of s in the strict sense (sign, digits
// with at most one point and at least one digit, exponent only with a digit);
// 0 when s does not start with one.
size_t NumberPrefix(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// True when a number that from_chars found out of range is large (overflow)
// rather than tiny (underflow): its decimal order of magnitude tells.
bool OrderIsPositive(std::string_view number) {
  size_t i = (number[0] == '+' || number[0] == '-') ? 1 : 0;
  long long intDigits = 0, digitIndex = 0, firstNonZero = -1;
  bool seenPoint = false;
  for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
    if (number[i] == '.') {
      seenPoint = true;
      continue;
    }
    if (!seenPoint) ++intDigits;
    if (firstNonZero < 0 && number[i] != '0') firstNonZero = digitIndex;
    ++digitIndex;
  }
  if (firstNonZero < 0) return false;
  long long exponent = 0;
  if (i < number.size()) {  // the exponent, saturated: only its sign and size matter
    ++i;
    bool negative = false;
    if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
    for (; i < number.size(); ++i)
      if (exponent < 1000000000) exponent = exponent * 10 + (number[i] - '0');
    if (negative) exponent = -exponent;
  }
  return intDigits - firstNonZero - 1 + exponent >= 0;
}

// The powers of ten that are exact doubles.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// w x 10^k rounded once, as from_chars rounds: exact when w <= 2^53 and
// |k| <= 22, since then w and 10^|k| are exact doubles. False otherwise.
bool Scale(std::uint64_t w, int k, double& value) {
  if (w == 0) {
    value = 0;
    return true;
  }
  if (w > (std::uint64_t{1} << 53) || k < -22 || k > 22) return false;
  value = k >= 0 ? static_cast<double>(w) * kPow10[k] : static_cast<double>(w) / kPow10[-k];
  return true;
}

// The strict reading in one pass for the usual text: no blanks, at most 19
// significant digits, an exponent of at most four digits. Scale makes it
// exactly from_chars's result. False sends the text the whole way (blanks,
// long numbers, and every text that is no number, so that this never
// decides a failure).
bool QuickStrict(std::string_view s, double& value) {
  const size_t n = s.size();
  size_t i = 0;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::uint64_t w = 0;
  int significant = 0, fraction = 0, digits = 0;
  auto digit = [&](char c) {
    ++digits;
    if (w != 0 || c != '0') {
      ++significant;
      w = w * 10 + static_cast<unsigned>(c - '0');
    }
  };
  for (; i < n && IsDigit(s[i]) && significant < 19; ++i) digit(s[i]);
  if (i < n && s[i] == '.') {
    for (++i; i < n && IsDigit(s[i]) && significant < 19; ++i) {
      digit(s[i]);
      ++fraction;
    }
  }
  if (digits == 0) return false;
  int exponent = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    const size_t start = i;
    for (; i < n && IsDigit(s[i]) && i - start < 4; ++i) exponent = exponent * 10 + (s[i] - '0');
    if (i == start) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n || !Scale(w, exponent - fraction, value)) return false;
  if (negative) value = -value;
  return true;
}

// number is a whole number in the strict sense, without blanks.
Reading ReadNumber(std::string_view number) {
  bool negative = number[0] == '-';
  std::string_view unsignedPart = number.substr(number[0] == '+' || negative ? 1 : 0);
  double value = 0;
  if (QuickStrict(number, value)) return {Reading::Status::Ok, value};
  auto [end, ec] = std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(),
                                   value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (OrderIsPositive(number)) return {Reading::Status::Overflow, 0};
    value = 0;  // below the smallest subnormal: the nearest double is zero
  } else if (ec != std::errc() || end != unsignedPart.data() + unsignedPart.size()) {
    return {Reading::Status::NotANumber, 0};
  }
  return {Reading::Status::Ok, negative ? -value : value};
}

}  // namespace

std::string WithDecimalPoint(std::string_view typed, DecimalMark mark) {
  std::string text(typed);
  if (mark == DecimalMark::Comma) std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

Reading ReadStrict(std::string_view text) {
  if (double value = 0; QuickStrict(text, value)) return {Reading::Status::Ok, value};
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {Reading::Status::NotANumber, 0};
  size_t last = text.find_last_not_of(' ');
  std::string_view s = text.substr(first, last - first + 1);
  if (NumberPrefix(s) != s.size()) return {Reading::Status::NotANumber, 0};
  return ReadNumber(s);
}

Reading ReadLenient(std::string_view text) {
  // The value box holds 20 characters; longer texts (the batch) take the heap.
  char local[64];
  std::string heap;
  char* compact = local;
  if (text.size() > sizeof local) {
    heap.resize(text.size());
    compact = heap.data();
  }
  size_t n = 0;
  for (char c : text)
    if (c != ' ') compact[n++] = c;
  const std::string_view s(compact, n);
  size_t length = NumberPrefix(s);
  if (length == 0) return {Reading::Status::Ok, 0};
  return ReadNumber(s.substr(0, length));
}

Reading ReadValue(const Quantity& quantity, std::string_view text) {
  return quantity.reading == ValueReading::Lenient ? ReadLenient(text) : ReadStrict(text);
}

namespace {

// The conversion with the table's rules as written, forming constants at
// each use: for a unit that is not found (no result, or an overflow found
// first) and for a quantity from outside the catalogue.
Outcome ConvertByRules(const Quantity& quantity, std::string_view value,
                       std::string_view initialUnit, std::string_view finalUnit) {
  Reading reading;
  if (quantity.reading == ValueReading::Lenient) {
    reading = ReadLenient(value);
    if (reading.status == Reading::Status::Overflow) return {Outcome::Kind::Overflow, 0};
  }
  const Unit* from = FindUnit(quantity, initialUnit);
  if (from == nullptr) return {};
  if (quantity.reading == ValueReading::Strict) {
    reading = ReadStrict(value);
    if (reading.status == Reading::Status::NotANumber) return {Outcome::Kind::NotANumber, 0};
    if (reading.status == Reading::Status::Overflow) return {Outcome::Kind::Overflow, 0};
  }
  double base = from->toBase.Apply(reading.value);
  if (!std::isfinite(base)) return {Outcome::Kind::Overflow, 0};
  const Unit* to = FindUnit(quantity, finalUnit);
  if (to == nullptr) return {};
  double result = to->fromBase.Apply(base);
  if (!std::isfinite(result)) return {Outcome::Kind::Overflow, 0};
  return {Outcome::Kind::Value, result};
}

}  // namespace

Outcome ConvertQuantity(const Quantity& quantity, std::string_view value,
                        std::string_view initialUnit, std::string_view finalUnit) {
  const ResolvedUnit* from = FindResolvedUnit(quantity, initialUnit);
  const ResolvedUnit* to = from == nullptr ? nullptr : FindResolvedUnit(quantity, finalUnit);
  if (to == nullptr) return ConvertByRules(quantity, value, initialUnit, finalUnit);
  // Both units known: the reading decides, then the two rules.
  return ConvertValue(*from, *to, ReadValue(quantity, value));
}

Outcome Convert(std::string_view quantity, std::string_view value,
                std::string_view initialUnit, std::string_view finalUnit) {
  if (value.empty()) return {};
  const Quantity* q = FindQuantity(quantity);
  if (q == nullptr) return {};
  return ConvertQuantity(*q, value, initialUnit, finalUnit);
}

}  // namespace tavolen
