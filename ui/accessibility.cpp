// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QEvent>
#include <QFocusFrame>
#include <QPointer>
#include <QScrollBar>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <span>
#include <utility>

namespace tavolen::ui {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Accessibility", text); }

struct Naming {
  const char* objectName;
  const char* name;
  const char* description;
  // The name is followed by the control's own text ("Result: 12"), for the
  // labels whose text is data rather than a caption.
  bool withText = false;
  // For a plain widget that stands for something else, as a picture.
  QAccessible::Role role = QAccessible::NoRole;
};

// The lists and the value box are named by the captions above them, as a
// sighted user reads them.
constexpr Naming kMain[] = {
    {"cboquantity", QT_TRANSLATE_NOOP("Accessibility", "Select quantity:"), QT_TRANSLATE_NOOP("Accessibility", "The physical quantity to convert")},
    {"cbounit1", QT_TRANSLATE_NOOP("Accessibility", "Select initial unit:"), QT_TRANSLATE_NOOP("Accessibility", "The unit of the value you type")},
    {"cbounit2", QT_TRANSLATE_NOOP("Accessibility", "Select final unit:"), QT_TRANSLATE_NOOP("Accessibility", "The unit of the result")},
    {"txtunit1", QT_TRANSLATE_NOOP("Accessibility", "Enter inital value:"), QT_TRANSLATE_NOOP("Accessibility", "The value to convert, at most 20 characters")},
    {"lblconv", QT_TRANSLATE_NOOP("Accessibility", "Result:"), QT_TRANSLATE_NOOP("Accessibility", "The converted value; a double click copies it")},
    {"lblclock", QT_TRANSLATE_NOOP("Accessibility", "Time of day"), QT_TRANSLATE_NOOP("Accessibility", "The clock; double-click the icon to turn it on or off")},
    {"Image1", QT_TRANSLATE_NOOP("Accessibility", "Tavolen"), QT_TRANSLATE_NOOP("Accessibility", "Double-click to turn the clock on or off")},
};

constexpr const char* kDecimalQuestion = QT_TRANSLATE_NOOP(
    "Accessibility",
    "What is the maximum number of decimal places that you would like the converted result to "
    "have?  (0-3)");

// The options dialog: the two views of the decimal places are named by the
// question beside them.
constexpr Naming kOptions[] = {
    {"txt1", QT_TRANSLATE_NOOP("Accessibility", "Decimal places"), kDecimalQuestion},
    {"spin1", QT_TRANSLATE_NOOP("Accessibility", "Decimal places"), kDecimalQuestion},
    {"lblshellname", QT_TRANSLATE_NOOP("Accessibility", "Current shell program"), QT_TRANSLATE_NOOP("Accessibility", "The program that Run Shell Program starts"), true},
};

constexpr Naming kSmall[] = {
    {"lbl1", QT_TRANSLATE_NOOP("Accessibility", "Quantity:"), QT_TRANSLATE_NOOP("Accessibility", "Esc, Enter or a click returns to the converter")},
    {"lbl4", QT_TRANSLATE_NOOP("Accessibility", "Quantity:"), nullptr, true},
    {"lbl2", QT_TRANSLATE_NOOP("Accessibility", "Initial unit:"), nullptr, true},
    {"lbl5", QT_TRANSLATE_NOOP("Accessibility", "Value:"), nullptr, true},
    {"lbl3", QT_TRANSLATE_NOOP("Accessibility", "Final unit:"), nullptr, true},
    {"lbl6", QT_TRANSLATE_NOOP("Accessibility", "Result:"), nullptr, true},
};

constexpr Naming kAbout[] = {
    {"Image1", QT_TRANSLATE_NOOP("Accessibility", "Tavolen 3.0"), QT_TRANSLATE_NOOP("Accessibility", "The program's picture")},
    {"cmdDone", QT_TRANSLATE_NOOP("Accessibility", "Done"), QT_TRANSLATE_NOOP("Accessibility", "Closes this window")},
};

constexpr Naming kHelp[] = {
    {"search", QT_TRANSLATE_NOOP("Accessibility", "Search the help"), QT_TRANSLATE_NOOP("Accessibility", "Type a word and press Enter to find it in the help pages")},
    {"back", QT_TRANSLATE_NOOP("Accessibility", "Back"), QT_TRANSLATE_NOOP("Accessibility", "The page shown before this one (Alt+Left)")},
    {"forward", QT_TRANSLATE_NOOP("Accessibility", "Forward"), QT_TRANSLATE_NOOP("Accessibility", "The page shown after this one (Alt+Right)")},
    {"contents", QT_TRANSLATE_NOOP("Accessibility", "Contents"), QT_TRANSLATE_NOOP("Accessibility", "The help's contents page")},
    {"browser", QT_TRANSLATE_NOOP("Accessibility", "Help page"), nullptr},
    {"status", QT_TRANSLATE_NOOP("Accessibility", "Search result"), nullptr},
};

constexpr Naming kConstants[] = {
    {"pic1", QT_TRANSLATE_NOOP("Accessibility", "Important Physical Constants"), QT_TRANSLATE_NOOP("Accessibility", "Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one")},
    {"VScroll1", QT_TRANSLATE_NOOP("Accessibility", "Scroll the table"), QT_TRANSLATE_NOOP("Accessibility", "Also the arrow, page, Home and End keys")},
};

constexpr Naming kPrefixes[] = {
    // Drawn, not a widget of its own kind: a picture whose rows its
    // description reads out.
    {"Image1", QT_TRANSLATE_NOOP("Accessibility", "Metric prefix table"), nullptr, false, QAccessible::Graphic},
    {"VScroll1", QT_TRANSLATE_NOOP("Accessibility", "Scroll the table"), QT_TRANSLATE_NOOP("Accessibility", "Also the arrow, page, Home and End keys")},
};

struct WindowNaming {
  const char* window;
  std::span<const Naming> names;
};

// By the window's object name, so that each window's controls are named
// by its own table even where two windows share a control's name.
constexpr WindowNaming kWindows[] = {
    {"frmmain", kMain},   {"frmsetopt", kOptions},        {"frmsmall", kSmall},
    {"frmme", kAbout},    {"help", kHelp},                {"frmphysconst", kConstants},
    {"frmmetrictable", kPrefixes},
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
    const QString name = text.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Accessibility", "Result:"))
                                          : Tr(QT_TRANSLATE_NOOP("Accessibility", "Result: %1")).arg(text);
    if (label_->accessibleName() != name) label_->setAccessibleName(name);  // one NameChanged
  }

  QLabel* label_;
  QTimer settle_;
  QString seen_;
};

void GiveRole(QWidget* widget, QAccessible::Role role) {
  // Registered for the widget, this interface is the one a reader is given.
  QAccessible::registerAccessibleInterface(new QAccessibleWidget(widget, role));
}

// Keeps a data label's name as its caption and its current text; the text
// changes through the label's owner, and every change repaints it.
class TextNamer : public QObject {
 public:
  TextNamer(QLabel* label, QString caption) : QObject(label), label_(label), caption_(std::move(caption)) {
    label->installEventFilter(this);
    Rename();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint) Rename();
    return false;
  }

 private:
  void Rename() {
    const QString text = label_->text();
    const QString name = text.isEmpty() ? caption_ : caption_ + u' ' + text;
    if (label_->accessibleName() != name) label_->setAccessibleName(name);
  }

  QLabel* label_;
  QString caption_;
};

// A scroll bar that takes the keyboard (the options dialog's spinner) draws
// no focus of its own in every style: a frame around it shows where the
// keys go.
class FocusMarker : public QObject {
 public:
  explicit FocusMarker(QWidget* widget) : QObject(widget), widget_(widget) {
    widget->installEventFilter(this);
  }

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

std::span<const Naming> NamingOf(const QWidget* window) {
  const QString windowName = window->objectName();
  for (const WindowNaming& w : kWindows)
    if (windowName == QLatin1String(w.window)) return w.names;
  return {};
}

}  // namespace

QStringList MissingNamedControls(const QWidget* window) {
  QStringList missing;
  for (const Naming& n : NamingOf(window))
    if (window->findChild<QWidget*>(QString::fromLatin1(n.objectName)) == nullptr)
      missing << QString::fromLatin1(n.objectName);
  return missing;
}

void NameControls(QWidget* window) {
  const QString windowName = window->objectName();
  // Windows that are plain widgets would be "fillers" to a screen reader.
  for (const char* name : {"help", "frmsmall"})
    if (windowName == QLatin1String(name)) GiveRole(window, QAccessible::Window);
  static bool programNamed = false;
  if (!std::exchange(programNamed, true)) QAccessible::registerAccessibleInterface(new ProgramAccessible);
  for (const Naming& n : NamingOf(window)) {
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(n.objectName));
    if (widget == nullptr) continue;  // MissingNamedControls tells; the tests ask it
    auto* label = qobject_cast<QLabel*>(widget);
    if (n.withText && label != nullptr) new TextNamer(label, Tr(n.name));
    else widget->setAccessibleName(Tr(n.name));
    if (n.role != QAccessible::NoRole) GiveRole(widget, n.role);
    if (n.description != nullptr) widget->setAccessibleDescription(Tr(n.description));
  }
  for (QScrollBar* bar : window->findChildren<QScrollBar*>())
    if (bar->focusPolicy() & Qt::TabFocus) new FocusMarker(bar);
  if (windowName == QLatin1String("frmmain"))
    if (auto* result = window->findChild<QLabel*>(QStringLiteral("lblconv"))) new ResultAnnouncer(result);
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
