// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "engine/unit_finder.h"

#include "engine/ascii_case.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavolen {
namespace {

using Words = std::vector<std::string>;

std::string Folded(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Fold(c);
  return out;
}

// Words folded to lower case; blanks and hyphens part them.
Words SplitWords(std::string_view s) {
  Words words;
  std::string word;
  for (char c : s) {
    if (c == ' ' || c == '-' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += Fold(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The text without its parentheses.
std::string NameOf(std::string_view text) {
  std::string name;
  int depth = 0;
  for (char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      name += c;
    }
  }
  return name;
}

// Words that narrow a name without being it: "US statute mile" is a mile.
constexpr std::array<std::string_view, 7> kQualifiers = {
    "us", "u.s.", "uk", "statute", "international", "imperial", "avoirdupois"};

Words WithoutQualifiers(const Words& words) {
  Words kept;
  for (const std::string& w : words)
    if (std::find(kQualifiers.begin(), kQualifiers.end(), w) == kQualifiers.end()) kept.push_back(w);
  return kept;
}

// The ordinary variants, as rules on one folded word; the same rules shape
// both what was typed and the catalogue's names, so either spelling meets.
struct Rewrite {
  std::string_view from, to;
};
constexpr Rewrite kIrregular[] = {  // whole words
    {"feet", "foot"},
    {"millennium", "millenium"},  // the catalogue's own spelling
    {"millennia", "millenium"},
    {"calibre", "caliber"},
};
constexpr Rewrite kSpellings[] = {  // endings: kilometer, millilitre...
    {"meter", "metre"},
    {"liter", "litre"},
    {"gramme", "gram"},
};

std::string Variant(std::string word) {
  for (const Rewrite& r : kIrregular)
    if (word == r.from) return std::string(r.to);
  // Plurals: inches, boxes, centuries, miles; not gauss, not lux.
  if (word.size() > 4 && (word.ends_with("ches") || word.ends_with("shes") || word.ends_with("xes") ||
                          word.ends_with("sses"))) {
    word.resize(word.size() - 2);
  } else if (word.size() > 3 && word.ends_with("ies")) {
    word.resize(word.size() - 3);
    word += 'y';
  } else if (word.size() > 2 && word.back() == 's' && !word.ends_with("ss") && !word.ends_with("us")) {
    word.pop_back();
  }
  for (const Rewrite& r : kSpellings)
    if (word.ends_with(r.from)) {
      word.resize(word.size() - r.from.size());
      word += r.to;
      break;
    }
  return word;
}

Words Variants(const Words& words) {
  Words out;
  for (const std::string& w : words) out.push_back(Variant(w));
  // "degrees Celsius": the temperature's name alone.
  if (out.size() == 2 && (out[0] == "degree" || out[0] == "deg")) out.erase(out.begin());
  return out;
}

bool Contains(const Words& words, const Words& part) {
  if (part.empty() || part.size() > words.size()) return false;
  for (std::size_t i = 0; i + part.size() <= words.size(); ++i)
    if (std::equal(part.begin(), part.end(), words.begin() + static_cast<std::ptrdiff_t>(i)))
      return true;
  return false;
}

constexpr std::string_view kMicro = "\xC2\xB5";   // µ, as the catalogue writes it
constexpr std::string_view kGreekMu = "\xCE\xBC";  // μ, which looks the same
constexpr std::string_view kDegree = "\xC2\xB0";   // °

// What a unit can be found by, worked out once.
struct Entry {
  UnitRef ref;
  std::vector<std::string_view> symbols;
  Words name;           // folded words of the name
  Words nameQualified;  // without the qualifiers
  Words variant;        // after the variant rules
  Words variantQualified;
};

Entry MakeEntry(const Quantity& q, const Unit& u) {
  Entry e;
  e.ref = {&q, &u};
  e.symbols = ParenthesisedTexts(u.displayText);
  e.name = SplitWords(NameOf(u.displayText));
  e.nameQualified = WithoutQualifiers(e.name);
  e.variant = Variants(e.name);
  e.variantQualified = WithoutQualifiers(e.variant);
  return e;
}

const std::vector<Entry>& CatalogueEntries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> all;
    for (const Quantity& q : Catalogue())
      for (const Unit& u : q.units) all.push_back(MakeEntry(q, u));
    return all;
  }();
  return entries;
}

// The entries to search: the catalogue's, or those of one quantity.
std::vector<const Entry*> EntriesIn(const Quantity* scope, std::vector<Entry>& foreign) {
  std::vector<const Entry*> list;
  const std::vector<Entry>& all = CatalogueEntries();
  for (const Entry& e : all)
    if (scope == nullptr || (e.ref.quantity->units.data() == scope->units.data() &&
                             e.ref.quantity->units.size() == scope->units.size()))
      list.push_back(&e);
  if (scope != nullptr && list.empty()) {  // not a catalogue quantity: its own units
    for (const Unit& u : scope->units) foreign.push_back(MakeEntry(*scope, u));
    for (const Entry& e : foreign) list.push_back(&e);
  }
  return list;
}

// "degC", "deg C", "deg. C" and "C" for the symbol "°C".
bool FitsDegreeSymbol(std::string_view typed, std::string_view symbol) {
  if (symbol.size() <= kDegree.size() || symbol.substr(0, kDegree.size()) != kDegree) return false;
  const std::string_view rest = symbol.substr(kDegree.size());
  if (typed == rest) return true;
  if (typed.substr(0, 3) != "deg") return false;
  typed.remove_prefix(3);
  if (!typed.empty() && typed.front() == '.') typed.remove_prefix(1);
  if (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  return typed == rest;
}

// "um", "microm" and "μm" for "µm".
std::string MicroSpelling(std::string_view typed) {
  for (std::string_view lead : {kGreekMu, std::string_view("micro"), std::string_view("u")})
    if (typed.size() > lead.size() && typed.substr(0, lead.size()) == lead)
      return std::string(kMicro) + std::string(typed.substr(lead.size()));
  return {};
}

bool HasSymbol(const Entry& e, std::string_view s) {
  return std::find(e.symbols.begin(), e.symbols.end(), s) != e.symbols.end();
}

// Optimal string alignment distance (a swap of neighbours is one edit).
std::size_t Distance(std::string_view a, std::string_view b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::size_t> prev2(m + 1), prev(m + 1), row(m + 1);
  for (std::size_t j = 0; j <= m; ++j) prev[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], prev2[j - 2] + 1);
    }
    prev2.swap(prev);
    prev.swap(row);
  }
  return prev[m];
}

}  // namespace

std::vector<std::string_view> ParenthesisedTexts(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t open = text.find('('); open != std::string_view::npos;
       open = text.find('(', open + 1)) {
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos) break;
    out.push_back(text.substr(open + 1, close - open - 1));
    open = close;
  }
  return out;
}

std::vector<std::string_view> CompletionSymbols(std::string_view displayText) {
  constexpr std::string_view kNotSymbols[] = {"US", "UK", "CAN", "troy", "electric", "metric",
                                              "broiler", "approx."};
  std::vector<std::string_view> out;
  for (std::string_view s : ParenthesisedTexts(displayText)) {
    const bool qualifier =
        s.empty() || s.find_first_of(" ,") != std::string_view::npos || s.find("U.S.") == 0 ||
        (s.front() >= '0' && s.front() <= '9') ||
        std::find(std::begin(kNotSymbols), std::end(kNotSymbols), s) != std::end(kNotSymbols);
    if (!qualifier && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  }
  return out;
}

FoundUnits FindUnits(std::string_view typed, const Quantity* scope) {
  FoundUnits found;
  if (typed.empty()) return found;
  std::vector<Entry> foreign;
  const std::vector<const Entry*> entries = EntriesIn(scope, foreign);

  auto tier = [&](FoundBy by, auto fits) {
    if (!found.units.empty()) return;
    for (const Entry* e : entries)
      if (fits(*e)) found.units.push_back(e->ref);
    if (!found.units.empty()) found.by = by;
  };

  const Words words = SplitWords(typed);
  const Words qualified = WithoutQualifiers(words);
  const Words variant = Variants(words);
  const Words variantQualified = WithoutQualifiers(variant);
  const std::string micro = MicroSpelling(typed);

  tier(FoundBy::Text, [&](const Entry& e) { return e.ref.unit->displayText == typed; });
  tier(FoundBy::Symbol, [&](const Entry& e) {
    return std::any_of(e.symbols.begin(), e.symbols.end(), [&](std::string_view s) {
      return s == typed || FitsDegreeSymbol(typed, s);
    });
  });
  tier(FoundBy::Name, [&](const Entry& e) {
    return EqualIgnoringCase(e.ref.unit->displayText, typed) || (!words.empty() && e.name == words);
  });
  tier(FoundBy::Qualified, [&](const Entry& e) {
    return !qualified.empty() && e.nameQualified == qualified;
  });
  tier(FoundBy::Variant, [&](const Entry& e) {
    return !variant.empty() && (e.variant == variant ||
                                (!variantQualified.empty() && e.variantQualified == variantQualified));
  });
  tier(FoundBy::SymbolVariant, [&](const Entry& e) { return !micro.empty() && HasSymbol(e, micro); });
  if (found.units.empty()) {  // another case: only when case tells no symbols apart
    FoundUnits byCase;
    std::string_view spelling;
    bool several = false;
    for (const Entry* e : entries)
      for (std::string_view s : e->symbols)
        if (EqualIgnoringCase(s, typed)) {
          if (!spelling.empty() && s != spelling) several = true;
          spelling = s;
          if (byCase.units.empty() || !(byCase.units.back() == e->ref)) byCase.units.push_back(e->ref);
        }
    if (!byCase.units.empty() && !several) {
      byCase.by = FoundBy::SymbolVariant;
      found = std::move(byCase);
    }
  }
  tier(FoundBy::Words, [&](const Entry& e) {
    return Contains(e.name, words) || Contains(e.variant, variant);
  });
  tier(FoundBy::Prefix,
       [&](const Entry& e) { return StartsIgnoringCase(e.ref.unit->displayText, typed); });
  return found;
}

std::vector<UnitRef> SuggestUnits(std::string_view typed, const Quantity* scope) {
  if (typed.empty()) return {};
  std::vector<Entry> foreign;
  const std::vector<const Entry*> entries = EntriesIn(scope, foreign);
  const std::string folded = Folded(typed);
  // Close means a slip of the keys: one edit in four letters, at most three;
  // a name of fewer than four letters is too short to tell a slip.
  const std::size_t limit = std::min<std::size_t>(3, folded.size() / 4);
  if (limit == 0) return {};
  struct Near {
    std::size_t distance;
    std::size_t order;
    UnitRef ref;
  };
  std::vector<Near> near;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = *entries[i];
    std::size_t best = Distance(folded, Folded(e.ref.unit->displayText));
    for (std::string_view s : e.symbols) best = std::min(best, Distance(folded, Folded(s)));
    std::string name;
    for (const std::string& w : e.name) name += (name.empty() ? "" : " ") + w;
    if (!name.empty()) best = std::min(best, Distance(folded, name));
    if (best <= limit) near.push_back({best, i, e.ref});
  }
  std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
    return a.distance < b.distance;
  });
  std::vector<UnitRef> out;
  for (const Near& n : near) {
    if (out.size() == 3) break;
    out.push_back(n.ref);
  }
  return out;
}

}  // namespace tavolen
