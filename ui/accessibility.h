// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Names and descriptions for screen readers, set on a window's controls by
// their object names, and the result label announced once it settles.
#pragma once

#include <QPoint>
#include <QStringList>

class QKeyEvent;
class QWidget;

namespace tavolen::ui {

// The result label's accessible name becomes "Result: <text>" once its text
// has stayed the same this long, so a burst of keystrokes is one announcement.
inline constexpr int kResultSettleMs = 500;

// Names the controls of one of the program's windows, found by its object
// name, that exist under it. Labels showing data are named with their text
// as it is at this call.
void NameControls(QWidget* window);

// Shift+F10 or the Menu key: the keyboard's right click.
bool IsPopupMenuKey(const QKeyEvent* key);

// Where a pop-up menu opened from the keyboard goes, in global coordinates:
// just below the focused control (below a text box's cursor), so that it
// covers nothing of what it acts on.
QPoint KeyboardPopupPlace(const QWidget* focus);

// The focused control's own pop-up menu, as a right click on it opens it
// (a text box's or the help page's); true if the control took the request.
bool OpenOwnPopupMenu(QWidget* focus);

// The rows of the window's naming table whose control does not exist (a
// renamed widget would silently lose its name otherwise).
QStringList MissingNamedControls(const QWidget* window);

}  // namespace tavolen::ui
