#include "frmmetrictable.h"

namespace tavolen::ui {

FrmMetricTable::FrmMetricTable(QWidget* mainWindow) : mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("frmmetrictable"));
}

FrmMetricTable::~FrmMetricTable() = default;

void FrmMetricTable::ShowForward() {
  show();
  raise();
  activateWindow();
}

}  // namespace tavolen::ui
