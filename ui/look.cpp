// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "look.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QProxyStyle>
#include <QStringList>
#include <QWidget>

#include "platform/window_manager.h"
#include "ui/twips.h"

namespace tavolen::ui {
namespace {

// The open list drops below the box with its own colours and about 16 rows,
// instead of a menu over the whole screen in the menu's colours.
class ListStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

QStyle* TheListStyle() {
  static auto* style = [] {
    auto* s = new ListStyle;
    s->setParent(qApp);  // ends with the application
    return s;
  }();
  return style;
}

}  // namespace

void Place(QWidget* widget, const char* name, QRect twips) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
}

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

void FixedBackground(QWidget* widget, QPalette::ColorRole background, const QColor& colour,
                     const QColor& text) {
  QPalette::ColorRole textRole = QPalette::WindowText;
  if (background == QPalette::Base) textRole = QPalette::Text;
  if (background == QPalette::Button) textRole = QPalette::ButtonText;
  QPalette palette = widget->palette();
  palette.setColor(background, colour);
  palette.setColor(QPalette::Active, textRole, text);
  palette.setColor(QPalette::Inactive, textRole, text);
  palette.setColor(QPalette::Disabled, textRole, QColor(0x6D, 0x6D, 0x6D));
  widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect twips) {
  auto* label = new QLabel(text, parent);
  Place(label, name, twips);
  return label;
}

QFont DialogFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

void DialogLook(QDialog* dialog, int clientWidth, int clientHeight) {
  dialog->setWindowFlags(Qt::Dialog);
  new platform::ManagedWindow(dialog, platform::Frame::TitleOnly);
  dialog->setFixedSize(Px(clientWidth), Px(clientHeight));
  dialog->setFont(DialogFont());
  dialog->setAutoFillBackground(true);
  FixedBackground(dialog, QPalette::Window, kLightYellow);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect twips, const QFont& font,
                  const QColor& colour) {
  QLabel* label = MakeLabel(parent, name, text, twips);
  label->setFont(font);
  Colour(label, QPalette::WindowText, colour);
  return label;
}

QComboBox* MakePickList(QWidget* parent, const char* name, QRect twips, const QColor& text) {
  auto* list = new QComboBox(parent);
  Place(list, name, twips);
  list->setEditable(false);  // pick only
  list->setMaxVisibleItems(16);
  QPalette palette = list->palette();
  for (auto role : {QPalette::Button, QPalette::Base, QPalette::Window}) palette.setColor(role, kLightYellow);
  for (auto role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText}) palette.setColor(role, text);
  list->setPalette(palette);
  list->setStyle(TheListStyle());
  auto* view = new QListView(list);
  view->setPalette(palette);
  view->setStyle(TheListStyle());
  list->setView(view);
  return list;
}

QFont SerifFont(int points) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPointSize(points);
  return font;
}

}  // namespace tavolen::ui
