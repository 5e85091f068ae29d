// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The compact view: a small always-on-top strip in the screen's top-left
// corner with the quantity, the value and the result, in the main window's
// place. A click, Esc or Enter goes back to the main window.
#pragma once

#include <QWidget>

class QLabel;

namespace tavolen::platform {
class ManagedWindow;
}

namespace tavolen::ui {

struct SmallTexts {
  QString quantity, initialUnit, finalUnit, value, result;
};

class FrmSmall : public QWidget {
  Q_OBJECT

 public:
  // Takes the snapshot; deletes itself when the user goes back.
  explicit FrmSmall(const SmallTexts& texts);
  ~FrmSmall() override;

  void ReturnToMain();

 signals:
  // Closed, however it closed (also by the window manager): the main window
  // must come back, never stay hidden with nothing on the screen.
  void returned();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  platform::ManagedWindow* managed_;
  bool returning_ = false;
};

}  // namespace tavolen::ui
