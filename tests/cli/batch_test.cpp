// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The batch's answers in process: with the cache of the last line's
// quantity and units, each answer is what a first line would get.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "engine/catalogue.h"
#include "engine/pipeline.h"
#include "format_reference.h"

namespace tavolen::cli {
namespace {

// The answer worked out from the plain roads: text conversion, reference
// caption, std::to_chars for RAW.
std::string Plain(std::string_view quantity, std::string_view from, std::string_view to,
                  std::string_view value, int places) {
  const Quantity* q = FindQuantity(quantity);
  if (q == nullptr) return "error\tunknown quantity \"" + std::string(quantity) + "\"\n";
  if (FindUnit(*q, from) == nullptr)
    return "error\tunknown FROM unit \"" + std::string(from) + "\" in " + std::string(quantity) + "\n";
  if (FindUnit(*q, to) == nullptr)
    return "error\tunknown TO unit \"" + std::string(to) + "\" in " + std::string(quantity) + "\n";
  // Strict for every quantity, "Mass" included.
  if (ReadStrict(value).status == Reading::Status::NotANumber) return "not-a-number\n";
  const Outcome o = ConvertQuantity(*q, value, from, to);
  if (o.kind == Outcome::Kind::NotANumber) return "not-a-number\n";
  if (o.kind == Outcome::Kind::Overflow) return "overflow\n";
  char raw[64];
  auto [end, ec] = std::to_chars(raw, raw + sizeof raw, o.value);
  return "ok\t" + reference::FormatResult(o.value, places) + "\t" + std::string(raw, end) + "\n";
}

// An error answer without the full texts it suggests, which the plain road
// does not work out.
std::string WithoutSuggestion(std::string answer) {
  if (const size_t at = answer.find("; did you mean "); at != std::string::npos)
    answer.replace(at, answer.size() - 1 - at, "");
  return answer;
}

struct Line {
  std::string quantity, from, to, value;
  std::string text() const { return quantity + "\t" + from + "\t" + to + "\t" + value; }
};

// Runs the lines through one cache; every answer must equal a fresh line's
// answer and the plain one.
void ExpectSameAsWithoutCache(const std::vector<Line>& lines, int places = 3) {
  LineCache cache;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    std::string cached, fresh;
    AnswerLine(l.text(), places, cached, cache);
    AnswerLine(l.text(), places, fresh);
    EXPECT_EQ(cached, fresh) << "line " << i + 1 << ": " << l.text();
    EXPECT_EQ(WithoutSuggestion(cached), Plain(l.quantity, l.from, l.to, l.value, places))
        << "line " << i + 1;
  }
}

const std::string kLiquid = "Volume (Liquid)", kDry = "Volume (Dry)";

TEST(CliBatchCache, AlternatingQuantitiesWithTheSameUnitTexts) {
  // "litre (l)" and "cubic foot (ft³)" stand in both, with other rules.
  std::vector<Line> lines;
  for (int i = 0; i < 6; ++i) {
    lines.push_back({kLiquid, "litre (l)", "cubic foot (ft³)", "2"});
    lines.push_back({kDry, "litre (l)", "cubic foot (ft³)", "2"});
  }
  lines.push_back({"Length", "foot (ft)", "inch (in)", "1"});
  lines.push_back({"Pressure and Stress", "atmospheres (atm)", "psi (lbf/in²)", "2"});
  lines.push_back({"Length", "foot (ft)", "inch (in)", "1"});
  ExpectSameAsWithoutCache(lines);
}

// Every text is known somewhere; what counts is whether the line's quantity
// has both, also where a text stands in two quantities.
TEST(CliBatchCache, UnitsOfAnotherQuantity) {
  ExpectSameAsWithoutCache({
      {"Mass", "metre (m)", "gram (g)", "1"},
      {"Mass", "gram (g)", "metre (m)", "1"},
      {"Length", "square metre (m²)", "metre (m)", "1"},
      {kDry, "litre (l)", "gallon (U.S. dry) (gal)", "1"},
      {kLiquid, "litre (l)", "gallon (U.S. dry) (gal)", "1"},
      {kLiquid, "gallon (U.S. dry) (gal)", "litre (l)", "1"},
      {kDry, "cubic foot (ft³)", "litre (l)", "1"},
      {kLiquid, "cubic foot (ft³)", "litre (l)", "1"},
      {"Volume", "litre (l)", "litre (l)", "1"},
      {"", "litre (l)", "litre (l)", "1"},
      {kLiquid, "", "litre (l)", "1"},
      {kLiquid, "litre (l)", "", "1"},
  });
}

TEST(CliBatchCache, OneUnitChangesAtATime) {
  ExpectSameAsWithoutCache({
      {"Length", "foot (ft)", "inch (in)", "1"},
      {"Length", "yard (yd)", "inch (in)", "1"},   // FROM only
      {"Length", "yard (yd)", "metre (m)", "1"},   // TO only
      {"Length", "metre (m)", "yard (yd)", "1"},   // both swapped
      {"Length", "metre (m)", "metre (m)", "1"},   // FROM becomes TO's text
      {"Length", "metre (m)", "metre (m)", "-7.5"},
      {"Mass", "metre (m)", "metre (m)", "1"},     // same texts, a quantity without them
      {"Mass", "kilogram (kg)", "gram (g)", "12kg"},
      {"Mass", "kilogram (kg)", "gram (g)", ""},
  });
}

TEST(CliBatchCache, UnknownNamesAfterACachedLine) {
  ExpectSameAsWithoutCache({
      {"Length", "foot (ft)", "inch (in)", "1"},
      {"Length", "foot (ft)", "furlongs", "1"},     // unknown TO
      {"Length", "foot (ft)", "inch (in)", "2"},
      {"Length", "feet", "inch (in)", "1"},         // unknown FROM
      {"Length", "foot (ft)", "inch (in)", "3"},
      {"Weight", "foot (ft)", "inch (in)", "1"},    // unknown quantity
      {"Length", "foot (ft)", "inch (in)", "4"},
      {"Length", "foot (ft) ", "inch (in)", "1"},   // a blank more is another text
      {"Length", "foot (ft)", "inch (in)", "abc"},
      {"Length", "kilometre (km)", "inch (in)", "1e308"},
      {"Length", "foot (ft)", "inch (in)", "5"},
      // failures are kept too, and come back the same
      {"Length", "foot (ft)", "furlongs", "1"},
      {"Weight", "foot (ft)", "inch (in)", "1"},
      {"Length", "feet", "inch (in)", "1"},
      {"Length", "foot (ft)", "inch (in)", "6"},
  });
}

// More text than the cache holds: it starts again and answers stay right.
TEST(CliBatchCache, ManyLongUnknownNames) {
  std::vector<Line> lines;
  for (int i = 0; i < 3000; ++i) {
    lines.push_back({"Length", "foot (ft)", std::string(400, 'q') + std::to_string(i), "1"});
    if (i % 100 == 0) lines.push_back({"Length", "foot (ft)", "inch (in)", std::to_string(i)});
  }
  lines.push_back({"Length", "foot (ft)", std::string(400, 'q') + "0", "1"});
  ExpectSameAsWithoutCache(lines);
}

// Names echoed into an error come out escaped, as in the one-shot
// messages: no C0, DEL, C1, bidirectional control or stray byte reaches the
// output raw.
TEST(CliBatchErrors, NamesWithControlCharactersAreShownEscaped) {
  struct Case {
    std::string line, answer;
  };
  const Case cases[] = {
      {"We\x1b[31might\tkilogram (kg)\tgram (g)\t1", "error\tunknown quantity \"We\\x1B[31might\"\n"},
      {"Length\tfoot\x7f\tinch (in)\t1", "error\tunknown FROM unit \"foot\\x7F\" in Length; did you mean \"foot (ft)\"\n"},
      {"Length\tfoot (ft)\t\xc2\x9b" "2J\t1", "error\tunknown TO unit \"\\u009B2J\" in Length\n"},
      {"Length\tfoot (ft)\tin\xff\r\t1", "error\tunknown TO unit \"in\\xFF\\r\" in Length\n"},
      {"Length\tp\xc3\xa9\tinch (in)\t1", "error\tunknown FROM unit \"p\xc3\xa9\" in Length\n"},  // UTF-8 stays
      // bidirectional controls, which would reorder what a terminal shows
      {"Length\tfoot\xe2\x80\xae (ft)\tinch (in)\t1",
       "error\tunknown FROM unit \"foot\\u202E (ft)\" in Length; did you mean \"foot (ft)\"\n"},
      {"Len\xe2\x81\xa6gth\xe2\x81\xa9\tfoot (ft)\tinch (in)\t1",
       "error\tunknown quantity \"Len\\u2066gth\\u2069\"\n"},
      {"Length\tfoot (ft)\t\xe2\x80\xaa\xe2\x80\xac\xe2\x80\xa9\t1",  // a paragraph separator breaks lines
       "error\tunknown TO unit \"\\u202A\\u202C\\u2029\" in Length\n"},
      // invisible: a byte order mark on a line after the first, a zero-width space
      {"\xef\xbb\xbfLength\tfoot (ft)\tinch (in)\t1", "error\tunknown quantity \"\\uFEFFLength\"\n"},
      {"Length\tfoot\xe2\x80\x8b\tinch (in)\t1",
       "error\tunknown FROM unit \"foot\\u200B\" in Length\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    AnswerLine(c.line, 3, out);
    EXPECT_EQ(out, c.answer);
  }
}

// Every conversion of the catalogue in turn, twice, each answer the one a
// fresh line gets.
TEST(CliBatchCache, EveryConversionInTurnTwice) {
  std::vector<Line> lines;
  for (int pass = 0; pass < 2; ++pass)
    for (const Quantity& q : Catalogue())
      for (const Unit& from : q.units)
        for (const Unit& to : q.units)
          lines.push_back({std::string(q.displayName), std::string(from.displayText),
                           std::string(to.displayText), pass == 0 ? "2.5" : "-7"});
  ASSERT_GT(lines.size(), 2u * 3500u);
  ExpectSameAsWithoutCache(lines);
}

// Every name with a byte more or one less: never the name it starts with.
TEST(CliBatchCache, EveryNameLongerOrShorterByOne) {
  std::vector<Line> lines;
  for (const Quantity& q : Catalogue()) {
    const std::string name(q.displayName), first(q.units.front().displayText);
    lines.push_back({name + " ", first, first, "1"});
    lines.push_back({name.substr(0, name.size() - 1), first, first, "1"});
    for (const Unit& u : q.units) {
      const std::string text(u.displayText);
      for (const std::string& other : {text + " ", text + "x", text.substr(0, text.size() - 1)}) {
        lines.push_back({name, other, first, "1"});
        lines.push_back({name, first, other, "1"});
      }
    }
  }
  ExpectSameAsWithoutCache(lines);
}

// Names that differ in one byte only, wherever it stands: within the part
// a slot holds itself, across its end, or in the part kept apart; and the
// same names on lines short and long (the value padded with blanks), whose
// tabs are found another way past 128 bytes.
TEST(CliBatchCache, NamesThatDifferInOneByte) {
  std::vector<Line> lines;
  for (const size_t size : {8u, 16u, 63u, 64u, 65u, 79u, 80u, 81u, 128u, 200u}) {
    // "Length<TAB>foot (ft)<TAB>" is 17 bytes; the TO text fills the rest.
    const size_t toSize = size > 17 ? size - 17 : 1;
    for (const size_t at : {size_t{0}, toSize / 2, toSize - 1}) {
      std::string to(toSize, 'q');
      lines.push_back({"Length", "foot (ft)", to, "1"});
      to[at] = 'r';
      lines.push_back({"Length", "foot (ft)", to, "1"});
    }
  }
  for (const size_t blanks : {0u, 40u, 60u, 61u, 62u, 100u, 300u})
    for (const std::string to : {"inch (in)", "inch (in)x"}) {
      lines.push_back({"Length", "foot (ft)", to, std::string(blanks, ' ') + "3"});
      lines.push_back({"Length", "foot (ft)" + std::string(blanks, ' '), to, "3"});
    }
  ExpectSameAsWithoutCache(lines);
}

// Tabs where a line's first 64 bytes end, at its 128th byte and past it;
// too few or too many fields however long the line.
TEST(CliBatchErrors, FieldCountWhereverTheTabsStand) {
  for (const size_t before : {0u, 62u, 63u, 64u, 65u, 126u, 127u, 128u, 129u, 300u}) {
    const std::string pad(before, 'x');
    std::string out;
    AnswerLine(pad + "\t1\t2", 3, out);
    EXPECT_EQ(out, "error\texpected 4 tab-separated fields (QUANTITY, FROM, TO, VALUE), got 3\n") << before;
    out.clear();
    AnswerLine(pad + "\ta\tb\tc\td", 3, out);
    EXPECT_EQ(out, "error\texpected 4 tab-separated fields (QUANTITY, FROM, TO, VALUE), got 5\n") << before;
    out.clear();
    AnswerLine("Length\tfoot (ft)\tinch (in)\t" + std::string(before, ' ') + "2\r", 3, out);
    EXPECT_EQ(out, "ok\t24.000\t24.000000000000004\n") << before;  // as foot to inch goes through the metre
  }
}

// A cached text is the text itself, not the line buffer it came from.
TEST(CliBatchCache, CachedTextsOutliveTheirLine) {
  LineCache cache;
  std::string out;
  {
    std::string line = "Length\tfoot (ft)\tinch (in)\t1";
    AnswerLine(line, 3, out, cache);
    line.assign(line.size(), 'x');
  }
  out.clear();
  AnswerLine("Length\tfoot (ft)\tinch (in)\t2", 3, out, cache);
  EXPECT_EQ(out, Plain("Length", "foot (ft)", "inch (in)", "2", 3));
}

}  // namespace
}  // namespace tavolen::cli
