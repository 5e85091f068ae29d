// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Layout in twips; the factor lives with the window-manager layer.
#pragma once

#include "platform/window_manager.h"

namespace tavolen::ui {

using platform::Px;
using platform::Twips;

}  // namespace tavolen::ui
