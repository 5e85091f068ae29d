#include "pipeline.h"

#include <charconv>
#include <cmath>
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

// number is a whole number in the strict sense, without blanks.
Reading ReadNumber(std::string_view number) {
  bool negative = number[0] == '-';
  std::string_view unsignedPart = number.substr(number[0] == '+' || negative ? 1 : 0);
  double value = 0;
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

Reading ReadStrict(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {Reading::Status::NotANumber, 0};
  size_t last = text.find_last_not_of(' ');
  std::string_view s = text.substr(first, last - first + 1);
  if (NumberPrefix(s) != s.size()) return {Reading::Status::NotANumber, 0};
  return ReadNumber(s);
}

Reading ReadLenient(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (c != ' ') compact.push_back(c);
  size_t length = NumberPrefix(compact);
  if (length == 0) return {Reading::Status::Ok, 0};
  return ReadNumber(std::string_view(compact).substr(0, length));
}

Outcome ConvertQuantity(const Quantity& quantity, std::string_view value,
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

Outcome Convert(std::string_view quantity, std::string_view value,
                std::string_view initialUnit, std::string_view finalUnit) {
  if (value.empty()) return {};
  const Quantity* q = FindQuantity(quantity);
  if (q == nullptr) return {};
  return ConvertQuantity(*q, value, initialUnit, finalUnit);
}

}  // namespace tavolen
