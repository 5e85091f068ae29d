// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The converter window: three lists, the value box, the result label, the
// icon and the clock, and its menus. The commands that reach beyond it are
// the application's (ui/application.h), which connects to their actions.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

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
class ManagedWindow;
}

namespace tavolen::ui {

struct SmallTexts;

// One action per command, shared where the menu bar and the pop-up menu
// carry the same command. The two "&Set Options..." differ (modal and
// modeless), and so do the two "&Small..." (only the menu bar's greys) and
// the two Exits (their captions).
struct MainCommands {
  QAction* physConst = nullptr;
  QAction* metricTable = nullptr;
  QAction* options = nullptr;          // modal
  QAction* optionsModeless = nullptr;  // the pop-up menu's
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QAction* shell = nullptr;
  QAction* small = nullptr;
  QAction* smallPopup = nullptr;
  QAction* help = nullptr;
  QAction* helpOnHelp = nullptr;
  QAction* about = nullptr;
  QAction* exit = nullptr;
  QAction* exitPopup = nullptr;
};

class FrmMain : public QMainWindow {
  Q_OBJECT

 public:
  // Loads the settings and builds the quantity list; placed by the caller.
  explicit FrmMain(QWidget* parent = nullptr);
  ~FrmMain() override;

  void Calculate();
  void CheckSelection();
  void ShowResult(double result);
  void BuildQuantityList();
  void ApplyClock();
  // The quantities dialog's choice: the three lists and the value box
  // emptied, the chosen quantities (catalogue display names) offered again.
  void OfferQuantities(const QStringList& displayNames);

  // The clipboard commands of both menus and the double clicks.
  void CopyResult();
  void PasteValue();

  const MainCommands& commands() const { return commands_; }
  bool alwaysOnTop() const;
  bool clockOn() const;
  // What the compact view shows: the controls' texts now.
  SmallTexts CompactTexts() const;
  // The pop-up menu mnuview2 for the keyboard, at the focused control.
  void OpenPopupMenuAt(QWidget* focus);
  // Whether the next activation recomputes: after another window of the
  // program, not after a message box or another program.
  void RecomputeOnActivation(bool on) { recomputeOnActivate_ = on; }
  // The clock stops with the program.
  void StopClock();

  const QString& selectionText() const { return selectionText_; }
  const QString& finalUnitText() const { return finalUnitText_; }

 signals:
  // The close box, the window manager or a logout: the program ends.
  void closeRequested();
  // Shown, before the native window maps: the place it maps at is set then.
  void showing();
  // The first paint, once: the table windows may be preloaded then.
  void firstPainted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ApplyTopmost();
  void SetClock(bool on);
  void SetAlwaysOnTop(bool on);
  void RunQuantityConversion(const Quantity& quantity);
  void ReportFailure(const QString& message);
  void cboquantity_Click();
  void txtunit1_Change(const QString& text);
  void tmr1_Timer();
  void PlaceClock();
  bool ControlEvent(QEvent* event);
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
  QMenu* mnuview2_ = nullptr;
  MainCommands commands_;

  platform::ManagedWindow* wm_ = nullptr;
  // Activation recomputes at start-up and when the user comes back from
  // another window of the program; not from a message box or another program.
  bool recomputeOnActivate_ = true;
  bool painted_ = false;

  QString selectionText_;
  QString finalUnitText_;
  bool releaseEndsDoubleClick_ = false;
};

}  // namespace tavolen::ui
