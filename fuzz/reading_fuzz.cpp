// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The two readings of a typed value. A strict reading of a number agrees
// with the standard library's reading of the same text; the lenient reading
// of a text the strict one accepts gives the same number; no reading gives
// anything but a finite double.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "engine/pipeline.h"

using tavolen::Reading;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Reading strict = tavolen::ReadStrict(text);
  const Reading lenient = tavolen::ReadLenient(text);
  FUZZ_CHECK(std::isfinite(strict.value) && std::isfinite(lenient.value));
  FUZZ_CHECK(lenient.status != Reading::Status::NotANumber);  // no number reads as 0
  if (strict.status == Reading::Status::NotANumber) return 0;

  FUZZ_CHECK(lenient.status == strict.status);
  if (strict.status == Reading::Status::Ok) {
    FUZZ_CHECK(std::signbit(lenient.value) == std::signbit(strict.value));
    FUZZ_CHECK(lenient.value == strict.value);
  }

  // The same text through from_chars: blanks off, sign off.
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  FUZZ_CHECK(!s.empty());
  const bool negative = s.front() == '-';
  if (s.front() == '-' || s.front() == '+') s.remove_prefix(1);
  double expected = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), expected);
  FUZZ_CHECK(end == s.data() + s.size());
  if (ec == std::errc::result_out_of_range) {
    // Too large fails; too small is the nearest double, zero.
    FUZZ_CHECK(strict.status == Reading::Status::Overflow || strict.value == 0);
    return 0;
  }
  FUZZ_CHECK(ec == std::errc());
  FUZZ_CHECK(strict.status == Reading::Status::Ok);
  FUZZ_CHECK(strict.value == (negative ? -expected : expected));
  return 0;
}
