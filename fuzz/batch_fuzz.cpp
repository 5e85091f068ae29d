// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// One --batch line. The answer is one line, of one of the four kinds, with
// no C0 control character but its tabs; a result's caption is the formatting
// of its raw value, and the raw value is the shortest text of a double.
//
// The same line as a query in the argument syntax: any answer, and a line
// that the quick check refuses never converts.
//
// Input: one byte for the decimal places, then the line (up to its first
// newline, as the batch loop hands lines on).
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "cli/batch.h"
#include "cli/query.h"
#include "engine/pipeline.h"
#include "engine/format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int places = data[0] % 6;
  std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
  line = line.substr(0, line.find('\n'));

  tavolen::cli::QueryOptions options;
  options.decimalPlaces = places;
  const tavolen::cli::QueryResult query = tavolen::cli::Query(line, options);
  if (!tavolen::cli::MightBeQuery(line)) FUZZ_CHECK(!query.ok());
  if (query.kind == tavolen::cli::QueryResult::Kind::Conversion)
    FUZZ_CHECK(query.caption == tavolen::FormatResult(query.result, places));

  std::string out = "kept|";
  tavolen::cli::AnswerLine(line, places, out);
  FUZZ_CHECK(out.starts_with("kept|"));  // appended, nothing before it touched
  std::string_view answer(out);
  answer.remove_prefix(5);
  FUZZ_CHECK(!answer.empty() && answer.back() == '\n');
  answer.remove_suffix(1);
  // No C0 control character but the tabs (names echoed come out escaped).
  for (const char c : answer) FUZZ_CHECK(c == '\t' || static_cast<unsigned char>(c) >= 0x20);

  if (answer == "not-a-number" || answer == "overflow") return 0;
  if (answer.starts_with("error\t")) {
    FUZZ_CHECK(answer.size() > 6 && answer.find('\t', 6) == std::string_view::npos);
    return 0;
  }
  FUZZ_CHECK(answer.starts_with("ok\t"));
  // Only a value that reads strictly converts, "Mass" included.
  std::string_view typed = line.substr(line.rfind('\t') + 1);
  if (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
  FUZZ_CHECK(tavolen::ReadStrict(typed).status == tavolen::Reading::Status::Ok);
  answer.remove_prefix(3);
  const std::size_t tab = answer.find('\t');
  FUZZ_CHECK(tab != std::string_view::npos);
  const std::string_view caption = answer.substr(0, tab), raw = answer.substr(tab + 1);
  double value = 0;
  const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
  FUZZ_CHECK(ec == std::errc() && end == raw.data() + raw.size() && std::isfinite(value));
  char shortest[64];
  const auto printed = std::to_chars(shortest, shortest + sizeof shortest, value);
  FUZZ_CHECK(std::string_view(shortest, static_cast<std::size_t>(printed.ptr - shortest)) == raw);
  FUZZ_CHECK(caption == tavolen::FormatResult(value, places));
  return 0;
}
