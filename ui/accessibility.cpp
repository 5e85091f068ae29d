// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace tavolen::ui {
namespace {

// Keeps a data label's name as its caption and its current text. The text
// changes through the label's owner, and every change repaints the label.
class CaptionNamer : public QObject {
 public:
  CaptionNamer(QLabel* label, QString caption, int settleMs)
      : QObject(label), label_(label), caption_(std::move(caption)) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &CaptionNamer::Rename);
    label->installEventFilter(this);
    seen_ = label->text();
    Rename();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint && label_->text() != seen_) {
      seen_ = label_->text();
      if (settle_.interval() > 0) settle_.start();
      else Rename();
    }
    return false;
  }

 private:
  void Rename() {
    const QString text = label_->text();
    const QString name = text.isEmpty() ? caption_ : caption_ + u' ' + text;
    if (label_->accessibleName() != name) label_->setAccessibleName(name);  // one NameChanged
  }

  QLabel* label_;
  QString caption_;
  QString seen_;
  QTimer settle_;
};

// A scroll bar that takes the keyboard draws no focus of its own in every
// style: a frame around it shows where the keys go.
class FocusMarker : public QObject {
 public:
  explicit FocusMarker(QWidget* widget) : QObject(widget), widget_(widget) { widget->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_) return false;
    if (event->type() == QEvent::FocusIn) {
      if (frame_ == nullptr) {
        frame_ = new QFocusFrame(widget_->parentWidget());
        frame_->setObjectName(widget_->objectName() + QStringLiteral("_focus"));
      }
      frame_->setWidget(widget_);
      frame_->show();
    } else if (event->type() == QEvent::FocusOut && frame_ != nullptr) {
      frame_->setWidget(nullptr);
      frame_->hide();
    }
    return false;
  }

 private:
  QWidget* widget_;
  QPointer<QFocusFrame> frame_;
};

// The spinner as a reader knows a spinner: a spin button whose value it can
// read and set.
class SpinButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinButtonAccessible(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(Bar()->value());
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return Bar()->value(); }
  void setCurrentValue(const QVariant& value) override { Bar()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return Bar()->maximum(); }
  QVariant minimumValue() const override { return Bar()->minimum(); }
  QVariant minimumStepSize() const override { return Bar()->singleStep(); }

 private:
  QScrollBar* Bar() const { return static_cast<QScrollBar*>(widget()); }
};

// One row of a drawn table, as text.
class RowAccessible : public QAccessibleInterface {
 public:
  RowAccessible(QWidget* picture, int row, QString text, std::function<QRect(int)> box)
      : picture_(picture), row_(row), text_(std::move(text)), box_(std::move(box)) {}

  bool isValid() const override { return !picture_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return picture_ ? picture_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(picture_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QRect rect() const override;
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !picture_->isVisible();
    state.offscreen = !state.invisible && !picture_->visibleRegion().intersects(box_(row_));  // scrolled away
    return state;
  }

 private:
  QPointer<QWidget> picture_;
  int row_;
  QString text_;
  std::function<QRect(int)> box_;
};

QRect RowAccessible::rect() const {
  if (picture_.isNull()) return {};
  const QRect local = box_(row_);
  return QRect(picture_->mapToGlobal(local.topLeft()), local.size());
}

// The picture: a read-only list of its rows.
class RowsAccessible : public QAccessibleWidget {
 public:
  RowsAccessible(QWidget* picture, const QStringList& rows, const std::function<QRect(int)>& box)
      : QAccessibleWidget(picture, QAccessible::List) {
    for (int row = 0; row < rows.size(); ++row) {
      auto* item = new RowAccessible(picture, row, rows[row], box);
      ids_.push_back(QAccessible::registerAccessibleInterface(item));  // the cache owns it
    }
  }
  ~RowsAccessible() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(ids_.size()); }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(ids_[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessible::accessibleInterface(ids_[i]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* row = child(i); row->rect().contains(x, y)) return row;
    return nullptr;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

 private:
  std::vector<QAccessible::Id> ids_;
};

// The program as a screen reader finds it: Qt leaves the open pop-up
// menus out of the application's windows, as each is a window of its own
// that names the application as its parent; here they are its last
// children, so that the way down and the way up agree.
class ProgramAccessible : public QAccessibleApplication {
 public:
  int childCount() const override { return QAccessibleApplication::childCount() + static_cast<int>(Popups().size()); }
  QAccessibleInterface* child(int index) const override {
    const int own = QAccessibleApplication::childCount();
    if (index < own) return QAccessibleApplication::child(index);
    const QList<QWidget*> popups = Popups();
    return index - own < popups.size() ? QAccessible::queryAccessibleInterface(popups[index - own]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child != nullptr) {
      const qsizetype at = Popups().indexOf(child->object());
      if (at >= 0) return QAccessibleApplication::childCount() + static_cast<int>(at);
    }
    return QAccessibleApplication::indexOfChild(child);
  }

 private:
  // The open pop-up menus whose parent is the application itself (a menu
  // bar's menus have the bar's or their menu's).
  static QList<QWidget*> Popups() {
    QList<QWidget*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMenu*>(widget) == nullptr || !widget->isVisible()) continue;
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(widget);
      if (menu != nullptr && menu->parent() != nullptr && menu->parent()->object() == qApp) open << widget;
    }
    return open;
  }
};

QAccessibleInterface* ProgramFactory(const QString&, QObject* object) {
  return object != nullptr && object == QCoreApplication::instance() ? new ProgramAccessible : nullptr;
}

void InstallProgramFactory() { QAccessible::installFactory(ProgramFactory); }

}  // namespace

// Before any window asks for the program's interface.
Q_COREAPP_STARTUP_FUNCTION(InstallProgramFactory)

void NameByCaption(QLabel* data, const QString& caption, int settleMs) { new CaptionNamer(data, caption, settleMs); }

void ReadAsWindow(QWidget* window) {
  // Registered for the widget, this interface is the one a reader is given.
  QAccessible::registerAccessibleInterface(new QAccessibleWidget(window, QAccessible::Window));
}

void ReadAsSpinButton(QScrollBar* spinner) {
  QAccessible::registerAccessibleInterface(new SpinButtonAccessible(spinner));
  new FocusMarker(spinner);
}

void NameTableScrollBar(QScrollBar* bar) {
  // Both table windows' texts, translated once.
  bar->setAccessibleName(QCoreApplication::translate("Accessibility", "Scroll the table"));
  bar->setAccessibleDescription(QCoreApplication::translate("Accessibility", "Also the arrow, page, Home and End keys"));
}

void ReadRowsAsList(QWidget* picture, const QStringList& rows, std::function<QRect(int)> rowBox) {
  QAccessible::registerAccessibleInterface(new RowsAccessible(picture, rows, rowBox));
}

bool IsPopupMenuKey(const QKeyEvent* key) {
  const QKeyCombination combination = key->keyCombination();
  return combination == QKeyCombination(Qt::Key_Menu) || combination == (Qt::SHIFT | Qt::Key_F10);
}

QPoint KeyboardPopupPlace(const QWidget* focus) {
  QRect at = focus->rect();
  if (focus->testAttribute(Qt::WA_InputMethodEnabled)) {
    const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect() & focus->rect();
    if (!cursor.isEmpty()) at = cursor;
  }
  return focus->mapToGlobal(QPoint(at.left(), at.bottom() + 1));
}

bool OpenOwnPopupMenu(QWidget* focus) {
  // A scroll area's menu is asked of its viewport, where the mouse would be.
  QWidget* receiver = focus;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(focus)) receiver = area->viewport();
  const QPoint global = KeyboardPopupPlace(focus);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, receiver->mapFromGlobal(global), global);
  QCoreApplication::sendEvent(receiver, &event);
  return event.isAccepted();
}

}  // namespace tavolen::ui
