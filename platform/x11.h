// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program's one way to the X server: Qt's own connection, the atoms it
// needs interned once, and the client message that asks the window manager
// for something. Off X11 (Wayland, offscreen) every call does nothing and
// says so. Only the rest of platform/ uses it.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QString>
#include <QtGui/qwindowdefs.h>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tavolen::platform::x11 {

// Whether the program's windows are on an X server.
bool Available();

// The window's _NET_FRAME_EXTENTS as the window manager set them, in the
// server's pixels (device pixels, not Qt's logical ones); none before it has.
std::optional<QMargins> FrameExtents(WId window);
// Asks the window manager for the frame of a window not mapped yet
// (_NET_REQUEST_FRAME_EXTENTS), without waiting for the answer.
void RequestFrameExtents(WId window);
// Asks and waits, at most timeoutMs, for the answer on a connection of its
// own (Qt's reader must not lose events to the wait); none when the window
// manager does not take the question or does not answer in time.
std::optional<QMargins> AwaitFrameExtents(WId window, int timeoutMs);

// _MOTIF_WM_HINTS: flags, functions, decorations.
void SetMotifHints(WId window, std::array<std::uint32_t, 3> hints);

// Calls changed with a window whose frame the window manager has made or
// changed (reparented it, set its extents), after Qt has seen the event.
// The first call installs the watch; later ones replace the callback.
void WatchFrames(std::function<void(WId)> changed);

// Restores and raises, as a pager would, a client window of the program
// started as pid from path: the one whose _NET_WM_PID is pid, else one that
// says no pid and whose WM_COMMAND or WM_CLASS names the program. False
// when there is none.
bool ActivateProgramWindow(qint64 pid, const QString& path);

// Whether a client window's WM_COMMAND (its arguments, each ended by a NUL)
// or WM_CLASS (instance and class name, each ended by a NUL) names the
// program file at path: the command by its path or file name, the class in
// any case by the file name.
bool NamesProgram(const QString& path, const QByteArray& command, const QByteArray& wmClass);

}  // namespace tavolen::platform::x11
