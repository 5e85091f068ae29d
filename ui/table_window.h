// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What the two table windows share: their menu bar ("&Back...", "&Size",
// "&Always on top"), their keys, and where they first appear.
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

class QAction;
class QKeyEvent;
class QScrollBar;
class QWidget;

namespace tavolen::platform {
class ManagedWindow;
}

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

// A table window: loaded hidden, first shown beside the main window (not
// its Qt parent), hidden rather than closed by "&Back...", with a vertical
// scroll bar the keys move.
class TableWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Shows the window and brings it forward, keeping its view, place and
  // topmost state.
  void ShowForward();

 signals:
  // "&Back...": the main window wants to come forward.
  void backToMain();

 protected:
  // The client area is made here; the first show puts the window below the
  // main window, or to its right.
  TableWindow(const QWidget* mainWindow, const char* name, const QString& title, bool rightOfMain);
  ~TableWindow() override;

  // VScroll1 on the client area, following its thumb while it is dragged.
  QScrollBar* AddScrollBar(int maximum, int singleStep, int pageStep, QRect pixels);
  // The menus, then "&Small" applied; after the window's content is built.
  void BuildMenus(const char* backName);
  // "&Size": 0 "&Full Table", 1 "&Small".
  virtual void mnusizesize_Click(int index) = 0;
  void keyPressEvent(QKeyEvent* event) override;

  const QWidget* mainWindow_;
  QWidget* client_;
  QScrollBar* vscroll1_ = nullptr;
  TableMenus menus_;
  platform::ManagedWindow* outerSize_ = nullptr;

 private:
  bool rightOfMain_;
  bool placed_ = false;
};

}  // namespace tavolen::ui
