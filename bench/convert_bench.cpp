// One conversion and the formatting of its result, as each keystroke costs.
#include <benchmark/benchmark.h>

#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"

namespace {

void ConvertAndFormat(benchmark::State& state, const char* quantity, const char* value,
                      const char* from, const char* to) {
  for (auto _ : state) {
    const tavolen::Outcome o = tavolen::Convert(quantity, value, from, to);
    std::string caption = tavolen::FormatResult(o.value, 3);
    benchmark::DoNotOptimize(caption);
  }
}

// The everyday road: 2 atm to psi.
void BM_AtmToPsi(benchmark::State& state) {
  ConvertAndFormat(state, "Pressure and Stress", "2", "atmospheres (atm)", "psi (lbf/in²)");
}
BENCHMARK(BM_AtmToPsi);

// The last quantity and its last units: the longest lookups.
void BM_LiquidVolumeLastUnits(benchmark::State& state) {
  ConvertAndFormat(state, "Volume (Liquid)", "12345.678", "minim (U.S.)", "minim (UK,CAN)");
}
BENCHMARK(BM_LiquidVolumeLastUnits);

// Composed constants (parsec, light year) are formed on every conversion.
void BM_ParsecToAngstrom(benchmark::State& state) {
  ConvertAndFormat(state, "Length", "1.5e-3", "parsec (pc)", "angstrom (Å)");
}
BENCHMARK(BM_ParsecToAngstrom);

// Formatting alone, in exponent notation with the most places.
void BM_FormatExponent(benchmark::State& state) {
  double x = 1.6021773e-19;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    std::string caption = tavolen::FormatResult(x, 5);
    benchmark::DoNotOptimize(caption);
  }
}
BENCHMARK(BM_FormatExponent);

}  // namespace
