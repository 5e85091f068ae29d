// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// One conversion and the formatting of its result, as each keystroke costs,
// and the lookups by text the main window makes. Only the text functions,
// so the same file measures any version of the engine.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <vector>

#include "bench_util.h"

#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "engine/shortest.h"

namespace {

void ConvertAndFormat(benchmark::State& state, const char* quantity, const char* value,
                      const char* from, const char* to, int places) {
  for (auto _ : state) {
    const tavolen::Outcome o = tavolen::Convert(quantity, value, from, to);
    std::string caption = tavolen::FormatResult(o.value, places);
    benchmark::DoNotOptimize(caption);
  }
}

// The everyday road: 2 atm to psi, 29.392.
void BM_AtmToPsi(benchmark::State& state) {
  ConvertAndFormat(state, "Pressure and Stress", "2", "atmospheres (atm)", "psi (lbf/in²)", 3);
}
BENCHMARK(BM_AtmToPsi)->ComputeStatistics("min", tavolen::bench::Min);

// The last quantity and its last units: the longest lookups by a linear scan.
void BM_LiquidVolumeLastUnits(benchmark::State& state) {
  ConvertAndFormat(state, "Volume (Liquid)", "12345.678", "minim (U.S.)", "minim (UK,CAN)", 3);
}
BENCHMARK(BM_LiquidVolumeLastUnits)->ComputeStatistics("min", tavolen::bench::Min);

// Composed constants (parsec, angstrom) and an exponent caption, 4.624E+23.
void BM_ParsecToAngstrom(benchmark::State& state) {
  ConvertAndFormat(state, "Length", "1.5e-3", "parsec (pc)", "angstrom (Å)", 3);
}
BENCHMARK(BM_ParsecToAngstrom)->ComputeStatistics("min", tavolen::bench::Min);

// Formatting alone, in exponent notation with the most places.
void BM_FormatExponent(benchmark::State& state) {
  double x = 1.6021773e-19;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    std::string caption = tavolen::FormatResult(x, 5);
    benchmark::DoNotOptimize(caption);
  }
}
BENCHMARK(BM_FormatExponent)->ComputeStatistics("min", tavolen::bench::Min);

// Formatting alone, ordinary notation.
void BM_FormatOrdinary(benchmark::State& state) {
  double x = 29.389610072236;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    std::string caption = tavolen::FormatResult(x, 3);
    benchmark::DoNotOptimize(caption);
  }
}
BENCHMARK(BM_FormatOrdinary)->ComputeStatistics("min", tavolen::bench::Min);

// A lookup by text: a quantity, then its unit, as the window finds them.
void BM_LookupByText(benchmark::State& state) {
  for (auto _ : state) {
    const tavolen::Quantity* q = tavolen::FindQuantity("Volume (Liquid)");
    benchmark::DoNotOptimize(q);
    const tavolen::Unit* u = tavolen::FindUnit(*q, "minim (UK,CAN)");
    benchmark::DoNotOptimize(u);
  }
}
BENCHMARK(BM_LookupByText)->ComputeStatistics("min", tavolen::bench::Min);


// The shortest decimal of the results of every conversion between two
// units of a quantity, of 2.5: the exact method against std::to_chars
// (what it replaced, the text then read back), on the same values.
std::vector<double> AllResults() {
  std::vector<double> results;
  for (const tavolen::Quantity& q : tavolen::Catalogue())
    for (const tavolen::Unit& from : q.units)
      for (const tavolen::Unit& to : q.units) {
        const double x = std::fabs(tavolen::Convert(q.displayName, "2.5", from.displayText, to.displayText).value);
        if (std::isfinite(x) && x >= DBL_MIN) results.push_back(x);
      }
  return results;
}
void BM_ShortestExact(benchmark::State& state) {
  const std::vector<double> results = AllResults();
  for (auto _ : state)
    for (double x : results) benchmark::DoNotOptimize(tavolen::shortest::Of(x));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(results.size()));
}
BENCHMARK(BM_ShortestExact)->ComputeStatistics("min", tavolen::bench::Min);
void BM_ShortestToChars(benchmark::State& state) {
  const std::vector<double> results = AllResults();
  char text[32];
  for (auto _ : state)
    for (double x : results)
      benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(results.size()));
}
BENCHMARK(BM_ShortestToChars)->ComputeStatistics("min", tavolen::bench::Min);

}  // namespace
