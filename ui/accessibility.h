// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Names and descriptions for screen readers, set on a window's controls by
// their object names, and the result label announced once it settles.
#pragma once

#include <QStringList>

class QWidget;

namespace tavolen::ui {

// The result label's accessible name becomes "Result: <text>" once its text
// has stayed the same this long, so a burst of keystrokes is one announcement.
inline constexpr int kResultSettleMs = 500;

// Names the controls of one of the program's windows, found by its object
// name, that exist under it. Labels showing data are named with their text
// as it is at this call.
void NameControls(QWidget* window);

// The rows of the window's naming table whose control does not exist (a
// renamed widget would silently lose its name otherwise).
QStringList MissingNamedControls(const QWidget* window);

}  // namespace tavolen::ui
