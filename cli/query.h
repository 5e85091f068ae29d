// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// A whole conversion as people type it on one line: "5 mi km", "5 mi in km",
// "100 F to C", "1000 sq ft m2", "1 US gallon litres", or "5 mi" for the
// value in every unit of its quantity. tavolen-convert's arguments, its
// lines on standard input and the desktop search provider all come in here,
// so the three read a line by the same rules. No Qt.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/resolve.h"
#include "engine/catalogue.h"

namespace tavolen::cli {

// A quick look at whether line could be a query at all: after blanks, a
// number that reads strictly, then a blank and at least one more character
// that is no blank. "firefox", "notes.txt", "1.txt" and "" are no query.
// Looks at the first word only, so it costs well under a microsecond
// whatever the line; a line it accepts may still answer a Problem.
bool MightBeQuery(std::string_view line);

// The words of a line: parted by blanks and tabs; '...' and "..." hold a
// word with blanks in it (the quotes themselves are dropped; no escapes).
// An unclosed quote runs to the end of the line.
std::vector<std::string> QueryWords(std::string_view line);

struct QueryOptions {
  const Quantity* scope = nullptr;  // the quantity given with -q, or nullptr
  int decimalPlaces = 3;            // 0 to 5, for the captions
};

// One unit of a table: the value in that unit.
struct QueryRow {
  const Unit* unit = nullptr;
  double result = 0;
  std::string caption;  // as the result label shows it; empty on overflow
};

struct QueryResult {
  enum class Kind : unsigned char {
    Conversion,  // quantity, from, to, value, result, caption (and maybe note)
    Table,       // no TO unit: quantity, from, value, rows
    Problem,     // problem (and status)
  };
  Kind kind = Kind::Problem;
  const Quantity* quantity = nullptr;  // the catalogue's own records
  const Unit* from = nullptr;
  const Unit* to = nullptr;            // Conversion only
  double value = 0;                    // the number typed
  double result = 0;                   // Conversion: value in the unit to
  std::string caption;                 // Conversion: result as the result label shows it ("8.047")
  // One line (no newline) or empty: another reading of the names that was
  // set aside, and the -q that gives it ("\"F\" and \"C\" also fit Charge;
  // -q Charge converts that instead").
  std::string note;
  std::vector<QueryRow> rows;          // Table: every unit of the quantity, in list order
  Problem problem;                     // Problem: what went wrong, for Describe
  // Problem: tavolen-convert's exit status for it: 2 for a usage error or
  // a name that fits no unit or several, 1 for a value that is no number or
  // is too big.
  int status = 0;
  bool ok() const { return kind != Kind::Problem; }
};

// words: VALUE, then the names. The names split into FROM and TO at "in",
// "to", "into" or "->" where one stands between them; otherwise at the one
// place where both sides name a unit (two words: one each). No split with
// both sides known, and all the words naming one unit, gives a Table. The
// value reads strictly for every quantity: "12kg", "1,5", "-" and "" are
// no number. More than 12 words after VALUE are a usage problem, so any
// line costs little. Bare C, F and K between a pair that fits Temperature
// and another quantity read as Temperature, with a note; a choice between
// readings that all give the same result is no question.
QueryResult Query(std::span<const std::string_view> words, const QueryOptions& options = {});
QueryResult Query(std::span<const std::string> words, const QueryOptions& options = {});
// The same for a line, parted by QueryWords.
QueryResult Query(std::string_view line, const QueryOptions& options = {});

}  // namespace tavolen::cli
