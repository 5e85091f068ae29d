// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The desktop services on Qt.
#pragma once

#include <QHash>
#include <QLocale>

#include "platform.h"

namespace tavolen::platform {

class QtServices : public Services {
 public:
  Answer ShowMessage(QWidget* owner, const Message& message) override;
  void Beep() override;
  int ScreenWidthPixels() const override;
  QString TimeOfDay() const override;
  QString ProgramDirectory() const override;
  QString InstancePath() const override;
  QString ClipboardText() const override;
  void SetClipboardText(const QString& text) override;
  QString ChooseFile(QWidget* owner, const FileRequest& request) override;
  ProgramStart StartProgram(const QString& path) override;
  bool ProgramRunning(qint64 pid) const override;
  bool ActivateProgramWindow(qint64 pid) override;
  QString LongestTimeOfDay() const override;

 private:
  QHash<qint64, QString> started_;  // the path each started program was run from
};

// The longest text the format gives for a time of day.
QString LongestTimeOfDay(const QLocale& locale, const QString& format);

// The user's time format with seconds and without a time-zone name.
QString TimeFormatWithSeconds(const QLocale& locale);

}  // namespace tavolen::platform
