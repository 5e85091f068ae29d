// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "menu_text.h"

namespace tavolen::ui {

QString MenuText(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  bool marked = false;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != u'&') {
      shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
      shown += QStringLiteral("&&");
      ++i;
    } else if (!marked && i + 1 < caption.size()) {
      shown += u'&';
      marked = true;
    }
  }
  return shown;
}

}  // namespace tavolen::ui
