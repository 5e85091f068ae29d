// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The floor under tavolen-search's cold start: a bare Qt D-Bus program that
// owns a name and answers the shell's first call with nothing.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

class Floor : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

 public slots:
  QStringList GetInitialResultSet(const QStringList&) { return {}; }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Floor floor;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(QStringLiteral("/org/tavolen/Tavolen/SearchProvider"), &floor,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("org.tavolen.Tavolen.SearchFloor")))
    return 1;
  return QCoreApplication::exec();
}

#include "search_floor.moc"
