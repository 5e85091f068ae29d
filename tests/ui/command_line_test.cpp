// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What the window program decides from its arguments and environment before
// Qt starts: help and version without a display, Qt's own options let
// through, no display refused, XWayland preferred under Wayland.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tavolen/version.h"
#include "ui/command_line.h"

namespace {

using tavolen::ui::DecideStart;
using tavolen::ui::StartDecision;
using tavolen::ui::StartEnvironment;

StartEnvironment X11() {
  StartEnvironment env;
  env.display = ":0";
  return env;
}

StartDecision Decide(std::vector<std::string_view> args, const StartEnvironment& env = X11()) {
  args.insert(args.begin(), "tavolen");
  return DecideStart(args, env);
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  const StartEnvironment none;
  for (std::string_view option : {"--help", "-h"}) {
    const StartDecision d = Decide({option}, none);
    EXPECT_EQ(d.exitStatus, 0) << option;
    EXPECT_NE(d.out.find("Usage: tavolen"), std::string::npos) << option;
    EXPECT_NE(d.out.find("--settings-path"), std::string::npos) << option;
    EXPECT_NE(d.out.find("~/.config/tavolen/tavoln.ini"), std::string::npos) << option;
    EXPECT_TRUE(d.err.empty()) << option;
  }
  const StartDecision v = Decide({"--version"}, none);
  EXPECT_EQ(v.exitStatus, 0);
  EXPECT_EQ(v.out, std::string("tavolen ") + TAVOLEN_VERSION +
                       "\n"
                       "Copyright (C) 2026 The Tavolen developers.\n"
                       "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n");
  // Help wins wherever it stands, even after an option Qt would take.
  EXPECT_EQ(Decide({"-style", "fusion", "--help"}, none).exitStatus, 0);
}

TEST(CommandLine, QtOptionsPassAndEverythingElseIsAUsageError) {
  struct Case {
    std::vector<std::string_view> args;
    bool accepted;
  };
  const Case cases[] = {
      {{}, true},
      {{"-style", "fusion"}, true},
      {{"--style", "fusion"}, true},
      {{"-style=fusion"}, true},
      {{"-session", "1234abcd"}, true},
      {{"-reverse"}, true},
      {{"-name", "tv", "-platform", "xcb"}, true},
      {{"-qmljsdebugger=port:1234"}, true},
      {{"--verison"}, false},
      {{"-x"}, false},
      {{"file.txt"}, false},
      {{"-"}, false},
      {{"-style"}, false},  // its value is missing
      {{"-ncols", "3"}, false},  // Qt 4's, which Qt 6 leaves in the arguments
      {{"-cmap"}, false},
      {{"-sync"}, false},
      {{"--settings-path", "-reverse"}, false},  // would open the window, not print the path
      {{"-style", "fusion", "--settings-path"}, false},
      {{"--settings-path", "--settings-path"}, false},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (std::string_view a : c.args) shown.append(a).append(" ");
    const StartDecision d = Decide(c.args);
    if (c.accepted) {
      EXPECT_FALSE(d.exitStatus) << shown;
      EXPECT_TRUE(d.err.empty()) << shown;
    } else {
      EXPECT_EQ(d.exitStatus, 2) << shown;
      EXPECT_EQ(d.err.rfind("tavolen: ", 0), 0u) << shown;
      EXPECT_NE(d.err.find("tavolen --help"), std::string::npos) << shown;
      EXPECT_EQ(d.err.find('\n'), d.err.size() - 1) << "one line: " << shown;
    }
  }
}

TEST(CommandLine, DisplayAndPlatformChoice) {
  struct Case {
    const char* what;
    StartEnvironment env;
    std::vector<std::string_view> args;
    std::optional<int> status;
    std::string platform;
    bool saysSomething;
  };
  auto env = [](std::string display, std::string wayland, std::string qpa, bool plugin) {
    StartEnvironment e;
    e.display = std::move(display);
    e.waylandDisplay = std::move(wayland);
    e.qpaPlatform = std::move(qpa);
    e.waylandPluginInstalled = plugin;
    return e;
  };
  const Case cases[] = {
      {"X11", env(":0", "", "", false), {}, std::nullopt, "", false},
      {"no display at all", env("", "", "", false), {}, 1, "", true},
      {"no display, Qt platform chosen", env("", "", "offscreen", false), {}, std::nullopt, "", false},
      {"no display, -platform given", env("", "", "", false), {"-platform", "offscreen"}, std::nullopt, "", false},
      {"Wayland with XWayland", env(":0", "wayland-0", "", true), {}, std::nullopt, "xcb", false},
      {"Wayland with XWayland, user chose wayland", env(":0", "wayland-0", "wayland", true), {}, std::nullopt, "", false},
      {"Wayland with XWayland, -platform wayland", env(":0", "wayland-0", "", true), {"-platform", "wayland"}, std::nullopt, "", false},
      {"Wayland alone", env("", "wayland-0", "", true), {}, std::nullopt, "", true},
      {"Wayland alone, no Wayland plugin", env("", "wayland-0", "", false), {}, 1, "", true},
  };
  for (const Case& c : cases) {
    const StartDecision d = Decide(c.args, c.env);
    EXPECT_EQ(d.exitStatus, c.status) << c.what;
    EXPECT_EQ(d.platform, c.platform) << c.what;
    EXPECT_TRUE(d.out.empty()) << c.what;
    if (c.saysSomething) {
      ASSERT_FALSE(d.err.empty()) << c.what;
      EXPECT_EQ(d.err.find('\n'), d.err.size() - 1) << "one line: " << c.what;
      EXPECT_EQ(d.err.rfind("tavolen: ", 0), 0u) << c.what;
    } else {
      EXPECT_TRUE(d.err.empty()) << c.what << ": " << d.err;
    }
  }
  EXPECT_NE(Decide({}, env("", "wayland-0", "", true)).err.find("left to the compositor"), std::string::npos);
  EXPECT_NE(Decide({}, env("", "", "", false)).err.find("graphical session"), std::string::npos);
}

}  // namespace
