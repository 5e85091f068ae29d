// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The shared look of the windows: controls placed in twips, label colours,
// the light-yellow background, and the dialogs' font and frame.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace tavolen::ui {

// The background of the main window, its lists and the dialogs.
inline const QColor kLightYellow{0xFF, 0xFF, 0xE0};

// Names the control and sets its geometry, given in twips.
void Place(QWidget* widget, const char* name, QRect twips);
// One colour of the widget's palette.
void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// A label placed in twips.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect twips);

// The dialogs' font: a small sans serif with the widths the twip layouts
// were drawn for, so captions fit their controls. Liberation Sans has
// Arial's widths and stands in for it where Arial is missing.
QFont DialogFont();

// A fixed client area, in twips; a title bar only (no window menu, no
// minimise or maximise); the dialog font on light yellow. Gives the dialog
// its window-manager layer.
void DialogLook(QDialog* dialog, int clientWidth, int clientHeight);

}  // namespace tavolen::ui
