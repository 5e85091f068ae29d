// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What the desktop search answers for a line, and the ids that carry an
// answer from one call to the next.
#include "search/answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavolen::search {
namespace {

struct LineCase {
  const char* line;
  std::vector<std::string> names;  // CaptionWithUnit of each answer, in order
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class SearchLines : public testing::TestWithParam<LineCase> {};

TEST_P(SearchLines, Answer) {
  std::vector<std::string> names;
  for (const Answer& a : Answers(std::string_view(GetParam().line)))
    names.push_back(CaptionWithUnit(a, a.to->displayText));
  EXPECT_EQ(names, GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, SearchLines,
    testing::Values(LineCase{"5 mi km", {"8.047 km"}}, LineCase{"5 mi in km", {"8.047 km"}},
                    LineCase{"5 mi to km", {"8.047 km"}}, LineCase{"100 F in C", {"37.778 °C"}},
                    LineCase{"  -40 F C ", {"-40.000 °C"}},
                    // The value in the common units nearest in size.
                    LineCase{"5 mi", {"8.047 km", "8046.720 m", "8800.000 yd"}},
                    LineCase{"100 F", {"37.778 °C", "310.928 K"}},
                    // No symbol: the unit's text whole, qualifier and all.
                    LineCase{"1 l 'cup (U.S.)'", {"4.227 cup (U.S.)"}},
                    // The shortest of several symbols.
                    LineCase{"1 kWh joule", {"3600000.000 J"}}));

INSTANTIATE_TEST_SUITE_P(
    NoConversions, SearchLines,
    testing::Values(LineCase{"firefox", {}}, LineCase{"", {}}, LineCase{"5", {}},
                    LineCase{"notes.txt", {}}, LineCase{"1.txt", {}}, LineCase{"5 firefox", {}},
                    LineCase{"5 mi kg", {}},                  // no quantity holds both
                    LineCase{"abc 5 mi km", {}},              // no number first
                    LineCase{"5 \xFF\xFE km", {}},            // no UTF-8
                    LineCase{"1e999 mi km", {}}));            // too big

TEST(SearchLines, TooLongIsNone) {
  std::string line = "5 mi km";
  line.append(kMaxQuery, ' ');
  EXPECT_TRUE(Answers(std::string_view(line)).empty());
  EXPECT_FALSE(MayBeConversion(std::string(1 << 20, '5')));
}

TEST(SearchTerms, AreTheLine) {
  const std::vector<std::string_view> terms = {"100", "F", "in", "C"};
  const std::vector<Answer> answers = Answers(terms);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(Caption(answers.front()), "37.778");
  const std::vector<std::string_view> many(kMaxQuery, "5");
  EXPECT_TRUE(Answers(many).empty());
}

TEST(SearchIds, CarryTheConversion) {
  for (const char* line : {"5 mi km", "5 mi", "-40 F C", "1.5e3 kWh MJ"}) {
    for (const Answer& a : Answers(std::string_view(line))) {
      const std::optional<Answer> back = AnswerOf(IdOf(a));
      ASSERT_TRUE(back) << IdOf(a);
      EXPECT_EQ(back->quantity, a.quantity);
      EXPECT_EQ(back->from, a.from);
      EXPECT_EQ(back->to, a.to);
      EXPECT_EQ(back->value, a.value);
      EXPECT_EQ(back->result, a.result);
    }
  }
}

TEST(SearchIds, ThatAreNoneOfOursGiveNothing) {
  for (const char* id : {"", "firefox", "15;4;5", "15;4;5;", "15;4;5;x", "99;0;0;1", "15;99;0;1",
                         "15;0;99;1", "-1;0;0;1", "15;4;5;1e999", "18446744073709551616;0;0;1"})
    EXPECT_FALSE(AnswerOf(id)) << id;
  EXPECT_FALSE(AnswerOf("15;4;5;" + std::string(kMaxQuery, '5')));
}

TEST(CommonUnits, AreUnitsOfTheirQuantity) {
  for (const Quantity& q : Catalogue()) {
    const std::vector<std::string_view> units = CommonUnits(q);
    EXPECT_GE(units.size(), 3u) << q.displayName;
    for (std::string_view text : units) EXPECT_NE(FindUnit(q, text), nullptr) << q.displayName << ": " << text;
  }
}

TEST(ShortSymbol, IsTheShortestSymbol) {
  EXPECT_EQ(ShortSymbol("kilometre (km)"), "km");
  EXPECT_EQ(ShortSymbol("watt (kg·m²/s³) (J/s) (N·m/s) (W)"), "W");
  EXPECT_EQ(ShortSymbol("micrometre (micron)  (µm)"), "µm");
  EXPECT_EQ(ShortSymbol("inch of Hg (0°C) (inHg)"), "inHg");
  EXPECT_EQ(ShortSymbol("cup (U.S.)"), "");
  EXPECT_EQ(ShortSymbol("furlong"), "");
}

}  // namespace
}  // namespace tavolen::search
