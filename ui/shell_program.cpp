// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "shell_program.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "platform/platform.h"
#include "settings/settings.h"
#include "ui/icon.h"

namespace tavolen::ui {
namespace {

// The calculators looked for on PATH, in this order.
QStringList DesktopCalculators() {
  return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("mate-calc"),
          QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"), QStringLiteral("qalculate-qt"),
          QStringLiteral("speedcrunch"), QStringLiteral("xcalc")};
}

bool IsDefaultShellProgram(const QString& stored) {
  QString text = stored.trimmed();
  text.replace(u'/', u'\\');
  return text.compare(QStringLiteral("c:\\windows\\calc.exe"), Qt::CaseInsensitive) == 0;
}

}  // namespace

ShellTarget ResolveShellProgram(const QString& stored, const QString& searchPath) {
  using Kind = ShellTarget::Kind;
  if (stored.trimmed().isEmpty()) return {Kind::NotSpecified, {}};
  const QStringList folders = searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
  if (IsDefaultShellProgram(stored)) {
    for (const QString& name : DesktopCalculators()) {
      const QString found = QStandardPaths::findExecutable(name, folders);
      if (!found.isEmpty()) return {Kind::Ready, found};
    }
    return {Kind::NotFound, {}};
  }
  QString path = stored;
  if (!stored.contains(u'/')) {
    // A bare name is looked for on PATH only, as a desktop's launcher would;
    // never in the current folder, where anyone's file of that name could lie.
    path = QStandardPaths::findExecutable(stored, folders);
    if (path.isEmpty()) return {Kind::NotFound, {}};
  }
  const QFileInfo file(path);
  if (!file.exists()) return {Kind::NotFound, {}};
  if (file.isDir() || !file.isExecutable()) return {Kind::NotRunnable, file.absoluteFilePath()};
  return {Kind::Ready, file.absoluteFilePath()};
}

void ShellProgram::Run(QWidget* window) {
  auto& services = platform::Current();
  const QString stored = QString::fromStdString(shellProgram);
  // The program now named, started from here and still running: forward
  // instead of a second copy. Another program chosen since is started.
  if (pid_ != 0 && stored == started_ && services.ProgramRunning(pid_)) {
    services.ActivateProgramWindow(pid_);
    return;
  }
  const auto fail = [&](const QString& text, const QString& title, platform::Icon icon) {
    services.ShowMessage(window, {text, title, icon});
  };
  const auto notFound = [&] {
    fail(tr("I'm sorry, the program specified to run  - %1 - could not be found.  Please check "
            "that you've put the right path and filename in the options dialog box.")
             .arg(stored),
         tr("Error."), platform::Icon::Information);
  };
  const auto otherFailure = [&](int number, const QString& description) {
    fail(tr("Error #%1 occurred. %2").arg(QString::number(number), description), ProgramTitle(),
         platform::Icon::None);
  };
  const ShellTarget target = ResolveShellProgram(stored, qEnvironmentVariable("PATH"));
  switch (target.kind) {
    case ShellTarget::Kind::NotSpecified:
      fail(tr("I'm sorry, you have not specified a shell program to run.  Please check "
              "that you've put the right path and filename in the options dialog box."),
           tr("Error."), platform::Icon::Information);
      return;
    case ShellTarget::Kind::NotFound: notFound(); return;
    case ShellTarget::Kind::NotRunnable: otherFailure(70, tr("Permission denied")); return;
    case ShellTarget::Kind::Ready: break;
  }
  const platform::ProgramStart start = services.StartProgram(target.path);
  if (start.started) {
    pid_ = start.pid;
    started_ = stored;
    return;
  }
  if (!QFileInfo::exists(target.path)) {
    notFound();
  } else {
    otherFailure(75, start.error.isEmpty() ? tr("Path/File access error") : start.error);
  }
}

}  // namespace tavolen::ui
