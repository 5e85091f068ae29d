// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The --batch loop: one answer line per input line, streamed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"

namespace tavolen::cli {

// Longest input line answered (a CR before its newline counts); a longer
// one gets an error answer and is skipped up to its newline, never held.
inline constexpr std::size_t kMaxBatchLine = 64 * 1024;

// Appends the answer to one line (without its '\n'; a trailing '\r' is
// dropped) to out, '\n' included:
//   ok<TAB>CAPTION<TAB>RAW | not-a-number | overflow | error<TAB>MESSAGE
// The line is QUANTITY<TAB>FROM<TAB>TO<TAB>VALUE with exact display texts;
// the message for a unit that is none names the full texts it may mean.
void AnswerLine(std::string_view line, int decimalPlaces, std::string& out);

// What earlier lines named, keyed by the text of their first three fields:
// a line that names a conversion seen before takes its quantity and units
// from here instead of looking each name up, however the lines between
// changed. A match is exact (the whole text compared), so an answer is the
// same with or without the cache. Bounded: with its slots taken, a newer
// conversion takes an older one's.
class LineCache {
 public:
  struct Conversion {
    const Quantity* quantity = nullptr;  // the catalogue's own records
    const ResolvedUnit* from = nullptr;
    const ResolvedUnit* to = nullptr;
  };
  // The conversion stored for names (QUANTITY<TAB>FROM<TAB>TO), or nullptr.
  const Conversion* Find(std::string_view names, std::uint64_t hash) const;
  void Store(std::string_view names, std::uint64_t hash, const Conversion& conversion);

 private:
  static constexpr std::size_t kSlots = 4096;  // the top twelve bits of a hash pick the first
  static constexpr std::size_t kWays = 4;
  struct Slot {
    std::string names;
    Conversion conversion;
  };
  std::vector<Slot> slots_;  // empty until the first store
};

// The same answer, with the cache carried from line to line.
void AnswerLine(std::string_view line, int decimalPlaces, std::string& out, LineCache& cache);

struct BatchResult {
  enum class End : unsigned char { InputDone, ReadFailed, WriteFailed };
  End end = End::InputDone;
  int error = 0;  // errno of a failed read or write
};

// Reads lines from in until end of input and writes the answers to out.
// Everything answered is written before the next read may block, so a
// caller can hold a two-way pipe to it. Memory stays bounded whatever the
// input's size. The caller ignores SIGPIPE if out may be a pipe.
BatchResult RunBatch(int in, int out, int decimalPlaces);

}  // namespace tavolen::cli
