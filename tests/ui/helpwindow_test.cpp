// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The help window: its pages, the search, F1, and closing with the program.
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

class Help : public testing::MainWindowFixture {};

TEST_F(Help, HelpOpensAtItsPagesFromTheMenusAndF1AndClosesWithTheProgram) {
  Open();
  Action("mnuhelphelp")->trigger();
  ui::HelpWindow* help = app->help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/contents.html")));
  EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("The settings file and where it lives")));

  Action("mnuhelphelpon")->trigger();
  EXPECT_EQ(app->help(), help) << "one help window";
  EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/usinghelp.html")));

  // F1 from the value box, and from another window of the program.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  QTest::keyClick(Value(), Qt::Key_F1);
  EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/contents.html")));
  help->browser()->setSource(QUrl(QStringLiteral("qrc:/help/menus.html")));
  QWidget other;
  other.show();
  QTest::keyClick(&other, Qt::Key_F1);
  EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/contents.html")));
  EXPECT_TRUE(fake.asked.empty());

  // F1 while a modal window is up: the help opens as one of its windows, so
  // that it takes input, and does not stay behind when the modal one goes.
  qApp->setProperty("tavolenExpectModal", true);
  bool usable = false;
  QTimer::singleShot(0, [&] {
    QWidget* about = QApplication::activeModalWidget();
    ASSERT_NE(about, nullptr);
    QTest::keyClick(about, Qt::Key_F1);
    usable = app->help() && app->help()->isVisible() && app->help()->parentWidget() == about;
    QTest::keyClick(about, Qt::Key_Escape);
  });
  Action("mnuhelpabout")->trigger();
  qApp->setProperty("tavolenExpectModal", false);
  EXPECT_TRUE(usable);
  Action("mnuhelphelp")->trigger();
  help = app->help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());

  QPointer<ui::HelpWindow> watch(help);
  main->close();
  EXPECT_TRUE(watch.isNull()) << "closing the main window closes the help";
}

class HelpBook : public testing::MainWindowFixture {};

TEST_F(HelpBook, EveryPageLinksBackAndTheSearchCrossesPages) {
  ui::HelpWindow help;
  help.show();
  QTextBrowser* browser = help.browser();
  const QString contents = browser->toHtml();
  for (const char* page : {"converting", "quantities", "menus", "options", "compact", "tables", "settings",
                           "convert", "usinghelp"}) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(contents.contains(QString::fromLatin1(page) + QStringLiteral(".html")));
    browser->setSource(QUrl(QStringLiteral("qrc:/help/%1.html").arg(QString::fromLatin1(page))));
    EXPECT_FALSE(browser->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(browser->toHtml().contains(QStringLiteral("contents.html")));
  }
  browser->setSource(QUrl(QStringLiteral("qrc:/help/settings.html")));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("tavolen --settings-path")));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("~/.config/tavolen/tavoln.ini")));

  // Back and Forward go through what was seen.
  browser->backward();
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("usinghelp.html"));
  browser->forward();
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("settings.html"));

  browser->setSource(QUrl(QStringLiteral("qrc:/help/contents.html")));
  EXPECT_TRUE(help.Find(QStringLiteral("--batch")));
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("convert.html"));
  EXPECT_EQ(browser->textCursor().selectedText(), QStringLiteral("--batch"));
  EXPECT_FALSE(help.Find(QStringLiteral("no such words anywhere")));
}

}  // namespace
}  // namespace tavolen
