// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "cli/batch.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "cli/query.h"
#include "cli/resolve.h"
#include "engine/catalogue.h"
#include "engine/format.h"
#include "engine/pipeline.h"
#include "engine/unit_finder.h"

namespace tavolen::cli {
namespace {

constexpr std::size_t kFlushAt = 64 * 1024;

// Names echoed into a message, escaped as the one-shot messages are: the
// answer stays one line of fields and nothing in it restyles a terminal.
void AppendName(std::string& out, std::string_view name) { out += Quoted(name); }

void AppendCount(std::string& out, std::size_t n) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

// After an unknown unit: the units of the quantity its name fits (which the
// exact texts the line needs would be), else the nearest names; at most three.
void AppendSuggestion(std::string& out, std::string_view text, const Quantity& quantity) {
  std::vector<UnitRef> near = FindUnits(text, &quantity).units;
  if (near.empty()) near = SuggestUnits(text, &quantity);
  if (near.size() > 3) near.resize(3);
  for (std::size_t i = 0; i < near.size(); ++i) {
    out += i == 0 ? "; did you mean " : i + 1 == near.size() ? " or " : ", ";
    AppendName(out, near[i].unit->displayText);
  }
}

// The first and the last eight bytes of a text (fewer when it is shorter).
std::uint64_t Short(std::string_view s) {
  std::uint64_t w = 0;
  for (char c : s) w = (w << 8) | static_cast<unsigned char>(c);
  return w;
}
std::uint64_t Head(std::string_view s) {
  if (s.size() < 8) return Short(s);
  std::uint64_t w;
  std::memcpy(&w, s.data(), 8);
  return w;
}
std::uint64_t Tail(std::string_view s) {
  if (s.size() < 8) return Short(s);
  std::uint64_t w;
  std::memcpy(&w, s.data() + s.size() - 8, 8);
  return w;
}

bool WriteAll(int fd, std::string& pending) {
  std::size_t done = 0;
  while (done < pending.size()) {
    ssize_t n = ::write(fd, pending.data() + done, pending.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  pending.clear();
  return true;
}

}  // namespace

std::size_t LineCache::Home(std::uint64_t hash) const {
  return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 50);
}

const LineCache::Entry* LineCache::Find(std::string_view names, std::uint64_t hash) {
  if (slots_.empty()) return nullptr;
  const std::size_t home = Home(hash);
  for (std::size_t way = 0; way < kWays; ++way) {
    Slot& slot = slots_[(home + way) & (kSlots - 1)];
    if (slot.used == 0 || slot.hash != hash || slot.namesSize != names.size() ||
        std::memcmp(text_.data() + slot.text, names.data(), names.size()) != 0)
      continue;
    slot.used = ++clock_;
    return &slot.entry;
  }
  return nullptr;
}

void LineCache::Store(std::string_view names, std::uint64_t hash, const Entry& entry) {
  if (names.size() > kLongestNames || entry.failure.size() > kLongestNames) return;
  if (slots_.empty()) {
    slots_.resize(kSlots);
    text_.reserve(kTextBytes);
  }
  if (text_.size() + names.size() + entry.failure.size() > kTextBytes || clock_ >= 0xFFFFFFF0u) {
    std::fill(slots_.begin(), slots_.end(), Slot{});  // start again; no slot may point past the buffer
    text_.clear();
    clock_ = 0;
  }
  const std::size_t home = Home(hash);
  Slot* slot = &slots_[home];
  for (std::size_t way = 0; way < kWays; ++way) {
    Slot& candidate = slots_[(home + way) & (kSlots - 1)];
    if (candidate.used < slot->used) slot = &candidate;  // empty (0) or used longest ago
    if (candidate.used == 0) break;
  }
  slot->hash = hash;
  slot->text = static_cast<std::uint32_t>(text_.size());
  slot->namesSize = static_cast<std::uint32_t>(names.size());
  slot->failureSize = static_cast<std::uint32_t>(entry.failure.size());
  text_.append(names);
  text_.append(entry.failure);
  slot->entry.conversion = entry.conversion;
  slot->entry.failure = std::string_view(text_.data() + slot->text + names.size(), entry.failure.size());
  slot->used = ++clock_;
}

void AnswerLine(std::string_view line, int decimalPlaces, std::string& out) {
  LineCache cache;
  AnswerLine(line, decimalPlaces, out, cache);
}

void AnswerLine(std::string_view line, int decimalPlaces, std::string& out, LineCache& cache) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

  std::array<std::string_view, 4> field;
  std::size_t count = 0, start = 0;
  auto tabAt = [&](std::size_t i) {
    if (count < field.size()) field[count] = line.substr(start, i - start);
    ++count;
    start = i + 1;
  };
  // Eight bytes at a time: a search call per tab costs more than the fields.
  std::size_t i = 0;
  for (; i + 8 <= line.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + i, 8);
    const std::uint64_t x = word ^ 0x0909090909090909ull;  // a tab becomes a zero byte
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    std::uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7);  // the high bit of each zero byte
    for (; zeros != 0; zeros &= zeros - 1) {
      if constexpr (std::endian::native == std::endian::little) {
        tabAt(i + static_cast<std::size_t>(std::countr_zero(zeros)) / 8);
      } else {
        tabAt(i + static_cast<std::size_t>(std::countl_zero(zeros)) / 8);
      }
    }
  }
  for (; i < line.size(); ++i)
    if (line[i] == '\t') tabAt(i);
  if (count < field.size()) field[count] = line.substr(start);
  ++count;
  if (count != 4) {
    out += "error\texpected 4 tab-separated fields (QUANTITY, FROM, TO, VALUE), got ";
    AppendCount(out, count);
    out += '\n';
    return;
  }

  // The three names as one text, hashed from a few words of each unit's
  // name (their starts and ends tell the catalogue's texts apart) and the
  // length; the cache compares the whole text.
  const std::string_view names(line.data(),
                               static_cast<std::size_t>(field[2].data() + field[2].size() - line.data()));
  const std::uint64_t hash =
      ((Head(field[1]) * 0x9E3779B97F4A7C15ull) ^ Tail(field[1]) ^ (Head(field[2]) * 0xC2B2AE3D27D4EB4Full) ^
       (Tail(field[2]) * 0x165667B19E3779F9ull) ^ (Head(field[0]) * 0x27D4EB2F165667C5ull)) +
      names.size();
  const LineCache::Entry* cached = cache.Find(names, hash);
  if (cached != nullptr && !cached->failure.empty()) {
    out.append(cached->failure);
    return;
  }
  const LineCache::Conversion* conversion = cached != nullptr ? &cached->conversion : nullptr;
  LineCache::Conversion found;
  if (conversion == nullptr) {
    const std::size_t answerStart = out.size();
    auto fail = [&] {
      cache.Store(names, hash, {{}, std::string_view(out).substr(answerStart)});
    };
    found.quantity = FindQuantity(field[0]);
    if (found.quantity == nullptr) {
      out += "error\tunknown quantity ";
      AppendName(out, field[0]);
      out += '\n';
      fail();
      return;
    }
    const Quantity& quantity = *found.quantity;
    auto unit = [&](std::string_view text, const ResolvedUnit*& resolved, const char* which) {
      resolved = FindResolvedUnit(quantity, text);
      if (resolved != nullptr) return true;
      out += which;
      AppendName(out, text);
      out += " in ";
      out += quantity.displayName;
      AppendSuggestion(out, text, quantity);
      out += '\n';
      fail();
      return false;
    };
    if (!unit(field[1], found.from, "error\tunknown FROM unit ") ||
        !unit(field[2], found.to, "error\tunknown TO unit "))
      return;
    cache.Store(names, hash, {found, {}});
    conversion = &found;
  }
  // Strict for every quantity, "Mass" included: "12kg", "1,5" and "" are no number.
  const Outcome outcome = ConvertValue(*conversion->from, *conversion->to, ReadStrict(field[3]));
  switch (outcome.kind) {
    case Outcome::Kind::Value: {
      char answer[kAnswerCapacity + 5];
      std::memcpy(answer, "ok\t", 3);
      std::size_t n = 3 + FormatCaptionAndRaw(outcome.value, decimalPlaces, answer + 3);
      answer[n++] = '\n';
      out.append(answer, n);
      return;
    }
    case Outcome::Kind::NotANumber: out += "not-a-number\n"; return;
    case Outcome::Kind::Overflow: out += "overflow\n"; return;
    case Outcome::Kind::NoResult: out += "error\tno result\n"; return;  // both units are known
  }
}

namespace {

// Reads lines from in until end of input and hands each (without its
// '\n'; a BOM dropped from the first) to answer, which appends to the
// pending output; overlong tells what to append for an overlong line.
// Everything answered is written before the next read may block.
template <class Answer, class Overlong>
BatchResult Stream(int in, int out, Answer answerLine, Overlong overlong) {
  // Room for the longest line and its newline.
  std::vector<char> buffer(kMaxBatchLine + 1);
  std::size_t held = 0;   // start of an unfinished line, kept at the front
  bool skipping = false;  // inside an overlong line, up to its newline
  bool firstLine = true;
  std::string answers;
  answers.reserve(kFlushAt + 512);

  auto answer = [&](std::string_view line) {
    if (firstLine && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);  // a BOM
    firstLine = false;
    answerLine(line, answers);
  };

  for (;;) {
    if (!WriteAll(out, answers)) return {BatchResult::End::WriteFailed, errno};
    ssize_t n = ::read(in, buffer.data() + held, buffer.size() - held);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {BatchResult::End::ReadFailed, errno};
    }
    if (n == 0) break;

    const char* data = buffer.data();
    const std::size_t end = held + static_cast<std::size_t>(n);
    std::size_t start = 0;
    std::size_t scan = held;  // the held bytes have no newline
    while (const void* found = std::memchr(data + scan, '\n', end - scan)) {
      const std::size_t newline = static_cast<std::size_t>(static_cast<const char*>(found) - data);
      if (skipping) {
        skipping = false;
      } else {
        answer(std::string_view(data + start, newline - start));
      }
      start = scan = newline + 1;
      if (answers.size() >= kFlushAt && !WriteAll(out, answers))
        return {BatchResult::End::WriteFailed, errno};
    }

    held = skipping ? 0 : end - start;
    if (held == buffer.size()) {
      overlong(answers);
      firstLine = false;
      skipping = true;
      held = 0;
    } else if (held > 0 && start > 0) {
      std::memmove(buffer.data(), data + start, held);
    }
  }
  if (held > 0) answer(std::string_view(buffer.data(), held));  // a last line without newline
  if (!WriteAll(out, answers)) return {BatchResult::End::WriteFailed, errno};
  return {BatchResult::End::InputDone, 0};
}

std::string Overlong() {
  std::string text = "line longer than ";
  AppendCount(text, kMaxBatchLine);
  text += " bytes, skipped";
  return text;
}

// A problem on one line: the message, then what it lists.
void AppendProblem(std::string& out, const Problem& problem) {
  out += problem.message;
  for (std::size_t i = 0; i < problem.candidates.size(); ++i) {
    out += i == 0 ? " " : "; ";
    out += problem.candidates[i].text;
    if (!problem.candidates[i].quantity.empty()) out.append(" [").append(problem.candidates[i].quantity).append("]");
  }
}

}  // namespace

BatchResult RunBatch(int in, int out, int decimalPlaces) {
  LineCache cache;
  return Stream(
      in, out,
      [&](std::string_view line, std::string& answers) { AnswerLine(line, decimalPlaces, answers, cache); },
      [](std::string& answers) { answers.append("error\t").append(Overlong()).append("\n"); });
}

bool AnswerQueryLine(std::string_view line, const QueryOptions& options, std::string& out,
                     std::string* note) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t text = line.find_first_not_of(" \t");
  if (text == std::string_view::npos || line[text] == '#') {
    out += '\n';
    return true;
  }
  const QueryResult r = Query(line, options);
  if (r.kind == QueryResult::Kind::Conversion) {
    out.append(r.caption).append("\n");
    if (note != nullptr) *note = r.note;
    return true;
  }
  out += "error: ";
  if (r.kind == QueryResult::Kind::Table) {
    out += "expected VALUE FROM TO: a line answers one conversion";
  } else {
    AppendProblem(out, r.problem);
  }
  out += '\n';
  return false;
}

LinesResult RunQueryLines(int in, int out, int err, const QueryOptions& options) {
  LinesResult result;
  std::size_t number = 0;
  std::string note;
  result.batch = Stream(
      in, out,
      [&](std::string_view line, std::string& answers) {
        ++number;
        note.clear();
        if (!AnswerQueryLine(line, options, answers, &note)) result.failed = true;
        if (!note.empty()) {
          std::string text = "tavolen-convert: line ";
          AppendCount(text, number);
          text.append(": ").append(note).append("\n");
          WriteAll(err, text);
        }
      },
      [&](std::string& answers) {
        ++number;
        result.failed = true;
        answers.append("error: ").append(Overlong()).append("\n");
      });
  return result;
}

}  // namespace tavolen::cli
