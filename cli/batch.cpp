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
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Split and the cache read a little around a line, whatever its length,
// to do without loops and calls whose ends a mix of lines would keep
// mispredicting: kBefore bytes before its start, kReach bytes after its
// start and after its end. The
// batch loop's buffer has that room; a line from elsewhere is copied.
constexpr std::size_t kBefore = 8;
constexpr std::size_t kReach = 128;
constexpr bool kLittle = std::endian::native == std::endian::little;

[[gnu::always_inline]] inline std::uint64_t Load8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
// The low n bits, n from 0 to 64 (more counts as 64), and the low or the
// high n bytes of a word, n from 0 to 8; without a branch.
[[gnu::always_inline]] inline std::uint64_t LowBits(std::size_t n) {
  return ((1ull << (n & 63)) - 1) | (0 - static_cast<std::uint64_t>(n >= 64));
}
[[gnu::always_inline]] inline std::uint64_t LowBytes(std::size_t n) { return LowBits(8 * n); }
[[gnu::always_inline]] inline std::uint64_t HighBytes(std::size_t n) { return ~LowBits(64 - 8 * n); }

// Bit i is set when byte i of the 64 from p is c.
[[gnu::always_inline]] inline std::uint64_t Bytes64(const char* p, char c) {
  std::uint64_t m = 0;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(c);
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    m |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted))))
         << (16 * i);
  }
#else
  for (int i = 0; i < 64; ++i) m |= static_cast<std::uint64_t>(p[i] == c) << i;
#endif
  return m;
}

// Bit i is set when bytes i of a and b differ, for the first 64 and the next 16.
[[gnu::always_inline]] inline void Differences(const char* a, const char* b, std::uint64_t& first, std::uint64_t& next) {
#if defined(__SSE2__)
  first = 0;
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16 * i));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * i));
    first |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) ^ 0xFFFFu)
             << (16 * i);
  }
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 64));
  const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 64));
  next = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) ^ 0xFFFFu;
#else
  first = next = 0;
  for (int i = 0; i < 64; ++i) first |= static_cast<std::uint64_t>(a[i] != b[i]) << i;
  for (int i = 0; i < 16; ++i) next |= static_cast<std::uint64_t>(a[64 + i] != b[64 + i]) << i;
#endif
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

namespace {

std::size_t Home(std::uint64_t hash) { return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 50); }
std::uint16_t Tag(std::uint64_t hash) { return static_cast<std::uint16_t>((hash * 0x9E3779B97F4A7C15ull) >> 34); }

}  // namespace

const LineCache::Slot* LineCache::Find(std::string_view names, std::uint64_t hash) {
  if (slots_ == nullptr) return nullptr;
  const std::size_t home = Home(hash);
  const std::uint16_t tag = Tag(hash);
  const std::size_t head = std::min(names.size(), kInlineNames);
  static_assert(kInlineNames == 64 + 16 && kInlineNames <= kReach);  // what Differences compares
  for (std::size_t way = 0; way < kWays; ++way) {
    Slot& slot = slots_[(home + way) & (kSlots - 1)];
    if (slot.used == 0) return nullptr;  // slots fill from the home on and are emptied only all at once
    if (slot.tag != tag || slot.namesSize != names.size()) continue;
    std::uint64_t first, next;
    Differences(slot.names, names.data(), first, next);
    if (((first & LowBits(head)) | (next & LowBits(head - std::min<std::size_t>(head, 64)))) != 0 ||
        (names.size() > head &&
         std::memcmp(text_.data() + slot.text, names.data() + head, names.size() - head) != 0))
      continue;
    slot.used = ++clock_;
    return &slot;
  }
  return nullptr;
}

std::string_view LineCache::Failure(const Slot& slot) const {
  const std::size_t past = slot.namesSize > kInlineNames ? slot.namesSize - kInlineNames : 0;
  return std::string_view(text_.data() + slot.text + past, slot.failureSize);
}

LineCache::Slot* LineCache::Place(std::string_view names, std::uint64_t hash, std::string_view failure) {
  if (names.size() > kLongestNames || failure.size() > kLongestNames) return nullptr;
  if (slots_ == nullptr) {
    // Zeroed (every slot empty) as the system hands memory out: the pages
    // of slots never used are never touched.
    memory_.reset(std::calloc(kSlots * sizeof(Slot) + alignof(Slot), 1));
    if (memory_ == nullptr) throw std::bad_alloc();
    void* start = memory_.get();
    std::size_t room = kSlots * sizeof(Slot) + alignof(Slot);
    slots_ = static_cast<Slot*>(std::align(alignof(Slot), kSlots * sizeof(Slot), start, room));
    text_.reserve(kTextBytes);
  }
  const std::size_t head = std::min(names.size(), kInlineNames);
  if (text_.size() + (names.size() - head) + failure.size() > kTextBytes || clock_ >= 0xFFFFFFF0u) {
    std::fill(slots_, slots_ + kSlots, Slot{});  // start again; no slot may point past the buffer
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
  slot->used = ++clock_;
  slot->text = static_cast<std::uint32_t>(text_.size());
  slot->tag = Tag(hash);
  slot->namesSize = static_cast<std::uint16_t>(names.size());
  slot->failureSize = static_cast<std::uint16_t>(failure.size());
  std::memcpy(slot->names, names.data(), head);
  text_.append(names.substr(head));
  text_.append(failure);
  return slot;
}

void LineCache::Store(std::string_view names, std::uint64_t hash, const Rules& rules) {
  Slot* slot = Place(names, hash, {});
  if (slot == nullptr) return;
  slot->toBaseOp = rules.toBase.op;
  slot->toBaseK = rules.toBase.k;
  slot->toBaseOffset = rules.toBase.offset;
  slot->fromBaseOp = rules.fromBase.op;
  slot->fromBaseK = rules.fromBase.k;
  slot->fromBaseOffset = rules.fromBase.offset;
}

void LineCache::Store(std::string_view names, std::uint64_t hash, std::string_view failure) {
  Place(names, hash, failure);
}

namespace {

// A line's four fields, and its names (QUANTITY<TAB>FROM<TAB>TO) hashed.
struct Fields {
  std::array<std::string_view, 4> field;
  std::size_t count = 0;
  std::string_view names;
  std::uint64_t hash = 0;
};

// The names hashed from a few words of them (where each name starts, the
// ends of the units' names; they tell the catalogue's texts apart) and the
// places of the tabs; the cache compares the whole text. Each word lies
// within the names, or is the whole of names shorter than a word.
[[gnu::always_inline]] inline Fields& Hashed(Fields& f, const char* line) {
  const std::size_t t0 = f.field[0].size(), t1 = t0 + 1 + f.field[1].size();
  const std::size_t size = t1 + 1 + f.field[2].size();
  f.names = std::string_view(line, size);
  const std::size_t last = std::max<std::size_t>(size, 8) - 8;
  const std::uint64_t keep = (kLittle ? LowBytes : HighBytes)(std::min<std::size_t>(size, 8));
  auto word = [&](std::size_t at) { return Load8(line + std::min(at, last)) & keep; };
  f.hash = ((word(t0 + 1) * 0x9E3779B97F4A7C15ull) ^ word(std::max<std::size_t>(t1, 8) - 8) ^
            (word(t1 + 1) * 0xC2B2AE3D27D4EB4Full) ^ (word(last) * 0x165667B19E3779F9ull) ^
            (word(0) * 0x27D4EB2F165667C5ull)) +
           ((size << 16) ^ (t1 << 8) ^ t0);
  return f;
}

// The line's fields; line has the room around it that kBefore and kReach
// tell.
Fields Split(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t n = line.size();
  if (n <= kReach) {
    std::uint64_t low = Bytes64(line.data(), '\t') & LowBits(n);
    std::uint64_t high = Bytes64(line.data() + 64, '\t') & LowBits(n - std::min<std::size_t>(n, 64));
    // The first three tabs, by selects rather than branches; exactly three
    // are the common line.
    std::size_t tab[3];
    bool three = true;
#pragma GCC unroll 3
    for (std::size_t& t : tab) {
      const std::uint64_t inLow = 0 - static_cast<std::uint64_t>(low != 0);  // all ones or none
      const std::uint64_t m = (low & inLow) | (high & ~inLow);
      three &= m != 0;
      t = static_cast<std::size_t>(__builtin_ctzll(m | (1ull << 63))) + (64 & ~inLow);
      const std::uint64_t rest = m & (m - 1);
      low = rest & inLow;  // low was empty otherwise
      high = (high & inLow) | (rest & ~inLow);
    }
    if (three && (low | high) == 0) {
      const char* p = line.data();
      Fields f{{std::string_view(p, tab[0]), std::string_view(p + tab[0] + 1, tab[1] - tab[0] - 1),
                std::string_view(p + tab[1] + 1, tab[2] - tab[1] - 1),
                std::string_view(p + tab[2] + 1, n - tab[2] - 1)},
               4, {}, 0};
      return Hashed(f, line.data());
    }
  }
  Fields f;
  std::size_t start = 0;
  auto tabAt = [&](std::size_t i) {
    if (f.count < f.field.size()) f.field[f.count] = line.substr(start, i - start);
    ++f.count;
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
  if (f.count < f.field.size()) f.field[f.count] = line.substr(start);
  ++f.count;
  return f.count == 4 ? Hashed(f, line.data()) : f;
}

void Answer(const Fields& f, int decimalPlaces, std::string& out, LineCache& cache);

}  // namespace

void AnswerLine(std::string_view line, int decimalPlaces, std::string& out) {
  LineCache cache;
  AnswerLine(line, decimalPlaces, out, cache);
}

void AnswerLine(std::string_view line, int decimalPlaces, std::string& out, LineCache& cache) {
  std::string room(kBefore + line.size() + kReach, '\0');
  std::memcpy(room.data() + kBefore, line.data(), line.size());
  Answer(Split(std::string_view(room).substr(kBefore, line.size())), decimalPlaces, out, cache);
}

namespace {

void Answer(const Fields& f, int decimalPlaces, std::string& out, LineCache& cache) {
  const auto& field = f.field;
  if (f.count != 4) {
    out += "error\texpected 4 tab-separated fields (QUANTITY, FROM, TO, VALUE), got ";
    AppendCount(out, f.count);
    out += '\n';
    return;
  }
  const std::string_view names = f.names;
  const std::uint64_t hash = f.hash;
  LineCache::Rules rules;
  if (const LineCache::Slot* cached = cache.Find(names, hash); cached != nullptr) {
    if (cached->failureSize != 0) {
      out.append(cache.Failure(*cached));
      return;
    }
    rules.toBase = {cached->toBaseOp, cached->toBaseK, cached->toBaseOffset};
    rules.fromBase = {cached->fromBaseOp, cached->fromBaseK, cached->fromBaseOffset};
  } else {
    const std::size_t answerStart = out.size();
    auto fail = [&] { cache.Store(names, hash, std::string_view(out).substr(answerStart)); };
    const Quantity* quantity = FindQuantity(field[0]);
    if (quantity == nullptr) {
      out += "error\tunknown quantity ";
      AppendName(out, field[0]);
      out += '\n';
      fail();
      return;
    }
    auto unit = [&](std::string_view text, const char* which) {
      const ResolvedUnit* resolved = FindResolvedUnit(*quantity, text);
      if (resolved != nullptr) return resolved;
      out += which;
      AppendName(out, text);
      out += " in ";
      out += quantity->displayName;
      AppendSuggestion(out, text, *quantity);
      out += '\n';
      fail();
      return resolved;
    };
    const ResolvedUnit* from = unit(field[1], "error\tunknown FROM unit ");
    if (from == nullptr) return;
    const ResolvedUnit* to = unit(field[2], "error\tunknown TO unit ");
    if (to == nullptr) return;
    rules = {from->toBase, to->fromBase};
    cache.Store(names, hash, rules);
  }
  // Strict for every quantity, "Mass" included: "12kg", "1,5" and "" are no number.
  const Outcome outcome = ConvertValue(rules.toBase, rules.fromBase, ReadStrict(field[3]));
  switch (outcome.kind) {
    case Outcome::Kind::Value: {
      char answer[kAnswerCapacity + 5] = {};
      std::memcpy(answer, "ok\t", 3);
      std::size_t n = 3 + FormatCaptionAndRaw(outcome.value, decimalPlaces, answer + 3);
      answer[n++] = '\n';
      // As many bytes every time, then the unused cut off: a copy of the
      // length of each answer would go through branches that a mix mispredicts.
      out.append(answer, sizeof answer);
      out.resize(out.size() - (sizeof answer - n));
      return;
    }
    case Outcome::Kind::NotANumber: out += "not-a-number\n"; return;
    case Outcome::Kind::Overflow: out += "overflow\n"; return;
    case Outcome::Kind::NoResult: out += "error\tno result\n"; return;  // both units are known
  }
}

// Reads lines from in until end of input and hands each (without its
// '\n'; a BOM dropped from the first) to answer, which appends to the
// pending output; overlong tells what to append for an overlong line.
// Everything answered is written before the next read may block.
template <class AnswerFn, class OverlongFn>
BatchResult Stream(int in, int out, AnswerFn answerLine, OverlongFn overlong) {
  // Room for the longest line and its newline, and what Split reads around it.
  std::vector<char> room(kBefore + kMaxBatchLine + 1 + kReach);
  const std::span<char> buffer(room.data() + kBefore, kMaxBatchLine + 1);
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
      [&](std::string_view line, std::string& answers) { Answer(Split(line), decimalPlaces, answers, cache); },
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
