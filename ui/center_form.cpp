// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "center_form.h"

#include <QWidget>

#include "platform/window_manager.h"

namespace tavolen::ui {

void CenterForm(QWidget* window) {
  auto* managed = platform::ManagedWindow::Of(window);
  if (managed == nullptr) managed = new platform::ManagedWindow(window, platform::Frame::Standard);
  managed->Centre();
}

}  // namespace tavolen::ui
