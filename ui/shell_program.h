// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What "&Run Shell Program..." starts: the stored path as it stands, or for
// the settings' default the desktop's own calculator.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace tavolen::ui {

struct ShellTarget {
  enum class Kind {
    NotSpecified,  // empty or blank
    NotFound,      // the file or its folder does not exist
    NotRunnable,   // exists, but is a folder or may not be run
    Ready,
  };
  Kind kind = Kind::NotSpecified;
  QString path;  // the file to start, when Ready
};

// The settings' default ("c:\windows\calc.exe", any case, either slash)
// starts the first desktop calculator found on searchPath.
// searchPath: the PATH to look for calculators and bare names in.
ShellTarget ResolveShellProgram(const QString& stored, const QString& searchPath);

// "&Run Shell Program...": starts the program the settings name, or brings
// forward the one started from here while it runs; a failure is told in a
// message box over the given window.
class ShellProgram {
  Q_DECLARE_TR_FUNCTIONS(ShellProgram)

 public:
  void Run(QWidget* window);

 private:
  qint64 pid_ = 0;    // the program started from here, 0 before the first start
  QString started_;  // the setting it was started for
};

}  // namespace tavolen::ui
