// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The look of the dialogs. Their font is a small sans serif with the widths
// the twip layouts were drawn for, so captions fit their controls.
// Liberation Sans has Arial's widths and stands in for it where Arial is
// missing.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPalette>
#include <QStringList>

#include "ui/twips.h"

namespace tavolen::ui {

inline QFont DialogFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

// A fixed client area, in twips; a fixed single border with a title only (no
// system menu, no minimise or maximise); the dialog font on light yellow.
inline void DialogLook(QDialog* dialog, int clientWidth, int clientHeight) {
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog->setFixedSize(Px(clientWidth), Px(clientHeight));
  dialog->setFont(DialogFont());
  dialog->setAutoFillBackground(true);
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
  dialog->setPalette(palette);
}

}  // namespace tavolen::ui
