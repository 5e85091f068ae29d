// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// tavolen-convert run as a program: arguments, exit statuses, --list and --batch.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "child.h"
#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "tavolen/version.h"

namespace tavolen {
namespace {

using test::Child;
using test::Finished;
using test::RunConvert;

std::string Raw(double x) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, end);
}

// The answer --batch owes for a line, worked out with the engine itself.
std::string Expected(const Quantity& q, std::string_view from, std::string_view to,
                     std::string_view value, int places) {
  const Outcome o = ConvertQuantity(q, value, from, to);
  switch (o.kind) {
    case Outcome::Kind::Value: return "ok\t" + FormatResult(o.value, places) + "\t" + Raw(o.value);
    case Outcome::Kind::NotANumber: return "not-a-number";
    case Outcome::Kind::Overflow: return "overflow";
    case Outcome::Kind::NoResult: break;
  }
  return "no result from the engine";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  if (start < text.size()) lines.push_back(text.substr(start) + "<no newline>");
  return lines;
}

// --- one conversion --------------------------------------------------------

struct OneShot {
  std::vector<std::string> args;
  int status;
  std::string out;     // exact standard output when status is 0
  std::string errHas = {};  // part of the message otherwise
};

void PrintTo(const OneShot& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << '[' << a << "] ";
}

// The case's number and the ASCII letters and digits of its arguments.
std::string CaseName(const testing::TestParamInfo<OneShot>& info) {
  std::string name = std::to_string(info.index);
  for (const std::string& a : info.param.args) {
    name += '_';
    for (char ch : a)
      if (std::isalnum(static_cast<unsigned char>(ch)) && static_cast<unsigned char>(ch) < 0x80)
        name += ch;
  }
  return name;
}

class CliConvert : public testing::TestWithParam<OneShot> {};

TEST_P(CliConvert, StatusAndOutput) {
  const OneShot& c = GetParam();
  const Finished f = RunConvert(c.args);
  EXPECT_EQ(f.status, c.status) << f.err;
  if (c.status == 0) {
    EXPECT_EQ(f.out, c.out);
    EXPECT_EQ(f.err, "");
  } else {
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(f.err.rfind("tavolen-convert: ", 0), 0u) << f.err;
    EXPECT_NE(f.err.find(c.errHas), std::string::npos) << f.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Converts, CliConvert,
    testing::Values(OneShot{{"2", "atm", "lbf/in²"}, 0, "29.392\n"},
                    OneShot{{"2", "atm", "psi"}, 0, "29.392\n"},
                    OneShot{{"2", "atmospheres (atm)", "psi (lbf/in²)"}, 0, "29.392\n"},
                    OneShot{{"-d", "0", "2", "atmos", "PSI"}, 0, "29\n"},
                    OneShot{{"-40", "°C", "°F"}, 0, "-40.000\n"},
                    OneShot{{"-.5", "-q", "Length", "m", "cm"}, 0, "-50.000\n"},
                    OneShot{{"--", "-1", "km", "m"}, 0, "-1000.000\n"},
                    OneShot{{"-d5", "1", "inch", "cm"}, 0, "2.54000\n"},
                    OneShot{{"--decimals=1", "-q", "pres", "1", "atm", "kPa"}, 0, "101.3\n"},
                    OneShot{{"  2  ", "atm", "psi"}, 0, "29.392\n"},
                    OneShot{{"1", "litre (l)", "cubic metre (m³)", "-q", "volume(dry)"}, 0,
                            "1.000E-3\n"},
                    // names as people type them
                    OneShot{{"1", "mile", "km"}, 0, "1.609\n"},
                    OneShot{{"1", "meter", "ft"}, 0, "3.281\n"},
                    OneShot{{"1", "feet", "m"}, 0, ".305\n"},
                    OneShot{{"3", "inches", "cm"}, 0, "7.620\n"},
                    OneShot{{"1", "kwh", "J"}, 0, "3600000.000\n"},
                    OneShot{{"10", "deg C", "degF"}, 0, "50.000\n"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    NoValue, CliConvert,
    testing::Values(OneShot{{"abc", "m", "ft"}, 1, "", "not a number"},
                    // strict for every quantity, "Mass" too
                    OneShot{{"12kg", "kg", "g"}, 1, "", "not a number"},
                    OneShot{{"abc", "kg", "g"}, 1, "", "not a number"},
                    OneShot{{"1,5", "kg", "g"}, 1, "", "not a number"},
                    OneShot{{"-", "kg", "g"}, 1, "", "not a number"},
                    OneShot{{" ", "kg", "g"}, 1, "", "not a number"},
                    OneShot{{"12a", "m", "ft"}, 1, "", "not a number"},
                    OneShot{{"1,5", "m", "ft"}, 1, "", "not a number"},
                    OneShot{{"", "m", "ft"}, 1, "", "empty"},
                    OneShot{{"", "kg", "g"}, 1, "", "empty"},
                    OneShot{{"1e400", "m", "ft"}, 1, "", "too big"},
                    OneShot{{"1e308", "km", "m"}, 1, "", "too big"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Usage, CliConvert,
    testing::Values(OneShot{{"1"}, 2, "", "got 1"},
                    OneShot{{"1", "m", "ft", "yd"}, 2, "", "cannot tell FROM from TO"},
                    OneShot{{"-x", "1", "m", "ft"}, 2, "", "unknown option \"-x\""},
                    OneShot{{"-d", "6", "1", "m", "ft"}, 2, "", "0 to 5"},
                    OneShot{{"-d", "two", "1", "m", "ft"}, 2, "", "0 to 5"},
                    OneShot{{"1", "m", "ft", "-d"}, 2, "", "-d needs"},
                    OneShot{{"-q"}, 2, "", "-q needs"},
                    OneShot{{"-q", "Weight", "1", "kg", "lb"}, 2, "", "unknown quantity \"Weight\""},
                    OneShot{{"1", "kg", "m"}, 2, "", "no quantity holds both"},
                    OneShot{{"1", "m", "cubits"}, 2, "", "unknown unit \"cubits\""},
                    // Names are checked before the value is read.
                    OneShot{{"abc", "ounce", "g"}, 2, "", "ambiguous"},
                    OneShot{{"--list", "Length", "Mass"}, 2, "", "at most one"},
                    OneShot{{"--list", "Weight"}, 2, "", "unknown quantity"},
                    OneShot{{"--batch", "1"}, 2, "", "--batch"},
                    OneShot{{"--batch", "-q", "Mass"}, 2, "", "-q"},
                    OneShot{{"--list", "--batch"}, 2, "", "exclude"}),
    CaseName);

TEST(CliConvertErrors, AmbiguousUnitListsCandidatesAndHowToBeExact) {
  const Finished f = RunConvert({"1", "ounce", "g"});
  EXPECT_EQ(f.status, 2);
  EXPECT_NE(f.err.find("\n  ounce (troy) (ozt)  [Mass]\n  ounce (oz)  [Mass]\n"), std::string::npos)
      << f.err;
  EXPECT_NE(f.err.find("quote the full text"), std::string::npos) << f.err;
}

// Readings that give one result are no question; others are asked about.
TEST(CliConvertErrors, QuantityAmbiguousOnlyWhenTheResultsDiffer) {
  const Finished f = RunConvert({"-d5", "1", "litre (l)", "cubic metre (m³)"});
  const Outcome liquid = Convert("Volume (Liquid)", "1", "litre (l)", "cubic metre (m³)");
  const Outcome dry = Convert("Volume (Dry)", "1", "litre (l)", "cubic metre (m³)");
  if (std::fabs(liquid.value - dry.value) <= 1e-12 * std::fabs(liquid.value)) {
    EXPECT_EQ(f.status, 0) << f.err;
    EXPECT_EQ(f.out, FormatResult(liquid.value, 5) + "\n");
    return;
  }
  EXPECT_EQ(f.status, 2);
  EXPECT_NE(f.err.find("\n  litre (l)  [Volume (Dry)]\n  litre (l)  [Volume (Liquid)]\n"),
            std::string::npos)
      << f.err;
  EXPECT_NE(f.err.find("-q \"Volume (Dry)\""), std::string::npos) << f.err;
}

// Bare C and F fit Charge and Temperature: Temperature, with a word on the other.
TEST(CliConvertErrors, ChargeOrTemperatureReadsAsTemperature) {
  const Finished f = RunConvert({"100", "C", "F"});
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.out, "212.000\n");
  EXPECT_EQ(f.err, "tavolen-convert: \"C\" and \"F\" also fit Charge; -q \"Charge\" converts that "
                   "instead\n");
  const Finished settled = RunConvert({"-q", "charge", "1", "F", "C"});
  EXPECT_EQ(settled.status, 0) << settled.err;
  EXPECT_EQ(settled.out, "96485.332\n");
  EXPECT_EQ(settled.err, "");
}

// Arguments echoed into a message come out escaped: no newline, ESC, C1
// control or stray byte of an argument reaches the terminal raw.
TEST(CliConvertErrors, ControlCharactersInArgumentsAreShownEscaped) {
  struct Case {
    std::vector<std::string> args;
    std::string shown;
  };
  const Case cases[] = {
      {{"1", "m", "fur\nlongs"}, "unknown unit \"fur\\nlongs\""},
      {{"1\x1b[31m", "m", "ft"}, "\"1\\x1B[31m\" is not a number"},
      {{"1\r2", "m", "ft"}, "\"1\\r2\" is not a number"},
      {{"1", "m\t", "ft"}, "unknown unit \"m\\t\""},
      {{"-q", "We\x07ight", "1", "kg", "lb"}, "unknown quantity \"We\\x07ight\""},
      {{"--list", "\xc2\x9b" "2J"}, "unknown quantity \"\\u009B2J\""},
      {{"-\x7f", "1", "m", "ft"}, "unknown option \"-\\x7F\""},
      {{"-d", "\xff\xfe", "1", "m", "ft"}, "not \"\\xFF\\xFE\""},
      {{"1", "m", "\xe2\x80"}, "unknown unit \"\\xE2\\x80\""},  // a cut UTF-8 sequence
      {{"1", "m", "p\xc3\xa9\xe2\x82\xac"}, "unknown unit \"p\xc3\xa9\xe2\x82\xac\""},  // UTF-8 stays
      {{"1", "m", "\xe2\x80\xae" "ft"}, "unknown unit \"\\u202Eft\""},  // bidirectional controls
      {{"-q", "\xe2\x81\xa7Length\xe2\x81\xa9", "1", "m", "ft"},
       "unknown quantity \"\\u2067Length\\u2069\""},
  };
  for (const Case& c : cases) {
    const Finished f = RunConvert(c.args);
    EXPECT_NE(f.status, 0);
    EXPECT_NE(f.err.find(c.shown), std::string::npos) << f.err;
    // Line ends only where the program ends its lines: each starts with its name or two blanks.
    size_t start = 0;
    for (size_t nl; (nl = f.err.find('\n', start)) != std::string::npos; start = nl + 1) {
      const std::string line = f.err.substr(start, nl - start);
      EXPECT_TRUE(line.rfind("tavolen-convert: ", 0) == 0 || line.rfind("  ", 0) == 0) << line;
      for (unsigned char ch : line) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << f.err;
    }
    EXPECT_EQ(start, f.err.size()) << "a last line without its newline: " << f.err;
    EXPECT_EQ(f.err.find("\xc2\x9b"), std::string::npos);
    EXPECT_EQ(f.err.find("\xe2\x80\xae"), std::string::npos);
  }
}

TEST(CliConvertHelp, DescribesEverythingOnStdout) {
  for (const char* flag : {"--help", "-h"}) {
    const Finished f = RunConvert({flag});
    EXPECT_EQ(f.status, 0);
    EXPECT_EQ(f.err, "");
    for (const char* part : {"-d N", "-q Q", "--list", "--batch", "ok<TAB>CAPTION<TAB>RAW",
                             "not-a-number", "overflow", "Exit status"})
      EXPECT_NE(f.out.find(part), std::string::npos) << flag << " lacks " << part;
  }
}

// The GNU form: name and version, then copyright and licence.
TEST(CliConvertVersion, NameVersionCopyrightAndLicence) {
  const Finished f = RunConvert({"--version"});
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.err, "");
  EXPECT_EQ(f.out, std::string("tavolen-convert ") + TAVOLEN_VERSION +
                       "\n"
                       "Copyright (C) 2026 The Tavolen developers.\n"
                       "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n");
}

// --- --list ------------------------------------------------------------------

TEST(CliList, QuantitiesInCatalogueOrder) {
  const Finished f = RunConvert({"--list"});
  EXPECT_EQ(f.status, 0);
  std::vector<std::string> expected;
  for (const Quantity& q : Catalogue()) expected.emplace_back(q.displayName);
  EXPECT_EQ(Lines(f.out), expected);
}

TEST(CliList, UnitsOfOneQuantityInCatalogueOrder) {
  std::vector<std::string> expected;
  for (const Unit& u : FindQuantity("Length")->units) expected.emplace_back(u.displayText);
  ASSERT_EQ(expected.size(), 22u);
  for (const char* name : {"Length", "length", "len"}) {
    const Finished f = RunConvert({"--list", name});
    EXPECT_EQ(f.status, 0) << name;
    EXPECT_EQ(Lines(f.out), expected) << name;
  }
}

// --- names as people type them, one line each ----------------------------------

struct Typed {
  std::string line;    // in the argument syntax
  std::string answer;  // the line it must print
};

// Every line fed on standard input in one run, and each also as arguments.
void ExpectAnswers(const std::vector<Typed>& table, int lineStatus) {
  std::string input;
  for (const Typed& t : table) input += t.line + "\n";
  const Finished f = RunConvert({"-"}, input);
  EXPECT_EQ(f.status, lineStatus) << f.err;
  const std::vector<std::string> got = Lines(f.out);
  ASSERT_EQ(got.size(), table.size()) << f.out;
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(got[i], table[i].answer) << table[i].line;
}

TEST(CliEverydayNames, TypedLinesAndWhatEachPrints) {
  ExpectAnswers(
      {
          // abbreviations and spellings
          {"60 mph km/h", "96.561"},
          {"100 kph mph", "62.137"},
          {"36 kmh m/s", "10.000"},
          {"36 km/hr m/s", "10.000"},
          {"10 kn km/h", "18.520"},
          {"2 hr min", "120.000"},
          {"3 hrs s", "10800.000"},
          {"90 mins h", "1.500"},
          {"120 sec min", "2.000"},
          {"60 secs min", "1.000"},
          {"1 yr d", "365.000"},
          {"2 yrs d", "730.000"},
          {"1 h min", "60.000"},
          {"2 lbs kg", ".907"},
          {"1 lb g", "453.592"},
          {"16 oz lb", "1.000"},
          {"1 US tbsp ml", "14.787"},
          {"1 US tsp ml", "4.929"},
          {"1000 cc l", "1.000"},
          {"1 ly km", "9.461E+12"},
          {"1 kcal kJ", "4.187"},
          {"1000 cal kcal", "1.000"},
          {"1 Btu J", "1055.056"},
          {"1 BTU J", "1055.056"},
          {"10 Nm lbf·ft", "7.376"},
          {"10 N m lbf·ft", "7.376"},
          {"10 N-m lbf·ft", "7.376"},
          {"1 Nm J", "1.000"},
          {"1000 sq ft m2", "92.903"},
          {"1 m^2 sqft", "10.764"},
          {"1 ft2 in2", "144.000"},
          {"1 sq mi km2", "2.590"},
          {"1 m3 litres", "1000.000"},
          {"1 m^3 l", "1000.000"},
          {"1 cu ft ml", "28316.850"},
          {"1 cubic feet ml", "28316.850"},
          {"1 in3 cc", "16.387"},
          {"1 g/cc kg/m3", "1000.000"},
          {"60 mi/hr km/h", "96.561"},
          // qualifiers
          {"1 US gallon l", "3.785"},
          {"1 American gallon l", "3.785"},
          {"1 imperial pint ml", "568.261"},
          {"1 British gallon l", "4.546"},
          {"1 US dry gallon l", "4.405"},
          // an ambiguity that changes nothing
          {"1 m³ l", "1000.000"},
          {"1 minute second", "60.000"},
          // bare C, F and K
          {"350 F C", "176.667"},
          {"-40 F C", "-40.000"},
          {"37 C F", "98.600"},
          {"300 K C", "26.850"},
          // several words, and "in", "to", "into", "->"
          {"5 mi in km", "8.047"},
          {"5 mi to km", "8.047"},
          {"5 mi into km", "8.047"},
          {"5 mi -> km", "8.047"},
          {"100 F in C", "37.778"},
          {"1 US nautical mile km", "1.852"},
          {"1 US gallon litres", "3.785"},
          {"2 in in cm", "5.080"},
          {"2 'atmospheres (atm)' \"psi (lbf/in²)\"", "29.392"},
          // at least three letters for a guess
          {"1 met ft", "3.281"},
          // blank lines and comments
          {"", ""},
          {"   ", ""},
          {"# a comment", ""},
          {"  # indented", ""},
      },
      0);
}

TEST(CliEverydayNames, ErrorsTheyPrint) {
  ExpectAnswers(
      {
          {"1 cup ml",
           "error: unit name \"cup\" is ambiguous; it fits: cup (UK) [Volume (Liquid)]; cup (CAN) "
           "[Volume (Liquid)]; cup (U.S.) [Volume (Liquid)]"},
          {"1 tbsp ml",
           "error: unit name \"tbsp\" is ambiguous; it fits: tablespoon (UK) [Volume (Liquid)]; "
           "tablespoon (CAN) [Volume (Liquid)]; tablespoon (U.S.) [Volume (Liquid)]"},
          {"1 -q l", "error: unknown unit \"-q\""},
          {"1 mb psi", "error: unknown unit \"mb\""},
          {"1 me ft", "error: unknown unit \"me\""},
          {"1 mi kg", "error: no quantity holds both \"mi\" and \"kg\"; they fit: US statute mile (mi) "
                      "[Length]; kilogram (kg) [Mass]"},
          {"1 m ft yd",
           "error: cannot tell FROM from TO in \"m ft yd\": no place parts it into two names of units"},
          {"1 mile", "error: expected VALUE FROM TO: a line answers one conversion"},
          {"abc m ft", "error: \"abc\" is not a number; give one such as 12, -40, .5 or 1.5e3 (a point, "
                       "no comma)"},
          {"12kg kg g", "error: \"12kg\" is not a number; give one such as 12, -40, .5 or 1.5e3 (a "
                        "point, no comma)"},
          {"1,5 kg g", "error: \"1,5\" is not a number; give one such as 12, -40, .5 or 1.5e3 (a point, "
                       "no comma)"},
          {"- kg g", "error: \"-\" is not a number; give one such as 12, -40, .5 or 1.5e3 (a point, no "
                     "comma)"},
          {"1e400 m ft", "error: \"1e400\" is too big to calculate: give a smaller value"},
          {"5", "error: expected VALUE FROM TO (or VALUE UNIT), got 1 argument"},
      },
      1);
}

// The note goes to standard error; the one line on standard output.
TEST(CliEverydayNames, TheOtherReadingOfBareSymbolsOnStandardError) {
  const Finished f = RunConvert({"350", "F", "C"});
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.out, "176.667\n");
  EXPECT_EQ(f.err, "tavolen-convert: \"F\" and \"C\" also fit Charge; -q \"Charge\" converts that "
                   "instead\n");
  const Finished lines = RunConvert({}, "1 m ft\n350 F C\n");
  EXPECT_EQ(lines.out, "3.281\n176.667\n");
  EXPECT_EQ(lines.err, "tavolen-convert: line 2: \"F\" and \"C\" also fit Charge; -q \"Charge\" "
                       "converts that instead\n");
}

TEST(CliEverydayNames, AValueInEveryUnit) {
  const Finished f = RunConvert({"-d", "2", "1", "mile"});
  ASSERT_EQ(f.status, 0) << f.err;
  const Quantity& length = *FindQuantity("Length");
  std::string expected;
  for (const Unit& u : length.units) {
    const Outcome o = Convert("Length", "1", "US statute mile (mi)", u.displayText);
    expected += FormatResult(o.value, 2) + "\t" + std::string(u.displayText) + "\n";
  }
  EXPECT_EQ(f.out, expected);
}

TEST(CliLines, NoArgumentsAndAPipeReadLinesDashToo) {
  const Finished empty = RunConvert({}, "");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
  const Finished dash = RunConvert({"-d", "1", "-q", "Length", "-"}, "1 km m\r\n2 mi km");
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_EQ(dash.out, "1000.0\n3.2\n");
}

TEST(CliLines, AnswersEachLineBeforeTheNextIsWritten) {
  Child child({});
  std::string line;
  ASSERT_TRUE(child.Write("1 km m\n"));
  ASSERT_TRUE(child.ReadLine(line));
  EXPECT_EQ(line, "1000.000");
  ASSERT_TRUE(child.Write("1 parsnips m\n"));
  ASSERT_TRUE(child.ReadLine(line));
  EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
  child.CloseInput();
  EXPECT_EQ(child.Wait(), 1);
}

// --- --batch -----------------------------------------------------------------

struct BatchLine {
  std::string line;
  std::string answer;  // exact, or the start of an error answer ending in "..."
};

const Quantity& Q(std::string_view name) { return *FindQuantity(name); }

std::vector<BatchLine> EveryKindOfLine() {
  const std::string pressure = "Pressure and Stress\tatmospheres (atm)\tpsi (lbf/in²)\t2";
  const Outcome atm = Convert("Pressure and Stress", "2", "atmospheres (atm)", "psi (lbf/in²)");
  return {
      {pressure, "ok\t29.392\t" + Raw(atm.value)},
      {"Temperature\tCelsius (°C)\tFahrenheit (°F)\t-40", "ok\t-40.000\t-40"},
      {"Mass\tkilogram (kg)\tgram (g)\tabc", "not-a-number"},  // strict, "Mass" too
      {"Mass\tkilogram (kg)\tgram (g)\t12kg", "not-a-number"},
      {"Mass\tkilogram (kg)\tgram (g)\t1,5", "not-a-number"},
      {"Mass\tkilogram (kg)\tgram (g)\t-", "not-a-number"},
      {"Mass\tkilogram (kg)\tgram (g)\t  ", "not-a-number"},
      {"Length\tmetre (m)\tfoot (ft)\tabc", "not-a-number"},
      {"Length\tmetre (m)\tfoot (ft)\t", "not-a-number"},
      {"Mass\tkilogram (kg)\tgram (g)\t", "not-a-number"},  // empty is no number, even here
      {"Length\tkilometre (km)\tmetre (m)\t1e308", "overflow"},
      {"Length\tmetre (m)\tfoot (ft)\t1e400", "overflow"},
      // exact texts only; the message names what was meant
      {"Length\tmetre (m)\tfurlongs\t1",
       "error\tunknown TO unit \"furlongs\" in Length; did you mean \"furlong\""},
      {"Length\tm\tfoot (ft)\t1", "error\tunknown FROM unit \"m\" in Length; did you mean \"metre (m)\""},
      {"Length\tmillimetr\tfoot (ft)\t1",
       "error\tunknown FROM unit \"millimetr\" in Length; did you mean \"millimetre (mm)\""},
      {"Length\tyrad\tfoot (ft)\t1", "error\tunknown FROM unit \"yrad\" in Length; did you mean \"yard (yd)\""},
      {"Volume (Liquid)\tgallon\tlitre (l)\t1",
       "error\tunknown FROM unit \"gallon\" in Volume (Liquid); did you mean \"gallon (UK,CAN) (gal)\" or "
       "\"gallon (U.S.) (gal)\""},
      {"Length\tparsnip\tfoot (ft)\t1", "error\tunknown FROM unit \"parsnip\" in Length"},
      {"Weight\tkilogram (kg)\tgram (g)\t1", "error\tunknown quantity \"Weight\""},
      {"Length\tmetre (m)\tfoot (ft)",
       "error\texpected 4 tab-separated fields (QUANTITY, FROM, TO, VALUE), got 3"},
      {"Length\tmetre (m)\tfoot (ft)\t1\t2",
       "error\texpected 4 tab-separated fields (QUANTITY, FROM, TO, VALUE), got 5"},
      {"", "error\texpected 4 tab-separated fields (QUANTITY, FROM, TO, VALUE), got 1"},
      // Not limited to what the window's value box holds.
      {"Length\tmetre (m)\tmetre (m)\t" + std::string(60000, '0') + "1.5", "ok\t1.500\t1.5"},
      {pressure, Expected(Q("Pressure and Stress"), "atmospheres (atm)", "psi (lbf/in²)", "2", 3)},
  };
}

std::string Join(const std::vector<BatchLine>& lines, std::string_view end, bool lastEnds) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    text += lines[i].line;
    if (lastEnds || i + 1 < lines.size()) text += end;
  }
  return text;
}

void ExpectAnswers(const Finished& f, const std::vector<BatchLine>& lines) {
  EXPECT_EQ(f.status, 0) << f.err;
  EXPECT_EQ(f.err, "");
  const std::vector<std::string> got = Lines(f.out);
  ASSERT_EQ(got.size(), lines.size()) << f.out;
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(got[i], lines[i].answer) << "line " << i + 1 << ": " << lines[i].line.substr(0, 80);
}

TEST(CliBatch, EveryKindOfAnswerLastLineWithoutNewline) {
  const std::vector<BatchLine> lines = EveryKindOfLine();
  ExpectAnswers(RunConvert({"--batch"}, Join(lines, "\n", false)), lines);
}

TEST(CliBatch, CrlfInput) {
  const std::vector<BatchLine> lines = EveryKindOfLine();
  ExpectAnswers(RunConvert({"--batch"}, Join(lines, "\r\n", true)), lines);
}

TEST(CliBatch, DecimalPlacesShapeTheCaptionNotTheRaw) {
  const std::string line = "Pressure and Stress\tatmospheres (atm)\tpsi (lbf/in²)\t2\n";
  const Outcome o = Convert("Pressure and Stress", "2", "atmospheres (atm)", "psi (lbf/in²)");
  const Finished none = RunConvert({"--batch", "-d", "0"}, line);
  EXPECT_EQ(none.out, "ok\t29\t" + Raw(o.value) + "\n");
  const Finished five = RunConvert({"-d5", "--batch"}, line);
  EXPECT_EQ(five.out, "ok\t29.39190\t" + Raw(o.value) + "\n");
}

TEST(CliBatch, OverlongLineIsAnsweredAndSkipped) {
  const std::string ok = "Length\tmetre (m)\tcentimetre (cm)\t2\n";
  const std::string longLine(200000, 'x');
  const Finished f = RunConvert({"--batch"}, ok + longLine + "\n" + ok + longLine);
  EXPECT_EQ(f.status, 0);
  const std::string skipped = "error\tline longer than 65536 bytes, skipped";
  EXPECT_EQ(Lines(f.out), (std::vector<std::string>{"ok\t200.000\t200", skipped,
                                                    "ok\t200.000\t200", skipped}));
}

TEST(CliBatch, ByteOrderMarkOnTheFirstLineIsDropped) {
  const Finished f = RunConvert({"--batch"}, "\xEF\xBB\xBFLength\tmetre (m)\tcentimetre (cm)\t2\n");
  EXPECT_EQ(f.out, "ok\t200.000\t200\n");
}

TEST(CliBatch, EmptyInputGivesNoAnswers) {
  const Finished f = RunConvert({"--batch"});
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.out, "");
}

// Every pair of units of every quantity: the batch's numbers are the engine's.
TEST(CliBatchExact, RawAndCaptionsMatchTheEngine) {
  const char* values[] = {"1", "-40", "0.1", "12345.678", "1e-5"};
  std::string input;
  struct Line {
    const Quantity* q;
    std::string_view from, to, value;
  };
  std::vector<Line> lines;
  for (const Quantity& q : Catalogue())
    for (const Unit& from : q.units)
      for (const Unit& to : q.units)
        for (const char* value : values) {
          lines.push_back({&q, from.displayText, to.displayText, value});
          input.append(q.displayName).append("\t").append(from.displayText).append("\t");
          input.append(to.displayText).append("\t").append(value).append("\n");
        }
  for (int places = 0; places <= 5; ++places) {
    const Finished f = RunConvert({"--batch", "-d", std::to_string(places)}, input);
    ASSERT_EQ(f.status, 0) << f.err;
    const std::vector<std::string> got = Lines(f.out);
    ASSERT_EQ(got.size(), lines.size());
    int mismatches = 0;
    for (size_t i = 0; i < lines.size() && mismatches < 10; ++i) {
      const Line& l = lines[i];
      const std::string expected = Expected(*l.q, l.from, l.to, l.value, places);
      if (got[i] != expected) {
        ++mismatches;
        ADD_FAILURE() << "-d " << places << ", " << l.q->displayName << ": " << l.value << " "
                      << l.from << " -> " << l.to << "\n  got      " << got[i]
                      << "\n  expected " << expected;
      }
    }
    if (places == 3) {
      // The raw field reads back as the very same double.
      for (size_t i = 0; i < lines.size(); ++i) {
        const Outcome o = ConvertQuantity(*lines[i].q, lines[i].value, lines[i].from, lines[i].to);
        if (o.kind != Outcome::Kind::Value) continue;
        const std::string raw = got[i].substr(got[i].rfind('\t') + 1);
        double back = 0;
        std::from_chars(raw.data(), raw.data() + raw.size(), back);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(o.value))
            << got[i];
      }
    }
  }
}

// --- streaming -----------------------------------------------------------------

TEST(CliBatchStreaming, AnswersEachLineBeforeTheNextIsWritten) {
  Child child({"--batch"});
  const std::vector<BatchLine> lines = EveryKindOfLine();
  std::string answer;
  for (const BatchLine& l : lines) {
    ASSERT_TRUE(child.Write(l.line + "\n"));
    ASSERT_TRUE(child.ReadLine(answer)) << "no answer within 10 s to: " << l.line.substr(0, 80);
    EXPECT_EQ(answer, l.answer);
  }
  // A line in two pieces is answered once it is complete.
  ASSERT_TRUE(child.Write("Length\tmetre (m)\tcen"));
  ASSERT_TRUE(child.Write("timetre (cm)\t2\n"));
  ASSERT_TRUE(child.ReadLine(answer));
  EXPECT_EQ(answer, "ok\t200.000\t200");
  // The last line needs no newline: end of input completes it.
  ASSERT_TRUE(child.Write("Length\tmetre (m)\tcentimetre (cm)\t3"));
  child.CloseInput();
  ASSERT_TRUE(child.ReadLine(answer));
  EXPECT_EQ(answer, "ok\t300.000\t300");
  EXPECT_FALSE(child.ReadLine(answer));  // end of output
  EXPECT_EQ(child.Wait(), 0);
}

TEST(CliBatchStreaming, ClosedOutputEndsQuietlyWithStatusOne) {
  Child child({"--batch"});
  child.CloseOutput();
  child.Write("Length\tmetre (m)\tcentimetre (cm)\t2\n");  // may fail once the child is gone
  EXPECT_EQ(child.Wait(), 1);
  EXPECT_EQ(child.Errors(), "");
}

}  // namespace
}  // namespace tavolen
