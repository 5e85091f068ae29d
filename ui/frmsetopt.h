// The options dialog: preloading of the tables, the shell program and the
// number of decimal places.
#pragma once

#include <QDialog>

namespace tavolen::ui {

class FrmMain;

class FrmSetOpt : public QDialog {
  Q_OBJECT

 public:
  // Reads the settings; the caller shows it modal or modeless.
  explicit FrmSetOpt(FrmMain* main);
  ~FrmSetOpt() override;

 private:
  FrmMain* main_;
};

}  // namespace tavolen::ui
