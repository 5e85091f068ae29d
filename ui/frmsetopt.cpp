#include "frmsetopt.h"

#include "ui/frmmain.h"

namespace tavolen::ui {

FrmSetOpt::FrmSetOpt(FrmMain* main) : QDialog(main), main_(main) {
  setObjectName(QStringLiteral("frmsetopt"));
  setWindowTitle(QStringLiteral("Set Options..."));
}

FrmSetOpt::~FrmSetOpt() = default;

}  // namespace tavolen::ui
