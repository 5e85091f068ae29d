// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The floor a Qt Widgets start cannot go below: a main window of the same
// kind as Tavolen's (a menu bar of four menus, two lists, a value box and a
// result label), nothing else. bench/startup starts it beside tavolen.
// For bench/startup --dialog, File > Set Options opens a plain dialog, in
// which Alt+U opens another, of the quantities dialog's size: the floor
// under opening a dialog.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Floor"));
  for (const char* title : {"&File", "&Edit", "&View", "&Help"})
    window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Set Options..."));
  QObject::connect(window.menuBar()->actions().front()->menu()->actions().front(), &QAction::triggered,
                   &window, [&window] {
                     QDialog options(&window);
                     options.resize(472, 248);
                     QObject::connect(new QShortcut(QKeySequence(QStringLiteral("Alt+U")), &options),
                                      &QShortcut::activated, &options, [&options] {
                                        QDialog plain(&options);
                                        plain.resize(609, 289);
                                        plain.exec();
                                      });
                     options.exec();
                   });
  auto* client = new QWidget;
  auto* layout = new QVBoxLayout(client);
  auto* from = new QComboBox;
  auto* to = new QComboBox;
  from->addItems({QStringLiteral("atmospheres (atm)"), QStringLiteral("pascals (Pa)")});
  to->addItems({QStringLiteral("psi (lbf/in²)"), QStringLiteral("bars (bar)")});
  layout->addWidget(from);
  layout->addWidget(new QLineEdit(QStringLiteral("2")));
  layout->addWidget(to);
  layout->addWidget(new QLabel(QStringLiteral("29.392")));
  window.setCentralWidget(client);
  window.resize(798, 304);
  window.show();
  return app.exec();
}
