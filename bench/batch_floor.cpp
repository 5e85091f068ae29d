// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The floor program under --batch (batch_floor.h): standard input to
// standard output. scripts/compare-batch times it beside tavolen-convert.
#include "batch_floor.h"

int main() { return tavolen::bench::RunFloor(0, 1) ? 0 : 1; }
