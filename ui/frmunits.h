// The quantities dialog: which of the 32 quantities the main window offers.
#pragma once

#include <QDialog>

namespace tavolen::ui {

class FrmMain;

class FrmUnits : public QDialog {
  Q_OBJECT

 public:
  // Reads section "units"; shown modal over parent.
  FrmUnits(FrmMain* main, QWidget* parent);
  ~FrmUnits() override;

 private:
  FrmMain* main_;
};

}  // namespace tavolen::ui
