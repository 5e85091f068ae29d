// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "sorted_list.h"

#include <QComboBox>

namespace tavolen::ui {

void AddSorted(QComboBox* list, const QString& text, const QVariant& data) {
  int low = 0, high = list->count();
  while (low < high) {
    const int middle = (low + high) / 2;
    const QString other = list->itemText(middle);
    int order = QString::compare(other, text, Qt::CaseInsensitive);
    if (order == 0) order = QString::compare(other, text, Qt::CaseSensitive);
    if (order <= 0) low = middle + 1; else high = middle;
  }
  list->insertItem(low, text, data);
}

}  // namespace tavolen::ui
