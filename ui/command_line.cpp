// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/command_line.h"

#include <QDir>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "tavolen/version.h"

namespace tavolen::ui {
namespace {

constexpr std::string_view kProgram = "tavolen";

constexpr std::string_view kUsage = "Usage: tavolen [--help | --version | --settings-path]\n\nTavolen ";
constexpr std::string_view kHelp = R"help(, a unit converter window: pick one of 32 quantities, an initial
and a final unit, type a value, and the result follows every keystroke.

  --settings-path  print which settings file (tavoln.ini) is used, and end
  --version        print the version, and end
  -h, --help       print this help, and end

Settings are kept in tavoln.ini beside the program when that file is there
or the program's folder can be written (a portable copy), otherwise in
$XDG_CONFIG_HOME/tavolen/tavoln.ini (by default ~/.config/tavolen/tavoln.ini),
created on the first change. A file beside the program that cannot be
written is read, and changes go to the per-user file.

The window needs a graphical session: X11, or Wayland with XWayland (window
positions and always-on-top need X11; without XWayland they are left to the
compositor). Qt's own options such as -platform, -style and -session are
accepted; QT_QPA_PLATFORM, when set, chooses the platform.
tavolen-convert converts on the command line without a display.

Exit status: 0 done; 1 no graphical session, or it cannot be reached;
2 unknown option or argument.
)help";

// The options Qt 6 takes out of the arguments (QGuiApplication's and the
// X11 platform's), for a first look before Qt starts: without a display Qt
// cannot be asked, and a usage error should not wait for one. Once Qt has
// started, what it left is refused (RefuseLeftOver), so Qt's own parsing
// has the last word.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "icon", "name",
    "style", "stylesheet", "visual"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "testability"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Qt takes "-name" and "--name" alike.
std::string_view QtOptionName(std::string_view arg) {
  if (arg.substr(0, 2) == "--") return arg.substr(2);
  return arg.substr(1);
}

StartDecision Usage(std::string_view message) {
  StartDecision d;
  d.exitStatus = 2;
  d.err = std::string(kProgram) + ": " + std::string(message) + "; try 'tavolen --help'\n";
  return d;
}

}  // namespace

StartDecision DecideStart(const std::vector<std::string_view>& args, const StartEnvironment& env) {
  bool platformArgument = false;
  bool settingsPath = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-h" || arg == "--help") {
      StartDecision d;
      d.exitStatus = 0;
      d.out = std::string(kUsage) + TAVOLEN_VERSION + std::string(kHelp);
      return d;
    }
    if (arg == "--version") {
      StartDecision d;
      d.exitStatus = 0;
      d.out = std::string(kProgram) + " " + TAVOLEN_VERSION + "\n" + TAVOLEN_VERSION_NOTICE;
      return d;
    }
    if (arg == "--settings-path") {
      settingsPath = true;  // answered by the settings store, display or not
      continue;
    }
    if (arg.size() < 2 || arg[0] != '-') {
      return Usage("takes no arguments, but was given \"" + std::string(arg) + "\"");
    }
    const std::string_view name = QtOptionName(arg);
    if (Holds(kQtFlags, name)) continue;
    const std::size_t equals = name.find('=');
    if (equals != std::string_view::npos && Holds(kQtOptionsWithValue, name.substr(0, equals))) {
      platformArgument = platformArgument || name.substr(0, equals) == "platform";
      continue;
    }
    if (name.substr(0, 14) == "qmljsdebugger=") continue;
    if (Holds(kQtOptionsWithValue, name)) {
      if (i + 1 >= args.size()) return Usage(std::string(arg) + " needs a value");
      platformArgument = platformArgument || name == "platform";
      ++i;
      continue;
    }
    return Usage("unknown option \"" + std::string(arg) + "\"");
  }

  // Alone it is answered before this; beside other arguments it would
  // otherwise open the window instead of printing the path.
  if (settingsPath && args.size() > 2) return Usage("--settings-path takes no other argument");

  StartDecision d;
  if (platformArgument || !env.qpaPlatform.empty()) return d;  // the user chose
  if (!env.waylandDisplay.empty()) {
    if (!env.display.empty()) {
      d.platform = "xcb";  // XWayland: positions and always-on-top work there
    } else if (env.waylandPluginInstalled) {
      d.err = std::string(kProgram) +
              ": running natively under Wayland without XWayland; window positions and "
              "always-on-top are left to the compositor\n";
    } else {
      d.exitStatus = 1;
      d.err = std::string(kProgram) +
              ": this Wayland session has no XWayland (DISPLAY is not set) and Qt's Wayland "
              "support (package qt6-wayland) is not installed; the window cannot open\n";
    }
    return d;
  }
  if (env.display.empty()) {
    d.exitStatus = 1;
    d.err = std::string(kProgram) +
            ": needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set "
            "(tavolen-convert converts without one)\n";
  }
  return d;
}

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// Looks where Qt will look for its platform plugins.
bool WaylandPluginInstalled() {
  QStringList folders;
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  const QString platformPath = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
  if (!platformPath.isEmpty()) folders << platformPath;
  for (const QString& path :
       QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  for (const QString& folder : folders) {
    if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
      return true;
  }
  return false;
}

QtMessageHandler g_previousHandler = nullptr;

// A display that is named but cannot be reached (a stale DISPLAY, a missing
// X authority) makes Qt give up on its platform plugin with a fatal message
// and an abort; end with one more line and status 1 instead.
void EndOnPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && message.contains(QStringLiteral("platform plugin"))) {
    const std::string line = std::string(kProgram) +
                             ": cannot open a window on this display (see above); "
                             "tavolen-convert converts without one\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (g_previousHandler != nullptr) g_previousHandler(type, context, message);
}

}  // namespace

std::optional<int> RefuseLeftOver(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const StartDecision d = Usage("unknown option or argument \"" + std::string(argv[1]) + "\"");
  std::fwrite(d.err.data(), 1, d.err.size(), stderr);
  return d.exitStatus;
}

StartArguments::StartArguments(int argc, char** argv) {
  std::vector<std::string_view> args(argv, argv + argc);
  StartEnvironment env;
  env.display = Environment("DISPLAY");
  env.waylandDisplay = Environment("WAYLAND_DISPLAY");
  env.qpaPlatform = Environment("QT_QPA_PLATFORM");
  if (!env.waylandDisplay.empty() && env.display.empty() && env.qpaPlatform.empty())
    env.waylandPluginInstalled = WaylandPluginInstalled();
  const StartDecision decision = DecideStart(args, env);
  if (!decision.out.empty()) {
    std::fwrite(decision.out.data(), 1, decision.out.size(), stdout);
    if (std::fflush(stdout) != 0 && decision.exitStatus == 0) exitStatus_ = 1;
  }
  if (!decision.err.empty()) std::fwrite(decision.err.data(), 1, decision.err.size(), stderr);
  if (!exitStatus_) exitStatus_ = decision.exitStatus;
  if (!exitStatus_) g_previousHandler = qInstallMessageHandler(EndOnPlatformFailure);

  storage_.assign(argv, argv + argc);
  if (storage_.empty()) storage_.emplace_back(kProgram);
  if (!decision.platform.empty()) storage_.insert(storage_.begin() + 1, {"-platform", decision.platform});
  for (std::string& s : storage_) argv_.push_back(s.data());
  argc_ = static_cast<int>(storage_.size());
  argv_.push_back(nullptr);
}

}  // namespace tavolen::ui
