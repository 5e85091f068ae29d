// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Scripted desktop services: message boxes answer from a queue and are
// recorded in order; nothing blocks and nothing reaches outside the test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "platform/window_manager.h"

namespace tavolen::testing {

class FakeServices : public platform::Services, public platform::WindowSystem {
 public:
  FakeServices() {
    EXPECT_TRUE(folder.isValid());
    programDirectory = folder.path();
    platform::InstallWindowSystem(this);
  }
  ~FakeServices() override { platform::InstallWindowSystem(nullptr); }

  platform::Answer ShowMessage(QWidget*, const platform::Message& message) override {
    asked.push_back(message);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected message box: \"" << message.text.toStdString() << "\"";
      return platform::Answer::Cancel;
    }
    platform::Answer answer = answers.front();
    answers.pop_front();
    if (onMessage) onMessage();
    return answer;
  }
  void Beep() override { ++beeps; }
  int ScreenWidthPixels() const override { return screenWidth; }
  void SetTopmost(QWidget* window, bool on) override { topmost.push_back({window, on}); }
  void SetFrameHints(QWidget* window, const platform::MotifHints& hints) override {
    frameHints.push_back({window, hints});
  }
  QString TimeOfDay() const override { return time; }
  QString ProgramDirectory() const override { return programDirectory; }
  QString InstancePath() const override { return folder.filePath(QStringLiteral("instance")); }

  QString ClipboardText() const override { return clipboard; }
  void SetClipboardText(const QString& text) override {
    clipboard = text;
    ++clipboardWrites;
  }
  QString ChooseFile(QWidget*, const platform::FileRequest& request) override {
    fileRequests.push_back(request);
    return chosenFile;
  }

  platform::ProgramStart StartProgram(const QString& path) override {
    started.push_back(path);
    if (!startError.isEmpty()) return {false, 0, startError};
    running.insert(nextPid);
    return {true, nextPid++, {}};
  }
  bool ProgramRunning(qint64 pid) const override { return running.count(pid) != 0; }
  bool ActivateProgramWindow(qint64 pid) override {
    activated.push_back(pid);
    return true;
  }
  QString LongestTimeOfDay() const override { return longestTime; }
  QMargins FrameBeforeShow(QWidget*) override { return {}; }  // offscreen: no frame
  void AskFrame(QWidget* window, const platform::MotifHints& hints) override {
    frameQuestions.push_back({window, hints});
  }

  QString IniPath() const { return folder.filePath(QStringLiteral("tavoln.ini")); }

  QTemporaryDir folder;  // this test's own program directory
  std::deque<platform::Answer> answers;
  std::vector<platform::Message> asked;
  std::function<void()> onMessage;  // runs while a box would be open
  int beeps = 0;
  int screenWidth = 1024;
  QString time = QStringLiteral("3:07:45 PM");
  QString programDirectory;
  struct TopmostCall {
    QWidget* window;
    bool on;
  };
  std::vector<TopmostCall> topmost;
  struct FrameHintsCall {
    QWidget* window;
    platform::MotifHints hints;
  };
  std::vector<FrameHintsCall> frameHints;
  std::vector<FrameHintsCall> frameQuestions;  // AskFrame: the hints it came with
  QString clipboard;  // plain text; empty is an empty clipboard
  int clipboardWrites = 0;
  QString chosenFile;  // what the file chooser answers; empty is Cancel
  std::vector<platform::FileRequest> fileRequests;
  // Programs "started": the paths asked for; each start runs until the test
  // takes its pid out of running.
  std::vector<QString> started;
  QString startError;  // non-empty: the start fails with this description
  qint64 nextPid = 4242;
  std::set<qint64> running;
  std::vector<qint64> activated;
  QString longestTime = QStringLiteral("12:59:59 PM");
};

}  // namespace tavolen::testing
