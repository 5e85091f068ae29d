// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// How the engine's quantity and unit names are shown: the one way through
// the translation, in context "Catalogue". A list shows this text and keeps
// the catalogue's own text as the item's data (CatalogueRole), which is
// what conversion, lookups and settings use.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QComboBox;

namespace tavolen::ui {

inline constexpr int CatalogueRole = Qt::UserRole;

QString CatalogueText(const char* text);
// The same for a name taken from the catalogue (a string_view into it).
QString CatalogueText(std::string_view text);

// Adds a catalogue name to a list, shown translated, kept in order of the
// shown text without regard to case.
void AddCatalogueItem(QComboBox* list, std::string_view name);
// The catalogue's own text of the chosen item; empty when none is chosen.
std::string ChosenCatalogueText(const QComboBox* list);

}  // namespace tavolen::ui
