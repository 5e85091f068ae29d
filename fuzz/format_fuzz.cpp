// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The result label's text. It is never longer than its pattern allows (a
// sign, ten integer digits or a one-digit mantissa with an exponent of up to
// three digits, the point and the decimals), has the pattern's shape, and
// reads back, strictly, as the value within the rounding of its decimals.
//
// Input: eight bytes of a double, then one byte for the decimal places.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "check.h"
#include "engine/format.h"
#include "engine/pipeline.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  double x = 0;
  std::memcpy(&x, data, sizeof x);
  if (!std::isfinite(x)) return 0;  // no conversion hands these on
  const int asked = static_cast<std::int8_t>(data[8]);
  const int places = asked < 0 ? 0 : (asked > 5 ? 5 : asked);
  const std::string text = tavolen::FormatResult(x, asked);

  const double magnitude = std::fabs(x);
  const bool exponent = !(x == 0 || (magnitude > 0.001 && magnitude < 1000000000));
  const std::size_t decimals = places > 0 ? 1 + static_cast<std::size_t>(places) : 0;
  const std::size_t longest = 1 + (exponent ? 1 + decimals + 2 + 3 : 10 + decimals);
  FUZZ_CHECK(!text.empty() && text.size() <= longest);

  // The shape: [-] digits [. d digits] [E+|E- digits].
  std::size_t i = text[0] == '-' ? 1 : 0;
  const std::size_t intStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const std::size_t intDigits = i - intStart;
  if (places > 0 && text != "0") {
    FUZZ_CHECK(i < text.size() && text[i] == '.');
    ++i;
    for (int k = 0; k < places; ++k, ++i) FUZZ_CHECK(i < text.size() && IsDigit(text[i]));
  }
  if (exponent) {
    FUZZ_CHECK(intDigits == 1 && text[intStart] != '0');
    FUZZ_CHECK(i + 2 < text.size() && text[i] == 'E' && (text[i + 1] == '+' || text[i + 1] == '-'));
    i += 2;
    FUZZ_CHECK(text[i] != '0' || i + 1 == text.size());
    while (i < text.size() && IsDigit(text[i])) ++i;
  } else {
    FUZZ_CHECK(intDigits == 0 || text[intStart] != '0' || text == "0");
  }
  FUZZ_CHECK(i == text.size());

  // Back through the strict reading the value box uses.
  const tavolen::Reading back = tavolen::ReadStrict(text);
  if (back.status == tavolen::Reading::Status::Overflow) {
    // Only a value next to the largest double can round beyond it.
    FUZZ_CHECK(exponent && magnitude > 1e308);
    return 0;
  }
  FUZZ_CHECK(back.status == tavolen::Reading::Status::Ok);
  // Half a unit of the last decimal written, in long double so that the
  // exponents of subnormals stay representable.
  long double unit = std::pow(10.0L, -places);
  if (exponent) {
    int power = 0;
    const std::size_t e = text.find('E');
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    power);
    unit *= std::pow(10.0L, power);
  }
  const long double error =
      std::fabs(static_cast<long double>(std::fabs(back.value)) - static_cast<long double>(magnitude));
  FUZZ_CHECK(error <= unit / 2 * (1 + 1e-12L) + 4 * DBL_EPSILON * static_cast<long double>(magnitude) +
                          DBL_TRUE_MIN);
  // A sign only on a value that does not round to zero.
  if (text[0] == '-') FUZZ_CHECK(x < 0 && back.value != 0);
  return 0;
}
