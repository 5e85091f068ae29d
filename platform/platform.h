// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The services the windows need from the desktop, what the user sees of it:
// message boxes, the beep, the screen, the clipboard, the file chooser,
// starting programs, the time of day, where the program lives, and the name
// under which one instance per user runs. Tests install a scripted
// implementation; the program installs QtServices. What the window manager
// is told about the windows' frames is window_manager's.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tavolen::platform {

enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// What the open-file chooser offers and requires.
struct FileRequest {
  QString title;
  QString startFolder;
  QString filterName;     // e.g. "Executable Files"
  QStringList patterns;   // name patterns the filter offers, e.g. "*.exe"
  bool executables = false;  // the filter also offers files the user may run
};

// How a start of another program went.
struct ProgramStart {
  bool started = false;
  qint64 pid = 0;
  QString error;  // the system's description when it did not start
};

struct Message {
  QString text;
  QString title;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  Answer defaultButton = Answer::Ok;
};

class Services {
 public:
  virtual ~Services() = default;
  // Modal: returns only when the user has answered.
  virtual Answer ShowMessage(QWidget* owner, const Message& message) = 0;
  virtual void Beep() = 0;
  virtual int ScreenWidthPixels() const = 0;
  // Local time with hours, minutes and seconds, in the user's format.
  virtual QString TimeOfDay() const = 0;
  // The directory of the running executable.
  virtual QString ProgramDirectory() const = 0;
  // Where the single-instance lock and socket live (a path without suffix).
  virtual QString InstancePath() const = 0;

  // Plain text only: a clipboard that holds no text reads as empty.
  virtual QString ClipboardText() const = 0;
  virtual void SetClipboardText(const QString& text) = 0;
  // Modal open-file chooser; the chosen file must exist. Empty when cancelled.
  virtual QString ChooseFile(QWidget* owner, const FileRequest& request) = 0;

  // Starts the program file at path on its own, with no arguments and no
  // shell in between: the path names one file, never a command line.
  virtual ProgramStart StartProgram(const QString& path) = 0;
  // Whether a program this one started is still running.
  virtual bool ProgramRunning(qint64 pid) const = 0;
  // Restores and activates the top-level window of a program StartProgram
  // started (found by its process, else by the program it runs); false
  // when it has none or the desktop does not allow it (Wayland).
  virtual bool ActivateProgramWindow(qint64 pid) = 0;
  // The longest time of day TimeOfDay can show in the user's format.
  virtual QString LongestTimeOfDay() const = 0;
};

// The installed services; not owned. Set once before the first window opens.
Services& Current();
void Install(Services* services);

}  // namespace tavolen::platform
