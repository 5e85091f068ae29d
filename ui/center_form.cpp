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

QMargins LikelyFrame(const QWidget* window) {
  if (const QWindow* handle = window->windowHandle(); handle && window->isVisible()) {
    const QMargins own = handle->frameMargins();
    if (!own.isNull()) return own;
  }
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
  if (!window->isVisible() && window->layout()) window->layout()->activate();
  const QSize client = window->size();
  const QSize outer = client.grownBy(frame);
  const QRect area = screen->geometry();
  const bool minMax = window->isMinimized() || window->isMaximized();
  // In twips, as the settings' rule has it; 15 twips a pixel.
  const auto at = tavolen::CenterForm(outer.width() * 15, outer.height() * 15, area.width() * 15,
                                      area.height() * 15, minMax);
  if (!at) return;
  const QPoint outerTopLeft(area.x() + at->left / 15, area.y() + at->top / 15);
  // A shown window moves by its frame's corner; one not shown yet is placed
  // by its client area's corner.
  window->move(window->isVisible() ? outerTopLeft : outerTopLeft + QPoint(frame.left(), frame.top()));
}

}  // namespace tavolen::ui
