// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The About window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QFontMetrics>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/catalogue.h"
#include "fake_platform.h"
#include "main_window_fixture.h"
#include "platform/qt_services.h"
#include "platform/single_instance.h"
#include "settings/settings.h"
#include "ui/frmmain.h"
#include "ui/frmsmall.h"
#include "ui/helpwindow.h"

namespace tavolen {
namespace {

using platform::Answer;
using platform::Icon;
using ui::FrmMain;

class About : public testing::MainWindowFixture {};

TEST_F(About, AboutIsModalCentredWithADoneButton) {
  Open();
  Action("mnualwaystoponoff0")->trigger();
  qApp->setProperty("tavolenExpectModal", true);
  QString title;
  bool isDefault = false, modal = false;
  QPoint at, expected;
  bool topmost = false;
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    title = about->windowTitle();
    modal = about->isModal();
    auto* done = about->findChild<QPushButton*>(QStringLiteral("cmdDone"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text(), QStringLiteral("&Done"));
    isDefault = done->isDefault();
    const QRect screen = about->screen()->geometry();
    at = about->frameGeometry().topLeft();
    expected = QPoint((screen.width() - about->frameGeometry().width()) / 2,
                      (screen.height() - about->frameGeometry().height()) / 2);
    for (const auto& c : fake.topmost) topmost |= c.window == about && c.on;
    QTest::keyClick(about, Qt::Key_Escape);  // the cancel button
  });
  Action("mnuhelpabout")->trigger();
  qApp->setProperty("tavolenExpectModal", false);
  EXPECT_EQ(title, QStringLiteral("About Tavolen v3.0..."));
  EXPECT_TRUE(modal);
  EXPECT_TRUE(isDefault);
  EXPECT_EQ(at, expected) << "centred on the screen";
  EXPECT_TRUE(topmost) << "above an always-on-top main window";

  // Enter presses "&Done".
  qApp->setProperty("tavolenExpectModal", true);
  bool closed = false;
  QTimer::singleShot(0, [&] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
  Action("mnuhelpabout")->trigger();
  closed = QApplication::activeModalWidget() == nullptr;
  qApp->setProperty("tavolenExpectModal", false);
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace tavolen
