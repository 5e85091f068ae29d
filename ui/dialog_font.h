// The font of the dialogs: a small sans serif with the widths the twip
// layouts were drawn for, so captions fit their controls. Liberation Sans
// has Arial's widths and stands in for it where Arial is missing.
#pragma once

#include <QFont>
#include <QStringList>

namespace tavolen::ui {

inline QFont DialogFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

}  // namespace tavolen::ui
