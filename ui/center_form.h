// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Centres a window on its screen by its outer size (frame included), as the
// dialogs and the About window do when they open.
#pragma once

class QWidget;

namespace tavolen::ui {

// Through the window's window-manager layer: before the window manager has
// framed the window, the frame it announced (or another window's) counts.
// A minimised or maximised window stays where it is.
void CenterForm(QWidget* window);

}  // namespace tavolen::ui
