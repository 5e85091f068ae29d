// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Showing a window of the program as the user expects after asking for it.
#pragma once

#include <QWidget>

namespace tavolen::ui {

// Shown, restored if minimised, raised and active.
inline void BringForward(QWidget* window) {
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace tavolen::ui
