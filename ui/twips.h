// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Layout in twips: 1/1440 inch, 15 twips to a pixel at 96 dpi. Qt scales
// these logical pixels on high-density screens.
#pragma once

namespace tavolen::ui {

constexpr int Px(int twips) { return twips / 15; }

}  // namespace tavolen::ui
