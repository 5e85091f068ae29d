// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Menu captions as the menus show them.
#pragma once

#include <QString>

namespace tavolen::ui {

// The caption with one access key: the first marked letter, the one that
// triggers the item. A later single '&' is dropped (Qt would underline that
// letter while the first one triggers); "&&" stays a literal ampersand.
QString MenuText(const QString& caption);

}  // namespace tavolen::ui
