// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What the two table windows share: their menu bar ("&Back...", "&Size",
// "&Always on top"), their keys, and where they first appear.
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QKeyEvent;
class QMainWindow;
class QScrollBar;
class QWidget;

namespace tavolen::ui {

struct TableMenus {
  QAction* back = nullptr;
  QAction* full = nullptr;   // "&Size" index 0
  QAction* small = nullptr;  // "&Size" index 1
  QAction* on = nullptr;     // "&Always on top" index 0
  QAction* off = nullptr;    // "&Always on top" index 1
  // Checks "&Full Table" (0) or "&Small" (1) and unchecks the other.
  void CheckSize(int index) const;
};

// The menu bar of a table window; in each menu exactly one item is checked,
// here "&Small" and "O&ff". What "&Back...", "O&n" and "O&ff" do is the same
// in every table window and wired here: back calls back (the main window
// forward) and hides the table, kept with its view, place and topmost
// state; the window above all others or an ordinary one again, through its
// window-manager layer (made here). The "&Size" items call sizeClick with
// their index, 0 "&Full Table", 1 "&Small".
TableMenus BuildTableMenus(QMainWindow* window, const char* backName, std::function<void()> back,
                           std::function<void(int)> sizeClick);

// The arrow, page, Home and End keys move a shown scroll bar as its arrows,
// its trough and its ends do. True when the key was one of them.
bool ScrollByKey(QScrollBar* bar, const QKeyEvent* key);

// Shows a table window, restored if minimised, raised and active. The first
// time it is placed beside the main window (below it or to its right), kept
// on the usable area of the main window's screen.
void ShowTableForward(QWidget* window, const QWidget* mainWindow, bool rightOfMain, bool& placed);

}  // namespace tavolen::ui
