// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The floor under --batch: what any program answering the same lines must do
// at least. It reads its input as --batch does, splits each line's four
// fields, reads the value, multiplies it and writes two std::to_chars
// answers (three places and the shortest), and nothing else: no names are
// looked up. The factor comes from the two unit names' lengths, so that the
// results change from line to line as the answers to a mix of conversions
// do: with one constant, a value repeated over a rotation of conversions
// gave the floor the same result for hundreds of lines in a row, whose
// formatting branches any answering program would mispredict and it never
// did. Given the conversions' own results, one per line, it formats those
// instead and writes numbers of the same lengths and forms as the answers,
// as BM_BatchRatio has it do. The floor program (batch_floor.cpp) runs it
// on standard input for scripts/compare-batch; bench/batch_bench.cpp runs
// it beside RunBatch.
#pragma once

#include <unistd.h>

#include <charconv>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace tavolen::bench {

inline constexpr std::size_t kFloorChunk = 64 * 1024;

inline bool FloorWriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A factor per pair of names from their lengths alone: no lookup, and
// results of the spread of magnitudes real conversions give.
inline double FloorFactor(std::size_t key) {
  static constexpr double kFactor[16] = {0.3048,   1e-9,   4.4482216152605, 3.6e6, 0.0254,  1055.05585262,
                                         101325,   1e5,    6.8947572932e3,  1e-3,  745.7,   0.45359237,
                                         2.54e-5,  86400,  1.609344e3,      9.81};
  return kFactor[key % 16];
}

// known, when given, is the line's result, read in place of the product.
inline char* FloorAnswer(std::string_view line, char* out, const double* known = nullptr) {
  std::string_view field[4];
  std::size_t count = 0;
  while (count < 3) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) break;
    field[count++] = line.substr(0, tab);
    line.remove_prefix(tab + 1);
  }
  field[count++] = line;
  if (count != 4) return std::strcpy(out, "error\n") + 6;
  double value = 0;
  std::from_chars(field[3].data(), field[3].data() + field[3].size(), value);
  const double result = known != nullptr ? *known : value * FloorFactor(field[1].size() * 31 + field[2].size());
  std::memcpy(out, "ok\t", 3);
  out += 3;
  out = std::to_chars(out, out + 400, result, std::chars_format::fixed, 3).ptr;
  *out++ = '\t';
  out = std::to_chars(out, out + 40, result).ptr;
  *out++ = '\n';
  return out;
}

// Answers the lines of in on out; false when a write fails. results, when
// not empty, holds each line's result in order.
inline bool RunFloor(int in_fd, int out_fd, std::span<const double> results = {}) {
  std::vector<char> in(kFloorChunk * 2), out(kFloorChunk + 1024);
  std::size_t held = 0, written = 0, number = 0;
  for (;;) {
    const ssize_t n = ::read(in_fd, in.data() + held, in.size() - held);
    if (n <= 0) break;
    const std::size_t end = held + static_cast<std::size_t>(n);
    std::size_t start = 0;
    while (const void* nl = std::memchr(in.data() + start, '\n', end - start)) {
      const std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(nl) - in.data());
      std::string_view line(in.data() + start, stop - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const double* known = number < results.size() ? &results[number] : nullptr;
      ++number;
      written = static_cast<std::size_t>(FloorAnswer(line, out.data() + written, known) - out.data());
      if (written >= kFloorChunk) {
        if (!FloorWriteAll(out_fd, out.data(), written)) return false;
        written = 0;
      }
      start = stop + 1;
    }
    held = end - start;
    std::memmove(in.data(), in.data() + start, held);
  }
  return FloorWriteAll(out_fd, out.data(), written);
}

}  // namespace tavolen::bench
