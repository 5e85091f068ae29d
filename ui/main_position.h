// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The main window at its stored place (settings/placement.h): its frame's
// corner where the settings say, unless no part of the title bar would be
// on a screen; and at close, what to write back.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "settings/placement.h"

namespace tavolen::platform {
class ManagedWindow;
}

namespace tavolen::ui {

class MainPosition : public QObject {
 public:
  // Reads the stored position and moves the window there; window has its
  // window-manager layer already.
  explicit MainPosition(QWidget* window);

  // The stored position as read unless the user has moved the window: the
  // place the program chose, one the window system put it at instead, and
  // one that cannot be known (Wayland tells no client where it is) all go
  // back as they were read.
  placement::Twips ToWrite() const;
  // Runs as the window is shown, after its window-manager layer has
  // learnt the frame and before the window maps.
  void BeforeMap();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceFrame();
  void FirstActive();

  QWidget* window_;
  platform::ManagedWindow* wm_;
  placement::Twips stored_;
  QPoint asked_;  // the outer top-left the window was sent to, in pixels
  std::optional<QPoint> firstSeen_;  // where the window system first showed it
  bool placed_ = false;
  bool frameMended_ = false;
};

}  // namespace tavolen::ui
