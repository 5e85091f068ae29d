// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The result label's text for a result.
#pragma once

#include <cstddef>
#include <string>

namespace tavolen {

// The longest caption: a sign, ten integer digits, the point, five decimals.
inline constexpr std::size_t kCaptionCapacity = 17;

// d decimal places, 0 to 5 (others are clamped). Ordinary notation for
// 0.001 < |x| < 1e9 and for 0, exponent notation otherwise; no integer digit
// before the point when it would be 0; "0" instead of an empty text.
// Rounding goes by the shortest decimal that reads back as x, halves away
// from zero. No conversion yields an infinity or a NaN; should one come,
// it is written as std::to_chars writes it: "inf", "-inf", "nan".
std::string FormatResult(double x, int decimalPlaces);

// The same caption written to out, which has room for kCaptionCapacity
// characters; returns its length.
std::size_t FormatResult(double x, int decimalPlaces, char* out);

// The mark a locale writes between a number's whole part and its decimals.
enum class DecimalMark : unsigned char { Point, Comma };

// The caption as a locale with that mark writes it: with the comma,
// "1500,000", ",500", "1,235E+11". No grouping either way.
std::string FormatResult(double x, int decimalPlaces, DecimalMark mark);

// Room for a batch answer's CAPTION<TAB>RAW.
inline constexpr std::size_t kAnswerCapacity = kCaptionCapacity + 1 + 24;

// The caption, a tab and RAW, the text std::to_chars(x) writes (the shortest
// that reads back as x), both from one shortest conversion. out has room for
// kAnswerCapacity characters; returns the length written.
std::size_t FormatCaptionAndRaw(double x, int decimalPlaces, char* out);

}  // namespace tavolen
