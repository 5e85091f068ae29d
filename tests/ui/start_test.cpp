// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The installed way of starting tavolen from a terminal: without any display
// it says so in one line and ends with 1 instead of Qt's abort; --help and
// --version answer without a display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "tavolen/version.h"

namespace {

struct Finished {
  int status = -1;
  bool crashed = true;
  QString out, err;
};

Finished Start(const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(TAVOLEN_PROGRAM), args);
  Finished r;
  if (!p.waitForStarted(10000)) return r;
  p.closeWriteChannel();
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished(5000);
    return r;
  }
  r.crashed = p.exitStatus() != QProcess::NormalExit;
  r.status = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

QProcessEnvironment NoDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
    env.remove(QString::fromLatin1(name));
  return env;
}

TEST(Start, WithoutAnyDisplayOneLineAndStatusOne) {
  const Finished r = Start({}, NoDisplay());
  ASSERT_FALSE(r.crashed) << "it aborted: " << r.err.toStdString();
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.endsWith(QLatin1Char('\n')));
  EXPECT_TRUE(r.err.startsWith(QStringLiteral("tavolen: "))) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("graphical session"))) << r.err.toStdString();
}

TEST(Start, UnreachableDisplayEndsWithStatusOneNotAnAbort) {
  QProcessEnvironment env = NoDisplay();
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":999999"));  // no such server
  const Finished r = Start({}, env);
  ASSERT_FALSE(r.crashed) << "it aborted: " << r.err.toStdString();
  EXPECT_EQ(r.status, 1);
  const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.back().startsWith(QStringLiteral("tavolen: cannot open a window"))) << r.err.toStdString();
}

TEST(Start, HelpAndVersionWithoutADisplay) {
  const Finished help = Start({QStringLiteral("--help")}, NoDisplay());
  ASSERT_FALSE(help.crashed) << help.err.toStdString();
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tavolen"))) << help.out.toStdString();
  EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

  const Finished version = Start({QStringLiteral("--version")}, NoDisplay());
  ASSERT_FALSE(version.crashed);
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.startsWith(QStringLiteral("tavolen " TAVOLEN_VERSION "\nCopyright")))
      << version.out.toStdString();
}

// What Qt leaves of the arguments is refused: on a platform that does not
// take X11's -display, it is an unknown option there.
TEST(Start, WhatQtLeavesIsAUsageErrorBeforeAnyWindow) {
  QProcessEnvironment env = NoDisplay();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const Finished r = Start({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-display"),
                            QStringLiteral(":0")},
                           env);
  ASSERT_FALSE(r.crashed) << r.err.toStdString();
  EXPECT_EQ(r.status, 2);
  // After whatever Qt said itself, one line of ours.
  const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.back().startsWith(QStringLiteral("tavolen: unknown option or argument \"-display\"")))
      << r.err.toStdString();
}

TEST(Start, UnknownOptionIsAUsageErrorBeforeAnyWindow) {
  const Finished r = Start({QStringLiteral("--no-such-option")}, NoDisplay());
  ASSERT_FALSE(r.crashed);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
}

}  // namespace
