// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The one main window every window suite starts from: scripted services, the
// settings file in the test's own program folder, and a tear-down that
// leaves the application as it found it, so that the tests pass in one
// process in any order.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "fake_platform.h"
#include "ui/application.h"
#include "ui/frmmain.h"

namespace tavolen::testing {

// Runs step once a modal window of type T is up and running its own
// loop; the step has to close it. Polls: a slow machine may take a while
// to get there.
template <typename T>
void WhenModal(std::function<void(T*)> step) {
  qApp->setProperty("tavolenExpectModal", true);
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, qApp, [poll, step = std::move(step)] {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (modal == nullptr || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    step(modal);
  });
  poll->start(10);
}

// The main window of the application a test runs: used as a pointer to
// the window; reset() ends the whole application.
class MainHandle {
 public:
  explicit MainHandle(std::unique_ptr<ui::Application>& app) : app_(app) {}
  ui::FrmMain* get() const { return app_ ? &app_->main() : nullptr; }
  ui::FrmMain* operator->() const { return get(); }
  ui::FrmMain& operator*() const { return *get(); }
  explicit operator bool() const { return app_ != nullptr; }
  void reset() { app_.reset(); }

 private:
  std::unique_ptr<ui::Application>& app_;
};

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { platform::Install(&fake); }
  void TearDown() override {
    const bool ended = app && app->HasEnded();
    app.reset();
    qApp->setProperty("tavolenExpectModal", false);
    // A pop-up menu a test left open ends here, not in the next test.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    platform::Install(nullptr);
    if (ended) {
      // The program's end asked the event loop to quit; a loop run and left
      // here clears that, so later modal windows still run theirs.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      QCoreApplication::exec();
    }
  }

  void WriteIni(const QByteArray& text) {
    QFile file(fake.IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray ReadIni() {
    QFile file(fake.IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  ui::FrmMain& Open() {
    app = std::make_unique<ui::Application>();
    main->show();
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    return *main;
  }

  template <typename T>
  static T* In(const QObject* parent, const QString& name) {
    T* child = parent->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  template <typename T>
  T* Find(const char* name) const { return In<T>(main.get(), QString::fromLatin1(name)); }
  QComboBox* List(const char* name) const { return Find<QComboBox>(name); }
  QLineEdit* Value() const { return Find<QLineEdit>("txtunit1"); }
  QString Result() const { return Find<QLabel>("lblconv")->text(); }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  // An item of the pop-up menu mnuview2 by its action's name; where the menu
  // bar has the same command, the action is the menu bar's.
  QAction* PopupItem(const char* name) const {
    for (QAction* item : Find<QMenu>("mnuview2")->actions())
      if (item->objectName() == QLatin1String(name)) return item;
    ADD_FAILURE() << "no pop-up item " << name;
    return nullptr;
  }

  // As the user picks an entry: the list changes and reports the pick.
  void Pick(const char* list, const QString& text) {
    QComboBox* box = List(list);
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  void Choose(const QString& quantity, const QString& from, const QString& to) {
    Pick("cboquantity", quantity);
    if (!from.isEmpty()) Pick("cbounit1", from);
    if (!to.isEmpty()) Pick("cbounit2", to);
  }
  void Type(const QString& text) {
    Value()->setFocus();
    QTest::keyClicks(Value(), text);
  }
  void ClickOn(const char* name) {
    QWidget* widget = Find<QWidget>(name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
  }
  // The user goes to another window of the program and comes back.
  void ReturnFromAnotherWindow() {
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window of the program"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }
  // What a real double click delivers: click, then the double click.
  static void DoubleClick(QWidget* widget, QPoint at = QPoint(4, 4)) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), widget->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
  }
  QStringList Items(const char* list) const {
    QStringList items;
    for (int i = 0; i < List(list)->count(); ++i) items << List(list)->itemText(i);
    return items;
  }

  // A table window beside this main window, wired as the main window wires
  // its own.
  template <typename Table>
  std::unique_ptr<Table> MakeTable() {
    auto table = std::make_unique<Table>(main.get());
    QObject::connect(table.get(), &Table::backToMain, app.get(), &ui::Application::BackFromTable);
    return table;
  }

  FakeServices fake;
  std::unique_ptr<ui::Application> app;
  MainHandle main{app};
};

}  // namespace tavolen::testing
