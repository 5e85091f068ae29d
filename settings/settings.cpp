#include "settings/settings.h"

#include <algorithm>
#include <charconv>

#include "settings/profile.h"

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
#ifdef _WIN32
  if (path.back() == '\\') return path;
  path += '\\';
#else
  path += '/';
#endif
  return path;
}

std::filesystem::path SettingsFile() {
  return std::filesystem::path(appPath + std::string(iniFileName));
}

std::string GetINI(std::string_view section, std::string_view key, std::string_view defaultValue) {
  return profile::ReadString(SettingsFile(), section, key, defaultValue, 255);
}

int WriteINI(std::string_view section, std::string_view key, std::string_view value) {
  return profile::WriteString(SettingsFile(), section, key, value) ? 1 : 0;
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
  const std::int16_t places = GetINIWholeNumber("settings", "numericformatting", 3);
  decimalPlaces = std::clamp<std::int16_t>(places, 0, 3);
}

std::optional<Point> CenterForm(int windowWidth, int windowHeight, int screenWidth,
                                int screenHeight, bool minimisedOrMaximised) {
  if (minimisedOrMaximised) return std::nullopt;
  const auto place = [](int window, int screen) {
    const long long excess = static_cast<long long>(screen) - window;
    return excess > 0 ? static_cast<int>(excess / 2) : 0;
  };
  return Point{place(windowWidth, screenWidth), place(windowHeight, screenHeight)};
}

}  // namespace tavolen
