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
#include "main_window_fixture.h"
#include "platform/window_manager.h"
#include "settings/settings.h"
#include "ui/frmmain.h"

namespace tavolen::testing {

// The main window fixture with what the dialog suites check.
class DialogTest : public MainWindowFixture {
 protected:
  ui::FrmMain& OpenMain() { return Open(); }
  QString ValueText() const { return Value()->text(); }

  // As the user picks entries and types a value in the main window.
  void Convert(const QString& quantity, const QString& from, const QString& to, const QString& value) {
    Choose(quantity, from, to);
    Type(value);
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
    const QPoint place = platform::CentredTwips(QSize(platform::Twips(outer.width()), platform::Twips(outer.height())),
                                                QSize(platform::Twips(screen.width()), platform::Twips(screen.height())));
    EXPECT_EQ(outer.topLeft(), screen.topLeft() + QPoint(platform::Px(place.x()), platform::Px(place.y())));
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

};

}  // namespace tavolen::testing
