// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "settings/atomic_file.h"

namespace fs = std::filesystem;

namespace tavolen::profile {
namespace {

enum class Load { Ok, Absent, Unreadable, Untrusted, TooLarge };

struct Loaded {
  trust::Reached at;
  Load load = Load::Absent;
  std::string text;
};

std::string Message(int error) {
  return std::generic_category().message(error);
}

Loaded LoadFile(const fs::path& file, const trust::Accounts& accounts) {
  Loaded l;
  l.at = trust::Walk(file, accounts);
  const trust::Reached& at = l.at;
  if (at.why) {
    l.load = Load::Untrusted;
  } else if (!at.present) {
    l.load = at.error == ENOENT || at.error == ENOTDIR ? Load::Absent : Load::Unreadable;
  } else if (!at.file || !S_ISREG(at.st.st_mode)) {
    // Only regular files: a FIFO or a device could block or never end.
    l.load = Load::Unreadable;
  } else if (static_cast<std::uintmax_t>(at.st.st_size) > maxFileSize) {
    l.load = Load::TooLarge;
  } else {
    l.load = Load::Ok;
    char chunk[65536];
    for (;;) {
      const ssize_t n = ::read(at.file.get(), chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || l.text.size() + static_cast<std::size_t>(n) > maxFileSize) {
        l.load = n < 0 ? Load::Unreadable : Load::TooLarge;
        l.text.clear();
        break;
      }
      if (n == 0) break;
      l.text.append(chunk, static_cast<std::size_t>(n));
    }
  }
  return l;
}

bool Present(const Loaded& l, const fs::path& file) {
  if (l.at.present) return true;
  // A walk stopped short by a folder it distrusts did not see the file.
  struct stat st {};
  return l.at.why && ::lstat(file.c_str(), &st) == 0;
}

std::optional<std::string> WhyNot(const Loaded& l) {
  if (l.load == Load::Untrusted) return l.at.why;
  if (l.load == Load::TooLarge) return "it is larger than 16 MiB";
  return std::nullopt;
}

// Why no new file can take the place of what the walk found; nothing when
// one can.
std::optional<std::string> WhyNotWritable(const Loaded& l) {
  const trust::Reached& at = l.at;
  if (at.why) return at.why;
  // A link must lead to a file (a write would make one where it points,
  // or put a file in its place) and be the user's own.
  if (at.linkOfOthers) return "it is reached through a link of another user";
  if (!at.present && at.throughLink) return "it is a link that leads nowhere";
  if (!at.folder) return Message(at.error != 0 ? at.error : ENOENT);
  if (at.present && !atomic_file::MayReplace(at.folder.get(), at.name, at.st)) {
    if (S_ISREG(at.st.st_mode) && (at.st.st_mode & 0222) == 0) return "the file is marked read-only";
    return "the file cannot be replaced";
  }
  if (!atomic_file::FolderTakesFiles(at.folder.get())) return "its folder takes no new file";
  return std::nullopt;
}

}  // namespace

Look LookAt(const fs::path& file, const trust::Accounts& accounts) {
  const Loaded l = LoadFile(file, accounts);
  Look look;
  look.present = Present(l, file);
  if (l.load == Load::Ok) look.text = l.text;
  if (look.present) look.whyNotRead = WhyNot(l);
  look.writable = l.load != Load::Unreadable && !WhyNotWritable(l);
  return look;
}

std::optional<std::string> ReadText(const fs::path& file, const trust::Accounts& accounts) {
  Loaded l = LoadFile(file, accounts);
  if (l.load != Load::Ok) return std::nullopt;
  return std::move(l.text);
}

Written WriteKeys(const fs::path& file, const fs::path* seed, std::string_view section,
                  std::span<const KeyValue> pairs, const trust::Accounts& accounts) {
  Written w;
  const Loaded l = LoadFile(file, accounts);
  // Never overwrite what could not be read, nor another user's file.
  if (l.load == Load::Unreadable) {
    w.why = Message(l.at.error != 0 ? l.at.error : EINVAL);
    return w;
  }
  if ((w.why = WhyNot(l))) return w;
  const bool exists = l.load == Load::Ok;
  std::string content = l.text;
  if (!exists && seed != nullptr) content = ReadText(*seed, accounts).value_or("");
  std::optional<std::string> updated = ini::WithKeys(content, section, pairs);
  if (!updated) {
    w.why = "the name cannot be stored";
    return w;
  }
  if (exists && *updated == content) {  // nothing to change, nothing touched
    w.ok = true;
    w.text = std::move(content);
    return w;
  }
  if ((w.why = WhyNotWritable(l))) return w;
  if (const int error = atomic_file::Replace(l.at.folder.get(), l.at.name, *updated,
                                             exists ? &l.at.st : nullptr)) {
    w.why = Message(error);
    return w;
  }
  w.ok = true;
  w.text = std::move(*updated);
  return w;
}

bool WriteStrings(const fs::path& file, std::string_view section, std::span<const KeyValue> pairs,
                  const trust::Accounts& accounts) {
  return WriteKeys(file, nullptr, section, pairs, accounts).ok;
}

bool WriteStringsFrom(const fs::path& file, const fs::path& seed, std::string_view section,
                      std::span<const KeyValue> pairs, const trust::Accounts& accounts) {
  return WriteKeys(file, &seed, section, pairs, accounts).ok;
}

std::optional<std::string> Distrust(const fs::path& file, const trust::Accounts& accounts) {
  return trust::Walk(file, accounts).why;
}

std::optional<std::string> WhyNotRead(const fs::path& file, const trust::Accounts& accounts) {
  return LookAt(file, accounts).whyNotRead;
}

bool CanWrite(const fs::path& file, const trust::Accounts& accounts) {
  return LookAt(file, accounts).writable;
}

}  // namespace tavolen::profile
