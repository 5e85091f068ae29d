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
#include <QRegularExpression>
#include <QSet>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/catalogue.h"
#include "fake_platform.h"
#include "language_fixture.h"
#include "main_window_fixture.h"
#include "platform/qt_services.h"
#include "platform/single_instance.h"
#include "settings/settings.h"
#include "ui/frmmain.h"
#include "ui/frmsmall.h"
#include "ui/helpwindow.h"
#include "ui/icon.h"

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

// The book in each language: the session's language chooses the folder, as
// it chooses the translation, and every link of every page leads to a page
// and an anchor of the same folder, the same links as in English.
class HelpLanguage : public testing::LanguageTest {
 protected:
  static QString Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
  }
  static QStringList Links(const QString& html) {
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QStringList found;
    for (auto it = href.globalMatch(html); it.hasNext();) found << it.next().captured(1);
    return found;
  }
  static QSet<QString> Anchors(const QString& html) {
    static const QRegularExpression name(QStringLiteral("(?:name|id)=\"([^\"]*)\""));
    QSet<QString> found;
    for (auto it = name.globalMatch(html); it.hasNext();) found << it.next().captured(1);
    return found;
  }
};

TEST_P(HelpLanguage, OpensInTheSessionsLanguageAndEveryLinkResolves) {
  SpeakIt();
  const QString language = QString::fromLatin1(GetParam().chosen);
  const QString folder = language.isEmpty() ? QStringLiteral(":/help/") : QStringLiteral(":/help/%1/").arg(language);
  ui::HelpWindow help;
  help.Open(QString::fromLatin1(ui::HelpWindow::kContents));
  QTextBrowser* browser = help.browser();
  auto shown = [browser] { return (u':' + browser->source().path()).toStdString(); };
  EXPECT_EQ(shown(), (folder + QStringLiteral("contents.html")).toStdString());
  const QString contents = browser->toPlainText();
  help.Open(QString::fromLatin1(ui::HelpWindow::kHelpOnHelp));
  EXPECT_EQ(shown(), (folder + QStringLiteral("usinghelp.html")).toStdString());

  const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
  ASSERT_GE(pages.size(), 10);
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    const QString html = Read(folder + page);
    const QString english = Read(QStringLiteral(":/help/") + page);
    EXPECT_EQ(Links(html).join(u' ').toStdString(), Links(english).join(u' ').toStdString()) << "as in English";
    EXPECT_EQ(Anchors(html), Anchors(english)) << "the anchors as in English";
    // Followed as a reader clicks them: each lands on a page of the folder,
    // at its anchor.
    for (const QString& link : Links(html)) {
      browser->setSource(QUrl(QStringLiteral("qrc") + folder + page));
      const QUrl target = browser->source().resolved(QUrl(link));
      browser->setSource(target);
      EXPECT_EQ(shown(), (folder + target.fileName()).toStdString()) << link.toStdString();
      EXPECT_FALSE(browser->toPlainText().trimmed().isEmpty()) << link.toStdString();
      if (target.hasFragment()) {
        EXPECT_TRUE(Anchors(Read(u':' + target.path())).contains(target.fragment())) << link.toStdString();
      }
    }
  }
  // The search reads the same folder's pages.
  help.Open(QString::fromLatin1(ui::HelpWindow::kContents));
  EXPECT_TRUE(help.Find(QStringLiteral("--settings-path")));
  EXPECT_EQ(shown(), (folder + QStringLiteral("settings.html")).toStdString());
  if (!language.isEmpty()) {
    // Not the English book under a translated title.
    help.Open(QString::fromLatin1(ui::HelpWindow::kContents));
    EXPECT_TRUE(help.Find(ui::HelpWindow::tr("%1 Help").arg(ui::ProgramTitle())));
    EXPECT_FALSE(contents.contains(QStringLiteral("Converting a value"))) << contents.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HelpLanguage, ::testing::ValuesIn(testing::EnglishAndTheOthers()),
                         testing::LanguageName);

}  // namespace
}  // namespace tavolen
