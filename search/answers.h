// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What a desktop search gets for a typed line: the conversions it asks for,
// their texts, and result ids that carry a conversion whole, so that no
// query needs remembering between calls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"

namespace tavolen::search {

// The longest line taken for a conversion; anything longer is none.
inline constexpr std::size_t kMaxQuery = 512;

struct Answer {
  const Quantity* quantity = nullptr;
  const Unit* from = nullptr;
  const Unit* to = nullptr;
  std::string value;  // as typed
  double result = 0;
};

// A cheap look at a line before any unit is looked up: a conversion starts
// with a number. Most lines a desktop search sees are names of programs and
// files, and end here.
bool MayBeConversion(std::string_view line);

// "5 mi km", "5 mi in km" and "100 F in C" give one answer; "5 mi" gives
// the value in up to three common units of its quantity, the nearest in
// size first; anything else gives none.
std::vector<Answer> Answers(std::string_view line);

// The same for the words a desktop splits a line into.
std::vector<Answer> Answers(const std::vector<std::string_view>& terms);

// A result id and back. An id that is none of ours, or names no unit,
// gives nothing.
std::string IdOf(const Answer& answer);
std::optional<Answer> AnswerOf(std::string_view id);

// The shortest of a unit's symbols ("J" for "joule (W·s)  (newton-metre)
// (J)"); empty when it has none ("cup (U.S.)").
std::string_view ShortSymbol(std::string_view displayText);

// The result as a caption alone ("8.047"), and with its unit: the symbol,
// else unitText (the unit's text as shown) whole ("8.047 km", "2 cup (U.S.)").
std::string Caption(const Answer& answer);
std::string CaptionWithUnit(const Answer& answer, std::string_view unitText);

// The common units of a quantity that "5 mi" is shown in (catalogue texts).
std::vector<std::string_view> CommonUnits(const Quantity& quantity);

}  // namespace tavolen::search
