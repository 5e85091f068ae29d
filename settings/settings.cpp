// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/settings.h"
#include "settings/keys.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/profile.h"
#include "settings/store.h"

namespace tavolen {

std::string appPath;
std::string shellProgram{defaultShellProgram};
std::int16_t decimalPlaces = 3;

namespace {

bool IsDriveRoot(std::string_view dir) {
  return dir.size() == 3 &&
         ((dir[0] >= 'A' && dir[0] <= 'Z') || (dir[0] >= 'a' && dir[0] <= 'z')) && dir[1] == ':' &&
         dir[2] == '\\';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string BuildAppPath(std::string_view programDirectory) {
  std::string path(programDirectory);
  if (path.empty() || path.back() == '/' || IsDriveRoot(path)) return path;
  path += '/';
  return path;
}

std::filesystem::path SettingsFile() {
  return std::filesystem::path(appPath + std::string(iniFileName));
}

namespace {

namespace fs = std::filesystem;

// An environment variable holding an absolute path, else nothing.
fs::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  fs::path path(value);
  return path.is_absolute() ? path : fs::path();
}

fs::path HomeFolder() {
  fs::path home = AbsoluteFromEnvironment("HOME");
  if (home.empty()) {
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_dir != nullptr) {
      home = user->pw_dir;
      if (!home.is_absolute()) home.clear();
    }
  }
  return home;
}

// The folders up to the per-user file, the missing ones made for the user
// alone, as the base-directory convention asks; made lists them.
bool MakeFolders(const fs::path& folder, std::vector<fs::path>& made) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  if (folder.empty() || folder == folder.parent_path() || !MakeFolders(folder.parent_path(), made))
    return false;
  if (::mkdir(folder.c_str(), 0700) == 0) {
    made.push_back(folder);
  } else if (errno != EEXIST) {
    return false;
  }
  return fs::is_directory(folder, ec);
}

}  // namespace

fs::path UserSettingsFile() {
  fs::path config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (config.empty()) {
    const fs::path home = HomeFolder();
    if (home.empty()) return {};
    config = home / ".config";
  }
  return config / "tavolen" / std::string(iniFileName);
}

namespace {

fs::path Canonical(const fs::path& folder) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(folder, ec);
  return ec ? folder : real;
}

}  // namespace

bool IsInstalledProgramFolder(const fs::path& folder) {
  // The shared folders do not move while the program runs: resolved once.
  static const std::array<fs::path, 4> shared = {
      Canonical("/usr/bin"), Canonical("/usr/local/bin"), Canonical("/bin"),
      Canonical(TAVOLEN_INSTALL_BINDIR)};
  if (std::find(shared.begin(), shared.end(), Canonical(folder)) != shared.end()) return true;
  // Any other prefix: the install lays down its mark beside bin/.
  std::error_code ec;
  return fs::is_regular_file(folder / TAVOLEN_INSTALLED_MARK, ec);
}

namespace {

// One line on standard error per file and reason for the whole run: every
// load asks again.
void Report(const fs::path& file, const std::string& why) {
  static std::set<std::string> said;
  std::string line = "tavolen: not reading " + file.string() + ": " + why + "\n";
  if (said.insert(line).second) std::fputs(line.c_str(), stderr);
}

// A root run of an installed program must not leave a file in /usr/bin
// that every user then reads; and a file another user could have written
// or swapped, or one too large to read, is neither read nor written.
fs::path Written(const fs::path& beside, const profile::Look& look) {
  if (!IsInstalledProgramFolder(beside.parent_path()) && !look.whyNotRead && look.writable) {
    return beside;
  }
  const fs::path user = UserSettingsFile();
  return user.empty() ? beside : user;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

fs::path WrittenSettingsFile() {
  const fs::path beside = SettingsFile();
  return Written(beside, profile::LookAt(beside));
}

Store::Store(const trust::Accounts& accounts) : accounts_(accounts) {}

bool Store::Current() const {
  return loaded_ && appPath_ == appPath && configHome_ == Environment("XDG_CONFIG_HOME") &&
         home_ == Environment("HOME");
}

void Store::Load() {
  appPath_ = appPath;
  configHome_ = Environment("XDG_CONFIG_HOME");
  home_ = Environment("HOME");
  beside_ = SettingsFile();
  const profile::Look besideLook = profile::LookAt(beside_, accounts_);
  // Said also while the per-user file is read instead.
  if (besideLook.whyNotRead) Report(beside_, *besideLook.whyNotRead);
  written_ = Written(beside_, besideLook);
  text_ = besideLook.text;
  if (written_ != beside_) {
    // A per-user file not there yet reads as the file beside the program,
    // whose text it starts with on its first write.
    const profile::Look userLook = profile::LookAt(written_, accounts_);
    if (userLook.present) {
      if (userLook.whyNotRead) Report(written_, *userLook.whyNotRead);
      text_ = userLook.text;
    }
  }
  loaded_ = true;
}

std::string Store::Get(std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  if (!Current()) Load();
  return ini::Value(text_.value_or(std::string()), section, key, defaultValue, bufferSize);
}

const fs::path& Store::WrittenFile() {
  if (!Current()) Load();
  return written_;
}

bool Store::Write(std::string_view section, std::span<const profile::KeyValue> pairs) {
  if (!Current()) Load();
  profile::Written result;
  std::vector<fs::path> made;
  if (written_ == beside_) {
    result = profile::WriteKeys(beside_, nullptr, section, pairs, accounts_);
  } else if (!MakeFolders(written_.parent_path(), made)) {
    result.why = std::generic_category().message(errno);
  } else {
    // The file beside the program stays as it is; the per-user one starts
    // as its copy, if it is one the user can trust.
    result = profile::WriteKeys(written_, &beside_, section, pairs, accounts_);
  }
  if (result.ok) {
    text_ = std::move(result.text);
    return true;
  }
  // Only folders that hold the file stay.
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder) ::rmdir(folder->c_str());
  // One line per file for the whole run, as for a file not read.
  static std::set<fs::path> said;
  if (said.insert(written_).second) {
    const std::string line = "tavolen: cannot save the settings in " + written_.string() + ": " +
                             result.why.value_or("unknown error") + "\n";
    std::fputs(line.c_str(), stderr);
  }
  return false;
}

Store& ProgramStore() {
  static Store store;
  return store;
}

void LoadSettings() {
  ProgramStore().Load();
}

std::string GetINI(std::string_view section, std::string_view key, std::string_view defaultValue) {
  return ProgramStore().Get(section, key, defaultValue);
}

int WriteINIKeys(std::string_view section, std::span<const profile::KeyValue> pairs) {
  return ProgramStore().Write(section, pairs) ? 1 : 0;
}

int WriteINIKeys(std::string_view section, std::initializer_list<profile::KeyValue> pairs) {
  return WriteINIKeys(section, std::span<const profile::KeyValue>(pairs.begin(), pairs.size()));
}

int WriteINI(std::string_view section, std::string_view key, std::string_view value) {
  return WriteINIKeys(section, {{key, value}});
}

int PrintSettingsPath() {
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec || program.empty()) {
    std::fputs("tavolen: cannot tell where the program lives\n", stderr);
    return 1;
  }
  appPath = BuildAppPath(program.parent_path().string());
  Store store;
  store.Load();  // says why a file there is not read
  const std::string path = store.WrittenFile().string() + "\n";
  std::fputs(path.c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

std::optional<std::int32_t> ReadWholeNumber32(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) ++i;
  std::string_view whole = text.substr(0, i);
  std::string_view fraction;
  if (i < text.size() && text[i] == '.') {
    const std::size_t start = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    fraction = text.substr(start, i - start);
  }
  if (i != text.size() || (whole.empty() && fraction.empty())) return std::nullopt;

  // Rounded on the digits themselves, so no binary fraction blurs a half.
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  if (whole.size() > 10) return std::nullopt;
  long long value = 0;
  if (!whole.empty()) std::from_chars(whole.data(), whole.data() + whole.size(), value);
  if (!fraction.empty()) {
    const char first = fraction.front();
    const bool beyondHalf =
        fraction.find_first_not_of('0', 1) != std::string_view::npos;  // 0.5000001 and the like
    if (first > '5' || (first == '5' && (beyondHalf || value % 2 != 0))) ++value;
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int16_t> ReadWholeNumber(std::string_view text) {
  const std::optional<std::int32_t> value = ReadWholeNumber32(text);
  if (!value || *value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

namespace {

// The value as text, with the default written the way the file would hold it.
std::string GetINIWithNumberDefault(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue) {
  char buf[16];
  const auto end = std::to_chars(buf, buf + sizeof buf, defaultValue).ptr;
  return GetINI(section, key, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

}  // namespace

std::int16_t GetINIWholeNumber(std::string_view section, std::string_view key,
                               std::int16_t defaultValue) {
  return ReadWholeNumber(GetINIWithNumberDefault(section, key, defaultValue)).value_or(defaultValue);
}

std::int32_t GetINIPosition(std::string_view section, std::string_view key,
                            std::int32_t defaultValue) {
  return ReadWholeNumber32(GetINIWithNumberDefault(section, key, defaultValue)).value_or(defaultValue);
}

void LoadNumberFormat() {
  const std::int16_t places = keys::ReadWholeNumber(keys::kNumericFormatting);
  decimalPlaces = std::clamp<std::int16_t>(places, 0, 3);
}

}  // namespace tavolen
