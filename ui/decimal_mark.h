// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The decimal mark of the session, for the value box and the result label.
#pragma once

#include <QString>
#include <string>

#include "engine/format.h"

namespace tavolen::ui {

// How the program's locale (the system's, unless it was set otherwise) writes
// a number's decimals: a comma in German and the like, a point elsewhere.
DecimalMark SessionDecimalMark();

// The value box's text as the conversion reads it, and a result as the result
// label shows it, both in the session's mark.
std::string TypedValue(const QString& valueBox);
QString ResultCaption(double result, int decimalPlaces);

}  // namespace tavolen::ui
