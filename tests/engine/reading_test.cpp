// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Reading the typed value: the strict reading of every quantity but "Mass",
// the lenient one of "Mass", overflow and underflow, and independence from
// the C locale.
#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>

#include "engine/format.h"
#include "engine/pipeline.h"
#include "test_support.h"

namespace tavolen {
namespace {

using testing::SameDouble;
using Status = Reading::Status;

const char* StatusName(Status s) {
  switch (s) {
    case Status::Ok: return "Ok";
    case Status::NotANumber: return "NotANumber";
    case Status::Overflow: return "Overflow";
  }
  return "?";
}

::testing::AssertionResult Reads(const Reading& r, double expected) {
  if (r.status != Status::Ok)
    return ::testing::AssertionFailure() << "status " << StatusName(r.status) << ", expected the value "
                                         << testing::Text(expected);
  return SameDouble(r.value, expected);
}

::testing::AssertionResult Fails(const Reading& r, Status expected) {
  if (r.status == expected) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "status " << StatusName(r.status);
  if (r.status == Status::Ok) failure << " value " << testing::Text(r.value);
  return failure << ", expected " << StatusName(expected);
}

struct Accepted {
  const char* text;
  double value;
};

TEST(EngineStrictReading, AcceptsEachForm) {
  const Accepted cases[] = {
      {"12", 12},     {"+12", 12},       {"-12", -12},     {" 12 ", 12},    {"1.", 1},
      {".5", 0.5},    {"1.5e3", 1500},   {"1E+3", 1000},   {"1e-3", 0.001}, {"00012", 12},
      {"-.5", -0.5},  {"+1.e2", 100},    {"   7", 7},       {"7   ", 7},     {"0", 0},
      {"-0", -0.0},   {"1e0", 1},        {"2E-0", 2},      {"0.1", 0.1},    {"123456789012345678901234", 123456789012345678901234.0},
      {"1e308", 1e308}, {"1.7976931348623157e308", DBL_MAX}, {"1.7976931348623158e308", DBL_MAX},
  };
  for (const Accepted& c : cases) EXPECT_TRUE(Reads(ReadStrict(c.text), c.value)) << '"' << c.text << '"';
}

TEST(EngineStrictReading, RefusesEveryOtherForm) {
  const char* cases[] = {
      "",    "   ", "+",  "-",    ".",   "1e",  "1e+",  "12a", "1,2.3", "1,5",  "1.2.3", "e5",
      "0x10", "inf", "nan", "1 2", "- 12", "+-1", "1e5.5", "1e 5", "..5",  "1.5e3x", "E",   "12 a",
      "infinity", "-inf", "+nan",
  };
  for (const char* c : cases) EXPECT_TRUE(Fails(ReadStrict(c), Status::NotANumber)) << '"' << c << '"';
}

TEST(EngineLenientReading, TakesTheLeadingNumberAndIgnoresBlanks) {
  const Accepted cases[] = {
      {"12kg", 12},       {"kg", 0},    {"abc", 0},  {"  1 2 ", 12}, {"1e", 1},   {"1e5x", 100000},
      {"-", 0},           {"", 0},      {"1.2.3", 1.2}, {"1 e 5", 100000}, {"- 5", -5}, {"1e+", 1},
      {"+.5kg", 0.5}, {".e5", 0}, {"   ", 0},     {"1.5e3", 1500}, {"e5", 0},
      {"0x10", 0},        {"12 a 3", 12},
  };
  for (const Accepted& c : cases) EXPECT_TRUE(Reads(ReadLenient(c.text), c.value)) << '"' << c.text << '"';
}

TEST(EngineReading, TypedNumberBeyondTheDoubleRangeOverflows) {
  const char* cases[] = {
      "1e309", "-1e309", "1e99999999999999999999", "1.7976931348623159e308", "1000e306",
      "-99999999999999999999e99999999999999999999",
  };
  for (const char* c : cases) {
    EXPECT_TRUE(Fails(ReadStrict(c), Status::Overflow)) << "strict \"" << c << '"';
    EXPECT_TRUE(Fails(ReadLenient(c), Status::Overflow)) << "lenient \"" << c << '"';
  }
  EXPECT_TRUE(Fails(ReadLenient("1e309kg"), Status::Overflow));
  EXPECT_TRUE(Fails(ReadLenient(" 1 e 3 0 9 "), Status::Overflow));
}

TEST(EngineReading, BelowTheDoubleRangeReadsAsTheNearestDouble) {
  const Accepted cases[] = {
      {"1e-400", 0},
      {"4e-324", std::numeric_limits<double>::denorm_min()},
      {"1e-310", 1e-310},
      {"1e-99999999999999999999", 0},
      {"0.000001e-320", 0},
      {"2.2250738585072014e-308", DBL_MIN},
  };
  for (const Accepted& c : cases) {
    EXPECT_TRUE(Reads(ReadStrict(c.text), c.value)) << "strict \"" << c.text << '"';
    EXPECT_TRUE(Reads(ReadLenient(c.text), c.value)) << "lenient \"" << c.text << '"';
  }
  // Underflow keeps the sign; either way it compares equal to zero.
  Reading negative = ReadStrict("-1e-400");
  ASSERT_EQ(negative.status, Status::Ok);
  EXPECT_EQ(negative.value, 0);
}

// A huge exponent on a zero mantissa, or on a mantissa that brings the order
// back into range, is no overflow.
TEST(EngineReading, OrderOfMagnitudeDecidesNotTheExponentAlone) {
  EXPECT_TRUE(Reads(ReadStrict("0e99999999999999999999"), 0));
  EXPECT_TRUE(Reads(ReadStrict("000.000e400"), 0));
  EXPECT_TRUE(Reads(ReadStrict("0.0001e310"), 1e306));
  EXPECT_TRUE(Reads(ReadStrict("100000e-330"), 0));
  EXPECT_TRUE(Reads(ReadStrict("1000e305"), 1e308));
  EXPECT_TRUE(Reads(ReadLenient("0e400kg"), 0));
}

// Where the locale writes a decimal comma, a typed comma stands for the point
// in both readings; the point still reads, and nothing groups thousands.
TEST(EngineDecimalComma, CommaReadsAsThePointInBothReadings) {
  const struct {
    const char* typed;
    Status strict;
    double value;    // the strict reading's, when it reads
    double lenient;  // the lenient reading's
  } cases[] = {
      {"1,5", Status::Ok, 1.5, 1.5},
      {"1.5", Status::Ok, 1.5, 1.5},
      {",5", Status::Ok, 0.5, 0.5},
      {"5,", Status::Ok, 5, 5},
      {" -1,5e3 ", Status::Ok, -1500, -1500},
      {"+0,25E-1", Status::Ok, 0.025, 0.025},
      {"1,2.3", Status::NotANumber, 0, 1.2},  // two points
      {"1.000,5", Status::NotANumber, 0, 1},  // no grouping
      {"1,000,000", Status::NotANumber, 0, 1},
      {",", Status::NotANumber, 0, 0},
      {"1,5kg", Status::NotANumber, 0, 1.5},
      {"1 , 5", Status::NotANumber, 0, 1.5},  // the lenient reading drops blanks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string text = WithDecimalPoint(c.typed, DecimalMark::Comma);
    if (c.strict == Status::Ok) {
      EXPECT_TRUE(Reads(ReadStrict(text), c.value));
    } else {
      EXPECT_TRUE(Fails(ReadStrict(text), c.strict));
    }
    EXPECT_TRUE(Reads(ReadLenient(text), c.lenient));
  }
}

TEST(EngineDecimalComma, ThePointMarkChangesNothing) {
  for (const char* typed : {"1,5", "1.5", "1,2.3", " 2 ", "", "1e5", "abc"})
    EXPECT_EQ(WithDecimalPoint(typed, DecimalMark::Point), typed);
  EXPECT_TRUE(Fails(ReadStrict(WithDecimalPoint("1,5", DecimalMark::Point)), Status::NotANumber));
  EXPECT_TRUE(Reads(ReadLenient(WithDecimalPoint("1,5", DecimalMark::Point)), 1));
}

// A de_DE locale: the one built with the tests, else one built in a private
// folder, once per process (localedef takes a second or more) and removed
// as the process ends.
class PrivateLocale {
 public:
  // The folder to name in LOCPATH, or nullptr where it cannot be built.
  static const std::filesystem::path* Folder() {
    static PrivateLocale locale;
    return locale.built_ ? &locale.folder_ : nullptr;
  }
  PrivateLocale(const PrivateLocale&) = delete;
  PrivateLocale& operator=(const PrivateLocale&) = delete;
  ~PrivateLocale() {
    std::error_code ignored;
    if (owned_) std::filesystem::remove_all(folder_, ignored);
  }

 private:
  PrivateLocale() {
#ifdef TAVOLEN_TEST_LOCALES
    folder_ = TAVOLEN_TEST_LOCALES;
    built_ = std::filesystem::exists(folder_ / "de_DE.UTF-8" / "LC_NUMERIC");
    if (built_) return;
#endif
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return;
    folder_ = std::filesystem::temp_directory_path() / ("tavolen-locale-" + std::to_string(getpid()));
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return;
    owned_ = true;
    const std::string target = (folder_ / "de_DE.UTF-8").string();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
    built_ = std::system(command.c_str()) == 0 || std::filesystem::exists(target);
  }

  std::filesystem::path folder_;
  bool built_ = false;
  bool owned_ = false;  // made here, so removed here
};

// Reading and formatting use from_chars/to_chars, so a German C locale
// (decimal comma) must change nothing. Tries the usual names first, then
// a de_DE locale of its own if the system has the sources.
class EngineCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "de_AT.UTF-8"}) {
      if (TryLocale(name)) return;
    }
    if (UsePrivateLocale()) return;
    GTEST_SKIP() << "no locale with a decimal comma is available";
  }

  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    if (usedLocPath_) unsetenv("LOCPATH");
  }

  static bool TryLocale(const char* name) {
    if (std::setlocale(LC_ALL, name) == nullptr) return false;
    if (std::string(std::localeconv()->decimal_point) == ",") return true;
    std::setlocale(LC_ALL, "C");
    return false;
  }

  bool UsePrivateLocale() {
    const std::filesystem::path* folder = PrivateLocale::Folder();
    if (folder == nullptr) return false;
    setenv("LOCPATH", folder->c_str(), 1);
    usedLocPath_ = true;
    return TryLocale("de_DE.UTF-8");
  }

  bool usedLocPath_ = false;
};

TEST_F(EngineCommaLocale, ReadingsKeepThePoint) {
  EXPECT_TRUE(Reads(ReadStrict("1.5"), 1.5));
  EXPECT_TRUE(Fails(ReadStrict("1,5"), Status::NotANumber));
  EXPECT_TRUE(Reads(ReadLenient("1.5"), 1.5));
  EXPECT_TRUE(Reads(ReadLenient("1,5"), 1));
  EXPECT_TRUE(Reads(ReadStrict("-2.5e-3"), -0.0025));
}

TEST_F(EngineCommaLocale, ConversionAndFormattingKeepThePoint) {
  Outcome o = Convert("Length", "1.5", "foot (ft)", "inch (in)");
  ASSERT_EQ(o.kind, Outcome::Kind::Value);
  EXPECT_TRUE(SameDouble(o.value, 1.5 * 0.3048 / 0.0254));
  EXPECT_EQ(FormatResult(1234.5678, 3), "1234.568");
  EXPECT_EQ(FormatResult(1.6e-19, 3), "1.600E-19");
}

}  // namespace
}  // namespace tavolen
