// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "window_manager.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "x11.h"

namespace tavolen::platform {
namespace {

std::vector<ManagedWindow*>& Managed() {
  static std::vector<ManagedWindow*> windows;
  return windows;
}

// How long the window manager is waited for with a frame asked for as the
// window is shown.
constexpr int kFrameAnswerMs = 500;

// The native window the window's QWindow has now, or 0. Qt can make it anew
// on its own as it shows the window (after an always-on-top change) without
// telling the widget, whose winId() then names one that is gone.
WId NativeId(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle != nullptr && handle->handle() != nullptr ? handle->winId() : 0;
}

// The window manager's, through X11.
class DesktopWindows : public WindowSystem {
 public:
  void SetTopmost(QWidget* window, bool on) override {
    // A shown window changes its flag through its native window, which keeps
    // it mapped in place; QWidget::setWindowFlag would hide and re-create it.
    // The widget's own flags follow without that, so that a native window
    // made anew later (after the window manager's close) is on top as well.
    if (QWindow* handle = window->windowHandle()) {
      handle->setFlag(Qt::WindowStaysOnTopHint, on);
      window->overrideWindowFlags(on ? window->windowFlags() | Qt::WindowStaysOnTopHint
                                     : window->windowFlags() & ~Qt::WindowStaysOnTopHint);
    } else {
      window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    }
  }

  void SetFrameHints(QWidget* window, const MotifHints& hints) override {
    x11::SetMotifHints(NativeId(window), {hints.flags, hints.functions, hints.decorations});
  }

  QMargins FrameBeforeShow(QWidget* window) override {
    if (!x11::Available()) return {};
    window->winId();
    const WId id = NativeId(window);
    // Asked as the native window was made (AskFrame), the answer is usually
    // here by now.
    std::optional<QMargins> device = x11::FrameExtents(id);
    if (!device) device = x11::AwaitFrameExtents(id, kFrameAnswerMs);
    const QWindow* handle = window->windowHandle();
    return device && handle ? LogicalMargins(*device, handle->devicePixelRatio()) : QMargins();
  }

  void AskFrame(QWidget* window, const MotifHints& hints) override {
    if (!x11::Available() || NativeId(window) == 0) return;
    // The window manager reads the hints as it answers: they go first. One
    // that cannot answer ignores the question (FrameBeforeShow asks it first).
    SetFrameHints(window, hints);
    x11::RequestFrameExtents(NativeId(window));
  }
};

WindowSystem* installedSystem = nullptr;

WindowSystem& System() {
  static DesktopWindows desktop;
  return installedSystem != nullptr ? *installedSystem : desktop;
}

// The frame comes as X events: the window that has one checks it once Qt
// has seen the event too.
void WatchFrames() {
  x11::WatchFrames([](WId window) {
    for (ManagedWindow* managed : Managed()) {
      const QWidget* widget = qobject_cast<const QWidget*>(managed->parent());
      if (widget != nullptr && NativeId(widget) == window)
        QMetaObject::invokeMethod(managed, "CheckFrame", Qt::QueuedConnection);
    }
  });
}

// Before this window is framed, the frame of another framed window of the
// program is the likely one.
QMargins OtherWindowsFrame(const QWidget* window) {
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible() || other->windowHandle() == nullptr) continue;
    const QMargins margins = other->windowHandle()->frameMargins();
    if (!margins.isNull()) return margins;
  }
  return {};
}

Qt::WindowFlags FlagsFor(Frame frame, Qt::WindowFlags type) {
  switch (frame) {
    case Frame::TitleOnly: return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case Frame::Minimisable:
      return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case Frame::Standard: break;
  }
  return type;
}

}  // namespace

void InstallWindowSystem(WindowSystem* system) { installedSystem = system; }

QMargins LogicalMargins(QMargins device, qreal ratio) {
  if (ratio <= 0) return device;
  const auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
  return {logical(device.left()), logical(device.top()), logical(device.right()), logical(device.bottom())};
}

MotifHints HintsFor(Frame frame) {
  using H = MotifHints;
  switch (frame) {
    case Frame::TitleOnly:
      return {H::kFunctions | H::kDecorations, H::kFuncMove, H::kDecorBorder | H::kDecorTitle};
    case Frame::Minimisable:
      return {H::kFunctions | H::kDecorations, H::kFuncMove | H::kFuncMinimise | H::kFuncClose,
              H::kDecorBorder | H::kDecorTitle | H::kDecorMenu | H::kDecorMinimise};
    case Frame::Standard: break;
  }
  return {H::kFunctions | H::kDecorations, H::kFuncAll, H::kDecorAll};
}

QPoint CentredTwips(QSize outer, QSize screen) {
  const auto along = [](int window, int space) { return window < space ? (space - window) / 2 : 0; };
  return {along(outer.width(), screen.width()), along(outer.height(), screen.height())};
}

QPoint KeptInside(QPoint at, QSize outer, const QRect& area) {
  return {std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
          std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()))};
}

ManagedWindow::ManagedWindow(QWidget* window, Frame frame)
    : QObject(window), window_(window), frame_(frame), topmost_(window->windowFlags() & Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("windowManager"));
  const Qt::WindowFlags type = window->windowFlags() & Qt::WindowType_Mask;
  if (frame != Frame::Standard)
    window->setWindowFlags(FlagsFor(frame, type == Qt::Widget ? Qt::Window : type) |
                           (window->windowFlags() & Qt::WindowStaysOnTopHint));
  window->installEventFilter(this);
  if (Managed().empty()) WatchFrames();
  Managed().push_back(this);
}

ManagedWindow::~ManagedWindow() { std::erase(Managed(), this); }

ManagedWindow* ManagedWindow::Of(const QWidget* window) {
  return window ? window->findChild<ManagedWindow*>(QStringLiteral("windowManager"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void ManagedWindow::SetTopmost(bool on) {
  topmost_ = on;
  System().SetTopmost(window_, on);
  // A changed flag makes Qt write its own frame hints again.
  if (window_->windowHandle() != nullptr) GiveHints();
}

bool ManagedWindow::framed() const {
  const QWindow* handle = window_->windowHandle();
  return handle != nullptr && window_->isVisible() && !handle->frameMargins().isNull();
}

QMargins ManagedWindow::FrameMargins() const {
  if (framed()) return window_->windowHandle()->frameMargins();
  if (!known_.isNull()) return known_;
  if (!announced_.isNull()) return announced_;
  return OtherWindowsFrame(window_);
}

QPoint ManagedWindow::OuterPosition() const {
  if (!window_->isVisible()) return shownOnce_ ? lastOuter_ : window_->pos();
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr) return window_->pos();
  if (framed()) return handle->framePosition();
  const QMargins frame = FrameMargins();
  return handle->position() - QPoint(frame.left(), frame.top());
}

void ManagedWindow::MoveOuter(QPoint outerTopLeft) {
  // A framed window moves by its frame's corner, and so does one without a
  // native window yet (Qt asks the window manager to keep the corner then);
  // one made but not framed yet is placed by its client area's corner.
  if (framed() || !window_->testAttribute(Qt::WA_WState_Created)) {
    window_->move(outerTopLeft);
  } else {
    const QMargins frame = FrameMargins();
    window_->move(outerTopLeft + QPoint(frame.left(), frame.top()));
  }
  if (window_->isVisible()) lastOuter_ = outerTopLeft;
}

void ManagedWindow::SetOuterSize(QSize outer, QSize minimumClient) {
  outer_ = outer;
  minimumClient_ = minimumClient;
  ApplyOuterSize();
}

void ManagedWindow::ApplyOuterSize() {
  if (!outer_.isValid()) return;
  sizedWith_ = FrameMargins();
  const QSize client(outer_.width() - sizedWith_.left() - sizedWith_.right(),
                     outer_.height() - sizedWith_.top() - sizedWith_.bottom());
  window_->setFixedSize(client.expandedTo(minimumClient_));
}

void ManagedWindow::Centre() {
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr || window_->isMinimized() || window_->isMaximized()) return;
  window_->ensurePolished();
  if (window_->layout()) window_->layout()->activate();
  const QSize outer = window_->size().grownBy(FrameMargins());
  const QRect area = screen->geometry();
  // In twips, as the rule has it.
  const QPoint at = CentredTwips(QSize(Twips(outer.width()), Twips(outer.height())),
                                 QSize(Twips(area.width()), Twips(area.height())));
  MoveOuter(area.topLeft() + QPoint(Px(at.x()), Px(at.y())));
}

void ManagedWindow::BringForward() {
  if (window_->isMinimized()) window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void ManagedWindow::AskFrameEarly() {
  if (shownOnce_ || !announced_.isNull()) return;
  window_->winId();
  System().AskFrame(window_, HintsFor(frame_));
}

void ManagedWindow::BeforeMap() {
  // The native window can be new (the window manager's close ends it), so
  // the topmost state goes again; a changed flag makes Qt write its own
  // frame hints, so ours follow it, before the window manager sees the window.
  WindowSystem& system = System();
  system.SetTopmost(window_, topmost_);
  GiveHints();
  if (!shownOnce_ && announced_.isNull()) announced_ = system.FrameBeforeShow(window_);
  shownOnce_ = true;
  // Qt may make the native window anew as it maps it (after an always-on-top
  // change), with hints of its own: the new one gets ours once it is there.
  QMetaObject::invokeMethod(this, [this] { KeepHints(); }, Qt::QueuedConnection);
}

void ManagedWindow::GiveHints() {
  System().SetFrameHints(window_, HintsFor(frame_));
  hinted_ = NativeId(window_);
}

void ManagedWindow::KeepHints() {
  const WId id = NativeId(window_);
  if (id != 0 && id != hinted_) GiveHints();
}

void ManagedWindow::CheckFrame() {
  if (!window_->isVisible()) return;
  KeepHints();
  if (window_->windowHandle() != nullptr) lastOuter_ = OuterPosition();
  if (!framed()) return;
  const QMargins frame = window_->windowHandle()->frameMargins();
  if (outer_.isValid() && frame != sizedWith_) ApplyOuterSize();
  if (frame == known_) return;
  known_ = frame;
  emit frameChanged(frame);
}

bool ManagedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        BeforeMap();
        if (outer_.isValid() && FrameMargins() != sizedWith_) ApplyOuterSize();
        CheckFrame();
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate: CheckFrame(); break;
      case QEvent::WindowStateChange:
        // A frame without a minimise button may still be minimised by a
        // window manager that gives every window one (openbox keeps it
        // whatever the hints say): a dialog, or the compact view, that went
        // out of sight would take the main window with it, with nothing
        // left on the screen to bring either back. It comes straight back.
        if (frame_ == Frame::TitleOnly && window_->isMinimized())
          QMetaObject::invokeMethod(
              this, [this] { if (window_->isVisible() && window_->isMinimized()) BringForward(); },
              Qt::QueuedConnection);
        break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tavolen::platform
