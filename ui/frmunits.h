// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The quantities dialog: which of the 32 quantities the main window offers.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <string_view>

class QCheckBox;

namespace tavolen::ui {

class FrmUnits : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kBoxes = 32;
  // The quantity each box of chkunits stands for, by index.
  static std::string_view DisplayName(int index);

  // Reads section "units"; shown modal over parent.
  explicit FrmUnits(QWidget* parent);

 signals:
  // OK: the quantities now offered, by the catalogue's display names; the
  // main window's lists start again from these.
  void quantitiesChosen(const QStringList& displayNames);

 public:
  ~FrmUnits() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void Form_Load();
  void cdmok_Click();
  void CheckAll(bool checked);

  bool centred_ = false;
  std::array<QCheckBox*, kBoxes> chkunits_{};
};

}  // namespace tavolen::ui
