// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The metric prefix table: a modeless window, loaded hidden or on first show, kept
// until the program ends. The table is drawn from text, crisp at any screen scale.
#pragma once

#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "ui/table_window.h"

class QScrollBar;

namespace tavolen::ui {

class PrefixPicture;

class FrmMetricTable : public TableWindow {
  Q_OBJECT

 public:
  // Loaded hidden; first shown beside mainWindow (not a Qt parent).
  explicit FrmMetricTable(const QWidget* mainWindow);
  ~FrmMetricTable() override;

  // One text of the picture and the box it is drawn in, in the picture's
  // coordinates.
  struct Cell {
    QString text;
    QRectF box;
  };
  // The headings, then the sixteen rows from exa to atto: factor, prefix,
  // symbol.
  std::vector<std::array<Cell, 3>> Cells() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void VScroll1_Change(int value);
  void mnusizesize_Click(int index) override;

  PrefixPicture* image1_ = nullptr;
};

}  // namespace tavolen::ui
