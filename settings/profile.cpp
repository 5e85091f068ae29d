// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/profile.h"

#include <chrono>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <charconv>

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

enum class Load { Ok, Absent, Unreadable, Untrusted };


std::set<std::pair<dev_t, ino_t>>& Foreign() {
  static std::set<std::pair<dev_t, ino_t>> files;
  return files;
}

// The user's own or root's: no one else chose what it says.
bool TrustedOwner(const struct stat& st) {
  if (Foreign().contains({st.st_dev, st.st_ino})) return false;
  return st.st_uid == ::geteuid() || st.st_uid == 0;
}

// A group none but the owner belongs to (a user's private group) writes
// for the owner alone; every other group may hold someone else.
bool GroupIsOwnerAlone(gid_t gid, uid_t owner) {
  const group* gr = ::getgrgid(gid);
  if (gr == nullptr) return false;
  const passwd* ownerEntry = ::getpwuid(owner);
  if (ownerEntry == nullptr || ownerEntry->pw_name == nullptr) return false;
  const std::string ownerName = ownerEntry->pw_name;
  int members = 0;
  if (gr->gr_mem != nullptr) {
    for (char** member = gr->gr_mem; *member != nullptr; ++member) {
      if (ownerName != *member) return false;
      ++members;
    }
  }
  bool alone = true;
  ::setpwent();
  while (const passwd* pw = ::getpwent()) {
    if (pw->pw_gid != gid) continue;
    if (pw->pw_uid != owner) {
      alone = false;
      break;
    }
    ++members;
  }
  ::endpwent();
  return alone && members > 0;
}

// Another user can change it: write bits for others, or for a group that
// holds someone besides its owner.
bool WritableByOthers(const struct stat& st) {
  if ((st.st_mode & S_IWOTH) != 0) return true;
  return (st.st_mode & S_IWGRP) != 0 && !GroupIsOwnerAlone(st.st_gid, st.st_uid);
}

std::optional<std::string> DistrustFolder(const fs::path& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  if (!TrustedOwner(st)) return "the folder " + dir.string() + " belongs to another user";
  // In a sticky folder no one can remove or rename another's file.
  if ((st.st_mode & S_ISVTX) == 0 && WritableByOthers(st)) {
    return "other users can write in the folder " + dir.string();
  }
  return std::nullopt;
}


fs::path FolderOfFile(const fs::path& file) {
  fs::path dir = file.parent_path();
  return dir.empty() ? fs::path(".") : dir;
}

// Why the file, or what another user may have put on its way, is not to be
// read; nothing for a file the user can trust, and for none at all.
std::optional<std::string> DistrustPath(const fs::path& file) {
  fs::path at = file;
  for (int hop = 0; hop < 40; ++hop) {
    const fs::path dir = FolderOfFile(at);
    if (auto why = DistrustFolder(dir)) return why;
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) return std::nullopt;
    if (S_ISLNK(st.st_mode)) {
      if (!TrustedOwner(st)) return "the link " + at.string() + " belongs to another user";
      std::error_code ec;
      const fs::path next = fs::read_symlink(at, ec);
      if (ec) return std::nullopt;
      at = next.is_absolute() ? next : dir / next;
      continue;
    }
    if (!TrustedOwner(st)) return at.string() + " belongs to another user";
    if (WritableByOthers(st)) return "other users can write " + at.string();
    return std::nullopt;
  }
  return std::nullopt;
}

Load LoadFile(const fs::path& file, std::string& content) {
  if (DistrustPath(file)) return Load::Untrusted;
  // Opened without waiting and checked on the open file itself, so a FIFO
  // put there after a look at the name cannot block the read either.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? Load::Absent : Load::Unreadable;
  struct stat st {};
  // Only regular files: a FIFO or a device could block or never end.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Load::Unreadable;
  }
  // Judged again on the file opened: one put there after the look at its
  // name is not read either.
  if (!TrustedOwner(st) || WritableByOthers(st)) {
    ::close(fd);
    return Load::Untrusted;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > maxFileSize) {
    ::close(fd);
    return Load::Unreadable;
  }
  content.clear();
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || content.size() + static_cast<std::size_t>(n) > maxFileSize) {
      ::close(fd);
      return Load::Unreadable;
    }
    if (n == 0) break;
    content.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return Load::Ok;
}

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

// Over the file-size limit a write would end the process (SIGXFSZ) with the
// temporary file half written; such a write fails up front instead.
bool WithinFileSizeLimit(std::size_t size) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return size <= limit.rlim_cur;
}

void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string TempName(const std::string& name, unsigned attempt) {
  // pid, clock and attempt: unique among processes; the pid also tells a
  // later write whether the file's maker is gone.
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

// The pid in a name of TempName's pattern for this file, or 0.
long long TempNamePid(std::string_view entry, std::string_view name) {
  const std::string prefix = "." + std::string(name) + ".";
  if (!entry.starts_with(prefix) || !entry.ends_with(".tmp")) return 0;
  std::string_view rest = entry.substr(prefix.size(), entry.size() - prefix.size() - 4);
  const auto isHex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  };
  long long pid = 0;
  auto r = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (r.ec != std::errc() || pid <= 0 || r.ptr == rest.data() + rest.size() || *r.ptr != '-') return 0;
  rest.remove_prefix(static_cast<std::size_t>(r.ptr - rest.data()) + 1);
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos) return 0;
  for (char c : rest.substr(0, dash)) {
    if (!isHex(c)) return 0;
  }
  rest.remove_prefix(dash + 1);
  if (rest.empty()) return 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return 0;
  }
  return pid;
}

// Temporary files of this file's writes whose process is gone: left by a
// write that was killed. Only our own regular files.
void RemoveLeftovers(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const long long pid = TempNamePid(it->path().filename().native(), name);
    if (pid == 0 || pid == static_cast<long long>(::getpid())) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    ::unlink(it->path().c_str());
  }
}

bool InGroup(gid_t gid) {
  if (gid == ::getegid()) return true;
  const int n = ::getgroups(0, nullptr);
  if (n <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(n));
  const int got = ::getgroups(n, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  }
  return false;
}

// A file marked read-only by its bits stays as it is, for root too; and a
// replace must be able to give the new file the old one's owner and group.
bool MayReplace(const fs::path& target, const struct stat& old) {
  if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0) return false;
  if (::access(target.c_str(), W_OK) != 0) return false;
  if (::geteuid() == 0) return true;
  return old.st_uid == ::geteuid() && InGroup(old.st_gid);
}

bool FolderTakesFiles(const fs::path& dir) {
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::access(dir.c_str(), W_OK | X_OK) == 0;
}

// The new file gets the old one's owner, group and mode, or is not used.
bool TakeOver(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::fchown(fd, now.st_uid != old.st_uid ? old.st_uid : static_cast<uid_t>(-1), old.st_gid) != 0)
    return false;
  // After the owner: a change of owner may clear set-id bits.
  if (::fchmod(fd, old.st_mode & 07777) != 0) return false;
  if (::fstat(fd, &now) != 0) return false;
  return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
         (now.st_mode & 07777) == (old.st_mode & 07777);
}

// A new file beside the old one, renamed over it: the file is the old text
// or the new one, never a mix, whatever stops the write.
bool ReplaceByRename(const fs::path& target, std::string_view data, const struct stat* old) {
  if (!WithinFileSizeLimit(data.size())) return false;
  const fs::path dir = FolderOfFile(target);
  const std::string name = target.filename().string();
  RemoveLeftovers(dir, name);
  fs::path temp;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = dir / TempName(name, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  bool ok = (old == nullptr || TakeOver(fd, *old)) && WriteAllAt(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(dir);
  return true;
}

// Never in place: where the folder takes no new file, nothing is written
// (a write cut short in place would cut the file).
bool Store(const fs::path& target, std::string_view data, bool exists) {
  struct stat old {};
  if (exists) {
    if (::stat(target.c_str(), &old) != 0 || !MayReplace(target, old)) return false;
  }
  return ReplaceByRename(target, data, exists ? &old : nullptr);
}

bool CanStore(const fs::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (!MayReplace(target, st)) return false;
  } else if (errno != ENOENT) {
    return false;
  }
  return FolderTakesFiles(FolderOfFile(target));
}


// The file a write goes to: a symbolic link's target, so the link stays a
// link. Nothing for a link that leads nowhere (dangling or a loop): a write
// would put a regular file in its place or make a file where it points. Nor
// for a link of another user: it could point a write of ours anywhere.
std::optional<fs::path> WriteTarget(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(file, ec)) return file;
  struct stat link {};
  if (::lstat(file.c_str(), &link) != 0 || link.st_uid != ::geteuid()) return std::nullopt;
  fs::path resolved = fs::canonical(file, ec);
  if (ec) return std::nullopt;
  return resolved;
}

bool Write(const fs::path& file, const fs::path* seed, std::string_view section,
           std::span<const KeyValue> pairs) {
  // A name cut short would name another key, so a name with a break is
  // refused; a value keeps its first line.
  if (HasBreak(section) || pairs.empty()) return false;
  section = Trim(section);
  if (section.empty()) return false;
  for (const auto& [key, value] : pairs) {
    if (HasBreak(key)) return false;
    const std::string_view name = Trim(key);
    // Such a key would read back as another key, a section line or a comment.
    if (name.empty() || name.find('=') != std::string_view::npos || name.front() == '[' ||
        name.front() == ';') {
      return false;
    }
  }

  const std::optional<fs::path> target = WriteTarget(file);
  if (!target) return false;
  std::string content;
  const Load load = LoadFile(*target, content);
  // Never overwrite what could not be read, nor another user's file.
  if (load == Load::Unreadable || load == Load::Untrusted) return false;
  const bool exists = load == Load::Ok;
  if (!exists && seed != nullptr && LoadFile(*seed, content) != Load::Ok) content.clear();
  // Every key into one text, stored by one replacement: a kill leaves all
  // of them old or all new.
  std::string updated = content;
  for (const auto& [key, value] : pairs) {
    updated = Edit(updated, section, Trim(key), value.substr(0, value.find_first_of(kBreaks)));
  }
  if (exists && updated == content) return true;  // nothing to change, nothing touched
  return Store(*target, updated, exists);
}

}  // namespace

std::optional<std::string> ReadText(const fs::path& file) {
  std::string content;
  if (LoadFile(file, content) != Load::Ok) return std::nullopt;
  return content;
}

std::string ReadStringIn(const std::optional<std::string>& text, std::string_view section,
                         std::string_view key, std::string_view defaultValue,
                         std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  const std::size_t limit = bufferSize - 1;
  section = Trim(section);
  key = Trim(key);
  if (text && !section.empty() && !key.empty()) {
    const Location loc = Locate(*text, SplitLines(*text), section, key);
    if (loc.key >= 0) return CutToChars(Unquote(loc.found.value), limit);
  }
  // The Windows service drops the default's trailing blanks.
  while (!defaultValue.empty() && (defaultValue.back() == ' ' || defaultValue.back() == '\t')) {
    defaultValue.remove_suffix(1);
  }
  return CutToChars(defaultValue, limit);
}

std::string ReadString(const fs::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  // Without a name to look for, the file is not touched.
  const bool named = bufferSize != 0 && !Trim(section).empty() && !Trim(key).empty();
  return ReadStringIn(named ? ReadText(file) : std::nullopt, section, key, defaultValue,
                      bufferSize);
}

bool WriteString(const fs::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
  const KeyValue pair{key, value};
  return Write(file, nullptr, section, {&pair, 1});
}

bool WriteStringFrom(const fs::path& file, const fs::path& seed, std::string_view section,
                     std::string_view key, std::string_view value) {
  const KeyValue pair{key, value};
  return Write(file, &seed, section, {&pair, 1});
}

bool WriteStrings(const fs::path& file, std::string_view section, std::span<const KeyValue> pairs) {
  return Write(file, nullptr, section, pairs);
}

bool WriteStringsFrom(const fs::path& file, const fs::path& seed, std::string_view section,
                      std::span<const KeyValue> pairs) {
  return Write(file, &seed, section, pairs);
}

std::optional<std::string> Distrust(const fs::path& file) {
  return DistrustPath(file);
}

std::optional<std::string> WhyNotRead(const fs::path& file) {
  std::error_code ec;
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return std::nullopt;
  if (auto why = DistrustPath(file)) return why;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (!ec && size > maxFileSize) return "it is larger than 16 MiB";
  return std::nullopt;
}

void PretendAnotherUserOwns(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0) Foreign().insert({st.st_dev, st.st_ino});
}

void ForgetPretendedOwners() {
  Foreign().clear();
}

bool CanWrite(const fs::path& file) {
  const std::optional<fs::path> target = WriteTarget(file);
  return target && CanStore(*target);
}

}  // namespace tavolen::profile
