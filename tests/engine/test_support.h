// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Helpers shared by the engine tests: exact double comparison with readable
// failure messages, and test-name sanitising for parameterised tables.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/pipeline.h"

namespace tavolen::testing {

// Shortest round-trip text, the way the expected values are written.
inline std::string Text(double x) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, end);
}

inline std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Bit for bit: 0.0 and -0.0 differ, and so would two NaNs of other payloads.
inline ::testing::AssertionResult SameDouble(double actual, double expected) {
  if (Bits(actual) == Bits(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << Text(actual) << ", expected " << Text(expected);
}

inline const char* KindName(Outcome::Kind kind) {
  switch (kind) {
    case Outcome::Kind::NoResult: return "NoResult";
    case Outcome::Kind::NotANumber: return "NotANumber";
    case Outcome::Kind::Overflow: return "Overflow";
    case Outcome::Kind::Value: return "Value";
  }
  return "?";
}

inline ::testing::AssertionResult IsValue(const Outcome& outcome, double expected) {
  if (outcome.kind != Outcome::Kind::Value)
    return ::testing::AssertionFailure() << "got " << KindName(outcome.kind) << ", expected the value "
                                         << Text(expected);
  return SameDouble(outcome.value, expected);
}

inline ::testing::AssertionResult IsKind(const Outcome& outcome, Outcome::Kind expected) {
  if (outcome.kind == expected) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "got " << KindName(outcome.kind);
  if (outcome.kind == Outcome::Kind::Value) failure << " " << Text(outcome.value);
  return failure << ", expected " << KindName(expected);
}

// GoogleTest names allow only letters, digits and '_'.
inline std::string NamePart(std::string_view text) {
  std::string out;
  bool gap = false;
  for (unsigned char c : text) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (keep) {
      if (gap && !out.empty()) out.push_back('_');
      out.push_back(static_cast<char>(c));
      gap = false;
    } else {
      gap = true;
    }
  }
  return out;
}

}  // namespace tavolen::testing
