// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// A stand-in for the desktop's calculator in the real-desktop suite: one
// window titled "Fake Calculator" that says which process it is. With
// FAKE_CALCULATOR_NO_PID=1 its window says no _NET_WM_PID, as xcalc's and
// xmessage's do: only its WM_CLASS names the program.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>

#ifdef FAKE_CALCULATOR_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

void DropPid(WId window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* c = x11->connection();
  const char name[] = "_NET_WM_PID";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  if (atom == nullptr) return;
  xcb_delete_property(c, static_cast<xcb_window_t>(window), atom->atom);
  xcb_flush(c);
  std::free(atom);
}

}  // namespace
#endif

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("calculator %1").arg(QCoreApplication::applicationPid()));
  window.setWindowTitle(QStringLiteral("Fake Calculator"));
  window.resize(220, 120);
#ifdef FAKE_CALCULATOR_XCB
  // Qt sets it as it makes the native window, never again: taken off before the mapping.
  if (qEnvironmentVariable("FAKE_CALCULATOR_NO_PID") == QLatin1String("1")) DropPid(window.winId());
#endif
  window.show();
  return QApplication::exec();
}
