// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/settings.h"
#include "settings/keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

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
