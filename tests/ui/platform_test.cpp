// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The real desktop services, briefly: they are thin, but they are what the
// program runs on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QWindow>
#include <csignal>

#include "platform/qt_services.h"
#include "platform/single_instance.h"
#include "platform/termination.h"
#include "platform/window_manager.h"
#include "platform/x11.h"

namespace tavolen::platform {
namespace {

TEST(QtPlatform, TimeOfDayHasSecondsInTheUsersFormat) {
  const QTime t(15, 7, 45);
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(us.toString(t, TimeFormatWithSeconds(us)), QStringLiteral("3:07:45 PM"));
  const QLocale de(QLocale::German, QLocale::Germany);
  EXPECT_EQ(de.toString(t, TimeFormatWithSeconds(de)), QStringLiteral("15:07:45"));
  QtServices services;
  EXPECT_FALSE(services.TimeOfDay().isEmpty());
}

TEST(QtPlatform, MessageBoxShowsWhatWasAskedAndReturnsTheButton) {
  QtServices services;
  qApp->setProperty("tavolenExpectModal", true);
  QString title, text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    title = box->windowTitle();
    text = box->text();
    format = box->textFormat();
    icon = box->icon();
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
    box->button(QMessageBox::No)->click();
  });
  answer.start(5);
  // A path with markup-like text and double blanks, as the shell program's
  // messages carry: shown as written, never as markup.
  const QString asked = QStringLiteral("Sure?  - /tmp/<b>x</b>/<font color=red>calc</font> - ok.");
  const Answer got = services.ShowMessage(
      nullptr, {asked, QStringLiteral("See Ya!"), Icon::Stop, Buttons::YesNoCancel, Answer::Yes});
  qApp->setProperty("tavolenExpectModal", false);
  EXPECT_EQ(got, Answer::No);
  EXPECT_EQ(title, QStringLiteral("See Ya!"));
  EXPECT_EQ(text, asked);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(icon, QMessageBox::Critical);
}

// The desktop's own window system, no test's installed.
TEST(QtPlatform, TopmostKeepsPositionAndSize) {
  QWidget window;
  auto* managed = new ManagedWindow(&window, Frame::Standard);
  window.setGeometry(40, 50, 200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect before = window.geometry();
  managed->SetTopmost(true);
  EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.geometry(), before);
  managed->SetTopmost(false);
  EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window.geometry(), before);
}

TEST(QtPlatform, ProgramDirectoryAndInstancePath) {
  QtServices services;
  EXPECT_EQ(QFileInfo(services.ProgramDirectory()).canonicalFilePath(),
            QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
  EXPECT_GT(services.ScreenWidthPixels(), 0);
  const QFileInfo folder(QFileInfo(services.InstancePath()).path());
  EXPECT_TRUE(folder.isDir());
  EXPECT_FALSE(folder.permission(QFile::ReadOther | QFile::WriteOther)) << "others must not reach the socket";
}

TEST(QtPlatform, TerminationSignalsArriveOnTheEventLoop) {
  TerminationSignals termination;
  QSignalSpy spy(&termination, &TerminationSignals::terminationRequested);
  std::raise(SIGTERM);
  ASSERT_TRUE(spy.wait(5000));
  EXPECT_EQ(spy.at(0).at(0).toInt(), SIGTERM);
  std::raise(SIGHUP);
  ASSERT_TRUE(spy.wait(5000));
  EXPECT_EQ(spy.at(1).at(0).toInt(), SIGHUP);
}

bool AskFromAnotherThread(const QString& path) {
  bool answered = false;
  QThread* asker = QThread::create([&] { answered = SingleInstance::Ask(path, 5000) == SingleInstance::Answer::Activated; });
  asker->start();
  // The event loop runs meanwhile, so this thread can answer; wait() below is the real end.
  static_cast<void>(QTest::qWaitFor([&] { return asker->isFinished(); }, 10000));
  asker->wait();
  delete asker;
  return answered;
}

TEST(SingleInstanceTest, LeftoversOfACrashedInstanceDoNotStopTheNextStart) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  // A socket file and a lock whose process is gone.
  QFile socket(path + QStringLiteral(".sock"));
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  socket.close();
  QFile lock(path + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write("2147483000\ntavolen\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  lock.close();

  SingleInstance first(path);
  ASSERT_TRUE(first.Claim());
  QSignalSpy spy(&first, &SingleInstance::activationRequested);
  EXPECT_TRUE(AskFromAnotherThread(path));
  EXPECT_EQ(spy.count(), 1);
}

TEST(SingleInstanceTest, NobodyAnswersWhenNothingRuns) {
  QTemporaryDir folder;
  EXPECT_EQ(SingleInstance::Ask(folder.filePath(QStringLiteral("none")), 300), SingleInstance::Answer::NoAnswer);
}

// A program is started by its path alone: nothing in the path reaches a
// shell, and a start from here is known to run until it ends.
class StartProgram : public ::testing::Test {
 protected:
  QString Script(const QString& name, const QByteArray& body) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  QString In(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

  QTemporaryDir folder;
  QtServices services;
};

TEST_F(StartProgram, MetacharactersInThePathRunNothingElse) {
  ASSERT_TRUE(folder.isValid());
  const QString pwned = In("PWNED");
  // No such file: the whole text is one name, not a command line.
  for (const QString& path : {folder.filePath(QStringLiteral("x; touch ")) + pwned,
                              folder.filePath(QStringLiteral("$(touch ")) + pwned + u')',
                              folder.filePath(QStringLiteral("x && touch ")) + pwned}) {
    const ProgramStart start = services.StartProgram(path);
    EXPECT_FALSE(start.started) << path.toStdString();
    EXPECT_FALSE(start.error.isEmpty());
  }
  // A file whose name holds them runs, and only it.
  const QString odd = Script(QStringLiteral("calc; touch PWNED $(touch PWNED)"),
                             "touch \"$(dirname \"$0\")/ran\"");
  const ProgramStart start = services.StartProgram(odd);
  ASSERT_TRUE(start.started) << start.error.toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(In("ran")); }, 5000));
  QTest::qWait(100);
  EXPECT_FALSE(QFile::exists(pwned));
  EXPECT_FALSE(QFile::exists(QStringLiteral("PWNED")));
}

TEST_F(StartProgram, RunningUntilItEnds) {
  ASSERT_TRUE(folder.isValid());
  const QString waits = Script(QStringLiteral("calculator"), "while [ ! -e \"$(dirname \"$0\")/stop\" ]; do sleep 0.05; done");
  const ProgramStart start = services.StartProgram(waits);
  ASSERT_TRUE(start.started);
  EXPECT_GT(start.pid, 0);
  EXPECT_TRUE(services.ProgramRunning(start.pid));
  QFile stop(In("stop"));
  ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
  stop.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !services.ProgramRunning(start.pid); }, 10000));
  EXPECT_FALSE(services.ProgramRunning(0));
  // Offscreen there is no window system to ask.
  EXPECT_FALSE(services.ActivateProgramWindow(start.pid));
}

// A started program whose window says no process id is found by what it runs.
TEST(ProgramWindow, TheCommandOrTheClassNamesTheProgram) {
  const QByteArray none;
  struct Case {
    const char* path;
    QByteArray command, wmClass;
    bool names;
  };
  const Case cases[] = {
      {"/usr/bin/xcalc", none, QByteArray("xcalc\0XCalc\0", 12), true},
      {"/usr/bin/xcalc", QByteArray("xcalc\0", 6), none, true},
      {"/usr/bin/xcalc", QByteArray("/usr/bin/xcalc\0-rpn\0", 20), none, true},
      {"/opt/XMessage", none, QByteArray("xmessage\0Xmessage\0", 18), true},  // the class in any case
      {"/usr/bin/xcalc", QByteArray("-rpn\0xcalc\0", 12), none, false},     // the program, not an argument
      {"/usr/bin/xcalc", QByteArray("xcalculator\0", 12), QByteArray("xcalc2\0XCalc2\0", 14), false},
      {"/usr/bin/xcalc", none, none, false},
      {"", QByteArray("\0", 1), QByteArray("\0\0", 2), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(x11::NamesProgram(QString::fromUtf8(c.path), c.command, c.wmClass), c.names)
        << c.path << " " << c.command.toStdString() << " " << c.wmClass.toStdString();
}

TEST(QtPlatform, LongestTimeOfDayOfTheFormat) {
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(LongestTimeOfDay(us, TimeFormatWithSeconds(us)).size(), QStringLiteral("12:59:59 PM").size());
  const QLocale de(QLocale::German, QLocale::Germany);
  EXPECT_EQ(LongestTimeOfDay(de, TimeFormatWithSeconds(de)).size(), QStringLiteral("23:59:59").size());
}

}  // namespace
}  // namespace tavolen::platform
