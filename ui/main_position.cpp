// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/main_position.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "platform/window_manager.h"
#include "ui/twips.h"

namespace tavolen::ui {
namespace {

placement::Rect Plain(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

// A title bar's height when the frame is not known yet.
constexpr int kTitleGuess = 20;

// Where the frame goes: the stored place, or on the nearest screen when no
// part of its title bar would be on any.
QPoint Reachable(QPoint outer, const QWidget* window, const platform::ManagedWindow* wm) {
  std::vector<placement::Rect> screens, usable;
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens.push_back(Plain(screen->geometry()));
    usable.push_back(Plain(screen->availableGeometry()));
  }
  const QMargins frame = wm->FrameMargins();
  const QSize client = window->isVisible() ? window->size() : window->sizeHint().expandedTo(window->minimumSize());
  const placement::Rect rect{outer.x(), outer.y(), client.width() + frame.left() + frame.right(),
                             client.height() + frame.top() + frame.bottom()};
  const placement::Point at =
      placement::OnSomeScreen(rect, frame.top() > 0 ? frame.top() : kTitleGuess, screens, usable);
  return {at.x, at.y};
}

}  // namespace

MainPosition::MainPosition(QWidget* window)
    : QObject(window), window_(window), wm_(platform::ManagedWindow::Of(window)) {
  stored_ = placement::ReadStored();
  asked_ = Reachable(QPoint(Px(stored_.left), Px(stored_.top)), window_, wm_);
  window_->move(asked_);
  connect(wm_, &platform::ManagedWindow::frameChanged, this, &MainPosition::PlaceFrame);
  window_->installEventFilter(this);
}

placement::Twips MainPosition::ToWrite() const {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return stored_;
  const QPoint now = wm_->OuterPosition();
  if (now == asked_ || (firstSeen_ && now == *firstSeen_)) return stored_;
  return {Twips(now.x()), Twips(now.y())};
}

void MainPosition::PlaceFrame() {
  // The stored position is the frame's outer top-left. When the window
  // manager framed the window without having told its frame beforehand, the
  // client area went where the frame's corner belongs and the frame ended up
  // higher by its title bar: once the frame is known, its corner goes where
  // the settings say, unless the user has moved the window meanwhile.
  if (std::exchange(frameMended_, true)) return;
  QWindow* handle = window_->windowHandle();
  if (handle != nullptr && handle->position() == asked_ && handle->framePosition() != asked_)
    wm_->MoveOuter(asked_);
}

void MainPosition::BeforeMap() {
  if (std::exchange(placed_, true)) return;
  // The window manager layer has asked for the frame before the mapping:
  // the client area goes where the frame's corner belongs at once; a
  // frame it did not announce is mended when it comes (PlaceFrame).
  if (!wm_->FrameMargins().isNull()) wm_->MoveOuter(asked_);
}

void MainPosition::FirstActive() {
  // A window moved onto a screen was fitted with a guessed frame: now that
  // it is shown with its own, it is fitted again.
  const QPoint stored(Px(stored_.left), Px(stored_.top));
  if (asked_ != stored && wm_->OuterPosition() == asked_) {
    asked_ = Reachable(stored, window_, wm_);
    wm_->MoveOuter(asked_);
    firstSeen_ = asked_;
    return;
  }
  // Where the window system showed it, which may not be where it was sent.
  firstSeen_ = wm_->OuterPosition();
}

bool MainPosition::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::WindowActivate && !firstSeen_) FirstActive();
  return QObject::eventFilter(watched, event);
}

}  // namespace tavolen::ui
