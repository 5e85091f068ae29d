// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "cli/resolve.h"

#include <algorithm>

#include "engine/ascii_case.h"
#include "engine/pipeline.h"

#include <cmath>

namespace tavolen::cli {
namespace {

std::vector<const Quantity*> AllQuantities() {
  std::vector<const Quantity*> all;
  for (const Quantity& q : Catalogue()) all.push_back(&q);
  return all;
}

std::vector<UnitRef> AllUnits(const Quantity* scope) {
  std::vector<UnitRef> all;
  auto add = [&](const Quantity& q) {
    for (const Unit& u : q.units) all.push_back({&q, &u});
  };
  if (scope != nullptr) {
    add(*scope);
  } else {
    for (const Quantity& q : Catalogue()) add(q);
  }
  return all;
}

Problem::Candidate CandidateOf(const UnitRef& ref, bool withQuantity) {
  return {std::string(ref.unit->displayText),
          withQuantity ? std::string(ref.quantity->displayName) : std::string()};
}

Problem UnknownUnit(std::string_view name, const Quantity* scope) {
  Problem p;
  p.kind = Problem::Kind::UnknownUnit;
  p.message = "unknown unit " + Quoted(name);
  if (scope != nullptr) p.message += " in " + std::string(scope->displayName);
  const std::vector<UnitRef> all = AllUnits(scope);
  // The nearest names first; else the units that hold it; else, in one
  // quantity, all its units.
  for (const UnitRef& ref : SuggestUnits(name, scope))
    p.candidates.push_back(CandidateOf(ref, scope == nullptr));
  if (!p.candidates.empty()) {
    p.message += "; the nearest names:";
  } else {
    // Not for a letter or two: "mb" is in "coulomb" by chance.
    if (Utf8Characters(name) >= 3)
      for (const UnitRef& ref : all)
        if (ContainsIgnoringCase(ref.unit->displayText, name))
          p.candidates.push_back(CandidateOf(ref, scope == nullptr));
    if (!p.candidates.empty()) {
      p.message += "; units with that in their name:";
    } else if (scope != nullptr) {
      p.message += "; its units are:";
      for (const UnitRef& ref : all) p.candidates.push_back(CandidateOf(ref, false));
    }
  }
  p.hint = scope != nullptr
               ? "give one of its units: the full text in quotes, its symbol or the start of its text"
               : "give a unit's full text in quotes, its symbol or the start of its text; "
                 "tavolen-convert --list QUANTITY lists a quantity's units";
  return p;
}

Problem AmbiguousUnit(std::string_view name, const std::vector<UnitRef>& matches, bool scoped) {
  Problem p;
  p.kind = Problem::Kind::AmbiguousUnit;
  p.message = "unit name " + Quoted(name) + " is ambiguous; it fits:";
  for (const UnitRef& ref : matches) p.candidates.push_back(CandidateOf(ref, !scoped));
  const bool severalQuantities =
      std::any_of(matches.begin(), matches.end(),
                  [&](const UnitRef& ref) { return ref.quantity != matches.front().quantity; });
  p.hint = severalQuantities ? "quote the full text of one of them, and give -q QUANTITY"
                             : "quote the full text of one of them";
  return p;
}

// The matches that belong to one of the quantities.
std::vector<UnitRef> Within(const std::vector<UnitRef>& matches,
                            const std::vector<const Quantity*>& quantities) {
  std::vector<UnitRef> kept;
  for (const UnitRef& ref : matches)
    if (std::find(quantities.begin(), quantities.end(), ref.quantity) != quantities.end())
      kept.push_back(ref);
  return kept;
}

bool HoldsAny(const std::vector<UnitRef>& matches, const Quantity* q) {
  return std::any_of(matches.begin(), matches.end(),
                     [q](const UnitRef& ref) { return ref.quantity == q; });
}

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

// Shown escaped besides the controls: what reorders the text that follows
// (the bidirectional controls and marks), breaks a line without a newline
// (the line and paragraph separators), or is invisible (the zero-width
// space, and the byte order mark that a file may carry in front).
bool Hidden(char32_t point) {
  return (point >= 0x80 && point <= 0x9F) ||                      // C1 controls
         (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) ||
         point == 0x200E || point == 0x200F || point == 0x061C ||  // marks
         point == 0x2028 || point == 0x2029 ||                    // separators
         point == 0x200B || point == 0xFEFF;
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const Utf8Char ch = DecodeUtf8(text.substr(i));
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F || ch.length == 0) {
      AppendHex(out, "\\x", c, 2);
    } else if (Hidden(ch.point)) {
      AppendHex(out, "\\u", static_cast<unsigned>(ch.point), 4);
    } else {
      out.append(text.substr(i, ch.length));
    }
    i += ch.length == 0 ? 1 : ch.length;
  }
  out += '"';
  return out;
}

std::vector<const Quantity*> MatchQuantities(std::string_view name) {
  if (name.empty()) return {};
  const std::vector<const Quantity*> all = AllQuantities();
  std::vector<const Quantity*> found;
  FirstTier<const Quantity*>(
      all, found, [&](const Quantity* q) { return q->displayName == name; },
      [&](const Quantity* q) { return EqualIgnoringCase(q->settingsKey, name); },
      [&](const Quantity* q) { return EqualIgnoringCase(q->displayName, name); },
      [&](const Quantity* q) { return StartsIgnoringCase(q->displayName, name); });
  return found;
}

std::vector<UnitRef> MatchUnits(std::string_view name, const Quantity* scope) {
  return FindUnits(name, scope).units;
}

QuantityResolution ResolveQuantity(std::string_view name) {
  QuantityResolution r;
  const std::vector<const Quantity*> matches = MatchQuantities(name);
  if (matches.size() == 1) {
    r.quantity = matches.front();
    return r;
  }
  Problem& p = r.problem;
  if (matches.empty()) {
    p.kind = Problem::Kind::UnknownQuantity;
    p.message = "unknown quantity " + Quoted(name);
    if (!name.empty())
      for (const Quantity& q : Catalogue())
        if (ContainsIgnoringCase(q.displayName, name)) p.candidates.push_back({std::string(q.displayName), {}});
    if (p.candidates.empty()) {
      p.message += "; the quantities are:";
      for (const Quantity& q : Catalogue()) p.candidates.push_back({std::string(q.displayName), {}});
    } else {
      p.message += "; quantities with that in their name:";
    }
    p.hint = "give a quantity's full name in quotes, its settings key or the start of its name";
  } else {
    p.kind = Problem::Kind::AmbiguousQuantity;
    p.message = "quantity name " + Quoted(name) + " is ambiguous; it fits:";
    for (const Quantity* q : matches) p.candidates.push_back({std::string(q->displayName), {}});
    p.hint = "quote the full name of one of them";
  }
  return r;
}

namespace {

bool IsTemperature(const Quantity* q) { return q->settingsKey == "temperature"; }

// Two readings agree when they convert a few values alike.
bool SameResults(const Quantity& qa, const Unit& fa, const Unit& ta, const Quantity& qb,
                 const Unit& fb, const Unit& tb) {
  for (double v : {1.0, -40.0, 1234.5}) {
    const Outcome a = ConvertValue(Resolve(qa, fa), Resolve(qa, ta), Reading{Reading::Status::Ok, v});
    const Outcome b = ConvertValue(Resolve(qb, fb), Resolve(qb, tb), Reading{Reading::Status::Ok, v});
    if (a.kind != b.kind) return false;
    if (a.kind == Outcome::Kind::Value &&
        std::fabs(a.value - b.value) > 1e-12 * std::max(std::fabs(a.value), std::fabs(b.value)))
      return false;
  }
  return true;
}

std::string OtherReadings(std::string_view names, const std::vector<const Quantity*>& others) {
  std::string note(names);
  note += " also fit";
  for (std::size_t i = 0; i < others.size(); ++i) {
    note += i == 0 ? " " : i + 1 == others.size() ? " and " : ", ";
    note += others[i]->displayName;
  }
  note += "; -q " + Quoted(others.front()->displayName) + " converts that instead";
  return note;
}

}  // namespace

UnitResolution ResolveUnit(const Quantity* scope, std::string_view name) {
  UnitResolution r;
  const std::vector<UnitRef> matches = MatchUnits(name, scope);
  if (matches.empty()) {
    r.problem = UnknownUnit(name, scope);
    return r;
  }
  std::vector<UnitRef> chosen = matches;
  std::vector<const Quantity*> others;
  if (matches.size() > 1 && std::any_of(matches.begin(), matches.end(),
                                        [](const UnitRef& m) { return IsTemperature(m.quantity); })) {
    chosen.clear();
    for (const UnitRef& m : matches) {
      if (IsTemperature(m.quantity)) chosen.push_back(m);
      else if (std::find(others.begin(), others.end(), m.quantity) == others.end())
        others.push_back(m.quantity);
    }
  }
  if (chosen.size() > 1) {
    r.problem = AmbiguousUnit(name, matches, scope != nullptr);
    return r;
  }
  r.quantity = chosen.front().quantity;
  r.unit = chosen.front().unit;
  if (!others.empty()) r.note = OtherReadings(Quoted(name), others);
  return r;
}

ConversionResolution ResolveConversion(const Quantity* scope, std::string_view from,
                                       std::string_view to) {
  ConversionResolution r;
  const std::vector<UnitRef> fromMatches = MatchUnits(from, scope);
  if (fromMatches.empty()) {
    r.problem = UnknownUnit(from, scope);
    return r;
  }
  const std::vector<UnitRef> toMatches = MatchUnits(to, scope);
  if (toMatches.empty()) {
    r.problem = UnknownUnit(to, scope);
    return r;
  }

  // Without -q the quantity is whichever holds both units.
  std::vector<const Quantity*> quantities;
  for (const Quantity& q : Catalogue())
    if (HoldsAny(fromMatches, &q) && HoldsAny(toMatches, &q)) quantities.push_back(&q);
  if (quantities.empty()) {
    Problem& p = r.problem;
    p.kind = Problem::Kind::NoCommonQuantity;
    p.message = "no quantity holds both " + Quoted(from) + " and " + Quoted(to) + "; they fit:";
    for (const UnitRef& ref : fromMatches) p.candidates.push_back(CandidateOf(ref, true));
    for (const UnitRef& ref : toMatches) p.candidates.push_back(CandidateOf(ref, true));
    p.hint = "convert between units of one quantity; tavolen-convert --list QUANTITY lists them";
    return r;
  }

  // Every reading: a unit for each name in one quantity.
  struct Pairing {
    UnitRef from, to;
  };
  std::vector<Pairing> readings;
  for (const UnitRef& f : fromMatches)
    for (const UnitRef& t : toMatches)
      if (f.quantity == t.quantity) readings.push_back({f, t});
  auto take = [&](const Pairing& reading) {
    r.quantity = reading.from.quantity;
    r.from = reading.from.unit;
    r.to = reading.to.unit;
  };
  const bool allAgree = readings.size() == 1 || std::all_of(readings.begin(), readings.end(), [&](const Pairing& x) {
    const Pairing& a = readings.front();
    return SameResults(*a.from.quantity, *a.from.unit, *a.to.unit, *x.from.quantity, *x.from.unit,
                       *x.to.unit);
  });
  if (allAgree) {
    take(readings.front());
    return r;
  }
  // Bare C, F and K: a temperature unless -q says otherwise.
  const auto temperatures = std::count_if(readings.begin(), readings.end(), [](const Pairing& x) {
    return IsTemperature(x.from.quantity);
  });
  if (temperatures == 1 && quantities.size() > 1) {
    std::vector<const Quantity*> others;
    for (const Quantity* q : quantities)
      if (!IsTemperature(q)) others.push_back(q);
    take(*std::find_if(readings.begin(), readings.end(),
                       [](const Pairing& x) { return IsTemperature(x.from.quantity); }));
    r.note = OtherReadings(Quoted(from) + " and " + Quoted(to), others);
    return r;
  }

  // A name is ambiguous when it fits two units of one quantity.
  const std::vector<UnitRef> fromKept = Within(fromMatches, quantities);
  const std::vector<UnitRef> toKept = Within(toMatches, quantities);
  if (fromKept.size() > quantities.size()) {
    r.problem = AmbiguousUnit(from, fromKept, scope != nullptr);
    return r;
  }
  if (toKept.size() > quantities.size()) {
    r.problem = AmbiguousUnit(to, toKept, scope != nullptr);
    return r;
  }
  Problem& p = r.problem;
  p.kind = Problem::Kind::AmbiguousQuantity;
  p.message = Quoted(from) + " and " + Quoted(to) + " are units of more than one quantity; they fit:";
  for (const UnitRef& ref : fromKept) p.candidates.push_back(CandidateOf(ref, true));
  for (const UnitRef& ref : toKept) p.candidates.push_back(CandidateOf(ref, true));
  p.hint = "-q QUANTITY settles which, for example -q " + Quoted(quantities.front()->displayName);
  return r;
}

std::string Describe(const Problem& problem, std::string_view program) {
  std::string text;
  text.append(program).append(": ").append(problem.message).append("\n");
  for (const Problem::Candidate& c : problem.candidates) {
    text.append("  ").append(c.text);
    if (!c.quantity.empty()) text.append("  [").append(c.quantity).append("]");
    text.append("\n");
  }
  if (!problem.hint.empty()) text.append(program).append(": ").append(problem.hint).append("\n");
  return text;
}

}  // namespace tavolen::cli
