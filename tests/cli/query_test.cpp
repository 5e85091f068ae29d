// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// A whole query line: how the words part into a value and two units, the
// quick refusal of lines that are no query, and what the answer names.
#include "cli/query.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace tavolen::cli {
namespace {

struct LineCase {
  const char* line;
  const char* answer;  // caption, or "from -> to" of a problem's kind below
  const char* from = nullptr;
  const char* to = nullptr;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class QueryLines : public testing::TestWithParam<LineCase> {};

TEST_P(QueryLines, Converts) {
  const LineCase& c = GetParam();
  const QueryResult r = Query(std::string_view(c.line));
  ASSERT_EQ(r.kind, QueryResult::Kind::Conversion) << r.problem.message;
  EXPECT_EQ(r.caption, c.answer);
  EXPECT_EQ(r.from->displayText, c.from);
  EXPECT_EQ(r.to->displayText, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, QueryLines,
    testing::Values(LineCase{"5 mi km", "8.047", "US statute mile (mi)", "kilometre (km)"},
                    LineCase{"5 mi in km", "8.047", "US statute mile (mi)", "kilometre (km)"},
                    LineCase{"5 mi to km", "8.047", "US statute mile (mi)", "kilometre (km)"},
                    LineCase{"5 mi into km", "8.047", "US statute mile (mi)", "kilometre (km)"},
                    LineCase{"5 mi -> km", "8.047", "US statute mile (mi)", "kilometre (km)"},
                    LineCase{"  5\tmi  km ", "8.047", "US statute mile (mi)", "kilometre (km)"},
                    // "in" is an inch as well as a word between the units
                    LineCase{"5 in in cm", "12.700", "inch (in)", "centimetre (cm)"},
                    LineCase{"5 in cm", "12.700", "inch (in)", "centimetre (cm)"},
                    LineCase{"2 'atmospheres (atm)' \"psi (lbf/in²)\"", "29.392",
                             "atmospheres (atm)", "psi (lbf/in²)"},
                    LineCase{"1 US nautical mile km", "1.852", "US nautical mile (nmi)",
                             "kilometre (km)"},
                    LineCase{"100 F in C", "37.778", "Fahrenheit (°F)", "Celsius (°C)"}));

TEST(QueryTable, AValueAndOneUnitGiveEveryUnitInListOrder) {
  const QueryResult r = Query(std::string_view("1 mile"));
  ASSERT_EQ(r.kind, QueryResult::Kind::Table) << r.problem.message;
  EXPECT_EQ(r.quantity->displayName, "Length");
  ASSERT_EQ(r.rows.size(), r.quantity->units.size());
  for (std::size_t i = 0; i < r.rows.size(); ++i) EXPECT_EQ(r.rows[i].unit, &r.quantity->units[i]);
  const auto km = std::find_if(r.rows.begin(), r.rows.end(),
                               [](const QueryRow& row) { return row.unit->displayText == "kilometre (km)"; });
  ASSERT_NE(km, r.rows.end());
  EXPECT_EQ(km->caption, "1.609");
}

struct ProblemCase {
  const char* line;
  Problem::Kind kind;
  int status;
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class QueryProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(QueryProblems, SaysWhatIsWrong) {
  const ProblemCase& c = GetParam();
  const QueryResult r = Query(std::string_view(c.line));
  ASSERT_EQ(r.kind, QueryResult::Kind::Problem) << r.caption;
  EXPECT_EQ(r.problem.kind, c.kind) << r.problem.message;
  EXPECT_EQ(r.status, c.status);
  EXPECT_FALSE(r.problem.message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, QueryProblems,
    testing::Values(ProblemCase{"", Problem::Kind::Usage, 2},
                    ProblemCase{"5", Problem::Kind::Usage, 2},
                    ProblemCase{"1 m ft yd", Problem::Kind::Usage, 2},
                    ProblemCase{"1 m m m m m m m m m m m m m", Problem::Kind::Usage, 2},
                    ProblemCase{"1 m cubits", Problem::Kind::UnknownUnit, 2},
                    ProblemCase{"1 kg m", Problem::Kind::NoCommonQuantity, 2},
                    ProblemCase{"1 ounce g", Problem::Kind::AmbiguousUnit, 2},
                    ProblemCase{"abc m ft", Problem::Kind::NotANumber, 1},
                    ProblemCase{"12kg kg g", Problem::Kind::NotANumber, 1},
                    ProblemCase{"1,5 kg g", Problem::Kind::NotANumber, 1},
                    ProblemCase{"- kg g", Problem::Kind::NotANumber, 1},
                    ProblemCase{"1e400 m ft", Problem::Kind::Overflow, 1},
                    ProblemCase{"1e308 km m", Problem::Kind::Overflow, 1}));

TEST(QueryNote, BareTemperatureSymbolsNameTheOtherReading) {
  const QueryResult r = Query(std::string_view("-40 F C"));
  ASSERT_TRUE(r.ok()) << r.problem.message;
  EXPECT_EQ(r.caption, "-40.000");
  EXPECT_EQ(r.quantity->displayName, "Temperature");
  EXPECT_NE(r.note.find("Charge"), std::string::npos) << r.note;
  EXPECT_NE(r.note.find("-q"), std::string::npos) << r.note;
  EXPECT_EQ(Query(std::string_view("5 mi km")).note, "");
}

TEST(QueryPrecheck, RefusesWhatIsNoQuery) {
  for (const char* line : {"", "   ", "firefox", "notes.txt", "1.txt", "1", "1   ", "-", "-x m",
                           "e5 m", ".m", "gnome-terminal", "12kg kg"})
    EXPECT_FALSE(MightBeQuery(line)) << line;
  for (const char* line : {"5 mi km", "  -40 F C", ".5 m", "1e3 m ft", "5 x"})
    EXPECT_TRUE(MightBeQuery(line)) << line;
}

TEST(QueryWordsSplit, BlanksPartQuotesHold) {
  EXPECT_EQ(QueryWords(" 1 'US gallon'  \"l\"x "), (std::vector<std::string>{"1", "US gallon", "lx"}));
  EXPECT_EQ(QueryWords("1 'open"), (std::vector<std::string>{"1", "open"}));
  EXPECT_TRUE(QueryWords(" \t ").empty());
}

}  // namespace
}  // namespace tavolen::cli
