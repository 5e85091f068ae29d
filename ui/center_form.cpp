// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "center_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "settings/settings.h"

namespace tavolen::ui {
namespace {

QMargins OwnFrame(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

QMargins LikelyFrame(const QWidget* window) {
  if (const QMargins own = OwnFrame(window); !own.isNull()) return own;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible() || !other->windowHandle()) continue;
    const QMargins margins = other->windowHandle()->frameMargins();
    if (!margins.isNull()) return margins;
  }
  return {};
}

}  // namespace

void CenterForm(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QMargins frame = LikelyFrame(window);
  window->ensurePolished();
  if (window->layout()) window->layout()->activate();
  const QSize client = window->size();
  const QSize outer = client.grownBy(frame);
  const QRect area = screen->geometry();
  const bool minMax = window->isMinimized() || window->isMaximized();
  // In twips, as the settings' rule has it; 15 twips a pixel.
  const auto at = tavolen::CenterForm(outer.width() * 15, outer.height() * 15, area.width() * 15,
                                      area.height() * 15, minMax);
  if (!at) return;
  const QPoint outerTopLeft(area.x() + at->left / 15, area.y() + at->top / 15);
  // A framed window moves by its frame's corner; one not framed yet is
  // placed by its client area's corner.
  const bool framed = !OwnFrame(window).isNull();
  window->move(framed ? outerTopLeft : outerTopLeft + QPoint(frame.left(), frame.top()));
}

}  // namespace tavolen::ui
