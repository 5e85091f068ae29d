// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The physical constants table: a modeless window, loaded hidden or on first show, kept
// until the program ends. A click on a value puts it on the clipboard.
#pragma once

#include "ui/table_window.h"

class QLabel;
class QScrollBar;

namespace tavolen::ui {

class FrmPhysConst : public TableWindow {
  Q_OBJECT

 public:
  // Loaded hidden; first shown beside mainWindow (not a Qt parent).
  explicit FrmPhysConst(const QWidget* mainWindow);
  ~FrmPhysConst() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTable();
  QLabel* AddLabel(int index, const QString& text, int left, int top, int width, Qt::Alignment align);
  void Label1_Click(int index);
  // Keyboard use of the values: the next value up or down, the scroll that
  // keeps a focused row in view, its highlight, and the keys it takes.
  QLabel* NextValue(QLabel* from, bool down) const;
  void ShowRow(const QLabel* value);
  static void ShowFocus(QLabel* value, bool focused);
  bool ValueKey(QLabel* value, const QKeyEvent* key);
  void VScroll1_Change(int value);
  void mnusizesize_Click(int index) override;

  QWidget* pic1_ = nullptr;
};

}  // namespace tavolen::ui
