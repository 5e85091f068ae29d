// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// tavolen-search: conversions for the desktops' own search, started by the
// session bus when a search first reaches it, gone again when idle.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <charconv>
#include <cstdio>

#include "search/krunner_adaptor.h"
#include "search/provider.h"
#include "search/search_provider_adaptor.h"
#include "search/x11_clipboard.h"
#include "ui/translations.h"

namespace {

using namespace tavolen::search;

constexpr int kDefaultIdleMs = 60'000;

// TAVOLEN_SEARCH_IDLE_MS, for the tests; a minute otherwise.
int IdleMs() {
  const QByteArray value = qgetenv("TAVOLEN_SEARCH_IDLE_MS");
  int ms = 0;
  const auto [end, ec] = std::from_chars(value.constData(), value.constData() + value.size(), ms);
  if (value.isEmpty() || ec != std::errc() || end != value.constData() + value.size() || ms < 0)
    return kDefaultIdleMs;
  return ms;
}

// The program's own English is wanted: the locale the environment names is
// C, POSIX or English, and LANGUAGE puts no other language first. Then the
// translations are not looked for at all, which keeps their loader's
// regular-expression library out of a process that may start many times
// a day.
bool SurelyEnglish() {
  QByteArray locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qgetenv(name);
    if (!locale.isEmpty()) break;
  }
  if (locale.isEmpty()) return false;  // the system's choice: let the loader ask
  auto language = [](const QByteArray& name) {
    const qsizetype cut = name.indexOf('_') >= 0 ? name.indexOf('_') : name.size();
    QByteArray head = name.left(cut);
    if (const qsizetype dot = head.indexOf('.'); dot >= 0) head.truncate(dot);
    if (const qsizetype at = head.indexOf('@'); at >= 0) head.truncate(at);
    return head;
  };
  const QByteArray own = language(locale);
  if (own == "C" || own == "POSIX") return true;  // LANGUAGE is not read for C
  const QByteArray first = language(qgetenv("LANGUAGE").split(':').value(0));
  return own == "en" && (first.isEmpty() || first == "en");
}

void Say(const char* line) { std::fprintf(stderr, "tavolen-search: %s\n", line); }

// The window program as installed beside this one (bin/ for libexec/), else
// on PATH.
QString WindowProgram() {
  const QDir here(QCoreApplication::applicationDirPath());
  for (const QString& candidate : {here.filePath(QStringLiteral(TAVOLEN_BIN_FROM_HERE "/tavolen")),
                                   here.filePath(QStringLiteral("tavolen"))}) {
    const QFileInfo info(candidate);
    if (info.isFile() && info.isExecutable()) return info.absoluteFilePath();
  }
  return QStringLiteral("tavolen");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (!SurelyEnglish()) tavolen::ui::InstallTranslations(app);
  RegisterDBusTypes();

  X11Clipboard clipboard;
  bool toldNoClipboard = false;
  Provider provider({
      [&](const QByteArray& text) {
        if (!clipboard.Offer(text) && !toldNoClipboard) {
          toldNoClipboard = true;  // once: the desktop may ask again and again
          Say("no X display to copy the result to");
        }
      },
      [] {
        if (!QProcess::startDetached(WindowProgram(), {})) Say("could not start tavolen");
      },
  });
  new SearchProviderAdaptor(&provider);
  new KRunnerAdaptor(&provider);

  // The session bus only: nobody else's search reaches this process.
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    Say("no session bus");
    return 1;
  }
  if (!bus.registerObject(QString::fromLatin1(kObjectPath), &provider)) {
    Say("cannot serve the search object");
    return 1;
  }
  if (!bus.registerService(QString::fromLatin1(kServiceName))) {
    Say("the bus name org.tavolen.Tavolen.SearchProvider is taken");
    return 1;
  }

  // Idle for a while and owning no selection: give the name back and end;
  // the bus starts the program again at the next search.
  QTimer idle;
  idle.setSingleShot(true);
  idle.setInterval(IdleMs());
  QObject::connect(&provider, &Provider::used, &idle, qOverload<>(&QTimer::start));
  QObject::connect(&clipboard, &X11Clipboard::released, &idle, qOverload<>(&QTimer::start));
  QObject::connect(&idle, &QTimer::timeout, &app, [&] {
    if (clipboard.owning()) return;  // the result stays pasteable until another copy
    bus.unregisterService(QString::fromLatin1(kServiceName));
    QCoreApplication::quit();
  });
  idle.start();
  return QCoreApplication::exec();
}
