// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Centres a window on its screen by its outer size (frame included), as the
// dialogs and the About window do when they open.
#pragma once

class QWidget;

namespace tavolen::ui {

// Before the window manager has framed the window its frame is taken to be
// that of the main window (same decorations), so it opens centred at once.
void CenterForm(QWidget* window);

}  // namespace tavolen::ui
