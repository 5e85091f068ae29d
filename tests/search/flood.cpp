// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// A crowd of callers for the D-Bus test: flood N sends N calls of both
// interfaces as fast as the bus takes them (lines of every sort, long ones
// too), fails on any error answer, then sends some more and leaves
// without waiting for their answers.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const QString kName = QStringLiteral("org.tavolen.Tavolen.SearchProvider");
const QString kPath = QStringLiteral("/org/tavolen/Tavolen/SearchProvider");
const QString kShell = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString kRunner = QStringLiteral("org.kde.krunner1");

QDBusMessage Nth(int i) {
  static const QStringList lines = {
      "5 mi km", "firefox", "100 F in C", "5 mi", "1e999 mi km", "5 mi kg", "-.5e3 kWh MJ", "",
      QString::fromUtf8("5 \xC2\xB5m \xE2\x80\xAE km"), "5 mi " + QString(600, u'k')};
  // Now and then a line far beyond any conversion.
  static const QString longLine(100000, u'5');
  const QString& line = i % 1000 == 999 ? longLine : lines[i % lines.size()];
  QDBusMessage m;
  switch (i % 4) {
    case 0:
      m = QDBusMessage::createMethodCall(kName, kPath, kRunner, QStringLiteral("Match"));
      m << line;
      break;
    case 1:
      m = QDBusMessage::createMethodCall(kName, kPath, kShell, QStringLiteral("GetInitialResultSet"));
      m << line.split(u' ');
      break;
    case 2:
      m = QDBusMessage::createMethodCall(kName, kPath, kShell, QStringLiteral("GetResultMetas"));
      m << QStringList{line, QStringLiteral("15;4;5;5"), QStringLiteral("15;4;999;5")};
      break;
    default:
      m = QDBusMessage::createMethodCall(kName, kPath, kShell, QStringLiteral("GetSubsearchResultSet"));
      m << QStringList{line} << QStringList(200, line.left(20));
      break;
  }
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int n = 0;
  if (argc != 2 || std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), n).ec != std::errc() || n <= 0) {
    std::fprintf(stderr, "usage: flood N\n");
    return 2;
  }
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return 1;
  // At most kWindow calls in flight, so that every round leaves the same
  // backlog behind and the service's size tells of leaks, not of queues.
  constexpr int kWindow = 500;
  std::vector<QDBusPendingCall> pending;
  pending.reserve(static_cast<std::size_t>(n));
  int failed = 0;
  auto settle = [&](int i) {
    QDBusPendingCall& call = pending[static_cast<std::size_t>(i)];
    call.waitForFinished();
    if (call.isError()) {
      if (failed == 0) std::fprintf(stderr, "flood: %s\n", qPrintable(call.error().message()));
      ++failed;
    }
  };
  for (int i = 0; i < n; ++i) {
    if (i >= kWindow) settle(i - kWindow);
    pending.push_back(bus.asyncCall(Nth(i), 60000));
  }
  for (int i = std::max(0, n - kWindow); i < n; ++i) settle(i);
  if (failed > 0) {
    std::fprintf(stderr, "flood: %d of %d calls failed\n", failed, n);
    return 1;
  }
  // A window's worth more, half answered, the rest sent or on its way:
  // gone mid-call.
  pending.clear();
  for (int i = 0; i < kWindow; ++i) pending.push_back(bus.asyncCall(Nth(i)));
  pending[kWindow / 2].waitForFinished();
  std::_Exit(0);
}
