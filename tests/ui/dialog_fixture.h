// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// A main window on scripted services, for the tests of the dialogs it opens.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "fake_platform.h"
#include "settings/settings.h"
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

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Install(&fake); }
  void TearDown() override {
    main.reset();
    qApp->setProperty("tavolenExpectModal", false);
    platform::Install(nullptr);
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

  ui::FrmMain& OpenMain() {
    main = std::make_unique<ui::FrmMain>();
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
  T* InMain(const char* name) const { return In<T>(main.get(), QString::fromLatin1(name)); }

  QComboBox* List(const char* name) const { return InMain<QComboBox>(name); }
  QStringList Items(const char* name) const {
    QStringList items;
    for (int i = 0; i < List(name)->count(); ++i) items << List(name)->itemText(i);
    return items;
  }
  QString Result() const { return InMain<QLabel>("lblconv")->text(); }
  QString Value() const { return InMain<QLineEdit>("txtunit1")->text(); }

  // As the user picks entries and types a value in the main window.
  void Convert(const QString& quantity, const QString& from, const QString& to, const QString& value) {
    const std::pair<const char*, QString> picks[] = {
        {"cboquantity", quantity}, {"cbounit1", from}, {"cbounit2", to}};
    for (const auto& [name, text] : picks) {
      QComboBox* box = List(name);
      const int index = box->findText(text, Qt::MatchExactly);
      ASSERT_GE(index, 0) << text.toStdString();
      box->setCurrentIndex(index);
      emit box->activated(index);
    }
    auto* edit = InMain<QLineEdit>("txtunit1");
    edit->setFocus();
    QTest::keyClicks(edit, value);
  }


  // What every dialog shares: its title, its fixed client area, the light
  // yellow, and a title bar with no system menu and no buttons.
  static void ExpectDialogLook(const QWidget* dialog, const QString& title, QSize client) {
    EXPECT_EQ(dialog->windowTitle(), title);
    EXPECT_EQ(dialog->size(), client);
    EXPECT_EQ(dialog->minimumSize(), client) << "fixed";
    EXPECT_EQ(dialog->maximumSize(), client) << "fixed";
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE0));
    const Qt::WindowFlags flags = dialog->windowFlags();
    for (Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
      EXPECT_FALSE(flags.testFlag(hint)) << hint;
  }

  // Centred on its screen by its outer size, as CenterForm computes it in
  // twips, and so within a pixel of the exact centre.
  static void ExpectCentred(const QWidget* dialog) {
    const QRect screen = dialog->screen()->geometry();
    const QRect outer = dialog->frameGeometry();
    const auto place = CenterForm(outer.width() * 15, outer.height() * 15, screen.width() * 15, screen.height() * 15);
    ASSERT_TRUE(place);
    EXPECT_EQ(outer.topLeft(), screen.topLeft() + QPoint(place->left / 15, place->top / 15));
    EXPECT_LE(std::abs(2 * (outer.left() - screen.left()) - (screen.width() - outer.width())), 2);
    EXPECT_LE(std::abs(2 * (outer.top() - screen.top()) - (screen.height() - outer.height())), 2);
  }

  // Every fixed caption fits its control: one-line ones in their width,
  // wrapped labels in their height.
  static void ExpectCaptionsFit(const QWidget* dialog, const QStringList& variable = {}) {
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      if (variable.contains(label->objectName())) continue;
      if (label->wordWrap())
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->objectName().toStdString();
      else
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->objectName().toStdString();
    }
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
  }

  FakeServices fake;
  std::unique_ptr<ui::FrmMain> main;
};

}  // namespace tavolen::testing
