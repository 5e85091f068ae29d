// The result label's text for a result.
#pragma once

#include <string>

namespace tavolen {

// d decimal places, 0 to 5 (others are clamped). Ordinary notation for
// 0.001 < |x| < 1e9 and for 0, exponent notation otherwise; no integer digit
// before the point when it would be 0; "0" instead of an empty text.
std::string FormatResult(double x, int decimalPlaces);

}  // namespace tavolen
