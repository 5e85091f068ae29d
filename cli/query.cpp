// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "cli/query.h"

#include <algorithm>
#include <charconv>

#include "engine/format.h"
#include "engine/pipeline.h"
#include "engine/unit_finder.h"

namespace tavolen::cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

constexpr std::size_t kMostQueryWords = 12;

// Words that stand between FROM and TO. "in" is the inch's symbol too, so
// it parts the names only with a word on each side ("5 in in cm").
bool IsConnector(std::string_view word) {
  return word == "in" || word == "to" || word == "into" || word == "->";
}

std::string Joined(std::span<const std::string_view> words) {
  std::string out;
  for (std::string_view w : words) {
    if (!out.empty()) out += ' ';
    out.append(w);
  }
  return out;
}

std::string Count(std::size_t n) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  return std::string(digits, end);
}

QueryResult Failed(Problem problem, int status) {
  QueryResult r;
  r.kind = QueryResult::Kind::Problem;
  r.problem = std::move(problem);
  r.status = status;
  return r;
}

QueryResult UsageProblem(std::string message, std::string hint = {}) {
  Problem p;
  p.kind = Problem::Kind::Usage;
  p.message = std::move(message);
  p.hint = std::move(hint);
  return Failed(std::move(p), 2);
}

QueryResult ValueProblem(Problem::Kind kind, std::string message) {
  Problem p;
  p.kind = kind;
  p.message = std::move(message);
  return Failed(std::move(p), 1);
}

// The value, read strictly whatever the quantity; nothing on failure, and
// the problem in failed.
bool ReadQueryValue(std::string_view text, double& value, QueryResult& failed) {
  if (text.empty()) {
    failed = ValueProblem(Problem::Kind::NotANumber,
                          "VALUE is empty; give a number such as 12, -40 or 1.5e3");
    return false;
  }
  const Reading reading = ReadStrict(text);
  if (reading.status == Reading::Status::Ok) {
    value = reading.value;
    return true;
  }
  if (reading.status == Reading::Status::Overflow) {
    failed = ValueProblem(Problem::Kind::Overflow,
                          Quoted(text) + " is too big to calculate: give a smaller value");
  } else {
    failed = ValueProblem(Problem::Kind::NotANumber,
                          Quoted(text) +
                              " is not a number; give one such as 12, -40, .5 or 1.5e3 (a point, "
                              "no comma)");
  }
  return false;
}

bool NamesUnit(std::string_view name, const Quantity* scope) {
  return !FindUnits(name, scope).units.empty();
}

struct Split {
  std::string from, to;
};

QueryResult Convert(std::string_view valueText, const ConversionResolution& c,
                    const QueryOptions& options) {
  if (!c.ok()) return Failed(c.problem, 2);
  QueryResult r;
  if (!ReadQueryValue(valueText, r.value, r)) return r;
  const Outcome outcome =
      ConvertValue(Resolve(*c.quantity, *c.from), Resolve(*c.quantity, *c.to),
                   Reading{Reading::Status::Ok, r.value});
  if (outcome.kind != Outcome::Kind::Value) {
    return ValueProblem(Problem::Kind::Overflow,
                        Quoted(valueText) + " is too big to calculate: its conversion from " +
                            Quoted(c.from->displayText) + " to " + Quoted(c.to->displayText) +
                            " lies beyond about 1.8E+308; give a smaller value");
  }
  r.kind = QueryResult::Kind::Conversion;
  r.quantity = c.quantity;
  r.from = c.from;
  r.to = c.to;
  r.result = outcome.value;
  r.caption = FormatResult(outcome.value, options.decimalPlaces);
  r.note = c.note;
  return r;
}

QueryResult Convert(std::string_view valueText, const Split& split, const QueryOptions& options) {
  return Convert(valueText, ResolveConversion(options.scope, split.from, split.to), options);
}

QueryResult Table(std::string_view valueText, std::string_view name, const QueryOptions& options) {
  const UnitResolution u = ResolveUnit(options.scope, name);
  if (!u.ok()) return Failed(u.problem, 2);
  QueryResult r;
  if (!ReadQueryValue(valueText, r.value, r)) return r;
  const ResolvedUnit from = Resolve(*u.quantity, *u.unit);
  const Reading reading{Reading::Status::Ok, r.value};
  for (const Unit& unit : u.quantity->units) {
    const Outcome o = ConvertValue(from, Resolve(*u.quantity, unit), reading);
    QueryRow row;
    row.unit = &unit;
    if (o.kind == Outcome::Kind::Value) {
      row.result = o.value;
      row.caption = FormatResult(o.value, options.decimalPlaces);
    }
    r.rows.push_back(std::move(row));
  }
  r.kind = QueryResult::Kind::Table;
  r.quantity = u.quantity;
  r.from = u.unit;
  r.note = u.note;
  return r;
}

}  // namespace

bool MightBeQuery(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i == line.size()) return false;
  // The first word as QueryWords takes it; quotes are rare, so a plain word
  // is read in place.
  const char lead = line[i];
  const bool quoted = lead == '\'' || lead == '"';
  if (!quoted && !(lead >= '0' && lead <= '9') && lead != '.' && lead != '-' && lead != '+') return false;
  const std::size_t start = i;
  bool hasQuote = false;
  while (i < line.size() && !IsBlank(line[i])) {
    if (line[i] == '\'' || line[i] == '"') {
      hasQuote = true;
      const std::size_t close = line.find(line[i], i + 1);
      i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
      ++i;
    }
  }
  const std::string_view first = line.substr(start, i - start);
  const Reading value = hasQuote ? ReadStrict(QueryWords(first).front()) : ReadStrict(first);
  if (value.status == Reading::Status::NotANumber) return false;
  while (i < line.size() && IsBlank(line[i])) ++i;
  return i < line.size();
}

std::vector<std::string> QueryWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    std::string word;
    while (i < line.size() && !IsBlank(line[i])) {
      if (line[i] == '\'' || line[i] == '"') {
        const std::size_t close = line.find(line[i], i + 1);
        const std::size_t end = close == std::string_view::npos ? line.size() : close;
        word.append(line.substr(i + 1, end - i - 1));
        i = close == std::string_view::npos ? end : end + 1;
      } else {
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

QueryResult Query(std::span<const std::string_view> words, const QueryOptions& options) {
  if (words.size() < 2)
    return UsageProblem("expected VALUE FROM TO (or VALUE UNIT), got " + Count(words.size()) +
                        " argument" + (words.size() == 1 ? "" : "s"));
  const std::string_view value = words.front();
  const std::span<const std::string_view> names = words.subspan(1);
  // No two unit names hold this many words; trying every place to part
  // more would cost time in the square of their number.
  if (names.size() > kMostQueryWords)
    return UsageProblem("too many words for FROM and TO: " + Count(names.size()),
                        "quote a name of several words, or put \"in\" or \"to\" between FROM and TO");
  auto splitAt = [&](std::size_t k, std::size_t skip) {
    return Split{Joined(names.subspan(0, k)), Joined(names.subspan(k + skip))};
  };
  // Both sides name units, and of one quantity.
  auto bothKnown = [&](const Split& s) {
    if (!NamesUnit(s.from, options.scope) || !NamesUnit(s.to, options.scope)) return false;
    const ConversionResolution c = ResolveConversion(options.scope, s.from, s.to);
    return c.ok() || c.problem.kind != Problem::Kind::NoCommonQuantity;
  };

  // "in", "to", "into" or "->" between the names.
  std::vector<Split> connected;
  for (std::size_t k = 1; k + 1 < names.size(); ++k)
    if (IsConnector(names[k])) connected.push_back(splitAt(k, 1));
  if (connected.size() > 1) {
    std::vector<Split> known;
    for (const Split& s : connected)
      if (bothKnown(s)) known.push_back(s);
    if (!known.empty()) connected = known;
  }
  if (connected.size() == 1) return Convert(value, connected.front(), options);

  // Two words: one each, unless they are one unit's name ("US gallon").
  if (connected.empty() && names.size() == 2) {
    const Split split = splitAt(1, 0);
    const ConversionResolution c = ResolveConversion(options.scope, split.from, split.to);
    if (!c.ok() &&
        (c.problem.kind == Problem::Kind::UnknownUnit || c.problem.kind == Problem::Kind::NoCommonQuantity) &&
        NamesUnit(Joined(names), options.scope))
      return Table(value, Joined(names), options);
    return Convert(value, c, options);
  }

  // Else the one place where both sides name a unit.
  std::vector<Split> splits;
  if (connected.empty()) {
    for (std::size_t k = 1; k < names.size(); ++k) {
      Split s = splitAt(k, 0);
      if (bothKnown(s)) splits.push_back(std::move(s));
    }
  } else {
    splits = connected;
  }
  if (splits.size() > 1) {
    std::vector<Split> resolved;
    for (const Split& s : splits)
      if (ResolveConversion(options.scope, s.from, s.to).ok()) resolved.push_back(s);
    if (resolved.size() == 1) return Convert(value, resolved.front(), options);
    Problem p;
    p.kind = Problem::Kind::AmbiguousSplit;
    p.message = Quoted(Joined(names)) + " parts into FROM and TO in more than one way:";
    for (const Split& s : resolved.empty() ? splits : resolved) {
      p.candidates.push_back({Quoted(s.from) + " to " + Quoted(s.to), {}});
    }
    p.hint = "put \"in\" or \"to\" between FROM and TO, or quote each";
    return Failed(std::move(p), 2);
  }
  if (splits.size() == 1) return Convert(value, splits.front(), options);

  const std::string whole = Joined(names);
  if (names.size() == 1 || NamesUnit(whole, options.scope)) return Table(value, whole, options);
  if (names.size() == 2) return Convert(value, splitAt(1, 0), options);
  return UsageProblem("cannot tell FROM from TO in " + Quoted(whole) +
                          ": no place parts it into two names of units",
                      "quote a name of several words, or put \"in\" or \"to\" between FROM and TO");
}

QueryResult Query(std::span<const std::string> words, const QueryOptions& options) {
  std::vector<std::string_view> views(words.begin(), words.end());
  return Query(std::span<const std::string_view>(views), options);
}

QueryResult Query(std::string_view line, const QueryOptions& options) {
  const std::vector<std::string> words = QueryWords(line);
  return Query(std::span<const std::string>(words), options);
}

}  // namespace tavolen::cli
