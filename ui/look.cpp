// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "look.h"

#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "platform/window_manager.h"
#include "ui/twips.h"

namespace tavolen::ui {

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

}  // namespace tavolen::ui
