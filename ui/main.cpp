// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// tavolen: the unit converter's window program.
#include <QApplication>
#include <string_view>

#include "platform/qt_services.h"
#include "platform/single_instance.h"
#include "settings/settings.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/frmmain.h"
#include "ui/icon.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
  // Answered without a display: no QApplication yet.
  if (argc == 2 && std::string_view(argv[1]) == "--settings-path") return tavolen::PrintSettingsPath();
  // --help, --version and the display check need no window system.
  tavolen::ui::StartArguments start(argc, argv);
  if (start.exitStatus()) return *start.exitStatus();
  QApplication app(start.argc(), start.argv());
  if (const auto refused = tavolen::ui::RefuseLeftOver(start.argc(), start.argv())) return *refused;
  tavolen::ui::InstallTranslations(app);  // before any window: the texts follow the locale
  QApplication::setApplicationName(tavolen::ui::ProgramTitle());
  // Ties the window to its desktop entry (Wayland app id, the menu's icon).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavolen.Tavolen"));
  // Every window of the program, the compact view and the message boxes too.
  QApplication::setWindowIcon(tavolen::ui::ProgramIcon());
  QApplication::setQuitOnLastWindowClosed(false);  // closing runs the program's own exit

  tavolen::platform::QtServices services;
  tavolen::platform::Install(&services);

  // One instance per user and display: the session is part of its name.
  using tavolen::platform::SingleInstance;
  SingleInstance instance(services.InstancePath() + QLatin1Char('-') +
                          SingleInstance::CurrentSession(argc, argv));
  switch (instance.StartHere()) {
    case SingleInstance::Start::Here: break;
    case SingleInstance::Start::HandedOver: return 0;  // the running one came forward
    case SingleInstance::Start::Unreachable: return 1;  // said why on standard error
  }

  tavolen::ui::Application program;
  program.EndWith(instance);
  program.main().show();
  return QApplication::exec();
}
