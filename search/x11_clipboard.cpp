// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "search/x11_clipboard.h"

#include <QSocketNotifier>
#include <array>
#include <cstdlib>
#include <cstring>

#ifdef TAVOLEN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tavolen::search {

#ifdef TAVOLEN_HAVE_XCB

namespace {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeDeleter>;

enum Atom { kClipboard, kTargets, kTimestamp, kUtf8, kText, kTextPlain, kMultiple, kTimeProperty, kAtomCount };
constexpr std::array<const char*, kAtomCount> kAtomNames = {
    "CLIPBOARD", "TARGETS", "TIMESTAMP", "UTF8_STRING", "TEXT", "text/plain;charset=utf-8", "MULTIPLE",
    "_TAVOLEN_TIME"};

}  // namespace

struct X11Clipboard::Connection {
  xcb_connection_t* c = nullptr;
  xcb_window_t window = 0;
  std::array<xcb_atom_t, kAtomCount> atoms{};
  QSocketNotifier* notifier = nullptr;
  QByteArray text;
  xcb_timestamp_t since = XCB_CURRENT_TIME;
  bool owning = false;

  ~Connection() {
    if (notifier != nullptr) {
      // It may be the one whose signal is being handled.
      notifier->setEnabled(false);
      notifier->deleteLater();
    }
    if (c != nullptr) xcb_disconnect(c);
  }

  bool Open() {
    int screenNumber = 0;
    c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) return false;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem == 0) return false;
    window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, it.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
    for (std::size_t i = 0; i < kAtomCount; ++i)
      cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
    for (std::size_t i = 0; i < kAtomCount; ++i) {
      Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
      if (!reply) return false;
      atoms[i] = reply->atom;
    }
    return true;
  }

  // A server time for the ownership: what a property change on our own
  // window is stamped with (a selection taken at CurrentTime could be
  // refused or misordered).
  xcb_timestamp_t Now() {
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, atoms[kTimeProperty], XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
      Owned<xcb_generic_event_t> owned(event);
      if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
        const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (p->window == window && p->atom == atoms[kTimeProperty]) return p->time;
      }
      Handle(event);
    }
    return XCB_CURRENT_TIME;
  }

  void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
  }

  void Answer(const xcb_selection_request_event_t& request) {
    // Obsolete clients name no property: the target is the property then.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    const bool current = owning && request.selection == atoms[kClipboard] &&
                         (request.time == XCB_CURRENT_TIME || since == XCB_CURRENT_TIME || request.time >= since);
    const xcb_atom_t target = request.target;
    if (!current) {
      Notify(request, XCB_NONE);
    } else if (target == atoms[kTargets]) {
      const std::array<xcb_atom_t, 6> targets = {atoms[kTargets], atoms[kTimestamp], atoms[kUtf8],
                                                 atoms[kTextPlain], atoms[kText], XCB_ATOM_STRING};
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                          targets.size(), targets.data());
      Notify(request, property);
    } else if (target == atoms[kTimestamp]) {
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_INTEGER, 32, 1, &since);
      Notify(request, property);
    } else if (target == atoms[kUtf8] || target == atoms[kTextPlain] || target == atoms[kText] ||
               target == XCB_ATOM_STRING) {
      // The captions are ASCII, so STRING (Latin-1) holds the same bytes.
      xcb_atom_t type = atoms[kUtf8];
      if (target == XCB_ATOM_STRING || target == atoms[kTextPlain]) type = target;
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8,
                          static_cast<uint32_t>(text.size()), text.constData());
      Notify(request, property);
    } else {
      Notify(request, XCB_NONE);  // MULTIPLE and the rest: not offered
    }
    xcb_flush(c);
  }

  // True when the selection was lost by it.
  bool Handle(xcb_generic_event_t* event) {
    switch (event->response_type & 0x7F) {
      case XCB_SELECTION_REQUEST:
        Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
        return false;
      case XCB_SELECTION_CLEAR: {
        const auto* clear = reinterpret_cast<xcb_selection_clear_event_t*>(event);
        if (clear->selection != atoms[kClipboard] || !owning) return false;
        owning = false;
        text.clear();
        return true;
      }
      default:
        return false;
    }
  }
};

X11Clipboard::X11Clipboard(QObject* parent) : QObject(parent) {}
X11Clipboard::~X11Clipboard() = default;

bool X11Clipboard::Offer(const QByteArray& text) {
  if (!x_) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    auto x = std::make_unique<Connection>();
    if (!x->Open()) return false;
    x->notifier = new QSocketNotifier(xcb_get_file_descriptor(x->c), QSocketNotifier::Read);
    connect(x->notifier, &QSocketNotifier::activated, this, &X11Clipboard::ReadEvents);
    x_ = std::move(x);
  }
  Connection& x = *x_;
  x.text = text;
  x.since = x.Now();
  xcb_set_selection_owner(x.c, x.window, x.atoms[kClipboard], x.since);
  const xcb_get_selection_owner_cookie_t cookie = xcb_get_selection_owner(x.c, x.atoms[kClipboard]);
  Owned<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(x.c, cookie, nullptr));
  x.owning = owner && owner->owner == x.window;
  // Events read while waiting for the replies are in xcb's queue, not on
  // the socket: read them now.
  ReadEvents();
  return x.owning;
}

bool X11Clipboard::owning() const { return x_ && x_->owning; }

void X11Clipboard::ReadEvents() {
  if (!x_) return;
  bool lost = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(x_->c)) {
    Owned<xcb_generic_event_t> owned(event);
    lost = x_->Handle(event) || lost;
  }
  if (xcb_connection_has_error(x_->c)) {
    // The display is gone, and the selection with it.
    const bool was = x_->owning;
    x_.reset();
    lost = lost || was;
  }
  if (lost) emit released();
}

#else  // no XCB: nowhere to copy to

struct X11Clipboard::Connection {};
X11Clipboard::X11Clipboard(QObject* parent) : QObject(parent) {}
X11Clipboard::~X11Clipboard() = default;
bool X11Clipboard::Offer(const QByteArray&) { return false; }
bool X11Clipboard::owning() const { return false; }
void X11Clipboard::ReadEvents() {}

#endif

}  // namespace tavolen::search
