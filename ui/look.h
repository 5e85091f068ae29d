// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The shared look of the windows: controls placed in twips, label colours,
// the fixed backgrounds with the text that goes with them, and the dialogs'
// font and frame.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QComboBox;
class QDialog;
class QLabel;
class QWidget;

namespace tavolen::ui {

// The background of the main window, its lists and the dialogs.
inline const QColor kLightYellow{0xFF, 0xFF, 0xE0};
// The text on every background the program fixes.
inline const QColor kInk{0x00, 0x00, 0x00};
// Red captions: pure red is too faint on white, grey or light yellow (under
// 4.5:1); this one stays above 5:1 on all of them.
inline const QColor kRed{0xD0, 0x00, 0x00};
// The compact view's face, fixed as its coloured labels need a light one.
inline const QColor kFace{0xF0, 0xF0, 0xF0};
// The captions and lists of the main window and the compact view.
inline const QColor kPurple{0x80, 0x00, 0x80};
inline const QColor kBlue{0x00, 0x00, 0xFF};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kMaroon{0x80, 0x00, 0x00};
// The main window's value box and result label.
inline const QColor kValueCyan{0xC0, 0xFF, 0xFF};
inline const QColor kResultCyan{0x80, 0xFF, 0xFF};

// Names the control and sets its geometry, given in twips.
void Place(QWidget* widget, const char* name, QRect twips);
// One colour of the widget's palette.
void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// A background the program fixes (a Window, Base or Button role), with the
// text colour of the matching role, so that a dark desktop palette never
// puts its light text on it. Disabled text gets a grey that still reads.
// Everything the program does not fix follows the desktop's palette.
void FixedBackground(QWidget* widget, QPalette::ColorRole background, const QColor& colour,
                     const QColor& text = kInk);
// A label placed in twips.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect twips);
// One in a font and a text colour.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect twips, const QFont& font,
                  const QColor& colour);
// A pick-only list placed in twips, light yellow with text of that colour;
// its open list drops below the box in the same colours with about 16 rows.
QComboBox* MakePickList(QWidget* parent, const char* name, QRect twips, const QColor& text);
// Times New Roman, or the serif font standing in for it.
QFont SerifFont(int points);

// The dialogs' font: a small sans serif with the widths the twip layouts
// were drawn for, so captions fit their controls. Liberation Sans has
// Arial's widths and stands in for it where Arial is missing.
QFont DialogFont();

// A fixed client area, in twips; a title bar only (no window menu, no
// minimise or maximise); the dialog font on light yellow. Gives the dialog
// its window-manager layer.
void DialogLook(QDialog* dialog, int clientWidth, int clientHeight);

}  // namespace tavolen::ui
