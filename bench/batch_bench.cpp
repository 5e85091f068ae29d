// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// --batch throughput: lines answered per second from a file to /dev/null.
#include <benchmark/benchmark.h>

#include "bench_util.h"
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "batch_floor.h"
#include "engine/catalogue.h"
#include "engine/pipeline.h"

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

// The input in a file, rewound for every run of body(in, out).
template <class Body>
void OverFile(benchmark::State& state, const std::string& input, Body body) {
  char path[] = "/tmp/tavolen_bench_XXXXXX";
  const int in = mkstemp(path);
  const int out = open("/dev/null", O_WRONLY);
  if (in < 0 || out < 0) {
    state.SkipWithError("cannot open the input file or /dev/null");
    return;
  }
  unlink(path);
  if (write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    state.SkipWithError("cannot write the input file");
    return;
  }
  for (auto _ : state) {
    lseek(in, 0, SEEK_SET);
    if (!body(in, out)) state.SkipWithError("the run failed");
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  close(in);
  close(out);
}

void BM_Batch(benchmark::State& state) {
  const std::string input = GeneratedInput(static_cast<int>(state.range(1)));
  const int places = static_cast<int>(state.range(0));
  OverFile(state, input, [places](int in, int out) {
    return tavolen::cli::RunBatch(in, out, places).end == tavolen::cli::BatchResult::End::InputDone;
  });
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}
// Arguments: decimal places; lines in a row that name the same conversion
// (1: a new quantity on every line, nothing for the cache to reuse).
BENCHMARK(BM_Batch)
    ->ComputeStatistics("min", tavolen::bench::Min)
    ->Args({3, 1})
    ->Args({3, 8})
    ->Unit(benchmark::kMillisecond);

// Every pair of units of every quantity, in catalogue order: 3,960.
struct Pair {
  const tavolen::Quantity* q;
  std::string_view from, to;
};
std::vector<Pair> AllPairs() {
  std::vector<Pair> pairs;
  for (const tavolen::Quantity& q : tavolen::Catalogue())
    for (const tavolen::Unit& from : q.units)
      for (const tavolen::Unit& to : q.units) pairs.push_back({&q, from.displayText, to.displayText});
  return pairs;
}

// kLines lines naming the first `distinct` pairs in rotation, spread over
// the quantities (a stride through all pairs), values in turn.
struct RotationLine {
  Pair pair;
  const char* value;
};
std::vector<RotationLine> Rotation(std::size_t distinct) {
  const std::vector<Pair> all = AllPairs();
  static const char* const values[] = {"1", "-40", "0.1", "12345.678", "1e-5", "2.5E+7", "42", "999.95"};
  std::vector<const Pair*> chosen;
  const std::size_t stride = all.size() / std::min(distinct, all.size());
  for (std::size_t i = 0; chosen.size() < std::min(distinct, all.size()); i += stride)
    chosen.push_back(&all[i % all.size()]);
  std::vector<RotationLine> lines;
  for (std::size_t line = 0; line < static_cast<std::size_t>(kLines); ++line)
    lines.push_back({*chosen[line % chosen.size()], values[(line / chosen.size()) % std::size(values)]});
  return lines;
}
std::string RotationInput(std::size_t distinct) {
  std::string text;
  for (const RotationLine& l : Rotation(distinct))
    text.append(l.pair.q->displayName).append("\t").append(l.pair.from).append("\t").append(l.pair.to)
        .append("\t").append(l.value).append("\n");
  return text;
}
// Each line's result, which the floor formats in BM_BatchRatio so that both
// write numbers of the same lengths and forms (the floor's own products are
// shorter decimals than most conversions' results). Every line of the
// rotation converts.
std::vector<double> RotationResults(std::size_t distinct) {
  std::vector<double> results;
  for (const RotationLine& l : Rotation(distinct))
    results.push_back(tavolen::Convert(l.pair.q->displayName, l.value, l.pair.from, l.pair.to).value);
  return results;
}


// --batch with that many conversions in rotation, against the floor
// (bench/batch_floor.h) on the same lines: their ratio is the figure.
void BM_BatchRotation(benchmark::State& state) {
  OverFile(state, RotationInput(static_cast<std::size_t>(state.range(0))), [](int in, int out) {
    return tavolen::cli::RunBatch(in, out, 3).end == tavolen::cli::BatchResult::End::InputDone;
  });
}
void BM_BatchFloor(benchmark::State& state) {
  OverFile(state, RotationInput(static_cast<std::size_t>(state.range(0))),
           [](int in, int out) { return tavolen::bench::RunFloor(in, out); });
}
// Both on the same lines in turn, each iteration timing one run of each
// (CPU time of this thread, the order swapped every iteration): the median
// of the iterations' ratios, which a busy machine disturbs less than two
// figures taken apart. The floor formats the lines' own results, so both
// write the same numbers.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
void BM_BatchRatio(benchmark::State& state) {
  const std::vector<double> results = RotationResults(static_cast<std::size_t>(state.range(0)));
  std::vector<double> ratios;
  bool floorFirst = true;
  OverFile(state, RotationInput(static_cast<std::size_t>(state.range(0))), [&](int in, int out) {
    double batch = 0, floor = 0;
    bool ok = true;
    for (const bool runFloor : {floorFirst, !floorFirst}) {
      lseek(in, 0, SEEK_SET);
      const double start = ThreadSeconds();
      ok &= runFloor ? tavolen::bench::RunFloor(in, out, results)
                     : tavolen::cli::RunBatch(in, out, 3).end == tavolen::cli::BatchResult::End::InputDone;
      (runFloor ? floor : batch) = ThreadSeconds() - start;
    }
    floorFirst = !floorFirst;
    ratios.push_back(batch / floor);
    return ok;
  });
  state.SetItemsProcessed(state.iterations() * 2 * kLines);  // both programs' lines
  if (ratios.empty()) return;
  std::sort(ratios.begin(), ratios.end());
  state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_BatchRatio)->Arg(1)->Arg(446)->Arg(3960)->MinTime(3)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_BatchRotation)
    ->ComputeStatistics("min", tavolen::bench::Min)
    ->Arg(1)->Arg(446)->Arg(3960)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchFloor)
    ->ComputeStatistics("min", tavolen::bench::Min)
    ->Arg(1)->Arg(446)->Arg(3960)
    ->Unit(benchmark::kMillisecond);

// 200,000 misspelled lines: failures come from the cache after the first.
void BM_BatchMisspelled(benchmark::State& state) {
  std::string input;
  for (int line = 0; line < kLines; ++line)
    input += "Length\tkilometr\tmetre (m)\t" + std::to_string(line % 10) + "\n";
  OverFile(state, input, [](int in, int out) {
    return tavolen::cli::RunBatch(in, out, 3).end == tavolen::cli::BatchResult::End::InputDone;
  });
}
BENCHMARK(BM_BatchMisspelled)->ComputeStatistics("min", tavolen::bench::Min)->Unit(benchmark::kMillisecond);

}  // namespace
