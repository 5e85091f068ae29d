// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "window_manager.h"

#include <QAbstractNativeEventFilter>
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

#include "platform/platform.h"

#if __has_include(<xcb/xcb.h>) && defined(TAVOLEN_HAVE_XCB)
#include <xcb/xcb.h>
#define TAVOLEN_XCB 1
#endif

namespace tavolen::platform {
namespace {

std::vector<ManagedWindow*>& Managed() {
  static std::vector<ManagedWindow*> windows;
  return windows;
}

#ifdef TAVOLEN_XCB
// The window manager's frame arrives as X events on the program's own
// connection: the extents property changes, or the window is reparented into
// its frame. Each wakes the window's check once Qt has seen the event too.
class FrameEvents : public QAbstractNativeEventFilter {
 public:
  static void Install() {
    static FrameEvents* installed = nullptr;
    if (installed != nullptr || qApp == nullptr) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    installed = new FrameEvents(x11->connection());
    qApp->installNativeEventFilter(installed);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t window = XCB_WINDOW_NONE;
    switch (event->response_type & ~0x80) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->atom == extents_) window = property->window;
        break;
      }
      case XCB_REPARENT_NOTIFY: window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window; break;
      default: break;
    }
    if (window == XCB_WINDOW_NONE) return false;
    for (ManagedWindow* managed : Managed()) {
      const QWidget* widget = qobject_cast<const QWidget*>(managed->parent());
      if (widget != nullptr && widget->internalWinId() == window)
        QMetaObject::invokeMethod(managed, "CheckFrame", Qt::QueuedConnection);
    }
    return false;
  }

 private:
  explicit FrameEvents(xcb_connection_t* connection) {
    static const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    extents_ = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
  }
  xcb_atom_t extents_ = XCB_ATOM_NONE;
};
#endif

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
  Managed().push_back(this);
#ifdef TAVOLEN_XCB
  FrameEvents::Install();
#endif
}

ManagedWindow::~ManagedWindow() { std::erase(Managed(), this); }

ManagedWindow* ManagedWindow::Of(const QWidget* window) {
  return window ? window->findChild<ManagedWindow*>(QStringLiteral("windowManager"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void ManagedWindow::SetTopmost(bool on) {
  topmost_ = on;
  Current().SetTopmost(window_, on);
  // A changed flag makes Qt write its own frame hints again.
  if (window_->windowHandle() != nullptr) Current().SetFrameHints(window_, HintsFor(frame_));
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

QRect ManagedWindow::UsableArea() const {
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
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

void ManagedWindow::BeforeMap() {
  // Qt writes its own hints when it makes the native window; ours follow
  // before the window manager sees the window. The native window can be new
  // (the window manager's close ends it), so the topmost state goes too.
  Services& services = Current();
  services.SetFrameHints(window_, HintsFor(frame_));
  services.SetTopmost(window_, topmost_);
  if (!shownOnce_ && announced_.isNull()) announced_ = services.FrameBeforeShow(window_);
  shownOnce_ = true;
}

void ManagedWindow::CheckFrame() {
  if (!window_->isVisible()) return;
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
