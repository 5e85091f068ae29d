#include "center_form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include "settings/settings.h"
#include "ui/twips.h"

namespace tavolen::ui {
namespace {

constexpr int kTwipsPerPixel = 15;

// Follows one window until its frame is known and centres it each time its
// outer size changes.
class Centring : public QObject {
 public:
  explicit Centring(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("tavolenCentring"));
    window->installEventFilter(this);
  }

  void Apply() {
    const QSize outer = window_->isVisible() ? window_->frameGeometry().size() : window_->size();
    if (outer == lastOuter_) return;
    lastOuter_ = outer;
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const Qt::WindowStates state = window_->windowState();
    const auto place = CenterForm(outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel,
                                  area.width() * kTwipsPerPixel, area.height() * kTwipsPerPixel,
                                  (state & (Qt::WindowMinimized | Qt::WindowMaximized)) != 0);
    if (!place) return;
    // For a top-level window move() places the frame's outer corner.
    window_->move(area.x() + Px(place->left), area.y() + Px(place->top));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate: Apply(); break;
        default: break;
      }
    }
    return false;
  }

 private:
  QWidget* window_;
  QSize lastOuter_;
};

}  // namespace

void CentreOnScreen(QWidget* window) {
  auto* centring = static_cast<Centring*>(
      window->findChild<QObject*>(QStringLiteral("tavolenCentring"), Qt::FindDirectChildrenOnly));
  if (centring == nullptr) centring = new Centring(window);
  centring->Apply();
}

}  // namespace tavolen::ui
