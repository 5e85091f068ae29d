// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Typing into a closed unit list: the start of an entry's text picks it, as
// in any list; when no entry starts with what was typed, the unit whose
// symbol or name fits is picked ("mmHg", "lbf", "feet"), as the command
// line finds it.
#pragma once

#include <functional>

class QComboBox;

namespace tavolen {
struct Quantity;
}

namespace tavolen::ui {

// quantity() names the quantity whose units the list holds at the time of
// typing (nullptr: none, and typing works as in any list). An entry's
// catalogue text is its Qt::UserRole data when that is a text, else the
// text it shows. The helper lives as long as the list.
void InstallUnitListSearch(QComboBox* list, std::function<const Quantity*()> quantity);

}  // namespace tavolen::ui
