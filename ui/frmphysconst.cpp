#include "frmphysconst.h"

namespace tavolen::ui {

FrmPhysConst::FrmPhysConst(QWidget* mainWindow) : mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("frmphysconst"));
}

FrmPhysConst::~FrmPhysConst() = default;

void FrmPhysConst::ShowForward() {
  show();
  raise();
  activateWindow();
}

}  // namespace tavolen::ui
