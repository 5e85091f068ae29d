// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "cli/resolve.h"

#include <algorithm>

#include "engine/ascii_case.h"

namespace tavolen::cli {
namespace {

// Runs the tests in order over all items; the first one that matches
// anything decides.
template <class T, class... Tests>
std::vector<T> FirstTier(const std::vector<T>& all, Tests... tests) {
  std::vector<T> found;
  auto tier = [&](auto test) {
    if (!found.empty()) return;
    for (const T& item : all)
      if (test(item)) found.push_back(item);
  };
  (tier(tests), ...);
  return found;
}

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
  return {ref.unit->displayText, withQuantity ? ref.quantity->displayName : std::string_view()};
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
    if (!name.empty())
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

// Length of the well-formed UTF-8 sequence of two or more bytes at the
// start of s; 0 when there is none.
std::size_t Utf8Sequence(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (s.size() < n || b(1) < low || b(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (b(i) < 0x80 || b(i) > 0xBF) return 0;
  return n;
}

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      AppendHex(out, "\\x", c, 2);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const std::size_t n = Utf8Sequence(text.substr(i)); n == 0) {
      AppendHex(out, "\\x", c, 2);
    } else {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      const unsigned point = n == 3 ? ((c & 0x0Fu) << 12) | ((second & 0x3Fu) << 6) |
                                          (static_cast<unsigned char>(text[i + 2]) & 0x3Fu)
                                    : 0;
      if (c == 0xC2 && second < 0xA0) {  // U+0080 to U+009F, the C1 controls
        AppendHex(out, "\\u", second, 4);
      } else if ((point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069)) {
        AppendHex(out, "\\u", point, 4);  // bidirectional controls reorder what follows
      } else {
        out.append(text.substr(i, n));
      }
      i += n;
      continue;
    }
    ++i;
  }
  out += '"';
  return out;
}

std::string_view Symbol(std::string_view displayText) {
  size_t open = displayText.rfind('(');
  if (open == std::string_view::npos) return {};
  size_t close = displayText.find(')', open);
  if (close == std::string_view::npos) return {};
  return displayText.substr(open + 1, close - open - 1);
}

std::vector<const Quantity*> MatchQuantities(std::string_view name) {
  if (name.empty()) return {};
  return FirstTier(
      AllQuantities(), [&](const Quantity* q) { return q->displayName == name; },
      [&](const Quantity* q) { return EqualIgnoringCase(q->settingsKey, name); },
      [&](const Quantity* q) { return EqualIgnoringCase(q->displayName, name); },
      [&](const Quantity* q) { return StartsIgnoringCase(q->displayName, name); });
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
        if (ContainsIgnoringCase(q.displayName, name)) p.candidates.push_back({q.displayName, {}});
    if (p.candidates.empty()) {
      p.message += "; the quantities are:";
      for (const Quantity& q : Catalogue()) p.candidates.push_back({q.displayName, {}});
    } else {
      p.message += "; quantities with that in their name:";
    }
    p.hint = "give a quantity's full name in quotes, its settings key or the start of its name";
  } else {
    p.kind = Problem::Kind::AmbiguousQuantity;
    p.message = "quantity name " + Quoted(name) + " is ambiguous; it fits:";
    for (const Quantity* q : matches) p.candidates.push_back({q->displayName, {}});
    p.hint = "quote the full name of one of them";
  }
  return r;
}

ConversionResolution ResolveConversion(const Quantity* scope, std::string_view from,
                                       std::string_view to) {
  ConversionResolution r;
  const std::vector<UnitRef> fromMatches = MatchUnits(from, scope);
  const std::vector<UnitRef> toMatches = MatchUnits(to, scope);
  if (fromMatches.empty()) {
    r.problem = UnknownUnit(from, scope);
    return r;
  }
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
  if (quantities.size() > 1) {
    Problem& p = r.problem;
    p.kind = Problem::Kind::AmbiguousQuantity;
    p.message = Quoted(from) + " and " + Quoted(to) + " are units of more than one quantity; they fit:";
    for (const UnitRef& ref : fromKept) p.candidates.push_back(CandidateOf(ref, true));
    for (const UnitRef& ref : toKept) p.candidates.push_back(CandidateOf(ref, true));
    p.hint = "-q QUANTITY settles which, for example -q " + Quoted(quantities.front()->displayName);
    return r;
  }

  r.quantity = quantities.front();
  r.from = fromKept.front().unit;
  r.to = toKept.front().unit;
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
