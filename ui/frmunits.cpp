#include "frmunits.h"

#include "ui/frmmain.h"

namespace tavolen::ui {

FrmUnits::FrmUnits(FrmMain* main, QWidget* parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("frmunits"));
  setWindowTitle(QStringLiteral("Pick Units Available..."));
}

FrmUnits::~FrmUnits() = default;

}  // namespace tavolen::ui
