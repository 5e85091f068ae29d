// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The floor a Qt Widgets start cannot go below: a main window of the same
// kind as Tavolen's (a menu bar of four menus, two lists, a value box and a
// result label), nothing else. bench/startup starts it beside tavolen.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Floor"));
  for (const char* title : {"&File", "&Edit", "&View", "&Help"})
    window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
  auto* client = new QWidget;
  auto* layout = new QVBoxLayout(client);
  auto* from = new QComboBox;
  auto* to = new QComboBox;
  from->addItems({QStringLiteral("atmospheres (atm)"), QStringLiteral("pascals (Pa)")});
  to->addItems({QStringLiteral("psi (lbf/in²)"), QStringLiteral("bars (bar)")});
  layout->addWidget(from);
  layout->addWidget(new QLineEdit(QStringLiteral("2")));
  layout->addWidget(to);
  layout->addWidget(new QLabel(QStringLiteral("29.390")));
  window.setCentralWidget(client);
  window.resize(798, 304);
  window.show();
  return app.exec();
}
