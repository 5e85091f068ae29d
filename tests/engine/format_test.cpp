// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The result label's text: notation by magnitude, rounding, the "#" patterns
// and the choices the formatter makes where the converter's rules are silent.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "engine/format.h"
#include "test_support.h"

namespace tavolen {
namespace {

struct Case {
  double x;
  int places;
  const char* text;
};

void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(FormatResult(c.x, c.places), c.text) << testing::Text(c.x) << " with " << std::to_string(c.places) << " places";
}

TEST(EngineFormat, ExamplesWithThreePlaces) {
  ExpectAll({
      {1234.5678, 3, "1234.568"},
      {0.5, 3, ".500"},
      {0, 3, ".000"},
      {0.0011, 3, ".001"},
      {0.001, 3, "1.000E-3"},
      {999999999.4, 3, "999999999.400"},
      {1000000000, 3, "1.000E+9"},
      {123456789012, 3, "1.235E+11"},
      {9999600000, 3, "1.000E+10"},
      {1.6e-19, 3, "1.600E-19"},
      {-2.25, 3, "-2.250"},
  });
}

TEST(EngineFormat, ExamplesWithNoneAndOnePlace) {
  ExpectAll({
      {2.5, 0, "3"},
      {0.3, 0, "0"},
      {0.0004, 0, "4E-4"},
      {0.01, 1, ".0"},
  });
}

// Both bounds are exclusive, for either sign.
TEST(EngineFormat, BoundsSwitchToExponentNotation) {
  ExpectAll({
      {0.001, 3, "1.000E-3"},
      {-0.001, 3, "-1.000E-3"},
      {1e9, 3, "1.000E+9"},
      {-1e9, 3, "-1.000E+9"},
      {std::nextafter(0.001, 1.0), 3, ".001"},
      {-std::nextafter(0.001, 1.0), 3, "-.001"},
      {std::nextafter(0.001, 0.0), 3, "1.000E-3"},
      {std::nextafter(1e9, 0.0), 3, "1000000000.000"},
      {-std::nextafter(1e9, 0.0), 3, "-1000000000.000"},
      {0.001, 0, "1E-3"},
      {1e9, 0, "1E+9"},
  });
}

TEST(EngineFormat, ZeroIsOrdinary) {
  ExpectAll({
      {0, 0, "0"},
      {0, 1, ".0"},
      {0, 2, ".00"},
      {0, 3, ".000"},
      {0, 4, ".0000"},
      {0, 5, ".00000"},
  });
}

TEST(EngineFormat, RoundingUpCarriesIntoTheExponent) {
  ExpectAll({
      {9999600000, 3, "1.000E+10"},
      {9.9996e-5, 3, "1.000E-4"},
      {0.00099996, 3, "1.000E-3"},
      {9.5e15, 0, "1E+16"},
      {9.99995e20, 4, "1.0000E+21"},
      {9.999995e-10, 5, "1.00000E-9"},
      {-9999600000, 3, "-1.000E+10"},
  });
}

// Up to just below 1e9 the notation stays ordinary, even when the rounded
// value has ten integer digits.
TEST(EngineFormat, JustBelowTheUpperBoundStaysOrdinary) {
  ExpectAll({
      {999999999.5, 0, "1000000000"},
      {999999999.4, 0, "999999999"},
      {-999999999.5, 0, "-1000000000"},
      {999999999.9996, 3, "1000000000.000"},
      {std::nextafter(1e9, 0.0), 0, "1000000000"},
  });
}

TEST(EngineFormat, NoLeadingZeroAndNoGrouping) {
  ExpectAll({
      {0.5, 1, ".5"},
      {-0.5, 3, "-.500"},
      {0.09996, 3, ".100"},
      {0.9996, 3, "1.000"},
      {0.999, 0, "1"},
      {123456789.123, 2, "123456789.12"},
      {10, 3, "10.000"},
      {1, 0, "1"},
      {0.0011, 0, "0"},
      {0.4999, 0, "0"},
  });
}

TEST(EngineFormat, FourAndFivePlaces) {
  ExpectAll({
      {1234.5678, 4, "1234.5678"},
      {1234.5678, 5, "1234.56780"},
      {0.5, 4, ".5000"},
      {0.5, 5, ".50000"},
      {123456789012, 4, "1.2346E+11"},
      {123456789012, 5, "1.23457E+11"},
      {1.6e-19, 4, "1.6000E-19"},
      {-2.25, 5, "-2.25000"},
      {0.0012345, 5, ".00123"},
      {0.00123456, 4, ".0012"},
      {0.00012345, 5, "1.23450E-4"},
      {1e100, 4, "1.0000E+100"},
  });
}

// The exponent has no leading zeros and may have three digits.
TEST(EngineFormat, ExponentDigits) {
  ExpectAll({
      {1e100, 3, "1.000E+100"},
      {1e-100, 3, "1.000E-100"},
      {1.23456e-300, 5, "1.23456E-300"},
      {2e10, 0, "2E+10"},
      {1e-5, 0, "1E-5"},
  });
}

TEST(EngineFormat, ExtremesOfTheDoubleRange) {
  const double max = std::numeric_limits<double>::max();
  ExpectAll({
      {max, 3, "1.798E+308"},
      {max, 0, "2E+308"},
      {max, 5, "1.79769E+308"},
      {-max, 3, "-1.798E+308"},
      {DBL_MIN, 3, "2.225E-308"},
      {1e-310, 3, "1.000E-310"},
  });
}

// A subnormal's shortest decimal can have fewer digits than the label shows
// (5e-324 stands for 4.94065...e-324); the digits written are the value's own.
TEST(EngineFormat, SubnormalsShowTheirOwnDigits) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  ExpectAll({
      {tiny, 3, "4.941E-324"},
      {tiny, 0, "5E-324"},
      {tiny, 5, "4.94066E-324"},
      {-tiny, 3, "-4.941E-324"},
      {3e-323, 3, "2.964E-323"},
      {1e-320, 5, "9.99989E-321"},
      {1e-320, 3, "1.000E-320"},
  });
}

// Rounding works on the decimal the double stands for (its shortest
// round-trip text), halves away from zero, so 2.675 rounds up although its
// binary value lies just below the half.
TEST(EngineFormat, HalvesOfTheShortestDecimalRoundAwayFromZero) {
  ExpectAll({
      {2.675, 2, "2.68"},
      {1.0005, 3, "1.001"},
      {0.125, 2, ".13"},
      {1.005, 2, "1.01"},
      {0.0045, 3, ".005"},
      {0.5, 0, "1"},
      {1.5, 0, "2"},
      {-0.5, 0, "-1"},
      {-2.5, 0, "-3"},
      {-2.675, 2, "-2.68"},
      {2.5e-5, 0, "3E-5"},
      {1.25e10, 1, "1.3E+10"},
      {-1.0005e-7, 3, "-1.001E-7"},
  });
}

// A negative value whose rounded digits are all zero loses its sign.
TEST(EngineFormat, NegativeThatRoundsToZeroHasNoSign) {
  ExpectAll({
      {-0.4, 0, "0"},
      {-0.3, 0, "0"},
      {-0.002, 1, ".0"},
      {-0.0049, 2, ".00"},
      {-0.0, 0, "0"},
      {-0.0, 3, ".000"},
      {-0.0004, 0, "-4E-4"},
      {-0.0011, 3, "-.001"},
  });
}

// Places outside 0..5 are held to the nearest supported count.
TEST(EngineFormat, PlacesOutsideTheSupportedRange) {
  EXPECT_EQ(FormatResult(1.5, -1), FormatResult(1.5, 0));
  EXPECT_EQ(FormatResult(1.23456789, 9), FormatResult(1.23456789, 5));
}

// A locale's decimal comma stands where the point stood; nothing else moves.
TEST(EngineFormat, DecimalCommaTakesThePointsPlace) {
  const struct {
    double x;
    int places;
    const char* comma;
  } cases[] = {
      {1500, 3, "1500,000"},   {0.5, 3, ",500"},       {123456789012, 3, "1,235E+11"},
      {-2.25, 3, "-2,250"},    {0.001, 3, "1,000E-3"}, {1.6e-19, 3, "1,600E-19"},
      {2.5, 0, "3"},           {0.3, 0, "0"},          {0.0004, 0, "4E-4"},
      {0, 1, ",0"},            {999999999.4, 3, "999999999,400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comma);
    EXPECT_EQ(FormatResult(c.x, c.places, DecimalMark::Comma), c.comma);
    std::string point = c.comma;
    std::replace(point.begin(), point.end(), ',', '.');
    EXPECT_EQ(FormatResult(c.x, c.places, DecimalMark::Point), point);
    EXPECT_EQ(FormatResult(c.x, c.places), point);
  }
}

}  // namespace
}  // namespace tavolen
