// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Text without a locale. Comparing names without regard to case: ASCII
// letters only, so "µ", "Å" and the other catalogue characters compare as
// they are, whatever the locale. Decoding UTF-8 strictly: no overlong
// forms, no surrogates, nothing beyond U+10FFFF.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tavolen {

inline char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

inline bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

inline bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
    if (EqualIgnoringCase(text.substr(i, part.size()), part)) return true;
  return false;
}

// The character at the start of s: its code point and its length in
// bytes, 1 for ASCII; length 0 when s is empty or starts with no
// well-formed sequence.
struct Utf8Char {
  char32_t point = 0;
  std::size_t length = 0;
};

inline Utf8Char DecodeUtf8(std::string_view s) {
  if (s.empty()) return {};
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  char32_t point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, point = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, point = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, point = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return {};
  }
  if (s.size() < n || b(1) < low || b(1) > high) return {};
  for (std::size_t i = 1; i < n; ++i) {
    if (i > 1 && (b(i) < 0x80 || b(i) > 0xBF)) return {};
    point = (point << 6) | (b(i) & 0x3Fu);
  }
  return {point, n};
}

inline bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = DecodeUtf8(s.substr(i)).length;
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// Characters, not bytes ("µm" is two); a byte of no sequence counts as one.
inline std::size_t Utf8Characters(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace tavolen
