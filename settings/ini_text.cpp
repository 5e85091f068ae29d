// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/ini_text.h"

#include <vector>

#include "engine/ascii_case.h"

namespace tavolen::ini {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A CR left over from mixed line endings counts as a blank too.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Nothing a caller hands in may start a line of its own (a NUL would end
// the line for a reader in C strings).
constexpr std::string_view kBreaks("\r\n\0", 3);

bool HasBreak(std::string_view s) {
  return s.find_first_of(kBreaks) != std::string_view::npos;
}

// The first maxChars characters: code points of valid UTF-8, bytes of
// anything else (a file saved in a single-byte code page).
std::string CutToChars(std::string_view s, std::size_t maxChars) {
  if (s.size() <= maxChars) return std::string(s);
  if (!IsValidUtf8(s)) return std::string(s.substr(0, maxChars));
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (count == maxChars) return std::string(s.substr(0, i));
      ++count;
    }
  }
  return std::string(s);
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

struct Line {
  std::size_t begin;    // first byte
  std::size_t textEnd;  // end of the text, before its line ending
  std::size_t end;      // after the line ending; == textEnd for a last line without one
};

// A line ends at LF, at CR LF or at a lone CR; the writer splits where the
// reader does, so no byte of a line it does not rewrite moves or goes.
std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    const std::size_t brk = content.find_first_of("\r\n", pos);
    if (brk == std::string_view::npos) {
      lines.push_back({pos, content.size(), content.size()});
      break;
    }
    std::size_t end = brk + 1;
    if (content[brk] == '\r' && end < content.size() && content[end] == '\n') ++end;
    lines.push_back({pos, brk, end});
    pos = end;
  }
  return lines;
}

// The file's own line ending, from its first line; the platform's for a new file.
std::string_view LineEnding(std::string_view content, const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.end == line.textEnd) continue;
    if (line.end - line.textEnd == 2) return "\r\n";
    return content[line.textEnd] == '\r' ? "\r" : "\n";
  }
  return "\n";
}

// An ending for a line added before `next`: a lone CR followed by an LF
// would become one CR LF and swallow the line that follows.
std::string_view EndingBefore(std::string_view eol, std::string_view content, std::size_t next) {
  if (eol == "\r" && next < content.size() && content[next] == '\n') return "\r\n";
  return eol;
}

enum class Kind { Other, Section, Key };

struct Parsed {
  Kind kind = Kind::Other;
  std::string_view name;
  std::string_view value;      // key lines: trimmed, quotes still on
  std::size_t valueBegin = 0;  // key lines: offset in the file where the value starts
  std::size_t valueEnd = 0;    // key lines: where the line's text ends for a reader
};

Parsed Classify(std::string_view content, const Line& line) {
  std::size_t base = line.begin;
  std::string_view text = content.substr(line.begin, line.textEnd - line.begin);
  if (line.begin == 0 && text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
    base += kByteOrderMark.size();
  }
  // Text ends at a NUL, as it would in the Windows service's C strings.
  text = text.substr(0, text.find('\0'));

  Parsed p;
  std::size_t lead = 0;
  while (lead < text.size() && IsBlank(text[lead])) ++lead;
  if (lead == text.size() || text[lead] == ';') return p;
  if (text[lead] == '[') {
    const std::size_t close = text.rfind(']');
    if (close != std::string_view::npos && close > lead) {
      p.kind = Kind::Section;
      p.name = Trim(text.substr(lead + 1, close - lead - 1));
      return p;
    }
  }
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) return p;
  p.kind = Kind::Key;
  p.name = Trim(text.substr(0, eq));
  std::size_t v = eq + 1;
  while (v < text.size() && IsBlank(text[v])) ++v;
  p.valueBegin = base + v;
  p.valueEnd = base + text.size();
  p.value = Trim(text.substr(eq + 1));
  return p;
}

struct Location {
  int section = -1;  // the first section of that name
  int key = -1;      // the first key of that name in it
  int lastKey = -1;  // the section's last key line, while the key is not found
  Parsed found;
};

Location Locate(std::string_view content, const std::vector<Line>& lines, std::string_view section,
                std::string_view key) {
  Location loc;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Parsed p = Classify(content, lines[i]);
    if (p.kind == Kind::Section) {
      if (loc.section >= 0) break;
      if (EqualIgnoringCase(p.name, section)) loc.section = static_cast<int>(i);
    } else if (p.kind == Kind::Key && loc.section >= 0) {
      if (EqualIgnoringCase(p.name, key)) {
        loc.key = static_cast<int>(i);
        loc.found = p;
        break;
      }
      loc.lastKey = static_cast<int>(i);
    }
  }
  return loc;
}

std::string Edit(std::string_view content, std::string_view section, std::string_view key,
                 std::string_view value) {
  const std::vector<Line> lines = SplitLines(content);
  const std::string_view eol = LineEnding(content, lines);
  const Location loc = Locate(content, lines, section, key);
  std::string out;
  out.reserve(content.size() + section.size() + key.size() + value.size() + 8);

  if (loc.key >= 0) {
    // In place: the key's own spelling and spacing stay, and so does
    // everything a reader does not see as the value (after a NUL) and the
    // line ending.
    out.append(content.substr(0, loc.found.valueBegin));
    out.append(value);
    out.append(content.substr(loc.found.valueEnd));
    return out;
  }
  if (loc.section >= 0) {
    // After the section's last key, so blank lines and comments that close
    // the section stay below it.
    const Line& after = lines[loc.lastKey >= 0 ? loc.lastKey : loc.section];
    out.append(content.substr(0, after.end));
    if (after.end == after.textEnd) out.append(eol);
    out.append(key).append("=").append(value).append(EndingBefore(eol, content, after.end));
    out.append(content.substr(after.end));
    return out;
  }
  out.append(content);
  if (!lines.empty()) {
    const Line& last = lines.back();
    if (last.end == last.textEnd) out.append(eol);
    std::string_view text = content.substr(last.begin, last.textEnd - last.begin);
    if (last.begin == 0 && text.starts_with(kByteOrderMark)) text.remove_prefix(3);
    // A blank line between sections; after a lone CR an LF would only
    // turn that ending into CR LF.
    if (!Trim(text).empty()) out.append(eol == "\n" && out.back() == '\r' ? "\r\n" : eol);
  }
  out.append("[").append(section).append("]").append(eol);
  out.append(key).append("=").append(value).append(eol);
  return out;
}

}  // namespace

std::string Value(std::string_view text, std::string_view section, std::string_view key,
                  std::string_view defaultValue, std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  const std::size_t limit = bufferSize - 1;
  section = Trim(section);
  key = Trim(key);
  if (!section.empty() && !key.empty()) {
    const Location loc = Locate(text, SplitLines(text), section, key);
    if (loc.key >= 0) return CutToChars(Unquote(loc.found.value), limit);
  }
  // The Windows service drops the default's trailing blanks.
  while (!defaultValue.empty() && (defaultValue.back() == ' ' || defaultValue.back() == '\t')) {
    defaultValue.remove_suffix(1);
  }
  return CutToChars(defaultValue, limit);
}

std::optional<std::string> WithKeys(std::string_view text, std::string_view section,
                                    std::span<const KeyValue> pairs) {
  // A name cut short would name another key, so a name with a break is
  // refused; a value keeps its first line.
  if (HasBreak(section) || pairs.empty()) return std::nullopt;
  section = Trim(section);
  if (section.empty()) return std::nullopt;
  for (const auto& [key, value] : pairs) {
    if (HasBreak(key)) return std::nullopt;
    const std::string_view name = Trim(key);
    // Such a key would read back as another key, a section line or a comment.
    if (name.empty() || name.find('=') != std::string_view::npos || name.front() == '[' ||
        name.front() == ';') {
      return std::nullopt;
    }
  }
  std::string updated(text);
  for (const auto& [key, value] : pairs) {
    updated = Edit(updated, section, Trim(key), value.substr(0, value.find_first_of(kBreaks)));
  }
  return updated;
}

}  // namespace tavolen::ini
