// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "shell_program.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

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

}  // namespace tavolen::ui
