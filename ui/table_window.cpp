// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "table_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

#include "platform/window_manager.h"
#include "ui/accessibility.h"

namespace tavolen::ui {
namespace {

// A check mark, as the main window's On/Off items have; no action group,
// which would draw radio bullets: the menus keep exactly one checked.
QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  a->setCheckable(true);
  return a;
}

// Beside the main window (below it or to its right), kept on the usable
// area of the main window's screen.
QPoint FirstPlace(const QWidget* mainWindow, QSize outer, bool rightOfMain) {
  constexpr int kGap = 8;
  const QRect main = mainWindow->frameGeometry();
  const QPoint place = rightOfMain ? QPoint(main.right() + 1 + kGap, main.top())
                                   : QPoint(main.left(), main.bottom() + 1 + kGap);
  const QScreen* screen = mainWindow->screen();
  return screen ? platform::KeptInside(place, outer, screen->availableGeometry()) : place;
}

void SetTableOnTop(platform::ManagedWindow* window, const TableMenus& menus, bool on) {
  menus.on->setChecked(on);
  menus.off->setChecked(!on);
  window->SetTopmost(on);
}

}  // namespace

void TableMenus::CheckSize(int index) const {
  full->setChecked(index == 0);
  small->setChecked(index != 0);
}

TableMenus BuildTableMenus(QMainWindow* window, const char* backName, std::function<void()> back,
                           std::function<void(int)> sizeClick) {
  ReadMenus();
  auto* managed = new platform::ManagedWindow(window, platform::Frame::Standard);
  TableMenus m;
  QMenuBar* bar = window->menuBar();
  m.back = bar->addAction(QCoreApplication::translate("TableMenus", "&Back..."));
  m.back->setObjectName(QString::fromLatin1(backName));

  QMenu* size = bar->addMenu(QCoreApplication::translate("TableMenus", "&Size"));
  size->setObjectName(QStringLiteral("mnusize"));
  m.full = Item(size, "mnusizesize0", QCoreApplication::translate("TableMenus", "&Full Table"));
  m.small = Item(size, "mnusizesize1", QCoreApplication::translate("TableMenus", "&Small"));
  m.CheckSize(1);

  QMenu* always = bar->addMenu(QCoreApplication::translate("TableMenus", "&Always on top"));
  always->setObjectName(QStringLiteral("mnualways"));
  m.on = Item(always, "mnualwaysonoff0", QCoreApplication::translate("TableMenus", "O&n"));
  m.off = Item(always, "mnualwaysonoff1", QCoreApplication::translate("TableMenus", "O&ff"));
  m.off->setChecked(true);

  QObject::connect(m.back, &QAction::triggered, window, [window, back] {
    back();
    window->hide();
  });
  QObject::connect(m.full, &QAction::triggered, window, [sizeClick] { sizeClick(0); });
  QObject::connect(m.small, &QAction::triggered, window, [sizeClick] { sizeClick(1); });
  QObject::connect(m.on, &QAction::triggered, window, [managed, m] { SetTableOnTop(managed, m, true); });
  QObject::connect(m.off, &QAction::triggered, window, [managed, m] { SetTableOnTop(managed, m, false); });
  return m;
}

bool ScrollByKey(QScrollBar* bar, const QKeyEvent* key) {
  if (!bar->isVisible() || key->modifiers() != Qt::NoModifier) return false;
  QAbstractSlider::SliderAction action;
  switch (key->key()) {
    case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
    case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
    default: return false;
  }
  bar->triggerAction(action);
  return true;
}

TableWindow::TableWindow(const QWidget* mainWindow, const char* name, const QString& title, bool rightOfMain)
    : mainWindow_(mainWindow), client_(new QWidget(this)), rightOfMain_(rightOfMain) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
  if (mainWindow_ != nullptr) setWindowIcon(mainWindow_->windowIcon());
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);
}

TableWindow::~TableWindow() = default;

QScrollBar* TableWindow::AddScrollBar(int maximum, int singleStep, int pageStep, QRect pixels) {
  vscroll1_ = new QScrollBar(Qt::Vertical, client_);
  vscroll1_->setObjectName(QStringLiteral("VScroll1"));
  vscroll1_->setRange(0, maximum);
  vscroll1_->setSingleStep(singleStep);
  vscroll1_->setPageStep(pageStep);
  vscroll1_->setTracking(true);
  vscroll1_->setGeometry(pixels);
  NameTableScrollBar(vscroll1_);
  return vscroll1_;
}

void TableWindow::BuildMenus(const char* backName) {
  menus_ = BuildTableMenus(this, backName, [this] { emit backToMain(); }, [this](int index) { mnusizesize_Click(index); });
  outerSize_ = platform::ManagedWindow::Of(this);
  mnusizesize_Click(1);
}

void TableWindow::ShowForward() { ShowTableForward(this, mainWindow_, rightOfMain_, placed_); }

void TableWindow::keyPressEvent(QKeyEvent* event) {
  if (ScrollByKey(vscroll1_, event)) return;
  if (event->keyCombination() == QKeyCombination(Qt::Key_Escape)) {
    menus_.back->trigger();  // closes it as "&Back..." does, the main window forward
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void ShowTableForward(QWidget* window, const QWidget* mainWindow, bool rightOfMain, bool& placed) {
  platform::ManagedWindow* managed = platform::ManagedWindow::Of(window);
  if (!placed && mainWindow != nullptr) {
    managed->MoveOuter(FirstPlace(mainWindow, managed->outerSize(), rightOfMain));
    placed = true;
  }
  managed->BringForward();
}

}  // namespace tavolen::ui
