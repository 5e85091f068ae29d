// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The options dialog: preloading of the tables, the shell program and the
// number of decimal places.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace tavolen::ui {

class FrmSetOpt : public QDialog {
  Q_OBJECT

 public:
  // Reads the settings; the caller shows it modal or modeless over owner.
  explicit FrmSetOpt(QWidget* owner);
  ~FrmSetOpt() override;

 signals:
  // From the quantities dialog it opens: the quantities now offered.
  void quantitiesChosen(const QStringList& displayNames);
  // OK with a valid number, written to the settings already: the result
  // shows that many places from now on.
  void decimalPlacesChosen(int places);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void Form_Load();
  void cmddialog_Click();
  void spin1_Change(int value);
  void cdmok_Click();
  void cmdchangeunits_Click();
  void ShowShellName(const QString& path);
  void Refuse(const QString& text, const QString& title);

  bool centred_ = false;
  QCheckBox* chkmetric_ = nullptr;
  QCheckBox* chkphys_ = nullptr;
  QLabel* lblshellname_ = nullptr;
  QScrollBar* spin1_ = nullptr;
  QLineEdit* txt1_ = nullptr;
};

}  // namespace tavolen::ui
