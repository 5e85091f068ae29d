// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The machine the benchmarks run on may be busy: with repetitions, the
// fastest run ("_min") is the figure least disturbed by other work.
#pragma once

#include <algorithm>
#include <vector>

namespace tavolen::bench {

inline double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace tavolen::bench
