// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program's icon, drawn at every size it ships in, so that windows and
// pictures stay sharp on high-density screens.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tavolen::ui {

// All sizes, for window icons.
QIcon ProgramIcon();

// The icon as a picture logicalSize pixels wide on a screen with device pixel
// ratio dpr: drawn from the nearest size at or above logicalSize * dpr.
QPixmap ProgramPicture(int logicalSize, qreal dpr);

}  // namespace tavolen::ui
