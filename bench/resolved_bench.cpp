// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The roads of the resolved units and of the fast formatter, with the
// plain formatter beside them in the same run.
#include <benchmark/benchmark.h>

#include "bench_util.h"

#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "format_reference.h"

namespace {

using namespace tavolen;

// 2 atm to psi with the units resolved once, as the batch runs a repeated line.
void BM_AtmToPsiResolved(benchmark::State& state) {
  const Quantity& q = *FindQuantity("Pressure and Stress");
  const ResolvedUnit from = Resolve(q, *FindUnit(q, "atmospheres (atm)"));
  const ResolvedUnit to = Resolve(q, *FindUnit(q, "psi (lbf/in²)"));
  char caption[kCaptionCapacity];
  for (auto _ : state) {
    const Outcome o = ConvertValue(from, to, ReadValue(q, "2"));
    benchmark::DoNotOptimize(FormatResult(o.value, 3, caption));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AtmToPsiResolved)->ComputeStatistics("min", tavolen::bench::Min);

void BM_ReferenceFormatOrdinary(benchmark::State& state) {
  double x = 29.389610072236;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    std::string caption = reference::FormatResult(x, 3);
    benchmark::DoNotOptimize(caption);
  }
}
BENCHMARK(BM_ReferenceFormatOrdinary)->ComputeStatistics("min", tavolen::bench::Min);

void BM_ReferenceFormatExponent(benchmark::State& state) {
  double x = 1.6021773e-19;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    std::string caption = reference::FormatResult(x, 5);
    benchmark::DoNotOptimize(caption);
  }
}
BENCHMARK(BM_ReferenceFormatExponent)->ComputeStatistics("min", tavolen::bench::Min);

// A batch answer's caption and RAW from one shortest conversion.
void BM_CaptionAndRaw(benchmark::State& state) {
  double x = 29.389610072236;
  char answer[kAnswerCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FormatCaptionAndRaw(x, 3, answer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CaptionAndRaw)->ComputeStatistics("min", tavolen::bench::Min);

}  // namespace

namespace {

// The caption into a caller's buffer: the formatter without std::string.
void BM_FormatOrdinaryIntoBuffer(benchmark::State& state) {
  double x = 29.389610072236;
  char caption[tavolen::kCaptionCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(tavolen::FormatResult(x, 3, caption));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FormatOrdinaryIntoBuffer)->ComputeStatistics("min", tavolen::bench::Min);

}  // namespace
