// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The --batch loop: one answer line per input line, streamed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cli/query.h"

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

// The answers to names that convert nothing, keyed by the text of a line's
// first three fields, so that a misspelling repeated over many lines is
// looked up and explained once. (Lines that convert find their units in
// fixed tables of the catalogue's texts, the same whatever came before.)
// A match is exact (the whole text compared), so an answer is the same
// with or without the cache. Bounded, and allocated at the first failure.
class LineCache {
 public:
  LineCache();
  ~LineCache();
  LineCache(const LineCache&) = delete;
  LineCache& operator=(const LineCache&) = delete;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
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
