// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program as a whole: the main window and every window it opens, the
// commands that reach beyond the main window, F1 and the pop-up keys in
// every window, and the program's end with its one write of the settings.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "ui/shell_program.h"

namespace tavolen::platform {
class SingleInstance;
}

namespace tavolen::ui {

class FrmMain;
class FrmMetricTable;
class FrmPhysConst;
class FrmSetOpt;
class FrmSmall;
class HelpWindow;
class MainPosition;

class Application : public QObject {
  Q_OBJECT

 public:
  // Makes the main window at its stored place, not shown yet.
  Application();
  ~Application() override;

  // A second start brings this one forward; SIGTERM, SIGINT, SIGHUP and a
  // logout close the program as its close box does.
  void EndWith(platform::SingleInstance& instance);

  FrmMain& main() const { return *main_; }

  // The table windows: loaded on first use, shown without blocking.
  void ShowPhysConst();
  void ShowMetricTable();
  // The options dialog, modal (File menu) or modeless (pop-up menu); an
  // open one is brought forward instead of opening a second.
  void ShowOptions(bool modal);
  // The compact view in the main window's place.
  void ShowSmall();
  // The help window at a page (HelpWindow::kContents, kHelpOnHelp).
  void ShowHelp(const QString& page);
  // The About window, modal.
  void ShowAbout();
  void RunShellProgram();
  // "&Back..." of a table window: the main window forward.
  void BackFromTable();
  // Restored if minimised, raised and active: a second start asks for this.
  void BringForward();
  // The Exit commands: asks, and with Yes ends without writing anything.
  void ConfirmExit();
  // The close box: closes the windows, writes the number of decimal
  // places, the clock and the position, and ends.
  void ExitApplication();
  // Loads, hidden, the table windows the settings ask for.
  void PreloadTables();

  FrmPhysConst* physConst() const { return physConst_.get(); }
  FrmMetricTable* metricTable() const { return metricTable_.get(); }
  FrmSetOpt* options() const;
  FrmSmall* compactView() const;
  HelpWindow* help() const;
  // True once the program has been told to end.
  bool HasEnded() const { return ending_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Connect();
  void LoadPhysConst();
  void LoadMetricTable();
  void CloseWindows();
  void Quit();
  void RefreshResult(int decimalPlaces);
  bool PopupKey(QObject* watched, QEvent* event);

  std::unique_ptr<FrmMain> main_;
  MainPosition* position_ = nullptr;  // owned by the main window
  std::unique_ptr<FrmPhysConst> physConst_;
  std::unique_ptr<FrmMetricTable> metricTable_;
  QPointer<FrmSetOpt> options_;
  QPointer<FrmSmall> small_;
  QPointer<HelpWindow> help_;
  QPointer<QWidget> about_;
  ShellProgram shell_;
  bool ending_ = false;
};

}  // namespace tavolen::ui
