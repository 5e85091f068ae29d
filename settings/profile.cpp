#include "settings/profile.h"

#include <chrono>
#include <fstream>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#define TAVOLEN_POSIX 1
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#endif

namespace fs = std::filesystem;

namespace tavolen::profile {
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

char FoldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// Nothing a caller hands in may start a line of its own (a NUL would end
// the line for a reader in C strings).
constexpr std::string_view kBreaks("\r\n\0", 3);

bool HasBreak(std::string_view s) {
  return s.find_first_of(kBreaks) != std::string_view::npos;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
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
  std::size_t textEnd;  // end of the text, before CR LF or LF
  std::size_t end;      // after the line ending; == textEnd for a last line without one
};

std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    const std::size_t nl = content.find('\n', pos);
    if (nl == std::string_view::npos) {
      lines.push_back({pos, content.size(), content.size()});
      break;
    }
    const std::size_t textEnd = (nl > pos && content[nl - 1] == '\r') ? nl - 1 : nl;
    lines.push_back({pos, textEnd, nl + 1});
    pos = nl + 1;
  }
  return lines;
}

// The file's own line ending, from its first line; the platform's for a new file.
std::string_view LineEnding(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.end != line.textEnd) return line.end - line.textEnd == 2 ? "\r\n" : "\n";
  }
#ifdef _WIN32
  return "\r\n";
#else
  return "\n";
#endif
}

enum class Kind { Other, Section, Key };

struct Parsed {
  Kind kind = Kind::Other;
  std::string_view name;
  std::string_view value;      // key lines: trimmed, quotes still on
  std::size_t valueBegin = 0;  // key lines: offset in the file where the value starts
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
      if (SameName(p.name, section)) loc.section = static_cast<int>(i);
    } else if (p.kind == Kind::Key && loc.section >= 0) {
      if (SameName(p.name, key)) {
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
  const std::string_view eol = LineEnding(lines);
  const Location loc = Locate(content, lines, section, key);
  std::string out;
  out.reserve(content.size() + section.size() + key.size() + value.size() + 8);

  if (loc.key >= 0) {
    // In place: the key's own spelling and spacing stay, the line ending too.
    out.append(content.substr(0, loc.found.valueBegin));
    out.append(value);
    out.append(content.substr(lines[loc.key].textEnd));
    return out;
  }
  if (loc.section >= 0) {
    // After the section's last key, so blank lines and comments that close
    // the section stay below it.
    const Line& after = lines[loc.lastKey >= 0 ? loc.lastKey : loc.section];
    out.append(content.substr(0, after.end));
    if (after.end == after.textEnd) out.append(eol);
    out.append(key).append("=").append(value).append(eol);
    out.append(content.substr(after.end));
    return out;
  }
  out.append(content);
  if (!lines.empty()) {
    const Line& last = lines.back();
    if (last.end == last.textEnd) out.append(eol);
    std::string_view text = content.substr(last.begin, last.textEnd - last.begin);
    if (last.begin == 0 && text.starts_with(kByteOrderMark)) text.remove_prefix(3);
    if (!Trim(text).empty()) out.append(eol);  // a blank line between sections
  }
  out.append("[").append(section).append("]").append(eol);
  out.append(key).append("=").append(value).append(eol);
  return out;
}

enum class Load { Ok, Absent, Unreadable };

Load LoadFile(const fs::path& file, std::string& content) {
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (st.type() == fs::file_type::not_found) return Load::Absent;
  // Only regular files: a FIFO or a device could block or never end.
  if (ec || st.type() != fs::file_type::regular) return Load::Unreadable;
  std::ifstream in(file, std::ios::binary);
  if (!in) return Load::Unreadable;
  content.clear();
  char chunk[65536];
  while (in) {
    in.read(chunk, sizeof chunk);
    content.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (content.size() > maxFileSize) return Load::Unreadable;
  }
  if (in.bad()) return Load::Unreadable;
  return Load::Ok;
}

#ifdef TAVOLEN_POSIX

bool WriteAllAt(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n =
        ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string TempName(const std::string& name, unsigned attempt) {
  // pid, clock and attempt: unique among processes, and a stale leftover of
  // an earlier crash only costs a retry.
  std::string out = "." + name + ".";
  char buf[64];
  const auto pid = static_cast<long long>(::getpid());
  const auto tick =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  auto r = std::to_chars(buf, buf + sizeof buf, pid);
  out.append(buf, r.ptr);
  out += '-';
  r = std::to_chars(buf, buf + sizeof buf, tick, 16);
  out.append(buf, r.ptr);
  out += '-';
  r = std::to_chars(buf, buf + sizeof buf, attempt);
  out.append(buf, r.ptr);
  return out + ".tmp";
}

// New file beside the old one, renamed over it. createFailed tells that the
// folder would not take the new file, the case where writing in place helps.
bool ReplaceByRename(const fs::path& target, std::string_view data, const struct stat* old,
                     bool& createFailed) {
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  const std::string name = target.filename().string();
  fs::path temp;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = dir / TempName(name, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    createFailed = true;
    return false;
  }
  if (old != nullptr) {
    // Best effort: some file systems refuse both, and the write is still wanted.
    if (::geteuid() == 0) (void)!::fchown(fd, old->st_uid, old->st_gid);
    (void)::fchmod(fd, old->st_mode & 07777);
  }
  bool ok = WriteAllAt(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(dir);
  return true;
}

// Not atomic: only for a folder that takes no new file. A failed write puts
// the old text back as far as it can.
bool WriteInPlace(const fs::path& target, std::string_view data, std::string_view oldData) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteAllAt(fd, data) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0 &&
            ::fsync(fd) == 0;
  if (!ok) {
    if (WriteAllAt(fd, oldData)) (void)!::ftruncate(fd, static_cast<off_t>(oldData.size()));
    ::fsync(fd);
  }
  ok = (::close(fd) == 0) && ok;
  return ok;
}

bool Store(const fs::path& target, std::string_view data, bool exists, std::string_view oldData) {
  struct stat old {};
  if (exists) {
    if (::stat(target.c_str(), &old) != 0) return false;
    // A read-only file stays as it is, even where the folder would allow
    // replacing it.
    if (::access(target.c_str(), W_OK) != 0) return false;
  }
  bool createFailed = false;
  if (ReplaceByRename(target, data, exists ? &old : nullptr, createFailed)) return true;
  return createFailed && exists && WriteInPlace(target, data, oldData);
}

#else  // no POSIX: the standard library only, without fsync

bool Store(const fs::path& target, std::string_view data, bool exists, std::string_view) {
  std::error_code ec;
  if (exists && (fs::status(target, ec).permissions() & fs::perms::owner_write) == fs::perms::none)
    return false;
  fs::path temp;
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    temp = target;
    temp += "." + std::to_string(attempt) + ".tmp";
    if (!fs::exists(temp, ec)) break;
  }
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(data.data(), static_cast<std::streamsize>(data.size()));
      out.close();
      if (out) {
        if (exists) fs::permissions(temp, fs::status(target, ec).permissions(), ec);
        fs::rename(temp, target, ec);
        if (!ec) return true;
      }
    }
    fs::remove(temp, ec);
  }
  if (!exists) return false;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  return static_cast<bool>(out);
}

#endif

}  // namespace

std::string ReadString(const fs::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  const std::size_t limit = bufferSize - 1;
  section = Trim(section);
  key = Trim(key);
  std::string content;
  if (!section.empty() && !key.empty() && LoadFile(file, content) == Load::Ok) {
    const Location loc = Locate(content, SplitLines(content), section, key);
    if (loc.key >= 0) return CutToChars(Unquote(loc.found.value), limit);
  }
  // The Windows service drops the default's trailing blanks.
  while (!defaultValue.empty() && (defaultValue.back() == ' ' || defaultValue.back() == '\t')) {
    defaultValue.remove_suffix(1);
  }
  return CutToChars(defaultValue, limit);
}

bool WriteString(const fs::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
  // A name cut short would name another key, so a name with a break is
  // refused; a value keeps its first line.
  if (HasBreak(section) || HasBreak(key)) return false;
  section = Trim(section);
  key = Trim(key);
  value = value.substr(0, value.find_first_of(kBreaks));
  // Such a key would read back as another key, a section line or a comment.
  if (section.empty() || key.empty() || key.find('=') != std::string_view::npos ||
      key.front() == '[' || key.front() == ';') {
    return false;
  }

  // Through a symbolic link to its file, so the link stays a link.
  fs::path target = file;
  std::error_code ec;
  if (fs::is_symlink(file, ec)) {
    fs::path resolved = fs::weakly_canonical(file, ec);
    if (!ec) target = resolved;
  }

  std::string content;
  const Load load = LoadFile(target, content);
  if (load == Load::Unreadable) return false;  // never overwrite what could not be read
  const bool exists = load == Load::Ok;
  const std::string updated = Edit(content, section, key, value);
  if (exists && updated == content) return true;  // nothing to change, nothing touched
  return Store(target, updated, exists, content);
}

}  // namespace tavolen::profile
