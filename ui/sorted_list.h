// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Drop-down lists that keep their entries sorted without regard to case.
#pragma once

#include <QString>
#include <QVariant>

class QComboBox;

namespace tavolen::ui {

// Inserts text at its sorted place; letters compare without regard to case,
// so "g (g)" comes before "Galileo (Gal)".
void AddSorted(QComboBox* list, const QString& text, const QVariant& data = {});

}  // namespace tavolen::ui
