// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "settings/placement.h"

namespace tavolen::placement {
namespace {

// Two screens side by side, the right one lower, each with a panel at its top.
const std::vector<Rect> kScreens{{0, 0, 1920, 1080}, {1920, 200, 1280, 1024}};
const std::vector<Rect> kUsable{{0, 30, 1920, 1050}, {1920, 230, 1280, 994}};

TEST(Placement, AWindowGoesWhereStoredWhileSomeOfItsTitleBarIsOnAScreen) {
  struct Case {
    const char* what;
    Rect outer;
    Point at;
  };
  const int title = 30;
  for (const Case& c : {
           Case{"inside the first", {100, 100, 400, 150}, {100, 100}},
           Case{"its title bar's corner only", {-399, -29, 400, 150}, {-399, -29}},
           Case{"across both screens", {1800, 150, 400, 150}, {1800, 150}},
           Case{"on the second, under the first's bottom", {2000, 1100, 400, 150}, {2000, 1100}},
           Case{"only the body on a screen, the title bar above it", {100, -100, 400, 150}, {100, 30}},
           Case{"left of everything", {-5000, 100, 400, 150}, {0, 100}},
           Case{"far right, level with the second", {INT_MAX - 10, 500, 400, 150}, {2800, 500}},
           Case{"below the first", {100, 5000, 400, 150}, {100, 930}},
           Case{"below the second", {2500, 5000, 400, 150}, {2500, 1074}},
           Case{"in the gap under the first, nearer the second", {1900, 1300, 400, 150}, {1920, 1074}},
           Case{"larger than the nearest screen", {INT_MIN, INT_MIN, 3000, 2000}, {0, 30}},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OnSomeScreen(c.outer, title, kScreens, kUsable), c.at);
  }
}

TEST(Placement, NoScreensLeaveThePlaceAsItIs) {
  EXPECT_EQ(OnSomeScreen({-5000, -5000, 10, 10}, 20, {}, {}), (Point{-5000, -5000}));
}

}  // namespace
}  // namespace tavolen::placement
