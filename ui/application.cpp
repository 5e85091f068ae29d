// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/application.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>
#include <string>

#include "platform/platform.h"
#include "platform/single_instance.h"
#include "platform/termination.h"
#include "platform/window_manager.h"
#include "settings/keys.h"
#include "settings/settings.h"
#include "ui/accessibility.h"
#include "ui/frmmain.h"
#include "ui/frmme.h"
#include "ui/frmmetrictable.h"
#include "ui/frmphysconst.h"
#include "ui/frmsetopt.h"
#include "ui/frmsmall.h"
#include "ui/helpwindow.h"
#include "ui/main_position.h"

namespace tavolen::ui {
namespace {

void Forward(QWidget* window) { platform::ManagedWindow::Of(window)->BringForward(); }

}  // namespace

Application::Application() : main_(std::make_unique<FrmMain>()) {
  position_ = new MainPosition(main_.get());
  Connect();
  // Sees every event of the program before its receiver; removed first
  // thing in the destructor: no event can reach a window being destroyed.
  qApp->installEventFilter(this);
}

Application::~Application() {
  qApp->removeEventFilter(this);
  CloseWindows();
  delete small_.data();
  main_.reset();
}

void Application::Connect() {
  FrmMain* main = main_.get();
  const MainCommands& c = main->commands();
  auto on = [this](QAction* action, auto slot) { connect(action, &QAction::triggered, this, slot); };
  on(c.physConst, &Application::ShowPhysConst);
  on(c.metricTable, &Application::ShowMetricTable);
  on(c.options, [this] { ShowOptions(true); });
  on(c.optionsModeless, [this] { ShowOptions(false); });
  on(c.shell, &Application::RunShellProgram);
  on(c.small, &Application::ShowSmall);
  on(c.smallPopup, &Application::ShowSmall);
  on(c.help, [this] { ShowHelp(QString::fromLatin1(HelpWindow::kContents)); });
  on(c.helpOnHelp, [this] { ShowHelp(QString::fromLatin1(HelpWindow::kHelpOnHelp)); });
  on(c.about, &Application::ShowAbout);
  on(c.exit, &Application::ConfirmExit);
  on(c.exitPopup, &Application::ConfirmExit);
  connect(main, &FrmMain::closeRequested, this, &Application::ExitApplication);
  connect(main, &FrmMain::showing, position_, &MainPosition::BeforeMap);
  connect(main, &FrmMain::firstPainted, this, &Application::PreloadTables);
}

void Application::EndWith(platform::SingleInstance& instance) {
  connect(&instance, &platform::SingleInstance::activationRequested, this, &Application::BringForward);
  auto* termination = new platform::TerminationSignals(this);
  connect(termination, &platform::TerminationSignals::terminationRequested, this, &Application::ExitApplication);
  // A logout ends the program like its close box.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &Application::ExitApplication);
}

// ---- the windows ---------------------------------------------------------------

void Application::PreloadTables() {
  // The keys come from the start's read of the file.
  if (!metricTable_ && keys::ReadFlag(keys::kLoadMetricTable)) LoadMetricTable();
  if (!physConst_ && keys::ReadFlag(keys::kLoadPhysicalTable)) LoadPhysConst();
}

void Application::LoadPhysConst() {
  if (physConst_) return;
  physConst_ = std::make_unique<FrmPhysConst>(main_.get());
  connect(physConst_.get(), &FrmPhysConst::backToMain, this, &Application::BackFromTable);
}

void Application::LoadMetricTable() {
  if (metricTable_) return;
  metricTable_ = std::make_unique<FrmMetricTable>(main_.get());
  connect(metricTable_.get(), &FrmMetricTable::backToMain, this, &Application::BackFromTable);
}

void Application::ShowPhysConst() {
  LoadPhysConst();
  physConst_->ShowForward();
}

void Application::ShowMetricTable() {
  LoadMetricTable();
  metricTable_->ShowForward();
}

void Application::BackFromTable() {
  // While the compact view stands in for the main window, it is left first:
  // only one of the two is on the screen.
  if (small_) small_->close();  // gives the main window back
  Forward(main_.get());
}

void Application::ShowOptions(bool modal) {
  if (options_) {  // one dialog at a time
    Forward(options_);
    return;
  }
  auto* dialog = new FrmSetOpt(main_.get());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &FrmSetOpt::quantitiesChosen, main_.get(), &FrmMain::OfferQuantities);
  connect(dialog, &FrmSetOpt::decimalPlacesChosen, this, &Application::RefreshResult);
  if (main_->alwaysOnTop()) platform::ManagedWindow::Of(dialog)->SetTopmost(true);  // above the main window
  options_ = dialog;
  if (modal) {
    dialog->exec();
  } else {
    dialog->setModal(false);
    dialog->show();
  }
}

void Application::RefreshResult(int places) {
  decimalPlaces = static_cast<std::int16_t>(places);
  main_->Calculate();
}

void Application::ShowSmall() {
  if (small_) return;
  small_ = new FrmSmall(main_->CompactTexts());
  connect(small_, &FrmSmall::returned, this, [this] { Forward(main_.get()); });
  Forward(small_);
  main_->hide();
}

void Application::ShowHelp(const QString& page) {
  // While a modal window is up only its own windows take input, so the help
  // then opens as one of them.
  QWidget* modal = QApplication::activeModalWidget();
  if (!help_) {
    help_ = new HelpWindow(modal);
  } else if (modal && help_->parentWidget() != modal && help_ != modal) {
    const bool shown = help_->isVisible();
    help_->setParent(modal, Qt::Window);
    if (shown) help_->show();
  }
  help_->setWindowIcon(main_->windowIcon());
  platform::ManagedWindow::Of(help_)->SetTopmost(main_->alwaysOnTop());
  help_->Open(page);
}

void Application::ShowAbout() {
  if (about_) return;
  FrmMe about(main_.get());
  about_ = &about;
  if (main_->alwaysOnTop()) platform::ManagedWindow::Of(&about)->SetTopmost(true);
  about.exec();
}

void Application::RunShellProgram() { shell_.Run(main_.get()); }

void Application::BringForward() {
  // While the compact view stands in for the main window, it is the one to
  // bring forward: the two are never on the screen together.
  Forward(small_ ? static_cast<QWidget*>(small_.data()) : main_.get());
}

FrmSetOpt* Application::options() const { return options_; }
FrmSmall* Application::compactView() const { return small_; }
HelpWindow* Application::help() const { return help_; }

void Application::CloseWindows() {
  metricTable_.reset();
  if (about_) about_->close();
  physConst_.reset();
  delete help_.data();  // the help closes with the program
}

// ---- the end ------------------------------------------------------------------

void Application::ConfirmExit() {
  auto& services = platform::Current();
  services.Beep();
  const platform::Answer answer = services.ShowMessage(
      main_.get(), {tr("Are you sure you want to exit Tavolen 2.0?"), tr("See Ya!"),
                    platform::Icon::Stop, platform::Buttons::YesNoCancel, platform::Answer::Yes});
  if (answer == platform::Answer::Yes) Quit();  // at once: nothing is written
}

void Application::ExitApplication() {
  if (ending_) return;
  CloseWindows();
  const placement::Twips at = position_->ToWrite();
  const std::string places = std::to_string(decimalPlaces);
  const std::string left = std::to_string(at.left);
  const std::string top = std::to_string(at.top);
  // One replacement of the file: a kill leaves the old position or the new.
  WriteINIKeys(keys::kLeft.section, {{keys::kNumericFormatting.name, places},
                                     {keys::kClock.name, main_->clockOn() ? "1" : "0"},
                                     {keys::kLeft.name, left},
                                     {keys::kTop.name, top}});
  Quit();
}

void Application::Quit() {
  ending_ = true;
  main_->StopClock();
  QCoreApplication::exit(0);
}

// ---- F1, the pop-up keys, activation -----------------------------------------

bool Application::PopupKey(QObject* watched, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  // F1 anywhere in the program opens the help at its contents.
  if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
    ShowHelp(QString::fromLatin1(HelpWindow::kContents));
    return true;
  }
  // Shift+F10 and the Menu key open the pop-up menu a right click opens:
  // the main window's at the focused control; in the other windows the
  // focused control's own. An open menu or list keeps them.
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!IsPopupMenuKey(key) || widget == nullptr || widget->window()->windowType() == Qt::Popup) return false;
  QWidget* window = widget->window();
  QWidget* focus = window->focusWidget() ? window->focusWidget() : widget;
  if (window != main_.get()) return OpenOwnPopupMenu(focus);
  main_->OpenPopupMenuAt(focus);
  return true;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (PopupKey(watched, event)) return true;
      break;
    case QEvent::ContextMenu:
      // The Menu key's own request, which some platforms send after the
      // key: the key has opened the menu already.
      if (auto* widget = qobject_cast<QWidget*>(watched);
          widget != nullptr && widget->window() == main_.get() &&
          static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        return true;
      break;
    case QEvent::WindowActivate: {
      // Coming back to the main window from another of the program's windows
      // recomputes; from a message box it does not. (The window that
      // becomes active hears of it before the one that was.)
      auto* widget = qobject_cast<QWidget*>(watched);
      const bool passing = widget && (widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip);
      if (widget && widget->isWindow() && widget != main_.get() && !passing)  // an open list or menu is no window of its own
        main_->RecomputeOnActivation(qobject_cast<QMessageBox*>(widget) == nullptr);
      break;
    }
    case QEvent::ApplicationStateChange:
      if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        main_->RecomputeOnActivation(false);  // another program had the focus
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tavolen::ui
