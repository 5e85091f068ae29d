// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What Qt's accessibility layer does not know by itself: data labels read
// with their caption, a scroll bar that works as a spinner, a drawn table,
// plain widgets that are windows, menu items with a check mark and the
// keyboard's right click. Controls with a caption beside them get their
// names from it (QLabel::setBuddy) where they are made.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QKeyEvent;
class QLabel;
class QScrollBar;
class QWidget;

namespace tavolen::ui {

// The result label's accessible name becomes "Result: <text>" once its text
// has stayed the same this long, so a burst of keystrokes is one announcement.
inline constexpr int kResultSettleMs = 500;

// A label showing data is named by its caption and its text ("Result: 12"),
// and renamed as its text changes: at once, or with settleMs once the text
// has stayed the same that long. Each rename is one name-changed event, the
// announcement a screen reader hears.
void NameByCaption(QLabel* data, const QString& caption, int settleMs = 0);

// Every menu of the program read with its items in order, an item with a
// check mark as a check box (the one role Qt's AT-SPI bridge maps that
// tells a reader it can be checked). Once the QApplication exists, before
// any menu is read; more calls change nothing.
void ReadMenus();

// A plain widget that is a window of its own (a "filler" to a reader else).
void ReadAsWindow(QWidget* window);

// A scroll bar that works as a spinner: read as a spin button with its
// value, and framed while it has the focus (not every style shows it).
void ReadAsSpinButton(QScrollBar* spinner);

// The scroll bar of a table window, which the keys move too.
void NameTableScrollBar(QScrollBar* bar);

// A picture of a table: its rows read as a list of texts, in order, each
// row at rowBox(row) in the picture's coordinates.
void ReadRowsAsList(QWidget* picture, const QStringList& rows, std::function<QRect(int)> rowBox);

// Shift+F10 or the Menu key: the keyboard's right click.
bool IsPopupMenuKey(const QKeyEvent* key);

// Where a pop-up menu opened from the keyboard goes, in global coordinates:
// just below the focused control (below a text box's cursor), so that it
// covers nothing of what it acts on.
QPoint KeyboardPopupPlace(const QWidget* focus);

// The focused control's own pop-up menu, as a right click on it opens it
// (a text box's or the help page's); true if the control took the request.
bool OpenOwnPopupMenu(QWidget* focus);

}  // namespace tavolen::ui
