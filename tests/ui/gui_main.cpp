// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Runs the GUI tests on the offscreen platform. A modal window that a test
// did not script (a real message box, a file chooser) fails the test at
// once and is closed, instead of waiting for a user who is not there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A per-user settings file, should a test's program folder take none,
  // and the one-instance folder land here, not in the real home folder.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
  qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || qApp->property("tavolenExpectModal").toBool()) return;
    ADD_FAILURE() << "an unexpected modal window opened: " << modal->metaObject()->className()
                  << " \"" << modal->windowTitle().toStdString() << "\"";
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject(); else modal->close();
  });
  watchdog.start(50);
  return RUN_ALL_TESTS();
}
