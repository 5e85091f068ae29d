// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "settings/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "settings/keys.h"

namespace tavolen::placement {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  // In 64 bits: a stored position may be near the end of int's range.
  const std::int64_t aRight = std::int64_t{a.left} + a.width, bRight = std::int64_t{b.left} + b.width;
  const std::int64_t aBottom = std::int64_t{a.top} + a.height, bBottom = std::int64_t{b.top} + b.height;
  return a.left < bRight && b.left < aRight && a.top < bBottom && b.top < aBottom;
}

// How far apart along one axis the ranges [a, a + aLength) and [b, b + bLength) are.
std::int64_t Gap(int a, int aLength, int b, int bLength) {
  const std::int64_t aEnd = std::int64_t{a} + aLength, bEnd = std::int64_t{b} + bLength;
  if (aEnd <= b) return b - aEnd;
  if (bEnd <= a) return a - bEnd;
  return 0;
}

int Clamp(int at, int length, int areaStart, int areaLength) {
  const std::int64_t last = std::int64_t{areaStart} + areaLength - length;
  if (last <= areaStart) return areaStart;
  return static_cast<int>(std::clamp<std::int64_t>(at, areaStart, last));
}

}  // namespace

Twips ReadStored() { return {keys::ReadPosition(keys::kLeft), keys::ReadPosition(keys::kTop)}; }

Point OnSomeScreen(Rect outer, int titleHeight, std::span<const Rect> screens, std::span<const Rect> usable) {
  const Rect title{outer.left, outer.top, outer.width, std::max(titleHeight, 1)};
  if (screens.empty() || std::any_of(screens.begin(), screens.end(), [&](const Rect& s) { return Overlap(title, s); }))
    return {outer.left, outer.top};
  std::size_t nearest = 0;
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const std::int64_t dx = Gap(outer.left, outer.width, screens[i].left, screens[i].width);
    const std::int64_t dy = Gap(outer.top, outer.height, screens[i].top, screens[i].height);
    const double distance = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    if (distance < best) best = distance, nearest = i;
  }
  const Rect& area = nearest < usable.size() && usable[nearest].width > 0 ? usable[nearest] : screens[nearest];
  return {Clamp(outer.left, outer.width, area.left, area.width), Clamp(outer.top, outer.height, area.top, area.height)};
}

}  // namespace tavolen::placement
