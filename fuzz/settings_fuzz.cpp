// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The settings file's reader and writer: a file's text, one key written,
// read back. The key reads back as written, and every other line stays byte
// for byte (new lines may come: a blank one, the section, the key).
//
// Input: three length bytes, then section, key and value of those lengths
// (each length taken modulo 32), then the file's text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "settings/profile.h"

namespace fs = std::filesystem;

namespace {

// One key read from the file, and one written, through the store's calls.
std::string ReadString(const fs::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  return tavolen::ini::Value(tavolen::profile::ReadText(file).value_or(""), section, key,
                             defaultValue, bufferSize);
}

bool WriteString(const fs::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
  const tavolen::profile::KeyValue pair{key, value};
  return tavolen::profile::WriteStrings(file, section, {&pair, 1});
}

// A folder of this input's own, on tmpfs where there is one; gone after
// the input (libFuzzer may end without running exit handlers).
class Folder {
 public:
  Folder() {
    std::string base = "/dev/shm";
    if (::access(base.c_str(), W_OK | X_OK) != 0) {
      const char* tmp = std::getenv("TMPDIR");
      base = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    }
    std::string pattern = base + "/tavolen-fuzz-XXXXXX";
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void Put(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good());
}

std::string Get(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines as a reader of the layout sees them, written here on their own
// rather than taken from the code under test.
struct Line {
  std::string text, end;
};

std::vector<Line> Lines(std::string_view s) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t brk = pos;
    while (brk < s.size() && s[brk] != '\r' && s[brk] != '\n') ++brk;
    std::size_t end = brk;
    if (end < s.size()) end += (s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ? 2 : 1;
    lines.push_back({std::string(s.substr(pos, brk - pos)), std::string(s.substr(brk, end - brk))});
    pos = end;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool Storable(std::string_view section, std::string_view key) {
  constexpr std::string_view breaks("\r\n\0", 3);
  if (section.find_first_of(breaks) != std::string_view::npos) return false;
  if (key.find_first_of(breaks) != std::string_view::npos) return false;
  section = Trim(section);
  key = Trim(key);
  return !section.empty() && !key.empty() && key.find('=') == std::string_view::npos &&
         key.front() != '[' && key.front() != ';';
}

// What a reader gives back for a written value.
std::string ReadsBackAs(std::string_view value) {
  value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
  value = Trim(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const std::size_t lengths[3] = {in[0] % 32u, in[1] % 32u, in[2] % 32u};
  in.remove_prefix(3);
  std::string_view part[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t n = std::min(lengths[i], in.size());
    part[i] = in.substr(0, n);
    in.remove_prefix(n);
  }
  const std::string_view section = part[0], key = part[1], value = part[2], text = in;

  const Folder folder;
  const fs::path file = folder.path() / "tavoln.ini";
  Put(file, text);
  // Two defaults no value can match both of: was the key there before?
  const bool present = Storable(section, key) &&
                       (ReadString(file, section, key, "\x01a", 1 << 20) != "\x01a" ||
                        ReadString(file, section, key, "\x02b", 1 << 20) != "\x02b");
  const bool written = WriteString(file, section, key, value);
  const std::string after = Get(file);
  FUZZ_CHECK(written == Storable(section, key));
  // Nothing but the file itself: no temporary file stays.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++entries;
  FUZZ_CHECK(entries == 1);
  if (!written) {
    FUZZ_CHECK(after == text);
    return 0;
  }
  FUZZ_CHECK(ReadString(file, section, key, "\x01", 1 << 20) == ReadsBackAs(value));

  const std::vector<Line> before = Lines(text), now = Lines(after);
  if (present) {
    // One line rewritten at most: what stands before its value stays, and
    // so do what follows a NUL and the line ending.
    FUZZ_CHECK(before.size() == now.size());
    std::size_t rewritten = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i].text == now[i].text && before[i].end == now[i].end) continue;
      ++rewritten;
      const std::string& old = before[i].text;
      const std::string& neu = now[i].text;
      const std::size_t eq = old.find('=');
      FUZZ_CHECK(eq != std::string::npos);
      FUZZ_CHECK(neu.compare(0, eq + 1, old, 0, eq + 1) == 0);
      const std::size_t nul = old.find('\0');
      if (nul != std::string::npos) {
        const std::string tail = old.substr(nul);
        FUZZ_CHECK(neu.size() >= tail.size() &&
                   neu.compare(neu.size() - tail.size(), tail.size(), tail) == 0);
      }
      FUZZ_CHECK(before[i].end == now[i].end);
    }
    FUZZ_CHECK(rewritten <= 1);
    return 0;
  }

  // Every old line is still there, in order and unchanged (the last may get
  // the line ending it lacked); between them at most three new ones: a blank
  // line, the section line, the key line.
  const std::string newSection = "[" + std::string(Trim(section)) + "]";
  const std::string newKey =
      std::string(Trim(key)) + "=" +
      std::string(value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3))));
  const auto isAdded = [&](std::size_t j) {
    return now[j].text.empty() || now[j].text == newSection || now[j].text == newKey;
  };
  std::size_t i = 0, j = 0, added = 0;
  while (i < before.size() && j < now.size()) {
    const bool same = before[i].text == now[j].text &&
                      (before[i].end == now[j].end ||
                       (i + 1 == before.size() && before[i].end.empty()));
    if (same) {
      ++i, ++j;
    } else {
      FUZZ_CHECK(isAdded(j));
      ++added, ++j;
    }
  }
  FUZZ_CHECK(i == before.size());
  for (; j < now.size(); ++j, ++added) FUZZ_CHECK(isAdded(j));
  FUZZ_CHECK(added >= 1 && added <= 3);
  return 0;
}
