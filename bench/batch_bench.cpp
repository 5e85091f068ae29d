// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// --batch throughput: lines answered per second from a file to /dev/null.
#include <benchmark/benchmark.h>

#include "bench_util.h"
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "cli/batch.h"
#include "engine/catalogue.h"

namespace {

constexpr int kLines = 300000;

// Every quantity, unit pairs and values in turn, with a few lines that fail.
// With runs > 1 each conversion stands on that many lines in a row, with
// its values, as a table of values to convert would.
std::string GeneratedInput(int runs) {
  const char* values[] = {"1", "-40", "0.1", "12345.678", "1e-5", "2.5E+7", "abc", "1e400"};
  std::string text;
  const auto quantities = tavolen::Catalogue();
  for (int line = 0; line < kLines; ++line) {
    const int i = line / runs;
    const tavolen::Quantity& q = quantities[static_cast<size_t>(i) % quantities.size()];
    const size_t n = q.units.size();
    const size_t k = static_cast<size_t>(i) / quantities.size();
    text.append(q.displayName).append("\t").append(q.units[k % n].displayText).append("\t");
    text.append(q.units[(k / n + k) % n].displayText).append("\t");
    text.append(values[(k + static_cast<size_t>(line % runs)) % (sizeof values / sizeof *values)]);
    text.append("\n");
  }
  return text;
}

void BM_Batch(benchmark::State& state) {
  char path[] = "/tmp/tavolen_bench_XXXXXX";
  const int in = mkstemp(path);
  const int out = open("/dev/null", O_WRONLY);
  if (in < 0 || out < 0) {
    state.SkipWithError("cannot open the input file or /dev/null");
    return;
  }
  unlink(path);
  const std::string input = GeneratedInput(static_cast<int>(state.range(1)));
  if (write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    state.SkipWithError("cannot write the input file");
    return;
  }
  const int places = static_cast<int>(state.range(0));
  for (auto _ : state) {
    lseek(in, 0, SEEK_SET);
    tavolen::cli::BatchResult r = tavolen::cli::RunBatch(in, out, places);
    if (r.end != tavolen::cli::BatchResult::End::InputDone) state.SkipWithError("batch failed");
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
  close(in);
  close(out);
}
// Arguments: decimal places; lines in a row that name the same conversion
// (1: a new quantity on every line, nothing for the cache to reuse).
BENCHMARK(BM_Batch)
    ->ComputeStatistics("min", tavolen::bench::Min)
    ->Args({3, 1})
    ->Args({3, 8})
    ->Unit(benchmark::kMillisecond);

}  // namespace
