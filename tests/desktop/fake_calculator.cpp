// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// A stand-in for the desktop's calculator in the real-desktop suite: one
// window titled "Fake Calculator" that says which process it is.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("calculator %1").arg(QCoreApplication::applicationPid()));
  window.setWindowTitle(QStringLiteral("Fake Calculator"));
  window.resize(220, 120);
  window.show();
  return QApplication::exec();
}
