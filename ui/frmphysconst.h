// The physical constants table: a modeless window, loaded hidden or on first show, kept
// until the program ends.
#pragma once

#include <QMainWindow>

namespace tavolen::ui {

class FrmPhysConst : public QMainWindow {
  Q_OBJECT

 public:
  // Loaded hidden. "&Back..." shows and raises mainWindow (not a Qt parent).
  explicit FrmPhysConst(QWidget* mainWindow);
  ~FrmPhysConst() override;

  // Shows the window and brings it forward, keeping its view, place and
  // topmost state.
  void ShowForward();

 private:
  QWidget* mainWindow_;
};

}  // namespace tavolen::ui
