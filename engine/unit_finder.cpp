// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "engine/unit_finder.h"

#include "engine/ascii_case.h"
#include "engine/unit_aliases.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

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
// Dropped from the typed name and the catalogue's names alike.
constexpr std::array<std::string_view, 13> kQualifiers = {
    "us",       "u.s.",     "american", "uk",    "imperial", "british",    "can",
    "canadian", "statute", "international", "avoirdupois", "dry", "liquid"};

// Bit n is set when a qualifier has n letters.
constexpr std::uint32_t kQualifierLengths = [] {
  std::uint32_t bits = 0;
  for (std::string_view q : kQualifiers) bits |= 1u << q.size();
  return bits;
}();
static_assert(kQualifierLengths < (1u << 14), "FirstWordIsQualifier reads words to 13 letters");

bool IsQualifier(std::string_view folded) {
  return std::find(kQualifiers.begin(), kQualifiers.end(), folded) != kQualifiers.end();
}

// "US statute mile", "British thermal unit": a text that starts with one.
bool FirstWordIsQualifier(std::string_view text) {
  switch (Fold(text.front())) {
    case 'u': case 'a': case 'i': case 'b': case 'c': case 's': case 'd': case 'l': break;
    default: return false;  // no qualifier starts so
  }
  std::size_t n = 0;
  while (n < text.size() && n < 14 && text[n] != ' ' && text[n] != '-' && text[n] != '(') ++n;
  if ((kQualifierLengths >> n & 1) == 0) return false;  // "cubic", "degree", "centimetre"...
  const std::string_view first = text.substr(0, n);
  for (std::string_view q : kQualifiers)
    if (q.size() == n && EqualIgnoringCase(q, first)) return true;
  return false;
}

static_assert([] {
  for (std::string_view q : kQualifiers)
    if (std::string_view("uaibcsdl").find(q.front()) == std::string_view::npos) return false;
  return true;
}(), "FirstWordIsQualifier knows every qualifier's first letter");

Words WithoutQualifiers(const Words& words) {
  Words kept;
  for (const std::string& w : words)
    if (!IsQualifier(w)) kept.push_back(w);
  return kept;
}

// What qualifiers a unit carries, or a typed name asks for.
enum Mark : unsigned {
  kUS = 1, kUK = 2, kCAN = 4,
  kDryText = 8,   // the unit's text says "dry"
  kDry = 16,      // a dry measure: its text or its quantity says so
  kLiquid = 32,   // asked for only
};

// The marks of the qualifier words in a text; tokens part at blanks,
// parentheses and commas ("(UK,CAN)", "(U.S. dry)"), case folded.
unsigned MarksOfWords(std::string_view text) {
  unsigned marks = 0;
  auto mark = [&](std::string_view token) {
    auto is = [&](std::string_view w) { return EqualIgnoringCase(token, w); };
    if (is("us") || is("u.s.") || is("american")) marks |= kUS;
    if (is("uk") || is("imperial") || is("british")) marks |= kUK;
    if (is("can") || is("canadian")) marks |= kCAN;
    if (is("dry")) marks |= kDryText | kDry;
    if (is("liquid")) marks |= kLiquid;
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ' || text[i] == '\t' || text[i] == '(' || text[i] == ')' ||
        text[i] == ',') {
      if (i > start) mark(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return marks;
}

unsigned MarksOfUnit(const Quantity& q, std::string_view text) {
  unsigned marks = MarksOfWords(text) & ~kLiquid;
  if (ContainsIgnoringCase(q.displayName, "dry")) marks |= kDry;
  return marks;
}

// Whether a unit may be found for a name that asks for marks.
bool Admits(unsigned unit, unsigned asked, bool scoped) {
  if ((unit & kDryText) && !(asked & kDry) && !scoped) return false;
  if ((asked & kLiquid) && (unit & kDry)) return false;
  const unsigned wanted = asked & (kUS | kUK | kCAN | kDry);
  return (unit & wanted) == wanted;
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
  unsigned marks = 0;
};

Entry MakeEntry(const Quantity& q, const Unit& u) {
  Entry e;
  e.ref = {&q, &u};
  e.symbols = ParenthesisedTexts(u.displayText);
  e.name = SplitWords(NameOf(u.displayText));
  e.nameQualified = WithoutQualifiers(e.name);
  e.variant = Variants(e.name);
  e.variantQualified = WithoutQualifiers(e.variant);
  e.marks = MarksOfUnit(q, u.displayText);
  return e;
}

// Built at the first name that is no unit's exact text: a one-shot
// conversion between full texts never pays for it.
const std::vector<Entry>& CatalogueEntries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> all;
    for (const Quantity& q : Catalogue())
      for (const Unit& u : q.units) all.push_back(MakeEntry(q, u));
    return all;
  }();
  return entries;
}

bool SameQuantity(const Quantity& a, const Quantity& b) {
  return a.units.data() == b.units.data() && a.units.size() == b.units.size();
}

// The entries to search: the catalogue's, or those of one quantity.
std::vector<const Entry*> EntriesIn(const Quantity* scope, std::vector<Entry>& foreign) {
  std::vector<const Entry*> list;
  const std::vector<Entry>& all = CatalogueEntries();
  for (const Entry& e : all)
    if (scope == nullptr || SameQuantity(*e.ref.quantity, *scope)) list.push_back(&e);
  if (scope != nullptr && list.empty()) {  // not a catalogue quantity: its own units
    for (const Unit& u : scope->units) foreign.push_back(MakeEntry(*scope, u));
    for (const Entry& e : foreign) list.push_back(&e);
  }
  return list;
}

// "degC", "deg C", "deg. C" and "C" for the symbol "°C". Inline: it is asked
// of every symbol a name is compared with, and most leave at the first byte.
inline bool FitsDegreeSymbol(std::string_view typed, std::string_view symbol) {
  if (symbol.size() <= kDegree.size() || symbol.front() != kDegree.front() ||
      symbol.substr(0, kDegree.size()) != kDegree)
    return false;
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

// The typed name without its qualifier words, case kept ("US gal": "gal");
// the typed name as it is when it has none.
std::string WithoutQualifierWords(std::string_view typed) {
  std::string out, word;
  bool dropped = false;
  auto flush = [&] {
    if (!word.empty() && IsQualifier(Folded(word))) dropped = true;
    else if (!word.empty()) out += (out.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char c : typed) {
    if (c == ' ' || c == '\t') flush();
    else word += c;
  }
  flush();
  return dropped ? out : std::string(typed);
}

bool AliasFits(const UnitAlias& alias, std::string_view typed) {
  const bool lowerOnly = std::none_of(alias.typed.begin(), alias.typed.end(),
                                      [](char c) { return c >= 'A' && c <= 'Z'; });
  return lowerOnly ? EqualIgnoringCase(alias.typed, typed) : alias.typed == typed;
}

// "m2", "m^2" and "ft3" as "m²", "m²" and "ft³"; else empty.
std::string SpelledPower(std::string_view part) {
  std::string_view base = part;
  if (base.size() < 2) return {};
  const char power = base.back();
  if (power != '2' && power != '3') return {};
  base.remove_suffix(1);
  if (base.back() == '^') base.remove_suffix(1);
  if (base.empty() || !((base.back() >= 'a' && base.back() <= 'z') || (base.back() >= 'A' && base.back() <= 'Z')))
    return {};
  return std::string(base) + (power == '2' ? "\xC2\xB2" : "\xC2\xB3");
}

// One part of a "/" name as a symbol: "hr" as "h", "cc" as "cm³", "m3" as "m³".
std::string PartAsSymbol(std::string_view part) {
  for (const UnitAlias& alias : UnitAliases())
    if (AliasFits(alias, part) && alias.means.find(' ') == std::string_view::npos) return std::string(alias.means);
  if (std::string power = SpelledPower(part); !power.empty()) return power;
  return std::string(part);
}

// Other spellings of a typed name for the ways before Alias.
std::vector<std::string> Respellings(std::string_view typed) {
  std::vector<std::string> out;
  const std::string base = WithoutQualifierWords(typed);
  if (base.empty()) return out;
  if (base != typed) out.push_back(base);
  for (const UnitAlias& alias : UnitAliases())
    if (AliasFits(alias, base)) out.emplace_back(alias.means);
  if (std::string power = SpelledPower(base); !power.empty()) out.push_back(power);
  // "sq ft", "sq. ft", "sqft", "square ft", "cu ft", "cubic in"
  for (auto [lead, power, word] : {std::tuple{"sq", "\xC2\xB2", "square"}, std::tuple{"cu", "\xC2\xB3", "cubic"}}) {
    std::string_view rest = base;
    const std::string_view full = word;
    if (StartsIgnoringCase(rest, full)) {
      rest.remove_prefix(full.size());
    } else if (StartsIgnoringCase(rest, lead)) {
      rest.remove_prefix(2);
      if (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
    } else {
      continue;
    }
    const bool blank = !rest.empty() && rest.front() == ' ';
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty() || (!blank && StartsIgnoringCase(base, full))) continue;
    const std::string symbol = PartAsSymbol(rest);
    out.push_back(symbol + power);
    out.push_back(std::string(word) + " " + std::string(rest));
  }
  // "/" parts one by one: "g/cc", "mi/hr", "kg/m3"
  if (base.find('/') != std::string::npos) {
    std::string joined;
    std::size_t start = 0;
    for (std::size_t slash; ; start = slash + 1) {
      slash = base.find('/', start);
      joined += PartAsSymbol(std::string_view(base).substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      joined += '/';
    }
    if (joined != base) out.push_back(joined);
  }
  return out;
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

// The units with the typed text as their full text, through the
// catalogue's index.
std::vector<UnitRef> ByText(std::string_view typed, const Quantity* scope) {
  std::vector<UnitRef> found;
  auto look = [&](const Quantity& q) {
    if (const Unit* u = FindUnit(q, typed)) found.push_back({&q, u});
  };
  if (scope == nullptr) {
    for (const Quantity& q : Catalogue()) look(q);
  } else {
    for (const Quantity& q : Catalogue())
      if (SameQuantity(q, *scope)) look(q);
  }
  return found;
}

// The words of a unit's name (its text without the parentheses), folded,
// one at a time and without building them: what SplitWords(NameOf(text))
// gives, for comparing as the first ways do before any entry is built.
class NameWords {
 public:
  explicit NameWords(std::string_view text) : text_(text) {}
  // The next word, or an empty view at the end.
  std::string_view Next() {
    std::size_t n = 0;
    for (; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      if (c == '(') {
        ++depth_;
      } else if (c == ')') {
        if (depth_ > 0) --depth_;
      } else if (depth_ == 0) {
        if (c == ' ' || c == '-' || c == '\t') {
          if (n > 0) break;
        } else if (n < sizeof word_) {
          word_[n++] = Fold(c);
        } else {
          n = sizeof word_ + 1;  // longer than any word compared
        }
      }
    }
    if (n > sizeof word_) return "\x01";  // fits no typed word
    return std::string_view(word_, n);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
  char word_[64];
};

// Whether the unit's name may be the typed words, whose first letter is
// first (folded): most texts differ from the first letter, and need no
// walk. Without qualifiers, a text may start with one ("US statute mile").
inline bool MayName(std::string_view text, char first, bool withoutQualifiers) {
  return text.empty() || text.front() == '(' || Fold(text.front()) == first ||
         (withoutQualifiers && FirstWordIsQualifier(text));
}

// The unit's name words, qualifiers left out when asked, equal typed; asked
// where MayName said yes.
bool NameIs(std::string_view text, const Words& typed, bool withoutQualifiers) {
  NameWords name(text);
  std::size_t i = 0;
  for (std::string_view w = name.Next(); !w.empty(); w = name.Next()) {
    if (i < typed.size() && typed[i] == w) {  // typed holds no qualifier when they are left out
      ++i;
      continue;
    }
    if (!withoutQualifiers || !IsQualifier(w)) return false;
  }
  return i == typed.size();
}

bool HasParenthesised(std::string_view text, std::string_view typed) {
  for (std::size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos) break;
    const std::string_view sym = text.substr(open + 1, close - open - 1);
    if (sym == typed || FitsDegreeSymbol(typed, sym)) return true;
    open = close;
  }
  return false;
}

// The first ways, symbol to qualified name, straight from the texts: a
// name found so (most of those typed on a command line) costs no entries.
FoundUnits FindEarly(std::string_view typed, const Quantity* scope) {
  static const std::vector<UnitRef> all = [] {
    std::vector<UnitRef> refs;
    for (const Quantity& q : Catalogue())
      for (const Unit& u : q.units) refs.push_back({&q, &u});
    return refs;
  }();
  std::vector<UnitRef> scoped;
  if (scope != nullptr)
    for (const UnitRef& r : all)
      if (SameQuantity(*r.quantity, *scope)) scoped.push_back(r);
  const std::span<const UnitRef> units = scope == nullptr ? std::span<const UnitRef>(all) : scoped;
  const Words words = SplitWords(typed);
  const Words qualified = WithoutQualifiers(words);
  const char first = words.empty() ? '\0' : words.front().front();
  const char firstQualified = qualified.empty() ? '\0' : qualified.front().front();
  const unsigned asked = qualified.empty() ? 0 : MarksOfWords(typed);
  auto admitted = [&](const UnitRef& r) {
    return Admits(MarksOfUnit(*r.quantity, r.unit->displayText), asked, scope != nullptr);
  };
  std::vector<UnitRef> found;
  const std::size_t tier = FirstTier<UnitRef>(
      units, found,
      [&](const UnitRef& r) { return HasParenthesised(r.unit->displayText, typed) && admitted(r); },
      [&](const UnitRef& r) {
        return (EqualIgnoringCase(r.unit->displayText, typed) ||
                (!words.empty() && MayName(r.unit->displayText, first, false) &&
                 NameIs(r.unit->displayText, words, false))) &&
               admitted(r);
      },
      [&](const UnitRef& r) {
        return !qualified.empty() && MayName(r.unit->displayText, firstQualified, true) &&
               NameIs(r.unit->displayText, qualified, true) && admitted(r);
      });
  constexpr FoundBy kTiers[] = {FoundBy::Nothing, FoundBy::Symbol, FoundBy::Name, FoundBy::Qualified};
  return {kTiers[tier], std::move(found)};
}

FoundUnits Find(std::string_view typed, const Quantity* scope, bool respelt);

FoundUnits FindIn(std::string_view typed, const Quantity* scope, bool respelt,
                  const std::vector<const Entry*>& entries) {
  const Words words = SplitWords(typed);
  const Words qualified = WithoutQualifiers(words);
  const Words variant = Variants(words);
  const Words variantQualified = WithoutQualifiers(variant);
  const std::string micro = MicroSpelling(typed);
  // A name of qualifiers alone asks for nothing ("us" is the microsecond).
  const unsigned asked = qualified.empty() ? 0 : MarksOfWords(typed);
  const bool scoped = scope != nullptr;
  const bool longEnough = Utf8Characters(typed) >= 3;
  auto admitted = [&](const Entry* e) { return Admits(e->marks, asked, scoped); };

  // Another case of a symbol: only when case tells no symbols apart;
  // looked for when that way is reached.
  std::string_view caseSpelling;
  bool caseDone = false;
  auto bySpelling = [&](const Entry* e) {
    if (!caseDone) {
      caseDone = true;
      bool several = false;
      for (const Entry* other : entries)
        for (std::string_view sym : other->symbols)
          if (EqualIgnoringCase(sym, typed)) {
            if (!caseSpelling.empty() && sym != caseSpelling) several = true;
            caseSpelling = sym;
          }
      if (several) caseSpelling = {};
    }
    return !caseSpelling.empty() && HasSymbol(*e, caseSpelling);
  };

  // The respellings' units, found when that way is reached.
  bool respellingsDone = false;
  std::vector<const Unit*> respelt_units;
  auto byRespelling = [&](const Entry* e) {
    if (!respellingsDone) {
      respellingsDone = true;
      if (!respelt)
        for (const std::string& r : Respellings(typed))
          for (const UnitRef& ref : Find(r, scope, true).units) respelt_units.push_back(ref.unit);
    }
    return std::find(respelt_units.begin(), respelt_units.end(), e->ref.unit) != respelt_units.end();
  };

  std::vector<const Entry*> found;
  const std::size_t tier = FirstTier<const Entry*>(
      entries, found,
      [&](const Entry* e) {
        return admitted(e) && std::any_of(e->symbols.begin(), e->symbols.end(), [&](std::string_view sym) {
                 return sym == typed || FitsDegreeSymbol(typed, sym);
               });
      },
      [&](const Entry* e) {
        return admitted(e) &&
               (EqualIgnoringCase(e->ref.unit->displayText, typed) || (!words.empty() && e->name == words));
      },
      [&](const Entry* e) { return admitted(e) && !qualified.empty() && e->nameQualified == qualified; },
      [&](const Entry* e) {
        return admitted(e) && !variant.empty() &&
               (e->variant == variant ||
                (!variantQualified.empty() && e->variantQualified == variantQualified));
      },
      [&](const Entry* e) { return admitted(e) && byRespelling(e); },
      [&](const Entry* e) { return admitted(e) && !micro.empty() && HasSymbol(*e, micro); },
      [&](const Entry* e) { return admitted(e) && bySpelling(e); },
      [&](const Entry* e) {
        return !respelt && longEnough && admitted(e) && !qualified.empty() &&
               (Contains(e->name, words) || Contains(e->variant, variant));
      },
      [&](const Entry* e) {
        return !respelt && longEnough && admitted(e) &&
               StartsIgnoringCase(e->ref.unit->displayText, typed);
      });
  constexpr FoundBy kTiers[] = {FoundBy::Nothing, FoundBy::Symbol,        FoundBy::Name,
                                FoundBy::Qualified, FoundBy::Variant,     FoundBy::Alias,
                                FoundBy::SymbolVariant, FoundBy::SymbolVariant,
                                FoundBy::Words,         FoundBy::Prefix};
  FoundUnits out;
  out.by = kTiers[tier];
  for (const Entry* e : found) out.units.push_back(e->ref);
  return out;
}

FoundUnits Find(std::string_view typed, const Quantity* scope, bool respelt) {
  FoundUnits found;
  if (typed.empty() || typed.size() > kLongestName) return found;
  found.units = ByText(typed, scope);
  if (!found.units.empty()) {
    found.by = FoundBy::Text;
    return found;
  }
  const bool catalogueScope =
      scope == nullptr || std::any_of(Catalogue().begin(), Catalogue().end(),
                                      [&](const Quantity& q) { return SameQuantity(q, *scope); });
  if (catalogueScope) {
    FoundUnits early = FindEarly(typed, scope);
    if (!early.units.empty()) return early;
  }
  std::vector<Entry> foreign;
  const std::vector<const Entry*> entries = EntriesIn(scope, foreign);
  if (!foreign.empty()) {  // a quantity of its own: its texts are not in the index
    for (const Entry* e : entries)
      if (e->ref.unit->displayText == typed) found.units.push_back(e->ref);
    if (!found.units.empty()) {
      found.by = FoundBy::Text;
      return found;
    }
  }
  return FindIn(typed, scope, respelt, entries);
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
  return Find(typed, scope, false);
}

namespace {

// What a word of letters alone may be typed as, folded: every text, symbol,
// name word and abbreviation, the variants of the name words, a symbol's
// "u" and "micro" spellings and a degree symbol's letters ("C", "degC").
struct LetterWords {
  std::vector<std::string> words;  // sorted
  std::vector<std::string> texts;  // full texts, folded and sorted, for Prefix
};

const LetterWords& UnitLetterWords() {
  static const LetterWords all = [] {
    LetterWords lw;
    auto add = [&](std::string_view s) { lw.words.push_back(Folded(s)); };
    for (const Entry& e : CatalogueEntries()) {
      add(e.ref.unit->displayText);
      lw.texts.push_back(Folded(e.ref.unit->displayText));
      for (std::string_view sym : e.symbols) {
        add(sym);
        if (sym.starts_with(kMicro) || sym.starts_with(kDegree)) {
          const std::string_view rest = sym.substr(2);
          add(rest);
          // append, not "u" + std::string(rest): GCC 12 at -O3 warns of an
          // overlap there that cannot happen
          for (std::string_view lead : {"u", "micro", "deg"}) add(std::string(lead).append(rest));
        }
      }
      for (const Words* words : {&e.name, &e.variant})
        for (const std::string& w : *words) add(w);
    }
    for (const UnitAlias& alias : UnitAliases()) add(alias.typed);
    for (std::vector<std::string>* v : {&lw.words, &lw.texts}) {
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    return lw;
  }();
  return all;
}

}  // namespace

// A word of letters has no blank, digit, "/" or "µ", so of the finder's ways
// only these can fit it: a text, symbol or alias, in some case; one name
// word, as it is or after the variant rules; a "sq"/"cu" spelling
// ("sqft"); or the start of a text.
bool MightNameUnit(std::string_view typed) {
  if (typed.empty() || typed.size() > kLongestName) return false;
  char buffer[kLongestName];
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = Fold(typed[i]);
    if (c < 'a' || c > 'z') return true;
    buffer[i] = c;
  }
  const std::string_view folded(buffer, typed.size());
  if (folded.starts_with("sq") || folded.starts_with("cu")) return true;
  const LetterWords& lw = UnitLetterWords();
  auto known = [&](std::string_view w) {
    return std::binary_search(lw.words.begin(), lw.words.end(), w, std::less<>());
  };
  if (known(folded)) return true;
  if (folded.size() >= 3) {
    const auto at = std::lower_bound(lw.texts.begin(), lw.texts.end(), folded, std::less<>());
    if (at != lw.texts.end() && at->starts_with(folded)) return true;
  }
  return known(Variant(std::string(folded)));
}

std::vector<UnitRef> SuggestUnits(std::string_view typed, const Quantity* scope) {
  if (typed.empty() || typed.size() > kLongestName) return {};
  const std::string folded = Folded(typed);
  // Close means a slip of the keys: one edit in four letters, at most three;
  // a name of fewer than four letters is too short to tell a slip.
  const std::size_t limit = std::min<std::size_t>(3, folded.size() / 4);
  if (limit == 0) return {};
  std::vector<Entry> foreign;
  const std::vector<const Entry*> entries = EntriesIn(scope, foreign);
  // A text whose length differs by more than the limit is farther anyway.
  auto distance = [&](std::string_view text) {
    const std::size_t gap = text.size() > folded.size() ? text.size() - folded.size() : folded.size() - text.size();
    return gap > limit ? limit + 1 : Distance(folded, Folded(text));
  };
  struct Near {
    std::size_t distance;
    std::size_t order;
    UnitRef ref;
  };
  std::vector<Near> near;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = *entries[i];
    std::size_t best = distance(e.ref.unit->displayText);
    for (std::string_view s : e.symbols) best = std::min(best, distance(s));
    std::string name;
    for (const std::string& w : e.name) name += (name.empty() ? "" : " ") + w;
    if (!name.empty()) best = std::min(best, distance(name));
    if (best <= limit) near.push_back({best, i, e.ref});
  }
  // An abbreviation a slip away stands for its units.
  for (const UnitAlias& alias : UnitAliases()) {
    const std::size_t d = distance(alias.typed);
    if (d > limit) continue;
    for (const UnitRef& ref : Find(alias.means, scope, true).units) {
      const auto at = std::find_if(entries.begin(), entries.end(),
                                   [&](const Entry* e) { return e->ref == ref; });
      if (at != entries.end()) near.push_back({d, static_cast<std::size_t>(at - entries.begin()), ref});
    }
  }
  std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
  });
  std::vector<UnitRef> out;
  for (const Near& n : near) {
    if (out.size() == 3) break;
    if (std::find(out.begin(), out.end(), n.ref) == out.end()) out.push_back(n.ref);
  }
  return out;
}

}  // namespace tavolen
