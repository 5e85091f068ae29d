// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The reference formatter: the shortest decimal that reads back as x,
// rounded on its digits, built with std::string. Finite x only.
#pragma once

#include <string>

namespace tavolen::reference {

std::string FormatResult(double x, int decimalPlaces);

}  // namespace tavolen::reference
