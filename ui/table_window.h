// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What the two table windows share: their menu bar ("&Back...", "&Size",
// "&Always on top"), being sized by their outer size with the frame
// included, and where they first appear.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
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
};

// The menu bar of a table window; in each menu exactly one item is checked,
// here "&Small" and "O&ff". What "&Back...", "O&n" and "O&ff" do is the same
// in every table window and wired here: back to mainWindow, the table hidden
// but kept with its view, place and topmost state; the window above all
// others or an ordinary one again. The "&Size" items call sizeClick with
// their index, 0 "&Full Table", 1 "&Small".
TableMenus BuildTableMenus(QMainWindow* window, const char* backName, QWidget* mainWindow,
                           std::function<void(int)> sizeClick);

// Keeps a window at an outer size. The window manager's frame is known only
// once it has framed the mapped window: until then the whole size goes to
// the client, and the size is applied again as soon as the frame is known
// (or changes). The client never gets less than the view needs to show its
// content, even under a frame thicker than the size allows for.
class OuterSize : public QObject {
 public:
  explicit OuterSize(QWidget* window);
  // Pixels (logical).
  void Set(QSize outer, QSize minimumClient);
  QSize outer() const { return outer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins Frame() const;
  void Apply();

  QWidget* window_;
  QSize outer_;
  QSize minimumClient_;
  QMargins applied_;  // the frame the client size was last computed with
};

// The arrow, page, Home and End keys move a shown scroll bar as its arrows,
// its trough and its ends do. True when the key was one of them.
bool ScrollByKey(QScrollBar* bar, const QKeyEvent* key);

// Shows a table window, restored if minimised, raised and active. The first
// time it is placed beside the main window (below it or to its right), kept
// on the main window's screen.
void ShowTableForward(QWidget* window, QWidget* mainWindow, QSize outer, bool rightOfMain, bool& placed);

}  // namespace tavolen::ui
