// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// "&Run Shell Program...": finding, starting and bringing forward the shell program.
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

class MainWindow : public testing::MainWindowFixture {};

class ShellProgram : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    savedPath = qgetenv("PATH");
    savedShell = shellProgram;
    ASSERT_TRUE(bin.isValid());
  }
  void TearDown() override {
    qputenv("PATH", savedPath);
    shellProgram = savedShell;
    MainWindow::TearDown();
  }
  void Run(const QString& stored) {
    shellProgram = stored.toStdString();
    QTest::keyClick(main.get(), Qt::Key_R, Qt::ControlModifier);
  }
  QString MakeFile(const QString& name, bool runnable) {
    const QString path = bin.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (runnable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
  }
  void ExpectOneMessage(const QString& text, const QString& title, Icon icon) {
    ASSERT_EQ(fake.asked.size(), 1u);
    EXPECT_EQ(fake.asked[0].text, text);
    EXPECT_EQ(fake.asked[0].title, title);
    EXPECT_EQ(fake.asked[0].icon, icon);
    EXPECT_EQ(fake.asked[0].buttons, platform::Buttons::Ok);
    EXPECT_TRUE(fake.started.empty());
  }
  static QString NotFound(const QString& stored) {
    return QStringLiteral("I'm sorry, the program specified to run  - ") + stored +
           QStringLiteral(" - could not be found.  Please check that you've put the right path and filename in "
                          "the options dialog box.");
  }

  QTemporaryDir bin;
  QByteArray savedPath;
  std::string savedShell;
};

TEST_F(ShellProgram, NotSpecifiedOrMissingTellsWhich) {
  const struct {
    QString stored;
    QString text;
  } cases[] = {
      {QString(), QStringLiteral("I'm sorry, you have not specified a shell program to run.  Please check that "
                                 "you've put the right path and filename in the options dialog box.")},
      {QStringLiteral("   "), QStringLiteral("I'm sorry, you have not specified a shell program to run.  Please "
                                            "check that you've put the right path and filename in the options "
                                            "dialog box.")},
      {QStringLiteral("/no/such/folder/calc"), NotFound(QStringLiteral("/no/such/folder/calc"))},
      {QStringLiteral("x; touch FILE"), NotFound(QStringLiteral("x; touch FILE"))},
      {QStringLiteral("$(touch FILE)"), NotFound(QStringLiteral("$(touch FILE)"))},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    fake.asked.clear();
    fake.answers = {Answer::Ok};
    Run(c.stored);
    ExpectOneMessage(c.text, QStringLiteral("Error."), Icon::Information);
  }
  EXPECT_FALSE(QFile::exists(QStringLiteral("FILE")));
}

TEST_F(ShellProgram, AFileThatMayNotRunIsAnotherFailure) {
  Open();
  const QString file = MakeFile(QStringLiteral("calc"), false);
  fake.answers = {Answer::Ok, Answer::Ok};
  Run(file);
  ExpectOneMessage(QStringLiteral("Error #70 occurred. Permission denied"), QStringLiteral("Tavolen 3.0"), Icon::None);
  fake.asked.clear();
  Run(bin.path());  // a folder
  ExpectOneMessage(QStringLiteral("Error #70 occurred. Permission denied"), QStringLiteral("Tavolen 3.0"), Icon::None);

  fake.asked.clear();
  fake.answers = {Answer::Ok};
  fake.startError = QStringLiteral("Exec format error");
  Run(MakeFile(QStringLiteral("calc2"), true));
  ASSERT_EQ(fake.asked.size(), 1u);
  EXPECT_EQ(fake.asked[0].text, QStringLiteral("Error #75 occurred. Exec format error"));
  EXPECT_EQ(fake.asked[0].title, QStringLiteral("Tavolen 3.0"));
}

TEST_F(ShellProgram, ABareNameIsLookedForOnPathOnlyNotInTheCurrentFolder) {
  const QString onPath = MakeFile(QStringLiteral("mycalc"), true);
  QTemporaryDir here;
  ASSERT_TRUE(here.isValid());
  QFile planted(here.filePath(QStringLiteral("othercalc")));
  ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  planted.write("#!/bin/sh\nexit 0\n");
  planted.close();
  planted.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString savedFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(here.path()));
  qputenv("PATH", bin.path().toLocal8Bit());
  Open();
  Run(QStringLiteral("mycalc"));
  EXPECT_EQ(fake.started, std::vector<QString>{onPath});
  fake.running.clear();  // it has ended
  fake.started.clear();
  fake.answers = {Answer::Ok};
  Run(QStringLiteral("othercalc"));  // only in the current folder
  QDir::setCurrent(savedFolder);
  ExpectOneMessage(NotFound(QStringLiteral("othercalc")), QStringLiteral("Error."), Icon::Information);
}

TEST_F(ShellProgram, ASecondStartWhileItRunsBringsItForward) {
  Open();
  const QString file = MakeFile(QStringLiteral("my calc; $(x)"), true);
  Run(file);
  ASSERT_EQ(fake.started, std::vector<QString>{file}) << "the path as it stands, one file";
  const qint64 pid = fake.nextPid - 1;
  Run(file);
  Action("mnuviewcalc")->trigger();
  EXPECT_EQ(fake.started.size(), 1u) << "no second copy";
  EXPECT_EQ(fake.activated, (std::vector<qint64>{pid, pid}));
  fake.running.clear();  // the program has ended
  Run(file);
  EXPECT_EQ(fake.started.size(), 2u);
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(ShellProgram, AnotherProgramChosenMeanwhileIsStartedNotTheFirstBroughtForward) {
  Open();
  const QString first = MakeFile(QStringLiteral("calc"), true);
  const QString second = MakeFile(QStringLiteral("editor"), true);
  Run(first);
  const qint64 firstPid = fake.nextPid - 1;
  Run(second);  // chosen in the options dialog while the first still runs
  EXPECT_EQ(fake.started, (std::vector<QString>{first, second}));
  EXPECT_TRUE(fake.activated.empty());
  const qint64 secondPid = fake.nextPid - 1;
  EXPECT_NE(firstPid, secondPid);
  Run(second);
  EXPECT_EQ(fake.started.size(), 2u) << "no second copy of the one now named";
  EXPECT_EQ(fake.activated, std::vector<qint64>{secondPid});
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(ShellProgram, TheDefaultIsTheDesktopsCalculatorOnPath) {
  const QString calculator = MakeFile(QStringLiteral("speedcrunch"), true);
  MakeFile(QStringLiteral("xcalc"), true);  // later in the list
  MakeFile(QStringLiteral("kcalc"), false);  // not runnable: passed over
  qputenv("PATH", bin.path().toLocal8Bit());
  Open();
  for (const char* stored : {"c:\\windows\\calc.exe", "C:/WINDOWS/Calc.EXE"}) {
    fake.running.clear();
    fake.started.clear();
    Run(QString::fromLatin1(stored));
    EXPECT_EQ(fake.started, std::vector<QString>{calculator}) << stored;
  }
  EXPECT_TRUE(fake.asked.empty());

  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  fake.running.clear();
  fake.started.clear();
  fake.answers = {Answer::Ok};
  Run(QStringLiteral("c:\\windows\\calc.exe"));
  ExpectOneMessage(NotFound(QStringLiteral("c:\\windows\\calc.exe")), QStringLiteral("Error."), Icon::Information);
}

// ---- compact view -------------------------------------------------------------

}  // namespace
}  // namespace tavolen
