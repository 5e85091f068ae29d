// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The About window: the program's picture, name, version and what it runs
// on, and a "&Done" button.
#pragma once

#include <QDialog>

namespace tavolen::ui {

class FrmMe : public QDialog {
  Q_OBJECT

 public:
  explicit FrmMe(QWidget* owner);
  ~FrmMe() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool centred_ = false;
};

}  // namespace tavolen::ui
