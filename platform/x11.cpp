// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "x11.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#if __has_include(<xcb/xcb.h>) && defined(TAVOLEN_HAVE_XCB)
#include <poll.h>
#include <xcb/xcb.h>
#define TAVOLEN_XCB 1
#endif

namespace tavolen::platform::x11 {

bool NamesProgram(const QString& path, const QByteArray& command, const QByteArray& wmClass) {
  const QString file = QFileInfo(path).fileName();
  if (file.isEmpty()) return false;
  const QString program = QString::fromLocal8Bit(command.left(command.indexOf('\0')));
  if (!program.isEmpty() && (program == path || QFileInfo(program).fileName() == file)) return true;
  for (const QByteArray& name : wmClass.split('\0'))
    if (!name.isEmpty() && QString::fromLocal8Bit(name).compare(file, Qt::CaseInsensitive) == 0) return true;
  return false;
}

#ifdef TAVOLEN_XCB
namespace {

// A connection and the root window of its first screen.
struct Link {
  xcb_connection_t* c;
  xcb_window_t root;
};

std::optional<Link> LinkOf(xcb_connection_t* c) {
  if (c == nullptr || xcb_connection_has_error(c)) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (screen == nullptr) return std::nullopt;
  return Link{c, screen->root};
}

// Qt's connection; none off X11.
std::optional<Link> QtLink() {
  if (qGuiApp == nullptr) return std::nullopt;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? LinkOf(x11->connection()) : std::nullopt;
}

// A connection of our own to Qt's server, for waiting on answers: Qt's
// connection has its own reader. Made once, kept for the program's life.
std::optional<Link> OwnLink(const Link& qt) {
  static xcb_connection_t* own = [&qt]() -> xcb_connection_t* {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const std::optional<Link> link = LinkOf(c);
    // Another display than Qt's (a -display argument) cannot answer for it.
    if (!link || link->root != qt.root) {
      xcb_disconnect(c);
      return nullptr;
    }
    return c;
  }();
  return LinkOf(own);
}

enum Atom { kRequestFrameExtents, kFrameExtents, kSupported, kMotifHints, kClientList, kWmPid, kActiveWindow, kAtoms };

// Interned on first use, all in one round trip; the server's, so good on
// every connection to it.
xcb_atom_t AtomOf(const Link& link, Atom atom) {
  static const std::array<xcb_atom_t, kAtoms> atoms = [c = link.c] {
    const char* const names[kAtoms] = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED",
                                       "_MOTIF_WM_HINTS", "_NET_CLIENT_LIST", "_NET_WM_PID",
                                       "_NET_ACTIVE_WINDOW"};
    xcb_intern_atom_cookie_t asked[kAtoms];
    for (int i = 0; i < kAtoms; ++i)
      asked[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(names[i])), names[i]);
    std::array<xcb_atom_t, kAtoms> got{};
    for (int i = 0; i < kAtoms; ++i) {
      xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, asked[i], nullptr);
      got[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
      std::free(reply);
    }
    return got;
  }();
  return atoms[atom];
}

// A property's value: 32-bit items, or bytes; empty when it is not set or
// of another type or format.
std::vector<std::uint32_t> Longs(const Link& link, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                 std::uint32_t most) {
  std::vector<std::uint32_t> items;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(link.c, xcb_get_property(link.c, 0, window, property, type, 0, most), nullptr);
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    items.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return items;
}

QByteArray Bytes(const Link& link, xcb_window_t window, xcb_atom_t property) {
  QByteArray bytes;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      link.c, xcb_get_property(link.c, 0, window, property, XCB_ATOM_STRING, 0, 1024), nullptr);
  if (reply && reply->format == 8)
    bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  return bytes;
}

std::optional<QMargins> ExtentsOn(const Link& link, xcb_window_t window) {
  const std::vector<std::uint32_t> v = Longs(link, window, AtomOf(link, kFrameExtents), XCB_ATOM_CARDINAL, 4);
  if (v.size() < 4) return std::nullopt;
  return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
}

// The one message to the window manager: a client message to the root
// window, about window.
void SendToRoot(const Link& link, xcb_window_t window, xcb_atom_t type, std::array<std::uint32_t, 5> data = {}) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  std::copy(data.begin(), data.end(), message.data.data32);
  xcb_send_event(link.c, 0, link.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(link.c);
}

bool Supported(const Link& link, xcb_atom_t wanted) {
  const std::vector<std::uint32_t> atoms = Longs(link, link.root, AtomOf(link, kSupported), XCB_ATOM_ATOM, 4096);
  return std::find(atoms.begin(), atoms.end(), wanted) != atoms.end();
}

// The window manager's frame arrives as X events on Qt's connection.
class FrameEvents : public QAbstractNativeEventFilter {
 public:
  explicit FrameEvents(xcb_atom_t extents) : extents_(extents) {}
  std::function<void(WId)> changed;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !changed) return false;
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
    if (window != XCB_WINDOW_NONE) changed(window);
    return false;
  }

 private:
  xcb_atom_t extents_;
};

}  // namespace

bool Available() { return QtLink().has_value(); }

std::optional<QMargins> FrameExtents(WId window) {
  const std::optional<Link> link = QtLink();
  if (!link || window == 0) return std::nullopt;
  return ExtentsOn(*link, static_cast<xcb_window_t>(window));
}

void RequestFrameExtents(WId window) {
  const std::optional<Link> link = QtLink();
  if (!link || window == 0) return;
  SendToRoot(*link, static_cast<xcb_window_t>(window), AtomOf(*link, kRequestFrameExtents));
}

std::optional<QMargins> AwaitFrameExtents(WId window, int timeoutMs) {
  const std::optional<Link> qt = QtLink();
  if (!qt || window == 0 || !Supported(*qt, AtomOf(*qt, kRequestFrameExtents))) return std::nullopt;
  const std::optional<Link> link = OwnLink(*qt);
  if (!link) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window);
  const xcb_atom_t extents = AtomOf(*link, kFrameExtents);
  // Told of the property's changes before asking (again: an early question
  // may have come before the window manager was ready), so no answer is missed.
  const std::uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(link->c, id, XCB_CW_EVENT_MASK, &propertyChanges);
  SendToRoot(*link, id, AtomOf(*link, kRequestFrameExtents));
  // The answer is the property set: wait for that event, sleeping in poll().
  QDeadlineTimer deadline(timeoutMs);
  std::optional<QMargins> margins = ExtentsOn(*link, id);
  while (!margins && !deadline.hasExpired()) {
    pollfd wait{xcb_get_file_descriptor(link->c), POLLIN, 0};
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(link->c)) {
      changed |= (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY &&
                 reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == extents;
      std::free(event);
    }
    if (!changed && ::poll(&wait, 1, static_cast<int>(deadline.remainingTime())) <= 0) break;
    margins = ExtentsOn(*link, id);
  }
  const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
  xcb_change_window_attributes(link->c, id, XCB_CW_EVENT_MASK, &none);
  xcb_flush(link->c);
  while (xcb_generic_event_t* event = xcb_poll_for_event(link->c)) std::free(event);
  return margins;
}

void SetMotifHints(WId window, std::array<std::uint32_t, 3> hints) {
  const std::optional<Link> link = QtLink();
  if (!link || window == 0) return;
  const xcb_atom_t motif = AtomOf(*link, kMotifHints);
  const std::uint32_t data[5] = {hints[0], hints[1], hints[2], 0, 0};  // no input mode, status
  xcb_change_property(link->c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), motif, motif, 32, 5, data);
  xcb_flush(link->c);
}

void WatchFrames(std::function<void(WId)> changed) {
  static FrameEvents* installed = nullptr;
  if (installed == nullptr) {
    const std::optional<Link> link = QtLink();
    if (!link) return;
    installed = new FrameEvents(AtomOf(*link, kFrameExtents));
    qApp->installNativeEventFilter(installed);
  }
  installed->changed = std::move(changed);
}

bool ActivateProgramWindow(qint64 pid, const QString& path) {
  const std::optional<Link> link = QtLink();
  if (!link || pid <= 0) return false;  // not on X11 (Wayland): nothing to do
  const std::vector<std::uint32_t> clients =
      Longs(*link, link->root, AtomOf(*link, kClientList), XCB_ATOM_WINDOW, 65536);
  const QString canonical = QFileInfo(path).canonicalFilePath();
  xcb_window_t found = XCB_WINDOW_NONE;
  for (const xcb_window_t window : clients) {
    const std::vector<std::uint32_t> owner = Longs(*link, window, AtomOf(*link, kWmPid), XCB_ATOM_CARDINAL, 1);
    if (!owner.empty()) {
      if (owner.front() != static_cast<std::uint32_t>(pid)) continue;
      found = window;
      break;
    }
    // A program that says no pid (xcalc, xmessage) by the program it runs.
    if (found != XCB_WINDOW_NONE) continue;
    const QByteArray command = Bytes(*link, window, XCB_ATOM_WM_COMMAND);
    const QByteArray wmClass = Bytes(*link, window, XCB_ATOM_WM_CLASS);
    if (NamesProgram(path, command, wmClass) ||
        (!canonical.isEmpty() && canonical != path && NamesProgram(canonical, command, wmClass)))
      found = window;
  }
  if (found == XCB_WINDOW_NONE) return false;
  // As a pager asks (source 2): the window manager restores a minimised
  // window and raises it.
  SendToRoot(*link, found, AtomOf(*link, kActiveWindow), {2, XCB_CURRENT_TIME, 0, 0, 0});
  return true;
}

#else

bool Available() { return false; }
std::optional<QMargins> FrameExtents(WId) { return std::nullopt; }
void RequestFrameExtents(WId) {}
std::optional<QMargins> AwaitFrameExtents(WId, int) { return std::nullopt; }
void SetMotifHints(WId, std::array<std::uint32_t, 3>) {}
void WatchFrames(std::function<void(WId)>) {}
bool ActivateProgramWindow(qint64, const QString&) { return false; }

#endif

}  // namespace tavolen::platform::x11
