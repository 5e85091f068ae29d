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
#include <stdexcept>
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

// Split and the cache read past a line's end, whatever its length, to do
// without loops and calls whose ends a mix of lines would keep
// mispredicting: up to kReach bytes. The batch loop's buffer has that room;
// a line from elsewhere is copied.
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

// The catalogue's texts, each zero-padded to a fixed room so that a field
// is compared with it in a few 16-byte compares, whatever its length, and
// the units found through a small table of their texts' hashes: every line
// looks its names up afresh, in tables that stay at hand whatever the mix
// of conversions, so that no mix costs more than another.
constexpr std::size_t kQuantityRoom = 32, kUnitRoom = 48;
constexpr std::uint16_t kNoRecord = 0xFFFF;
struct alignas(64) QuantityRecord {
  char text[kQuantityRoom] = {};
  std::uint64_t size = 0;
  std::uint64_t mask = 0;  // bit i for each byte i of the text
};
struct alignas(64) UnitRecord {
  char text[kUnitRoom] = {};
  const ResolvedUnit* resolved = nullptr;
  std::uint8_t size = 0;
  std::uint8_t quantity = 0;
  std::uint16_t next = kNoRecord;  // the same text in a later quantity
};
static_assert(sizeof(UnitRecord) == 64);

// The low n bytes of a word, n from 0 to 8.
constexpr std::array<std::uint64_t, 9> kKeep = [] {
  std::array<std::uint64_t, 9> keep{};
  for (std::size_t n = 1; n <= 8; ++n) keep[n] = kLittle ? ~0ull >> (64 - 8 * n) : ~0ull << (64 - 8 * n);
  return keep;
}();

// A hash of a field's first and last eight bytes (the whole of a shorter
// one) and its length; field.data() has the room past it that kReach tells.
[[gnu::always_inline]] inline std::uint64_t FieldHash(std::string_view field) {
  const std::size_t n = field.size();
  const std::uint64_t keep = kKeep[std::min<std::size_t>(n, 8)];
  const std::uint64_t first = Load8(field.data()) & keep;
  const std::uint64_t last = Load8(field.data() + std::max<std::size_t>(n, 8) - 8) & keep;
  return ((first * 0x9E3779B97F4A7C15ull) ^ (last * 0xC2B2AE3D27D4EB4Full)) + n * 0x165667B19E3779F9ull;
}

// Bit i is set when bytes i of the 16 from a and b differ.
[[gnu::always_inline]] inline std::uint64_t Differ16(const char* a, const char* b) {
#if defined(__SSE2__)
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
  const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) ^ 0xFFFFu;
#else
  std::uint64_t m = 0;
  for (int i = 0; i < 16; ++i) m |= static_cast<std::uint64_t>(a[i] != b[i]) << i;
  return m;
#endif
}

// Whether field is the text of a record of that room, of size bytes (mask
// their bits).
template <std::size_t Room>
[[gnu::always_inline]] inline bool Is(std::string_view field, const char (&text)[Room], std::uint64_t size,
                                      std::uint64_t mask) {
  std::uint64_t differ = 0;
#pragma GCC unroll 4
  for (std::size_t at = 0; at < Room; at += 16) differ |= Differ16(field.data() + at, text + at) << at;
  return ((differ & mask) | (field.size() ^ size)) == 0;
}

class Records {
 public:
  Records() {
    table_.fill(kNoRecord);
    std::size_t units = 0;
    for (const Quantity& q : Catalogue()) units += q.units.size();
    // Room for every unit's number and a table at most half full.
    if (Catalogue().size() > 255 || units >= kNoRecord || 2 * units > table_.size())
      throw std::length_error("the catalogue outgrew the batch's records");
    for (const Quantity& q : Catalogue()) {
      const auto qi = static_cast<std::uint8_t>(quantities_.size());
      QuantityRecord& qr = quantities_.emplace_back();
      const bool fits = q.displayName.size() <= kQuantityRoom;
      if (fits) {
        std::memcpy(qr.text, q.displayName.data(), q.displayName.size());
        qr.size = q.displayName.size();
        qr.mask = LowBits(qr.size);
      }
      for (const Unit& u : q.units) {
        const auto ui = static_cast<std::uint16_t>(units_.size());
        UnitRecord& ur = units_.emplace_back();
        if (!fits || u.displayText.size() > kUnitRoom) continue;  // left to the lookups by name
        std::memcpy(ur.text, u.displayText.data(), u.displayText.size());
        ur.size = static_cast<std::uint8_t>(u.displayText.size());
        ur.quantity = qi;
        ur.resolved = FindResolvedUnit(q, u.displayText);
        // A text that an earlier quantity has too is reached from there.
        const std::string_view padded = Padded(u.displayText);
        if (const std::uint16_t same = FindText(padded); same != kNoRecord) {
          std::uint16_t last = same;
          while (units_[last].next != kNoRecord) last = units_[last].next;
          units_[last].next = ui;
        } else {
          std::size_t i = Home(FieldHash(padded));
          while (table_[i] != kNoRecord) i = (i + 1) % table_.size();
          table_[i] = ui;
        }
      }
    }
  }

  // The two units a line's names (QUANTITY, FROM, TO) name, or false.
  [[gnu::always_inline]] bool Find(const std::array<std::string_view, 4>& field, const ResolvedUnit*& from,
                                   const ResolvedUnit*& to) const {
    std::uint16_t a = FindText(field[1]);
    while (a != kNoRecord) {
      const QuantityRecord& q = quantities_[units_[a].quantity];
      if (Is(field[0], q.text, q.size, q.mask)) break;
      a = units_[a].next;
    }
    std::uint16_t b = FindText(field[2]);
    if (a == kNoRecord) return false;
    while (b != kNoRecord && units_[b].quantity != units_[a].quantity) b = units_[b].next;
    if (b == kNoRecord) return false;
    from = units_[a].resolved;
    to = units_[b].resolved;
    return true;
  }

 private:
  static std::size_t Home(std::uint64_t hash) { return static_cast<std::size_t>(hash >> 54); }
  [[gnu::always_inline]] std::uint16_t FindText(std::string_view field) const {
    for (std::size_t i = Home(FieldHash(field));; i = (i + 1) % table_.size()) {
      const std::uint16_t r = table_[i];
      if (r == kNoRecord) return r;
      const UnitRecord& u = units_[r];
      if (Is(field, u.text, u.size, LowBits(u.size))) return r;
    }
  }
  // A catalogue text with the room past it that the lookups read.
  std::string_view Padded(std::string_view text) {
    padded_.assign(text);
    padded_.resize(text.size() + kReach, '\0');
    return std::string_view(padded_).substr(0, text.size());
  }

  std::vector<QuantityRecord> quantities_;  // catalogue order
  std::vector<UnitRecord> units_;           // catalogue order, quantity after quantity
  std::array<std::uint16_t, 1024> table_;   // Home(hash) is its top ten bits
  std::string padded_;
};

const Records& TheRecords() {
  static const Records records;
  return records;
}

struct Free {
  void operator()(void* p) const { std::free(p); }
};

}  // namespace

// Names that convert nothing, with their answer: a slot holds the start of
// the names; longer names and the answers live in one buffer of fixed size,
// emptied with the slots when full.
struct LineCache::Impl {
  static constexpr std::size_t kInlineNames = 80;
  struct alignas(128) Slot {
    std::uint32_t used = 0;  // 0: empty
    std::uint32_t text = 0;  // where the names past kInlineNames, then the answer, stand in text_
    std::uint16_t tag = 0;   // more bits of the hash
    std::uint16_t namesSize = 0;
    std::uint16_t failureSize = 0;
    char names[kInlineNames] = {};
  };
  static constexpr std::size_t kSlots = 4096;
  static constexpr std::size_t kWays = 8;
  static constexpr std::size_t kTextBytes = 1 << 20;
  static constexpr std::size_t kLongestNames = 4096;  // longer names are not kept

  std::unique_ptr<void, Free> memory;  // the slots, none until the first failure
  Slot* slots = nullptr;
  std::string text;
  std::uint32_t clock = 0;

  // The answer kept for names, or nullptr.
  const Slot* FindFailure(std::string_view names, std::uint64_t hash);
  std::string_view Failure(const Slot& slot) const {
    const std::size_t past = slot.namesSize > kInlineNames ? slot.namesSize - kInlineNames : 0;
    return std::string_view(text.data() + slot.text + past, slot.failureSize);
  }
  void StoreFailure(std::string_view names, std::uint64_t hash, std::string_view failure);
};

LineCache::LineCache() : impl_(std::make_unique<Impl>()) {}
LineCache::~LineCache() = default;

namespace {

std::size_t Home(std::uint64_t hash) { return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 52); }
std::uint16_t Tag(std::uint64_t hash) { return static_cast<std::uint16_t>((hash * 0x9E3779B97F4A7C15ull) >> 34); }

}  // namespace

const LineCache::Impl::Slot* LineCache::Impl::FindFailure(std::string_view names, std::uint64_t hash) {
  if (slots == nullptr) return nullptr;
  const std::size_t home = Home(hash);
  const std::uint16_t tag = Tag(hash);
  const std::size_t head = std::min(names.size(), kInlineNames);
  for (std::size_t way = 0; way < kWays; ++way) {
    Slot& slot = slots[(home + way) & (kSlots - 1)];
    if (slot.used == 0) return nullptr;  // slots fill from the home on and are emptied only all at once
    if (slot.tag != tag || slot.namesSize != names.size()) continue;
    if (std::memcmp(slot.names, names.data(), head) != 0 ||
        (names.size() > head && std::memcmp(text.data() + slot.text, names.data() + head, names.size() - head) != 0))
      continue;
    slot.used = ++clock;
    return &slot;
  }
  return nullptr;
}

void LineCache::Impl::StoreFailure(std::string_view names, std::uint64_t hash, std::string_view failure) {
  if (names.size() > kLongestNames || failure.size() > kLongestNames) return;
  if (slots == nullptr) {
    // Zeroed (every slot empty) as the system hands memory out: the pages
    // of slots never used are never touched.
    memory.reset(std::calloc(kSlots * sizeof(Slot) + alignof(Slot), 1));
    if (memory == nullptr) throw std::bad_alloc();
    void* start = memory.get();
    std::size_t room = kSlots * sizeof(Slot) + alignof(Slot);
    slots = static_cast<Slot*>(std::align(alignof(Slot), kSlots * sizeof(Slot), start, room));
    text.reserve(kTextBytes);
  }
  const std::size_t head = std::min(names.size(), kInlineNames);
  if (text.size() + (names.size() - head) + failure.size() > kTextBytes || clock >= 0xFFFFFFF0u) {
    std::fill(slots, slots + kSlots, Slot{});  // start again; no slot may point past the buffer
    text.clear();
    clock = 0;
  }
  const std::size_t home = Home(hash);
  Slot* slot = &slots[home];
  for (std::size_t way = 0; way < kWays; ++way) {
    Slot& candidate = slots[(home + way) & (kSlots - 1)];
    if (candidate.used < slot->used) slot = &candidate;  // empty (0) or used longest ago
    if (candidate.used == 0) break;
  }
  slot->used = ++clock;
  slot->text = static_cast<std::uint32_t>(text.size());
  slot->tag = Tag(hash);
  slot->namesSize = static_cast<std::uint16_t>(names.size());
  slot->failureSize = static_cast<std::uint16_t>(failure.size());
  std::memcpy(slot->names, names.data(), head);
  text.append(names.substr(head));
  text.append(failure);
}

namespace {

// A line's four fields.
struct Fields {
  std::array<std::string_view, 4> field;
  std::size_t count = 0;
};

// The names (QUANTITY<TAB>FROM<TAB>TO) of a line of four fields, hashed
// from a few words of them (where each name starts, the ends of the units'
// names; they tell texts apart) and the places of the tabs; the failures
// kept compare the whole text. Each word lies within the names, or is the
// whole of names shorter than a word.
std::uint64_t NamesHash(const Fields& f, std::string_view& names) {
  const char* line = f.field[0].data();
  const std::size_t t0 = f.field[0].size(), t1 = t0 + 1 + f.field[1].size();
  const std::size_t size = t1 + 1 + f.field[2].size();
  names = std::string_view(line, size);
  const std::size_t last = std::max<std::size_t>(size, 8) - 8;
  const std::uint64_t keep = kKeep[std::min<std::size_t>(size, 8)];
  auto word = [&](std::size_t at) { return Load8(line + std::min(at, last)) & keep; };
  return ((word(t0 + 1) * 0x9E3779B97F4A7C15ull) ^ word(std::max<std::size_t>(t1, 8) - 8) ^
          (word(t1 + 1) * 0xC2B2AE3D27D4EB4Full) ^ (word(last) * 0x165667B19E3779F9ull) ^
          (word(0) * 0x27D4EB2F165667C5ull)) +
         ((size << 16) ^ (t1 << 8) ^ t0);
}

// The line's fields; line has the room past it that kReach tells.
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
      return {{std::string_view(p, tab[0]), std::string_view(p + tab[0] + 1, tab[1] - tab[0] - 1),
               std::string_view(p + tab[1] + 1, tab[2] - tab[1] - 1),
               std::string_view(p + tab[2] + 1, n - tab[2] - 1)},
              4};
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
  return f;
}

void Answer(const Fields& f, int decimalPlaces, std::string& out, LineCache& cache);

}  // namespace

void AnswerLine(std::string_view line, int decimalPlaces, std::string& out) {
  LineCache cache;
  AnswerLine(line, decimalPlaces, out, cache);
}

void AnswerLine(std::string_view line, int decimalPlaces, std::string& out, LineCache& cache) {
  std::string room(line.size() + kReach, '\0');
  std::memcpy(room.data(), line.data(), line.size());
  Answer(Split(std::string_view(room).substr(0, line.size())), decimalPlaces, out, cache);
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
  const ResolvedUnit* from = nullptr;
  const ResolvedUnit* to = nullptr;
  if (!TheRecords().Find(field, from, to)) {
    std::string_view names;
    const std::uint64_t hash = NamesHash(f, names);
    LineCache::Impl& c = cache.impl();
    if (const LineCache::Impl::Slot* failed = c.FindFailure(names, hash); failed != nullptr) {
      out.append(c.Failure(*failed));
      return;
    }
    const std::size_t answerStart = out.size();
    auto fail = [&] { c.StoreFailure(names, hash, std::string_view(out).substr(answerStart)); };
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
    // Both known here only when a text is too long for the records.
    from = unit(field[1], "error\tunknown FROM unit ");
    if (from == nullptr) return;
    to = unit(field[2], "error\tunknown TO unit ");
    if (to == nullptr) return;
  }
  // Strict for every quantity, "Mass" included: "12kg", "1,5" and "" are no number.
  const Outcome outcome = ConvertValue(*from, *to, ReadStrict(field[3]));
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
  std::vector<char> room(kMaxBatchLine + 1 + kReach);
  const std::span<char> buffer(room.data(), kMaxBatchLine + 1);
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
