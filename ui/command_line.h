// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What the window program settles before any window exists: --help and
// --version, the refusal to start without a graphical session, and the
// choice of XWayland under Wayland (window positions and always-on-top need X11).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavolen::ui {

struct StartEnvironment {
  std::string display;         // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string qpaPlatform;     // QT_QPA_PLATFORM
  bool waylandPluginInstalled = false;
};

struct StartDecision {
  std::optional<int> exitStatus;  // end at once with this status
  std::string out;                // for standard output
  std::string err;                // for standard error (one line at most)
  std::string platform;           // passed to Qt as -platform when not empty
};

StartDecision DecideStart(const std::vector<std::string_view>& args, const StartEnvironment& env);

// After QApplication has taken its own options out of argv: anything left
// is refused on standard error, with the usage error's status.
std::optional<int> RefuseLeftOver(int argc, char** argv);

// The decision applied to this process: prints what it says and holds the
// arguments for QApplication, with -platform added where it chose one.
class StartArguments {
 public:
  StartArguments(int argc, char** argv);
  StartArguments(const StartArguments&) = delete;
  StartArguments& operator=(const StartArguments&) = delete;

  const std::optional<int>& exitStatus() const { return exitStatus_; }
  int& argc() { return argc_; }
  char** argv() { return argv_.data(); }

 private:
  std::optional<int> exitStatus_;
  std::vector<std::string> storage_;
  std::vector<char*> argv_;
  int argc_ = 0;
};

}  // namespace tavolen::ui
