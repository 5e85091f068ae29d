// tavolen: the unit converter's window program.
#include <QApplication>

#include "platform/qt_services.h"
#include "platform/single_instance.h"
#include "platform/termination.h"
#include "ui/command_line.h"
#include "ui/frmmain.h"

int main(int argc, char* argv[]) {
  // --help, --version and the display check need no window system.
  tavolen::ui::StartArguments start(argc, argv);
  if (start.exitStatus()) return *start.exitStatus();
  QApplication app(start.argc(), start.argv());
  QApplication::setApplicationName(QStringLiteral("Tavolen 3.0"));
  // Ties the window to its desktop entry (Wayland app id, the menu's icon).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tavolen.Tavolen"));
  QApplication::setQuitOnLastWindowClosed(false);  // closing runs the program's own exit

  tavolen::platform::QtServices services;
  tavolen::platform::Install(&services);

  tavolen::platform::SingleInstance instance(services.InstancePath());
  if (!instance.Claim()) {
    // Another start is running: bring it forward and end quietly.
    tavolen::platform::SingleInstance::AskRunningToActivate(services.InstancePath(), 5000);
    return 0;
  }

  tavolen::ui::FrmMain frmmain;
  QObject::connect(&instance, &tavolen::platform::SingleInstance::activationRequested, &frmmain,
                   &tavolen::ui::FrmMain::BringForward);
  tavolen::platform::TerminationSignals terminationSignals;
  QObject::connect(&terminationSignals, &tavolen::platform::TerminationSignals::terminationRequested,
                   &frmmain, &tavolen::ui::FrmMain::ExitApplication);
  // A logout ends the program like its close box.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &frmmain,
                   &tavolen::ui::FrmMain::ExitApplication);
  frmmain.show();
  return QApplication::exec();
}
