// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The main window's stored position: the frame's outer top-left in twips,
// read once at start and written back at close. A position the program
// could not know, or one it chose itself, goes back as it was read.
#pragma once

#include <cstdint>
#include <span>

namespace tavolen::placement {

struct Twips {
  std::int32_t left = 0, top = 0;
  friend constexpr bool operator==(const Twips&, const Twips&) = default;
};

// left and top of the settings file, their defaults when absent.
Twips ReadStored();

// A rectangle in pixels; empty when width or height is not positive.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
struct Point {
  int x = 0, y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Where a window whose frame would stand at outer goes: there, unchanged,
// when some part of its title bar (the top titleHeight pixels of outer)
// lies on one of the screens; otherwise fully inside the usable area of the
// screen nearest to it (its top-left corner wins when the window is the
// larger). usable[i] is the usable area of screens[i]. No screens: unchanged.
Point OnSomeScreen(Rect outer, int titleHeight, std::span<const Rect> screens, std::span<const Rect> usable);

}  // namespace tavolen::placement
