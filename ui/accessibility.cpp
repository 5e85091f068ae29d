// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusFrame>
#include <QPointer>
#include <QScrollBar>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <span>
#include <utility>

namespace tavolen::ui {
namespace {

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
    {"cboquantity", "Select quantity:", "The physical quantity to convert"},
    {"cbounit1", "Select initial unit:", "The unit of the value you type"},
    {"cbounit2", "Select final unit:", "The unit of the result"},
    {"txtunit1", "Enter inital value:", "The value to convert, at most 20 characters"},
    {"lblconv", "Result:", "The converted value; a double click copies it"},
    {"lblclock", "Time of day", "The clock; double-click the icon to turn it on or off"},
    {"Image1", "Tavolen", "Double-click to turn the clock on or off"},
};

constexpr const char* kDecimalQuestion =
    "What is the maximum number of decimal places that you would like the converted result to "
    "have?  (0-3)";

// The options dialog: the two views of the decimal places are named by the
// question beside them.
constexpr Naming kOptions[] = {
    {"txt1", "Decimal places", kDecimalQuestion},
    {"spin1", "Decimal places", kDecimalQuestion},
    {"lblshellname", "Current shell program", "The program that Run Shell Program starts", true},
};

constexpr Naming kSmall[] = {
    {"lbl1", "Quantity:", "Esc, Enter or a click returns to the converter"},
    {"lbl4", "Quantity:", nullptr, true},
    {"lbl2", "Initial unit:", nullptr, true},
    {"lbl5", "Value:", nullptr, true},
    {"lbl3", "Final unit:", nullptr, true},
    {"lbl6", "Result:", nullptr, true},
};

constexpr Naming kAbout[] = {
    {"Image1", "Tavolen 3.0", "The program's picture"},
    {"cmdDone", "Done", "Closes this window"},
};

constexpr Naming kHelp[] = {
    {"search", "Search the help", "Type a word and press Enter to find it in the help pages"},
    {"back", "Back", "The page shown before this one (Alt+Left)"},
    {"forward", "Forward", "The page shown after this one (Alt+Right)"},
    {"contents", "Contents", "The help's contents page"},
    {"browser", "Help page", nullptr},
    {"status", "Search result", nullptr},
};

constexpr Naming kConstants[] = {
    {"pic1", "Important Physical Constants", "Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one"},
    {"VScroll1", "Scroll the table", "Also the arrow, page, Home and End keys"},
};

constexpr Naming kPrefixes[] = {
    // Drawn, not a widget of its own kind: a picture whose rows its
    // description reads out.
    {"Image1", "Metric prefix table", nullptr, false, QAccessible::Graphic},
    {"VScroll1", "Scroll the table", "Also the arrow, page, Home and End keys"},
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
    const QString name = text.isEmpty() ? QStringLiteral("Result:") : QStringLiteral("Result: ") + text;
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

}  // namespace

void NameControls(QWidget* window) {
  const QString windowName = window->objectName();
  for (const WindowNaming& w : kWindows) {
    if (windowName != QLatin1String(w.window)) continue;
    for (const Naming& n : w.names) {
      auto* widget = window->findChild<QWidget*>(QString::fromLatin1(n.objectName));
      if (widget == nullptr) continue;
      auto* label = qobject_cast<QLabel*>(widget);
      if (n.withText && label != nullptr) new TextNamer(label, QString::fromUtf8(n.name));
      else widget->setAccessibleName(QString::fromUtf8(n.name));
      if (n.role != QAccessible::NoRole) GiveRole(widget, n.role);
      if (n.description != nullptr) widget->setAccessibleDescription(QString::fromUtf8(n.description));
    }
  }
  for (QScrollBar* bar : window->findChildren<QScrollBar*>())
    if (bar->focusPolicy() & Qt::TabFocus) new FocusMarker(bar);
  if (windowName == QLatin1String("frmmain"))
    if (auto* result = window->findChild<QLabel*>(QStringLiteral("lblconv"))) new ResultAnnouncer(result);
}

}  // namespace tavolen::ui
