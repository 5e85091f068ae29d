// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The converter window: three lists, the value box, the result label, the
// icon and the clock; its menus; start-up and closing of the program.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace tavolen {
struct Quantity;
}
namespace tavolen::platform {
enum class Icon;
class ManagedWindow;
}

namespace tavolen::ui {

class AppWatcher;
class FrmMetricTable;
class FrmPhysConst;
class FrmSetOpt;
class FrmSmall;
class HelpWindow;

class FrmMain : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the settings, builds the quantity list and places the window.
  explicit FrmMain(QWidget* parent = nullptr);
  ~FrmMain() override;

  void Calculate();
  void CheckSelection();
  void ShowResult(double result);
  void BuildQuantityList();
  void ApplyClock();
  void PreloadTables();
  void ConfirmExit();
  void ExitApplication();
  // Restored if minimised, raised and active: a second start asks for this.
  void BringForward();

  // The table windows: loaded on first use, shown without blocking.
  void ShowPhysConst();
  void ShowMetricTable();
  // The options dialog, modal (File menu) or modeless (pop-up menu); an
  // open one is brought forward instead of opening a second.
  void ShowOptions(bool modal);
  // The quantities dialog's choice: the three lists and the value box
  // emptied, the chosen quantities (catalogue display names) offered again.
  void OfferQuantities(const QStringList& displayNames);

  // The clipboard commands of both menus and the double clicks.
  void CopyResult();
  void PasteValue();
  // Starts the shell program, or brings forward the one started from here.
  void RunShellProgram();
  // The compact view in this window's place, and back.
  void ShowSmall();
  void ReturnFromSmall();
  // "&Back..." of a table window.
  void BackFromTable();
  // The help window at a page (HelpWindow::kContents, kHelpOnHelp).
  void ShowHelp(const QString& page);
  // The About window, modal.
  void ShowAbout();

  FrmPhysConst* physConst() const { return physConst_.get(); }
  FrmSmall* compactView() const;
  HelpWindow* help() const;
  FrmMetricTable* metricTable() const { return metricTable_.get(); }
  FrmSetOpt* options() const;

  // True once the program has been told to end.
  bool HasEnded() const { return ending_; }
  const QString& selectionText() const { return selectionText_; }
  const QString& finalUnitText() const { return finalUnitText_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void LoadPosition();
  void PlaceFrame();
  QPoint FramePosition() const;
  void ApplyTopmost();
  void SetClock(bool on);
  void SetAlwaysOnTop(bool on);
  void RunQuantityConversion(const Quantity& quantity);
  void ReportFailure(const QString& message);
  void cboquantity_Click();
  void txtunit1_Change(const QString& text);
  void tmr1_Timer();
  void Quit();
  void LoadPhysConst();
  void LoadMetricTable();
  void CloseWindows();
  void PlaceClock();
  void ShellFailure(const QString& text, const QString& title, platform::Icon icon);
  void OnAppEvent(QObject* watched, QEvent* event, bool* handled);
  // The pop-up menu mnuview2, its top-left corner at a global point.
  void OpenPopupMenu(QPoint at);

  QComboBox* cboquantity_ = nullptr;
  QComboBox* cbounit1_ = nullptr;
  QComboBox* cbounit2_ = nullptr;
  QLineEdit* txtunit1_ = nullptr;
  QLabel* lblconv_ = nullptr;
  QLabel* lblclock_ = nullptr;
  QLabel* image1_ = nullptr;
  QTimer* tmr1_ = nullptr;
  QAction* clockOn_ = nullptr;
  QAction* clockOff_ = nullptr;
  QAction* topOn_ = nullptr;
  QAction* topOff_ = nullptr;
  QAction* mnusmall_ = nullptr;
  QMenu* mnuview2_ = nullptr;

  platform::ManagedWindow* wm_ = nullptr;
  std::unique_ptr<AppWatcher> appWatcher_;
  std::unique_ptr<FrmPhysConst> physConst_;
  std::unique_ptr<FrmMetricTable> metricTable_;
  QPointer<FrmSetOpt> options_;
  QPointer<FrmSmall> small_;
  QPointer<HelpWindow> help_;
  QPointer<QWidget> about_;
  qint64 shellPid_ = 0;  // the shell program started from here, 0 before the first start
  QString shellStarted_;  // the setting it was started for
  // Activation recomputes at start-up and when the user comes back from
  // another window of the program; not from a message box or another program.
  bool recomputeOnActivate_ = true;

  QString selectionText_;
  QString finalUnitText_;

  // The stored position, kept as written when the window has not moved, so
  // that twips that fall between pixels are not rounded away.
  QPoint loadedTwips_;
  QPoint loadedPixels_;
  bool placed_ = false;
  bool frameMended_ = false;
  bool ending_ = false;
  bool releaseEndsDoubleClick_ = false;
};

}  // namespace tavolen::ui
