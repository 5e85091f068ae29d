// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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

// Menus as Qt reads them, but for one thing: an item with a check mark reads
// as a check box. Qt's AT-SPI bridge (6.4) passes a menu item's "checkable"
// on to no AT-SPI state and maps no role to a check menu item, so a reader
// would not learn that an unchecked item can be checked; a check box is the
// one role it maps that says so. Qt's own menu counts only menu items and
// separators as its children (a check box would have no place in it), and
// its items are private to Qt: both are read here.

// The menu or menu bar an action is read in: the open one if it is in several.
QWidget* HolderOf(const QAction* action) {
  QWidget* first = nullptr;
  for (QObject* object : action->associatedObjects()) {
    if (qobject_cast<QMenu*>(object) == nullptr && qobject_cast<QMenuBar*>(object) == nullptr) continue;
    auto* holder = static_cast<QWidget*>(object);
    if (holder->isVisible()) return holder;
    if (first == nullptr) first = holder;
  }
  return first;
}

// "O&n" reads "On", "Salt && pepper" reads "Salt & pepper".
QString WithoutMarks(const QString& caption) {
  QString plain;
  plain.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemAccessible(QAction* action) : action_(action) {
    // Told as it changes, so that a reader that keeps what it read learns it too.
    QObject::connect(action, &QAction::toggled, action, [action] {
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent event(action, changed);
      QAccessible::updateAccessibility(&event);
    });
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  bool isValid() const override { return !action_.isNull() && Holder() != nullptr; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return isValid() ? Holder()->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return isValid() ? QAccessible::queryAccessibleInterface(Holder()) : nullptr; }
  int childCount() const override { return Submenu() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && Submenu() != nullptr ? QAccessible::queryAccessibleInterface(Submenu()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && Submenu() != nullptr && child->object() == Submenu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* submenu = child(0);
    return submenu != nullptr && submenu->rect().contains(x, y) ? submenu : nullptr;
  }
  QAccessible::Role role() const override {
    if (!isValid()) return QAccessible::NoRole;
    if (action_->isSeparator()) return QAccessible::Separator;
    // A menu bar (Qt's) counts only menu items among its children.
    const bool checkItem = action_->isCheckable() && Submenu() == nullptr && qobject_cast<QMenu*>(Holder()) != nullptr;
    return checkItem ? QAccessible::CheckBox : QAccessible::MenuItem;
  }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return WithoutMarks(action_->text());
    if (t != QAccessible::Accelerator) return {};
    const QKeySequence key = action_->shortcut().isEmpty() ? QKeySequence::mnemonic(action_->text()) : action_->shortcut();
    return key.toString(QKeySequence::NativeText);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QWidget* holder = Holder();
    const auto* menu = qobject_cast<const QMenu*>(holder);
    const QRect local = menu != nullptr ? menu->actionGeometry(action_)
                                        : static_cast<const QMenuBar*>(holder)->actionGeometry(action_);
    return local.translated(holder->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    const QWidget* holder = Holder();
    state.invisible = !holder->isVisible() || !action_->isVisible();
    state.focused = ActiveOf(holder) == action_;
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    if (!isValid() || action_->isSeparator()) return {};
    return {Submenu() != nullptr ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!isValid() || !action_->isEnabled()) return;
    if (name == pressAction() && Submenu() == nullptr) {
      action_->trigger();
    } else if (name == showMenuAction() && Submenu() != nullptr) {
      if (Submenu()->isVisible()) Submenu()->hide();
      else if (auto* menu = qobject_cast<QMenu*>(Holder())) menu->setActiveAction(action_);
      else static_cast<QMenuBar*>(Holder())->setActiveAction(action_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }  // the bridge reads the accelerator

 private:
  QWidget* Holder() const { return action_ ? HolderOf(action_) : nullptr; }
  QMenu* Submenu() const { return action_ ? action_->menu() : nullptr; }
  static const QAction* ActiveOf(const QWidget* holder) {
    if (const auto* menu = qobject_cast<const QMenu*>(holder)) return menu->activeAction();
    return static_cast<const QMenuBar*>(holder)->activeAction();
  }

  QPointer<QAction> action_;
};

class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> actions = Menu()->actions();
    return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* action = child != nullptr ? qobject_cast<QAction*>(child->object()) : nullptr;
    return action != nullptr ? static_cast<int>(Menu()->actions().indexOf(action)) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return action != nullptr && !action->isSeparator() ? QAccessible::queryAccessibleInterface(action) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    const QString text = QAccessibleWidget::text(t);
    return text.isEmpty() && t == QAccessible::Name ? Menu()->windowTitle() : text;
  }
  // A submenu is read below the item that opens it.
  QAccessibleInterface* parent() const override {
    QAction* opener = Menu()->menuAction();
    QObjectList holders{Menu()->parentWidget()};
    holders += opener->associatedObjects();
    for (QObject* holder : holders) {
      const auto* widget = qobject_cast<QWidget*>(holder);
      const bool menuLike = qobject_cast<QMenu*>(holder) != nullptr || qobject_cast<QMenuBar*>(holder) != nullptr;
      if (menuLike && widget->actions().contains(opener)) return QAccessible::queryAccessibleInterface(opener);
    }
    return QAccessibleWidget::parent();
  }

 private:
  QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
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

QAccessibleInterface* MenuFactory(const QString&, QObject* object) {
  if (auto* menu = qobject_cast<QMenu*>(object)) return new MenuAccessible(menu);
  if (auto* action = qobject_cast<QAction*>(object); action != nullptr && HolderOf(action) != nullptr)
    return new MenuItemAccessible(action);
  return nullptr;
}

void InstallProgramFactory() { QAccessible::installFactory(ProgramFactory); }

}  // namespace

// Before any window asks for the program's interface.
Q_COREAPP_STARTUP_FUNCTION(InstallProgramFactory)

void ReadMenus() {
  // Asked before the factories installed earlier, Qt's own for widgets
  // among them, which QApplication installs after the startup functions.
  QAccessible::installFactory(MenuFactory);
}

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
