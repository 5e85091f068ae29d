// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The --batch loop: one answer line per input line, streamed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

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
// a line that names a conversion seen before takes its two units' rules
// from here instead of looking each name up, however the lines between
// changed; names that convert nothing keep their error answer. A match is
// exact (the whole text compared), so an answer is the same with or without
// the cache. Bounded: a conversion lives in one of a few slots from its
// hash's home and pushes out the one used longest ago there. A slot holds
// the rules and the start of the names, so that a repeated conversion
// reads one slot and nothing else; longer names and failures' answers
// live in one buffer of fixed size, emptied with the slots when full.
class LineCache {
 public:
  struct Rules {
    FormedRule toBase;    // the FROM unit's
    FormedRule fromBase;  // the TO unit's
  };
  // Two cache lines, fetched together.
  static constexpr std::size_t kInlineNames = 80;
  struct alignas(128) Slot {
    std::uint32_t used = 0;         // 0: empty
    std::uint32_t text = 0;         // where the names past kInlineNames, then a failure, stand in text_
    std::uint16_t tag = 0;          // more bits of the hash
    std::uint16_t namesSize = 0;
    std::uint16_t failureSize = 0;  // 0: the rules hold
    Rule::Op toBaseOp = Rule::Op::Identity;
    Rule::Op fromBaseOp = Rule::Op::Identity;
    double toBaseK = 1, toBaseOffset = 0, fromBaseK = 1, fromBaseOffset = 0;
    char names[kInlineNames] = {};
  };
  static_assert(sizeof(Slot) == 128);

  // The slot stored for names (QUANTITY<TAB>FROM<TAB>TO), or nullptr.
  const Slot* Find(std::string_view names, std::uint64_t hash);
  // A failed slot's answer line, '\n' included.
  std::string_view Failure(const Slot& slot) const;
  void Store(std::string_view names, std::uint64_t hash, const Rules& rules);
  void Store(std::string_view names, std::uint64_t hash, std::string_view failure);

 private:
  static constexpr std::size_t kSlots = 16384;  // the top fourteen bits of a hash pick the home
  static constexpr std::size_t kWays = 8;
  static constexpr std::size_t kTextBytes = 1 << 20;
  static constexpr std::size_t kLongestNames = 4096;  // longer names are not kept
  Slot* Place(std::string_view names, std::uint64_t hash, std::string_view failure);
  struct Free {
    void operator()(void* p) const { std::free(p); }
  };
  std::unique_ptr<void, Free> memory_;  // none until the first store
  Slot* slots_ = nullptr;               // kSlots of them in memory_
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
