// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// A long randomized run of the fast formatter against the reference:
//   tavolen_format_check [VALUES] [SEED]
// Each value is checked at 0 to 5 places, caption and CAPTION<TAB>RAW; the
// program prints how many (value, places) pairs it checked and how many
// differed, and exits 1 on any difference.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "format_reference.h"

namespace {

using namespace tavolen;

std::string Raw(double x) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, end);
}

double Parse(const std::string& text) {
  double x = 0;
  std::from_chars(text.data(), text.data() + text.size(), x);
  return x;
}

// One value of a mixture: raw bit patterns, log-uniform over the ordinary
// range, short decimals, doubles next to a half, and real conversions.
double Draw(std::mt19937_64& random) {
  switch (random() % 5) {
    case 0: return std::bit_cast<double>(random());
    case 1: return std::pow(10.0, std::uniform_real_distribution<double>(-3.5, 9.5)(random));
    case 2: return Parse(std::to_string(random() % 100000000) + "e" +
                         std::to_string(static_cast<int>(random() % 26) - 14));
    case 3: {
      // digits ending in 5, then a few ulps either way
      double x = Parse(std::to_string(random() % 10000000) + "5e" +
                       std::to_string(static_cast<int>(random() % 30) - 16));
      for (int steps = static_cast<int>(random() % 7) - 3; steps != 0; steps += steps < 0 ? 1 : -1)
        x = std::nextafter(x, steps < 0 ? 0.0 : INFINITY);
      return x;
    }
    default: {
      const auto all = Catalogue();
      const Quantity& q = all[random() % all.size()];
      const Unit& from = q.units[random() % q.units.size()];
      const Unit& to = q.units[random() % q.units.size()];
      const std::string value = std::to_string(random() % 1000000) + "e" +
                                std::to_string(static_cast<int>(random() % 12) - 6);
      return ConvertValue(Resolve(q, from), Resolve(q, to), ReadValue(q, value)).value;
    }
  }
}

struct Tally {
  long long pairs = 0, differences = 0;
};

Tally Run(long long values, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  Tally t;
  for (long long i = 0; i < values; ++i) {
    double x = Draw(random);
    if (!std::isfinite(x)) continue;
    if (random() & 1) x = -x;
    for (int places = 0; places <= 5; ++places) {
      ++t.pairs;
      const std::string want = reference::FormatResult(x, places);
      char answer[kAnswerCapacity];
      const std::string both(answer, FormatCaptionAndRaw(x, places, answer));
      if (FormatResult(x, places) != want || both != want + "\t" + Raw(x)) {
        if (++t.differences <= 20)
          std::printf("difference: %s with %d places: reference \"%s\", fast \"%s\" / \"%s\"\n",
                      Raw(x).c_str(), places, want.c_str(), FormatResult(x, places).c_str(),
                      both.c_str());
      }
    }
  }
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  long long values = argc > 1 ? std::stoll(argv[1]) : 10000000;
  const std::uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 1;
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<Tally> tallies(threads);
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < threads; ++i)
    workers.emplace_back([&, i] { tallies[i] = Run(values / threads, seed * 1000 + i); });
  for (std::thread& w : workers) w.join();
  Tally total;
  for (const Tally& t : tallies) {
    total.pairs += t.pairs;
    total.differences += t.differences;
  }
  std::printf("checked %lld (value, places) pairs, %lld differences\n", total.pairs,
              total.differences);
  return total.differences == 0 ? 0 : 1;
}
