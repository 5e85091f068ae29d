// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The fast roads give exactly what the plain ones give: captions against the
// reference formatter, RAW against std::to_chars, short readings against
// std::from_chars, formed constants against forming them at each use.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "format_reference.h"
#include "test_support.h"

namespace tavolen {
namespace {

using testing::Bits;
using testing::Text;

std::string Raw(double x) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, end);
}

// Compares one value at every number of places; stops reporting after a few.
class Checker {
 public:
  void Check(double x) {
    if (!std::isfinite(x)) return;  // the reference knows finite values only
    for (int places = 0; places <= 5; ++places) {
      ++checked_;
      const std::string want = reference::FormatResult(x, places);
      const std::string got = FormatResult(x, places);
      char answer[kAnswerCapacity];
      const std::string both(answer, FormatCaptionAndRaw(x, places, answer));
      const std::string wantBoth = want + "\t" + Raw(x);
      if ((got != want || both != wantBoth) && ++failures_ <= 10)
        ADD_FAILURE() << Text(x) << " (bits " << std::hex << Bits(x) << std::dec << ") with "
                      << places << " places: got \"" << got << "\" / \"" << both
                      << "\", the reference gives \"" << wantBoth << "\"";
    }
  }
  void CheckBothSigns(double x) {
    Check(x);
    Check(-x);
  }
  // x and its neighbours up to `ulps` steps either way.
  void CheckAround(double x, int ulps) {
    double up = x, down = x;
    CheckBothSigns(x);
    for (int i = 0; i < ulps; ++i) {
      up = std::nextafter(up, INFINITY);
      down = std::nextafter(down, 0.0);
      CheckBothSigns(up);
      CheckBothSigns(down);
    }
  }
  long checked() const { return checked_; }

 private:
  long checked_ = 0;
  int failures_ = 0;
};

double Parse(const std::string& text) {
  double x = 0;
  std::from_chars(text.data(), text.data() + text.size(), x);
  return x;
}

// Every unit pair of every quantity over a table of values, as conversions
// give them.
TEST(EngineEquivalence, EveryUnitPairOverAValueTable) {
  const char* values[] = {"1",        "-40",      "0.1",      "2",         "12345.678", "1e-5",
                          "2.5E+7",   "0.5",      "3.14159",  "1e9",       "0.001",     "999.9995",
                          "7",        "1e15",     "1e-12",    "123456789", "0.0012345", "100",
                          "65.5",     "-0.3",     "2.675",    "1.005",     "0.125",     "1e-300",
                          "1.5e300",  "-273.15",  "9.99995",  "0.0000001", "42",        "5e-324"};
  Checker checker;
  for (const Quantity& q : Catalogue())
    for (const Unit& from : q.units)
      for (const Unit& to : q.units)
        for (const char* value : values) {
          const Outcome o = ConvertQuantity(q, value, from.displayText, to.displayText);
          if (o.kind == Outcome::Kind::Value) checker.Check(o.value);
        }
  EXPECT_GT(checker.checked(), 500000);
}

// Doubles next to a rounding half of every number of places, in ordinary
// notation (n + 0.5 units of the last place) and in exponent notation (a
// mantissa ending in 5 one digit past the kept ones).
TEST(EngineEquivalence, NextToRoundingHalves) {
  Checker checker;
  const char* ordinary[] = {"0.0015", "0.0025", "0.0125", "0.1235", "2.675", "1.005", "0.5",
                            "1.5",    "2.5",    "12.345", "1.0005", "99.995", "999999999.5",
                            "123456.78905", "0.00105", "4.35", "8.325", "1234.56785", "0.045"};
  for (const char* text : ordinary) checker.CheckAround(Parse(text), 4);
  // Ordinary halves: the digits of lead, then a 5 one place past the last
  // kept decimal, for integer parts of every length up to nine digits.
  const char* leads[] = {"0", "1", "4", "9", "12", "99", "314", "1000", "27182", "999999",
                         "1234567", "31415926", "999999999", "123456789"};
  for (int places = 0; places <= 5; ++places)
    for (const char* lead : leads)
      for (int shift = 0; shift <= places + 3; ++shift)
        checker.CheckAround(Parse(std::string(lead) + "5e-" + std::to_string(places + 1 + shift)), 3);
  // Exponent halves: 1 + places digits and a 5, at exponents over the range.
  for (int places = 0; places <= 5; ++places)
    for (const char* digits : {"1234567", "9999999", "1000000", "5000000", "2718281"})
      for (int e = -307; e <= 307; e += 11) {
        const std::string m = std::string(digits, static_cast<std::size_t>(places + 1)) + "5";
        checker.CheckAround(Parse(m.substr(0, 1) + "." + m.substr(1) + "e" + std::to_string(e)), 2);
      }
  const char* exponent[] = {"1.5e-4",  "2.5e9",   "1.25e10", "9.9995e12", "1.00005e-7", "9.5e15",
                            "2.5e-5",  "1.2345e20", "6.02214e23", "1.60215e-19", "9.999995e-10",
                            "4.5e-310", "3.5e300"};
  for (const char* text : exponent) checker.CheckAround(Parse(text), 4);
  for (int e = -320; e <= 308; e += 7)
    for (const char* m : {"1.5", "2.25", "3.125", "9.99995", "1.000005", "7.0625"})
      checker.CheckAround(Parse(std::string(m) + "e" + std::to_string(e)), 2);
}

TEST(EngineEquivalence, BoundsAndTheirNeighbours) {
  Checker checker;
  for (double bound : {0.001, 1e9, 0.0005, 999999999.5, 0.5, 1.0, DBL_MIN, DBL_MAX, 0x1p53,
                       1e16, 1e21, 1e22, 1e-4, 1e-5})
    checker.CheckAround(bound, 3);
  checker.CheckBothSigns(0.0);
}

TEST(EngineEquivalence, Subnormals) {
  Checker checker;
  const double tiny = std::numeric_limits<double>::denorm_min();
  for (double k : {1.0, 2.0, 3.0, 5.0, 7.0, 10.0, 99.0, 1000.0, 123456.0, 1e9, 1e12, 4503599627370495.0})
    checker.CheckBothSigns(tiny * k);
  checker.CheckAround(DBL_MIN, 3);
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i)
    checker.CheckBothSigns(std::bit_cast<double>(random() & 0x000FFFFFFFFFFFFFull));
}

// Random bit patterns over the whole range and random decimals in the
// ordinary range; the benchmark program's --check runs many more.
TEST(EngineEquivalence, RandomSample) {
  Checker checker;
  std::mt19937_64 random(20261220);
  for (int i = 0; i < 100000; ++i) {
    const double x = std::bit_cast<double>(random() & 0x7FFFFFFFFFFFFFFFull);
    if (std::isfinite(x)) checker.Check(x);
  }
  std::uniform_real_distribution<double> exponent(-3.5, 9.5);
  for (int i = 0; i < 100000; ++i) checker.Check(std::pow(10.0, exponent(random)));
  // Short decimals, as typed and converted by simple factors.
  std::uniform_int_distribution<int> digits(0, 9999999);
  std::uniform_int_distribution<int> scale(-9, 8);
  for (int i = 0; i < 100000; ++i)
    checker.Check(Parse(std::to_string(digits(random)) + "e" + std::to_string(scale(random))));
}

TEST(EngineFormatTotal, InfinityAndNaNHaveDefinedTexts) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int places = 0; places <= 5; ++places) {
    EXPECT_EQ(FormatResult(inf, places), "inf");
    EXPECT_EQ(FormatResult(-inf, places), "-inf");
    EXPECT_EQ(FormatResult(nan, places), "nan");
    EXPECT_EQ(FormatResult(-nan, places), "nan");
    char answer[kAnswerCapacity];
    EXPECT_EQ(std::string(answer, FormatCaptionAndRaw(-inf, places, answer)), "-inf\t-inf");
  }
}

// The longest captions fit the room the header promises.
TEST(EngineFormatTotal, LongestCaptionsFitTheirRoom) {
  EXPECT_EQ(FormatResult(-999999999.999996, 5), "-1000000000.00000");
  EXPECT_EQ(FormatResult(-999999999.999996, 5).size(), kCaptionCapacity);
  char answer[kAnswerCapacity];
  const std::size_t n = FormatCaptionAndRaw(-999999999.99999, 5, answer);
  EXPECT_EQ(std::string(answer, n), "-999999999.99999\t-999999999.99999");
  EXPECT_EQ(std::string(answer, FormatCaptionAndRaw(-2.2250738585072014e-308, 5, answer)),
            "-2.22507E-308\t-2.2250738585072014e-308");
}

// --- the reading ---------------------------------------------------------------

// Short numbers take a road of their own; every result must be from_chars's.
TEST(EngineEquivalence, ShortReadingsAreFromCharsExactly) {
  std::vector<std::string> texts = {"0",       "-0",        "+0",       "0.0",        "00012",
                                    "1.",      ".5",        "-.5",      "2",          "12.34",
                                    "0.1",     "0.3",       "1e22",     "1e23",       "1e-22",
                                    "1e-23",   "9007199254740992", "9007199254740993",
                                    "9007199254740991.5", "1234567890123456789", "12345678901234567890",
                                    "0.000000000000000000001", "1.7976931348623157e308",
                                    "4.9e-324", "123456789012345678e-10", "1e0000", "1E+05",
                                    "0e999999", "5e-0324", "3.14159265358979323846"};
  std::mt19937_64 random(11);
  for (int i = 0; i < 200000; ++i) {
    std::string t;
    const int intDigits = static_cast<int>(random() % 10);
    const int fracDigits = static_cast<int>(random() % 12);
    for (int k = 0; k < intDigits; ++k) t += static_cast<char>('0' + random() % 10);
    if (fracDigits > 0 || intDigits == 0) {
      t += '.';
      for (int k = 0; k < std::max(fracDigits, intDigits == 0 ? 1 : 0); ++k)
        t += static_cast<char>('0' + random() % 10);
    }
    if (random() % 3 == 0) t += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    texts.push_back(t);
  }
  int failures = 0;
  for (const std::string& t : texts) {
    const Reading r = ReadStrict(t);
    const bool negative = t[0] == '-';
    const std::string digits = t.substr(t[0] == '-' || t[0] == '+' ? 1 : 0);
    double want = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), want);
    if (ec == std::errc::result_out_of_range) continue;  // the reading tests cover these
    if (negative) want = -want;
    if ((r.status != Reading::Status::Ok || Bits(r.value) != Bits(want)) && ++failures <= 10)
      ADD_FAILURE() << "\"" << t << "\" reads as " << Text(r.value) << ", from_chars gives "
                    << Text(want);
    // The same number within blanks, and read leniently, comes the other way.
    for (const Reading other : {ReadStrict(" " + t + " "), ReadLenient(t + "kg")})
      if ((other.status != Reading::Status::Ok || Bits(other.value) != Bits(want)) && ++failures <= 10)
        ADD_FAILURE() << "\"" << t << "\" within blanks or leniently reads as " << Text(other.value)
                      << ", from_chars gives " << Text(want);
  }
}

// --- the constants -------------------------------------------------------------

// The formed rules are the table's rules with each constant taken once: the
// same bits as forming it at each use, the same operation and offset.
TEST(EngineEquivalence, EveryFormedConstantIsItsPerUseValue) {
  int composed = 0;
  for (const Quantity& q : Catalogue())
    for (const Unit& u : q.units) {
      const ResolvedUnit r = Resolve(q, u);
      SCOPED_TRACE(std::string(q.displayName) + ": " + std::string(u.displayText));
      EXPECT_EQ(r.unit, &u);
      for (auto [formed, rule] : {std::pair{r.toBase, u.toBase}, std::pair{r.fromBase, u.fromBase}}) {
        EXPECT_EQ(formed.op, rule.op);
        EXPECT_EQ(Bits(formed.offset), Bits(rule.offset));
        if (rule.op != Rule::Op::Identity && rule.op != Rule::Op::Sub && rule.op != Rule::Op::Add) {
          EXPECT_EQ(Bits(formed.k), Bits(rule.k.Value()));
        }
        if (rule.k.form != Constant::Form::Plain) ++composed;
        for (double v : {1.0, -40.0, 0.1, 12345.678, 1e-300, 1e300, 3.0e-5})
          EXPECT_TRUE(testing::SameDouble(formed.Apply(v), rule.Apply(v))) << Text(v);
      }
    }
  EXPECT_GT(composed, 0);
}

// The arithmetic each composed form stands for, written out.
TEST(EngineEquivalence, ComposedFormsAreTheirArithmetic) {
  const Quantity& time = *FindQuantity("Time");
  const Quantity& angle = *FindQuantity("Angle");
  const Quantity& angularVelocity = *FindQuantity("Angular Velocity");
  const Quantity& area = *FindQuantity("Area");
  auto k = [](const Quantity& q, std::string_view unit) {
    return Resolve(q, *FindUnit(q, unit)).toBase.k;
  };
  volatile int ten = 10, six = 6;  // formed at run time, as a use would
  EXPECT_EQ(Bits(k(time, "millenium")), Bits(3.1536 * std::pow(10.0, ten)));
  EXPECT_EQ(Bits(k(area, "square kilometre (km²)")), Bits(std::pow(10.0, six)));
  EXPECT_EQ(Bits(k(angle, "revolution (r)")), Bits(2 * (4 * std::atan(1.0))));
  EXPECT_EQ(Bits(k(angularVelocity, "revolution per second (r/s)")), Bits(2 * 3.141592654));
}

// The conversion as the tables write it, each constant formed at its use:
// ConvertQuantity itself takes the resolved road once both units are known,
// so it alone cannot tell a wrongly formed constant.
Outcome ByTheTablesRules(const Unit& from, const Unit& to, const Reading& value) {
  if (value.status == Reading::Status::NotANumber) return {Outcome::Kind::NotANumber, 0};
  if (value.status == Reading::Status::Overflow) return {Outcome::Kind::Overflow, 0};
  const double base = from.toBase.Apply(value.value);
  if (!std::isfinite(base)) return {Outcome::Kind::Overflow, 0};
  const double result = to.fromBase.Apply(base);
  if (!std::isfinite(result)) return {Outcome::Kind::Overflow, 0};
  return {Outcome::Kind::Value, result};
}

// The conversions by resolved units are those by texts and by the rules.
TEST(EngineEquivalence, ResolvedConversionIsTheTextConversion) {
  const char* values[] = {"1", "-40", "abc", "", "  2 ", "1e400", "1e308", "12kg", "0.5"};
  for (const Quantity& q : Catalogue())
    for (const Unit& from : q.units)
      for (const Unit& to : q.units)
        for (const char* value : values) {
          const Outcome byText = ConvertQuantity(q, value, from.displayText, to.displayText);
          const Outcome resolved = ConvertValue(Resolve(q, from), Resolve(q, to), ReadValue(q, value));
          ASSERT_EQ(resolved.kind, byText.kind) << q.displayName << " " << value;
          ASSERT_EQ(Bits(resolved.value), Bits(byText.value)) << q.displayName << " " << value;
          const Outcome byRules = ByTheTablesRules(from, to, ReadValue(q, value));
          ASSERT_EQ(resolved.kind, byRules.kind) << q.displayName << " " << value;
          ASSERT_EQ(Bits(resolved.value), Bits(byRules.value)) << q.displayName << " " << value;
        }
}

TEST(EngineEquivalence, LookupsFindEveryTextAndOnlyThose) {
  for (const Quantity& q : Catalogue()) {
    EXPECT_EQ(FindQuantity(std::string(q.displayName)), &q);
    for (const Unit& u : q.units) {
      EXPECT_EQ(FindUnit(q, std::string(u.displayText)), &u);
      const std::string longer = std::string(u.displayText) + " ";
      EXPECT_EQ(FindUnit(q, longer), nullptr);
      EXPECT_EQ(FindUnit(q, u.displayText.substr(0, u.displayText.size() - 1)), nullptr);
    }
  }
}

}  // namespace
}  // namespace tavolen
