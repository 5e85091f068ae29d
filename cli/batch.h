// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The --batch loop: one answer line per input line, streamed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/query.h"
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
// changed; names that convert nothing keep their error answer. A match is
// exact (the whole text compared), so an answer is the same with or without
// the cache. Bounded: a conversion lives in one of a few slots from its
// hash's home and pushes out the one used longest ago there; the texts
// live in one buffer of fixed size, emptied with the slots when full.
class LineCache {
 public:
  struct Conversion {
    const Quantity* quantity = nullptr;  // the catalogue's own records
    const ResolvedUnit* from = nullptr;
    const ResolvedUnit* to = nullptr;
  };
  struct Entry {
    Conversion conversion;     // set when the names convert
    std::string_view failure;  // else the answer line, '\n' included
  };
  // What is stored for names (QUANTITY<TAB>FROM<TAB>TO), or nullptr.
  const Entry* Find(std::string_view names, std::uint64_t hash);
  void Store(std::string_view names, std::uint64_t hash, const Entry& entry);

 private:
  static constexpr std::size_t kSlots = 16384;  // the top fourteen bits of a hash pick the home
  static constexpr std::size_t kWays = 8;
  static constexpr std::size_t kTextBytes = 1 << 20;
  static constexpr std::size_t kLongestNames = 4096;  // longer names are not kept
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t text = 0;  // where names, then the failure, stand in text_
    std::uint32_t namesSize = 0;
    std::uint32_t failureSize = 0;
    std::uint32_t used = 0;  // 0: empty
    Entry entry;
  };
  std::size_t Home(std::uint64_t hash) const;
  std::vector<Slot> slots_;  // empty until the first store
  std::string text_;
  std::uint32_t clock_ = 0;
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

// One line in the argument syntax ("1 mile km", "100 F in C", with quotes
// as a shell would take them), answered with one line appended to out:
// the caption, or "error: MESSAGE" (what a problem lists follows its
// message on the same line). A blank line, or one whose first text is '#',
// is answered with an empty line. A trailing '\r' is dropped. note, when
// given, takes the conversion's note (empty when it has none). Returns
// false when the answer is an error.
bool AnswerQueryLine(std::string_view line, const QueryOptions& options, std::string& out,
                     std::string* note = nullptr);

struct LinesResult {
  BatchResult batch;
  bool failed = false;  // some line was answered with an error
};

// Answers the lines of in, in order, on out as RunBatch streams its
// answers; notes go to err, one line each, naming the line's number.
LinesResult RunQueryLines(int in, int out, int err, const QueryOptions& options);

}  // namespace tavolen::cli
