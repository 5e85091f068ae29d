// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "catalogue_text.h"

#include <QComboBox>
#include <QCoreApplication>

#include "ui/sorted_list.h"

namespace tavolen::ui {

QString CatalogueText(const char* text) { return QCoreApplication::translate("Catalogue", text); }

QString CatalogueText(std::string_view text) { return CatalogueText(std::string(text).c_str()); }

void AddCatalogueItem(QComboBox* list, std::string_view name) {
  AddSorted(list, CatalogueText(name),
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

std::string ChosenCatalogueText(const QComboBox* list) {
  if (list->currentIndex() < 0) return {};
  return list->currentData(CatalogueRole).toString().toStdString();
}

}  // namespace tavolen::ui
