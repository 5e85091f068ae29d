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
};

}  // namespace tavolen::ui
