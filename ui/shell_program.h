// What "&Run Shell Program..." starts: the stored path as it stands, or for
// the settings' default the desktop's own calculator.
#pragma once

#include <QString>
#include <QStringList>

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

// The calculators looked for on PATH, in this order.
QStringList DesktopCalculators();

// True for "c:\windows\calc.exe" in any case, with either slash.
bool IsDefaultShellProgram(const QString& stored);

// searchPath: the PATH to look for calculators and bare names in.
ShellTarget ResolveShellProgram(const QString& stored, const QString& searchPath);

}  // namespace tavolen::ui
