// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/platform.h"

#if __has_include(<xcb/xcb.h>) && defined(TAVOLEN_HAVE_XCB)
#include <poll.h>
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
// The atoms of the frame's question and hints, interned together on first
// use (one round trip for all of them).
struct FrameAtoms {
  xcb_atom_t request = XCB_ATOM_NONE, extents = XCB_ATOM_NONE, supported = XCB_ATOM_NONE, motif = XCB_ATOM_NONE;
};

const FrameAtoms& FrameAtomsOf(xcb_connection_t* c) {
  static const FrameAtoms atoms = [c] {
    const char* const names[] = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED",
                                 "_MOTIF_WM_HINTS"};
    xcb_intern_atom_cookie_t asked[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
      asked[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(names[i])), names[i]);
    xcb_atom_t got[std::size(names)] = {};
    for (std::size_t i = 0; i < std::size(names); ++i) {
      xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, asked[i], nullptr);
      got[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
      free(reply);
    }
    return FrameAtoms{got[0], got[1], got[2], got[3]};
  }();
  return atoms;
}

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
  explicit FrameEvents(xcb_connection_t* connection) : extents_(FrameAtomsOf(connection).extents) {}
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

void ManagedWindow::AskFrameEarly() {
  if (shownOnce_ || !announced_.isNull()) return;
  window_->winId();
  Current().AskFrame(window_, HintsFor(frame_));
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

// ---- the X11 side ----------------------------------------------------------

#ifdef TAVOLEN_XCB
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

std::vector<xcb_window_t> WindowList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  std::vector<xcb_window_t> windows;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 65536), nullptr);
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    windows.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  free(reply);
  return windows;
}

std::optional<uint32_t> Cardinal(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  std::optional<uint32_t> value;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
    value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
  free(reply);
  return value;
}

bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, FrameAtomsOf(connection).supported, XCB_ATOM_ATOM, 0, 4096),
      nullptr);
  bool found = false;
  if (reply && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    found = std::find(atoms, atoms + count, wanted) != atoms + count;
  }
  free(reply);
  return found;
}

}  // namespace
#endif

#ifdef TAVOLEN_XCB
namespace {

// A connection of our own to the same X server, for waiting on the window
// manager's answer: Qt's connection has its own reader, which must not lose
// events to us. Kept for the program's life; null when it cannot be had.
xcb_connection_t* WaitingConnection(xcb_connection_t* qt) {
  static xcb_connection_t* own = [qt]() -> xcb_connection_t* {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const auto root = [](xcb_connection_t* x) {
      const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
      return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
    };
    // Another display than Qt's (a -display argument) cannot answer for it.
    if (xcb_connection_has_error(c) || root(c) != root(qt)) {
      xcb_disconnect(c);
      return nullptr;
    }
    return c;
  }();
  return own;
}

void SendFrameRequest(xcb_connection_t* c, xcb_window_t root, xcb_window_t id, xcb_atom_t request) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t id, xcb_atom_t extents) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  std::optional<QMargins> margins;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 16) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
  }
  free(reply);
  return margins;
}

}  // namespace
#endif

void X11AskFrame(QWidget* window, const MotifHints& hints) {
#ifdef TAVOLEN_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || window == nullptr || x11->connection() == nullptr || window->internalWinId() == 0) return;
  xcb_connection_t* connection = x11->connection();
  if (xcb_connection_has_error(connection)) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return;
  // The window manager reads the hints as it answers: they go first. One
  // that cannot answer ignores the question (FrameBeforeShow asks it first).
  X11SetFrameHints(window, hints);
  const FrameAtoms& atoms = FrameAtomsOf(connection);
  SendFrameRequest(connection, screen->root, static_cast<xcb_window_t>(window->internalWinId()), atoms.request);
#else
  Q_UNUSED(window);
  Q_UNUSED(hints);
#endif
}

QMargins X11FrameBeforeShow(QWidget* window) {
#ifdef TAVOLEN_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || window == nullptr || x11->connection() == nullptr) return {};
  const xcb_screen_t* qtScreen = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
  if (qtScreen == nullptr || xcb_connection_has_error(x11->connection())) return {};
  const FrameAtoms& atoms = FrameAtomsOf(x11->connection());
  const xcb_atom_t request = atoms.request, extents = atoms.extents;
  const auto id = static_cast<xcb_window_t>(window->winId());
  // Asked as the native window was made (X11AskFrame), the answer is
  // usually here by now: read through Qt's own connection, no wait.
  if (std::optional<QMargins> answered = FrameExtents(x11->connection(), id, extents)) return *answered;
  if (!Supported(x11->connection(), qtScreen->root, request)) return {};
  xcb_connection_t* connection = WaitingConnection(x11->connection());
  if (connection == nullptr || xcb_connection_has_error(connection)) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return {};
  // Told of the property's changes before asking (again: an early question
  // may have come before the window manager was ready), so no answer is missed.
  const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &propertyChanges);
  SendFrameRequest(connection, screen->root, id, request);
  // The window manager answers by setting the property: wait for that
  // event, up to a deadline, sleeping in poll() rather than on a timer.
  QDeadlineTimer deadline(500);
  std::optional<QMargins> margins = FrameExtents(connection, id, extents);
  while (!margins && !deadline.hasExpired()) {
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      changed |= (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY &&
                 reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == extents;
      free(event);
    }
    if (!changed && ::poll(&wait, 1, static_cast<int>(deadline.remainingTime())) <= 0) break;
    margins = FrameExtents(connection, id, extents);
  }
  const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &none);
  xcb_flush(connection);
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) free(event);
  return margins.value_or(QMargins());
#else
  Q_UNUSED(window);
  return {};
#endif
}

void X11SetFrameHints(QWidget* window, const MotifHints& hints) {
#ifdef TAVOLEN_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || window == nullptr || window->windowHandle() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr || xcb_connection_has_error(connection)) return;
  const xcb_atom_t motif = FrameAtomsOf(connection).motif;
  const uint32_t data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};  // no input mode, status
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif,
                      motif, 32, 5, data);
  xcb_flush(connection);
#else
  Q_UNUSED(window);
  Q_UNUSED(hints);
#endif
}

bool X11ActivateProgramWindow(qint64 pid) {
#ifdef TAVOLEN_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || pid <= 0) return false;  // not on X11 (Wayland): nothing to do
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr || xcb_connection_has_error(connection)) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return false;
  const xcb_atom_t clientList = Atom(connection, "_NET_CLIENT_LIST");
  const xcb_atom_t wmPid = Atom(connection, "_NET_WM_PID");
  const xcb_atom_t activeWindow = Atom(connection, "_NET_ACTIVE_WINDOW");
  for (xcb_window_t window : WindowList(connection, screen->root, clientList)) {
    if (Cardinal(connection, window, wmPid) != static_cast<uint32_t>(pid)) continue;
    // Ask the window manager, as a pager would (source 2): it restores a
    // minimised window and raises it.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = activeWindow;
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
  }
#else
  Q_UNUSED(pid);
#endif
  return false;
}

}  // namespace tavolen::platform
