#include "ui/accessibility.h"

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace tavolen::ui {
namespace {

struct Naming {
  const char* objectName;
  const char* name;
  const char* description;
};

// The lists and the value box are named by the captions above them, as a
// sighted user reads them.
constexpr Naming kNames[] = {
    {"cboquantity", "Select quantity:", "The physical quantity to convert"},
    {"cbounit1", "Select initial unit:", "The unit of the value you type"},
    {"cbounit2", "Select final unit:", "The unit of the result"},
    {"txtunit1", "Enter inital value:", "The value to convert, at most 20 characters"},
    {"lblconv", "Result:", "The converted value; a double click copies it"},
    {"lblclock", "Time of day", "The clock; double-click the icon to turn it on or off"},
    {"Image1", "Tavolen", "Double-click to turn the clock on or off"},
};

// Watches the result label's paints (every new text repaints it) and renames
// it once its text has stayed unchanged for kResultSettleMs.
class ResultAnnouncer : public QObject {
 public:
  explicit ResultAnnouncer(QLabel* label) : QObject(label), label_(label) {
    settle_.setSingleShot(true);
    settle_.setInterval(kResultSettleMs);
    connect(&settle_, &QTimer::timeout, this, &ResultAnnouncer::Announce);
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint && label_->text() != seen_) {
      seen_ = label_->text();
      settle_.start();
    }
    return false;
  }

 private:
  void Announce() {
    const QString text = label_->text();
    const QString name = text.isEmpty() ? QStringLiteral("Result:") : QStringLiteral("Result: ") + text;
    if (label_->accessibleName() != name) label_->setAccessibleName(name);  // one NameChanged
  }

  QLabel* label_;
  QTimer settle_;
  QString seen_;
};

}  // namespace

void NameControls(QWidget* window) {
  for (const Naming& n : kNames) {
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(n.objectName));
    if (widget == nullptr) continue;
    widget->setAccessibleName(QString::fromUtf8(n.name));
    widget->setAccessibleDescription(QString::fromUtf8(n.description));
  }
  if (auto* result = window->findChild<QLabel*>(QStringLiteral("lblconv"))) new ResultAnnouncer(result);
}

}  // namespace tavolen::ui
