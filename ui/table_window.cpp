// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "table_window.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/platform.h"
#include "ui/bring_forward.h"
#include "ui/frmmain.h"
#include "ui/frmsmall.h"

namespace tavolen::ui {
namespace {

QAction* Item(QMenu* menu, QActionGroup* group, const char* name, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  a->setCheckable(true);
  group->addAction(a);  // exclusive: exactly one checked
  return a;
}

// Shown, restored if minimised, raised and active.
// The main window forward. While the compact view stands in for it, that
// view is left first: only one of the two is on the screen.
void BackToMain(QWidget* mainWindow) {
  if (auto* main = qobject_cast<FrmMain*>(mainWindow); main != nullptr && main->compactView() != nullptr)
    main->compactView()->close();  // gives the main window back
  BringForward(mainWindow);
}

// Beside the main window (below it or to its right), kept on the main
// window's screen.
QPoint FirstPlace(const QWidget* mainWindow, QSize outer, bool rightOfMain) {
  constexpr int kGap = 8;
  const QRect main = mainWindow->frameGeometry();
  QPoint place = rightOfMain ? QPoint(main.right() + 1 + kGap, main.top())
                             : QPoint(main.left(), main.bottom() + 1 + kGap);
  const QScreen* screen = mainWindow->screen();
  if (screen == nullptr) return place;
  const QRect area = screen->availableGeometry();
  place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
  place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  return place;
}

void SetTableOnTop(QWidget* window, const TableMenus& menus, bool on) {
  (on ? menus.on : menus.off)->setChecked(true);
  platform::Current().SetTopmost(window, on);
}

void BackFromTable(QWidget* window, QWidget* mainWindow) {
  if (mainWindow != nullptr) BackToMain(mainWindow);
  window->hide();
}

}  // namespace

TableMenus BuildTableMenus(QMainWindow* window, const char* backName, QWidget* mainWindow,
                           std::function<void(int)> sizeClick) {
  TableMenus m;
  QMenuBar* bar = window->menuBar();
  m.back = bar->addAction(QStringLiteral("&Back..."));
  m.back->setObjectName(QString::fromLatin1(backName));

  QMenu* size = bar->addMenu(QStringLiteral("&Size"));
  size->setObjectName(QStringLiteral("mnusize"));
  auto* sizes = new QActionGroup(window);
  m.full = Item(size, sizes, "mnusizesize0", QStringLiteral("&Full Table"));
  m.small = Item(size, sizes, "mnusizesize1", QStringLiteral("&Small"));
  m.small->setChecked(true);

  QMenu* always = bar->addMenu(QStringLiteral("&Always on top"));
  always->setObjectName(QStringLiteral("mnualways"));
  auto* onOff = new QActionGroup(window);
  m.on = Item(always, onOff, "mnualwaysonoff0", QStringLiteral("O&n"));
  m.off = Item(always, onOff, "mnualwaysonoff1", QStringLiteral("O&ff"));
  m.off->setChecked(true);

  QObject::connect(m.back, &QAction::triggered, window, [window, mainWindow] { BackFromTable(window, mainWindow); });
  QObject::connect(m.full, &QAction::triggered, window, [sizeClick] { sizeClick(0); });
  QObject::connect(m.small, &QAction::triggered, window, [sizeClick] { sizeClick(1); });
  QObject::connect(m.on, &QAction::triggered, window, [window, m] { SetTableOnTop(window, m, true); });
  QObject::connect(m.off, &QAction::triggered, window, [window, m] { SetTableOnTop(window, m, false); });
  return m;
}

OuterSize::OuterSize(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

void OuterSize::Set(QSize outer, QSize minimumClient) {
  outer_ = outer;
  minimumClient_ = minimumClient;
  Apply();
}

QMargins OuterSize::Frame() const {
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr || !window_->isVisible()) return applied_;  // unknown: keep the last
  // Shown again, the window is framed anew a moment after it is mapped; until
  // then it reports no frame, and the one it had is the better guess.
  const QMargins frame = handle->frameMargins();
  return frame.isNull() ? applied_ : frame;
}

void OuterSize::Apply() {
  if (!outer_.isValid()) return;
  applied_ = Frame();
  const QSize client(outer_.width() - applied_.left() - applied_.right(),
                     outer_.height() - applied_.top() - applied_.bottom());
  window_->setFixedSize(client.expandedTo(minimumClient_));
}

bool OuterSize::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        // The frame comes with the window manager's answer to the mapping.
        QTimer::singleShot(0, this, [this] {
          if (Frame() != applied_) Apply();
        });
        [[fallthrough]];
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate:
        if (window_->isVisible() && Frame() != applied_) Apply();
        break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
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

void ShowTableForward(QWidget* window, QWidget* mainWindow, QSize outer, bool rightOfMain, bool& placed) {
  if (!placed && mainWindow != nullptr) {
    window->move(FirstPlace(mainWindow, outer, rightOfMain));
    placed = true;
  }
  BringForward(window);
}

}  // namespace tavolen::ui
