// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program's icon, drawn at every size it ships in, so that windows and
// pictures stay sharp on high-density screens. The start size (32 pixels,
// the window icon and the main window's picture at scale 1) is built in
// undecoded; any other size is decoded from its PNG when first asked for,
// once.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

namespace tavolen::ui {

// For window icons: every size when asked for, from its own bitmap; it offers
// the window system one small size, so creating a window decodes no more.
QIcon ProgramIcon();

// The icon as a picture logicalSize pixels wide on a screen with device pixel
// ratio dpr: drawn from the nearest size at or above logicalSize * dpr.
QPixmap ProgramPicture(int logicalSize, qreal dpr);

// The program's name and version, "Tavolen 3.0", as its titles show it.
QString ProgramTitle();

// The sizes decoded from PNG so far in this process, in the order they were.
QList<int> DecodedIconSizes();

}  // namespace tavolen::ui
